// The checked extended-precision arithmetic: which operations fault, with which kind and text,
// and that intermediates really carry a 64-bit significand.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>

#include "engine/arithmetic.h"

namespace peskomer {
namespace {

struct FaultCase {
    const char* Name;
    std::function<Ext()> Operation;
    ArithmeticFault::Kind Kind;
};

class ArithmeticFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ArithmeticFaults, RaiseTheirKind) {
    const FaultCase& row = GetParam();
    try {
        const Ext result = row.Operation();
        FAIL() << "no fault, result " << static_cast<double>(result.value());
    } catch (const ArithmeticFault& fault) {
        EXPECT_EQ(fault.kind(), row.Kind);
    }
}

const FaultCase FaultCases[] = {
    {"OneByZero", [] { return Ext(1) / Ext(0.0); }, ArithmeticFault::ZeroDivide},
    {"MinusOneByMinusZero", [] { return Ext(-1) / Ext(-0.0); }, ArithmeticFault::ZeroDivide},
    {"ZeroByZero", [] { return Ext(0) / Ext(0.0); }, ArithmeticFault::InvalidOperation},
    {"LnOfZero", [] { return Ln(0.0); }, ArithmeticFault::ZeroDivide},
    {"LnOfNegative", [] { return Ln(-1e-300); }, ArithmeticFault::InvalidOperation},
    {"SqrtOfNegative", [] { return Sqrt(-1e-300); }, ArithmeticFault::InvalidOperation},
    {"ProductBeyondExtended", [] { return Ext(1e4000L) * Ext(1e4000L); },
     ArithmeticFault::Overflow},
    {"SumBeyondExtended", [] { return Ext(LDBL_MAX) + Ext(LDBL_MAX); }, ArithmeticFault::Overflow},
    {"DifferenceBeyondExtended", [] { return Ext(-LDBL_MAX) - Ext(LDBL_MAX); },
     ArithmeticFault::Overflow},
    {"QuotientBeyondExtended", [] { return Ext(1e4000L) / Ext(1e-4000L); },
     ArithmeticFault::Overflow},
    {"ExpBeyondExtended", [] { return Exp(12000); }, ArithmeticFault::Overflow},
    {"Pow10BeyondExtended", [] { return Pow10(5000); }, ArithmeticFault::Overflow},
    {"StoreBeyondDouble", [] { return Ext(Store(Ext(1e309L))); }, ArithmeticFault::Overflow},
    {"StoreBeyondNegativeDouble", [] { return Ext(Store(Ext(-1e309L))); },
     ArithmeticFault::Overflow},
    // A NaN operand is an invalid operation wherever it enters, never a result carried on.
    {"SumWithNaN", [] { return Ext(1) + Ext(std::nan("")); }, ArithmeticFault::InvalidOperation},
    {"ProductWithNaN", [] { return Ext(std::nanl("")) * 2; }, ArithmeticFault::InvalidOperation},
    {"QuotientOfNaN", [] { return Ext(std::nan("")) / 3; }, ArithmeticFault::InvalidOperation},
    {"LnOfNaN", [] { return Ln(std::nan("")); }, ArithmeticFault::InvalidOperation},
    {"SqrtOfNaN", [] { return Sqrt(std::nan("")); }, ArithmeticFault::InvalidOperation},
    {"ExpOfNaN", [] { return Exp(std::nan("")); }, ArithmeticFault::InvalidOperation},
    {"StoreOfNaN", [] { return Ext(Store(Ext(std::nan("")))); }, ArithmeticFault::InvalidOperation},
};

INSTANTIATE_TEST_SUITE_P(Operations, ArithmeticFaults, ::testing::ValuesIn(FaultCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ArithmeticFault, TextsNameTheKind) {
    const struct {
        ArithmeticFault::Kind Kind;
        const char* Text;
    } rows[] = {
        {ArithmeticFault::ZeroDivide, "Floating point division by zero"},
        {ArithmeticFault::InvalidOperation, "Invalid floating point operation"},
        {ArithmeticFault::Overflow, "Floating point overflow"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Text);
        try {
            RaiseFault(row.Kind);
        } catch (const std::exception& error) {  // caught as the standard base class
            const auto* fault = dynamic_cast<const ArithmeticFault*>(&error);
            ASSERT_NE(fault, nullptr);
            EXPECT_EQ(fault->kind(), row.Kind);
            EXPECT_STREQ(error.what(), row.Text);
        }
    }
}

TEST(ArithmeticNoFault, UnderflowInexactAndEdgesOfTheDomain) {
    EXPECT_EQ(Store(Ext(1e-4000L)), 0.0);              // underflow is no fault
    EXPECT_EQ(Store(Ext(1e-300) * Ext(1e-300)), 0.0);  // underflow on storing
    EXPECT_EQ(Store(Ext(1) / 3), 1.0 / 3.0);           // inexact is no fault
    EXPECT_EQ(Store(Exp(-20000)), 0.0);
    EXPECT_EQ(Store(Sqrt(0.0)), 0.0);
    EXPECT_EQ(Store(Ln(1.0)), 0.0);
    EXPECT_EQ(Store(Ext(DBL_MAX)), DBL_MAX);
    EXPECT_EQ(Store(Ext(0) / Ext(5)), 0.0);
}

TEST(ArithmeticPrecision, IntermediatesCarryA64BitSignificand) {
    // 2^53 + 1 is exact in extended precision and not in double.
    const double big = 9007199254740992.0;
    EXPECT_EQ(Store(Ext(big) + 1 - big), 1.0);
    // 2^64 + 1 is not exact even in extended precision.
    const double huge = 18446744073709551616.0;
    EXPECT_EQ(Store(Ext(huge) + 1 - huge), 0.0);
    // Constants keep their extended value: 0.1L differs from the double 0.1.
    EXPECT_NE(Store((Ext(0.1) - Ext(0.1L)) * 1e20), 0.0);
}

TEST(ArithmeticPrecision, PiIsTheExtendedValue) {
    // sin(pi) is minus the remainder pi - Pi, below 1e-19 for the extended Pi; the double pi
    // leaves 1.2e-16.
    EXPECT_LT(std::fabs(Store(Sin(Pi))), 1e-19);
    EXPECT_EQ(Store(Sin(Ext(Pi) / 2)), 1.0);
}

}  // namespace
}  // namespace peskomer
