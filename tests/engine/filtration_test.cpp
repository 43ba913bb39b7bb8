// Filtration coefficients by Slichter, Kozeny, Terzaghi and Krueger.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/engine/samples.h"

namespace peskomer {
namespace {

using testing::Classes;

// Checks ComputeFiltrationCoefficients against worked figures, at edge porosities and on inputs
// that fault. The step reads porosity and contents from the sample but D10 from the results
// record, so D10 has to be there first; Coefficients and the fault test set it by hand. The
// Slichter, Kozeny and Terzaghi values depend on D10, while the Krueger one rests on its own
// diameter, 100 over the sum of contents divided by class diameters. Values are stored one after
// another, so a fault keeps those already written.
TEST(FiltrationCoefficients, WorkedExample) {
    const TSoilResults results = testing::ExampleResults();
    EXPECT_NEAR(results.D10, 0.0090983607, 5e-11);
    EXPECT_NEAR(results.KSlichter, 0.0023816, 5e-8);
    EXPECT_NEAR(results.KKozeny, 0.0729253, 5e-8);
    EXPECT_NEAR(results.KTerzaghiLow, 0.0843430, 5e-8);
    EXPECT_NEAR(results.KTerzaghiHigh, 0.1462330, 5e-8);
    EXPECT_NEAR(results.KruegerDiameter, 0.0450493, 5e-8);
    EXPECT_NEAR(100 / results.KruegerDiameter, 2219.7905, 5e-5);  // the Krueger sum S
    EXPECT_NEAR(results.KKrueger, 0.6081078, 5e-8);
}

// The step alone, on the example's porosity and contents unless a case changes them.
TSoilResults Coefficients(double porosity, double d10, const TClassValues& fraction) {
    TSoilSample sample = ExampleParametersWith(fraction);
    sample.Porosity = porosity;
    // Sentinels fill the record first, so a field the step leaves alone does not pass for a
    // computed 0.
    TSoilResults results = testing::SentinelResults();
    results.D10 = d10;
    ComputeFiltrationCoefficients(sample, results);
    return results;
}

TEST(FiltrationCoefficients, TerzaghiRangeChangesSignAtPorosity0_13) {
    const TClassValues example = ExamplePercent;
    const TSoilResults at = Coefficients(0.13, 0.01, example);
    EXPECT_NEAR(at.KTerzaghiLow, 0, 1e-15);
    EXPECT_NEAR(at.KTerzaghiHigh, 0, 1e-15);
    const TSoilResults below = Coefficients(0.1, 0.01, example);
    EXPECT_LT(below.KTerzaghiLow, 0);
    // Below 0.13 both values are the same negative number times their factor, so the one with the
    // larger factor is now the smaller.
    EXPECT_LT(below.KTerzaghiHigh, below.KTerzaghiLow);
    // The upper value is 5080 / 2930 times the lower one.
    const TSoilResults example042 = Coefficients(0.42, 0.01, example);
    EXPECT_NEAR(example042.KTerzaghiHigh / example042.KTerzaghiLow, 5080.0 / 2930.0, 1e-15);
}

TEST(FiltrationCoefficients, KruegerDiameterOfOneClassSamples) {
    EXPECT_EQ(
        Coefficients(0.42, 0.01, Classes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100})).KruegerDiameter,
        10.0);
    // Class 6 runs from 0.25 to 0.5 mm and counts with its middle: 100 / (100 / 0.375) = 0.375.
    EXPECT_NEAR(Coefficients(0.42, 0.01, Classes({0, 0, 0, 0, 0, 100})).KruegerDiameter, 0.375,
                1e-16);
}

TEST(FiltrationCoefficients, ZeroD10LeavesOnlyKrueger) {
    const TClassValues example = ExamplePercent;
    const TSoilResults zero = Coefficients(0.42, 0, example);
    EXPECT_EQ(zero.KSlichter, 0.0);
    EXPECT_EQ(zero.KKozeny, 0.0);
    EXPECT_EQ(zero.KTerzaghiLow, 0.0);
    EXPECT_EQ(zero.KTerzaghiHigh, 0.0);
    EXPECT_NEAR(zero.KKrueger, 0.6081078, 5e-8);
    // Exact equality, since D10 must not enter the Krueger value at all.
    EXPECT_EQ(zero.KKrueger, Coefficients(0.42, 0.0090983607, example).KKrueger);
}

struct FiltrationFaultCase {
    const char* Name;
    double Porosity;
    TClassValues Fraction;
    ArithmeticFault::Kind Kind;
    std::vector<std::string> Written;
};

const TClassValues ExampleClasses = ExamplePercent;

// The rows fault further and further along: porosity 0 and -0.42 at Slichter, 1 at Kozeny, 1.5 at
// the lower Terzaghi value, and a zero Krueger sum only after those four are stored.
const FiltrationFaultCase FiltrationFaultCases[] = {
    {"PorosityZero", 0, ExampleClasses, ArithmeticFault::ZeroDivide, {}},
    {"PorosityNegative", -0.42, ExampleClasses, ArithmeticFault::InvalidOperation, {}},
    {"PorosityOne", 1, ExampleClasses, ArithmeticFault::ZeroDivide, {"KSlichter"}},
    {"PorosityAboveOne",
     1.5,
     ExampleClasses,
     ArithmeticFault::InvalidOperation,
     {"KSlichter", "KKozeny"}},
    // -7.5 / 7.5 + 10 / 10 = 0.
    {"KruegerSumZero",
     0.42,
     Classes({0, 0, 0, 0, 0, 0, 0, 0, 0, -7.5, 10}),
     ArithmeticFault::ZeroDivide,
     {"KSlichter", "KKozeny", "KTerzaghiLow", "KTerzaghiHigh"}},
};

class FiltrationFaults : public ::testing::TestWithParam<FiltrationFaultCase> {};

TEST_P(FiltrationFaults, KeepEveryLaterField) {
    const FiltrationFaultCase& row = GetParam();
    TSoilSample sample = ExampleParametersWith(row.Fraction);
    sample.Porosity = row.Porosity;
    TSoilResults before = testing::SentinelResults();
    // D10 is set before the copy is taken, so it does not show up as a changed field.
    before.D10 = 0.0090983607;
    TSoilResults results = before;
    EXPECT_TRUE(
        testing::FaultsWith(row.Kind, [&] { ComputeFiltrationCoefficients(sample, results); }));
    EXPECT_EQ(testing::ChangedFields(before, results), row.Written);
}

INSTANTIATE_TEST_SUITE_P(Inputs, FiltrationFaults, ::testing::ValuesIn(FiltrationFaultCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace peskomer
