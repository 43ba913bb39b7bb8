// The calculation run: the 100 % test of the class contents, the order of the stages and what
// a run that stops leaves behind.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/engine.h"
#include "tests/engine/samples.h"

namespace peskomer {
namespace {

using testing::Classes;

// Runs whole calculations and checks which result fields were written as well as their values.
// Each test of that kind fills the results with known values, runs, and lists the fields that
// differ afterwards. This list of names, from the total to the last coefficient, stands for a run
// that reached its end. A refused total should change the total alone, and an arithmetic fault
// should leave the faulting field and those after it untouched.
const std::vector<std::string> EveryField = testing::FieldsFromTo("FractionTotal", "KKrueger");

TEST(CalculationRun, WorkedExample) {
    // Marker values in the results make a write visible. The copy is kept because the run changes
    // results in place.
    const TSoilResults before = testing::SentinelResults();
    TSoilResults results = before;
    EXPECT_EQ(RunCalculation(ExampleSample(), results), FractionCheck::Balanced);
    EXPECT_EQ(testing::ChangedFields(before, results), EveryField);
    // The contents add up to a little less than 100 in double. The sum is stored unrounded, and
    // the total test has to accept it.
    EXPECT_EQ(results.FractionTotal, 99.99999999999999);
    // Each tolerance is half a unit of the last decimal given, so 0.0398565 with 5e-8 means equal
    // when rounded to seven decimals.
    EXPECT_NEAR(results.MeanDiameter, 0.0398565, 5e-8);
    EXPECT_NEAR(results.Dispersity, 16.0824, 5e-5);
    EXPECT_NEAR(results.D10, 0.0090984, 5e-8);
    EXPECT_NEAR(results.D17, 0.0542553, 5e-8);
    EXPECT_NEAR(results.D60, 0.2247238, 5e-8);
    EXPECT_NEAR(results.NonUniformity, 24.69937, 5e-6);
    EXPECT_EQ(ClassifyHomogeneity(results.NonUniformity), HomogeneityVerdict::Heterogeneous);
    EXPECT_EQ(ClassifySuffosionDanger(results.NonUniformity), SuffosionVerdict::SuffosionDangerous);
    EXPECT_EQ(ClassifyFrostHeave(results.Dispersity), FrostHeaveClass::StronglyHeaving);
}

TEST(CalculationRun, CumulativeEntryGivesTheSameShownResults) {
    const TSoilResults percent = testing::ExampleResults();
    TSoilResults cumulative;
    // Contents recovered by subtracting neighbours on the curve can differ from the typed
    // percentages in their last bits, so the two runs are compared closely but not for equality.
    const TSoilSample sample =
        ExampleParametersWith(ConvertComposition(ExampleCumulative, CompositionMode::Cumulative));
    ASSERT_EQ(RunCalculation(sample, cumulative), FractionCheck::Balanced);
    for (const testing::TResultField& field : testing::ScalarResultFields) {
        SCOPED_TRACE(field.Name);
        // The tolerance is 1e-9 absolute for values up to 1 and relative above that: about 1e-6
        // for a gradient near 968, still far below the last decimal shown.
        const double value = percent.*field.Member;
        // The results are shown with at most five decimals.
        EXPECT_NEAR(cumulative.*field.Member, value, 1e-9 * std::fmax(1, std::fabs(value)));
    }
}

struct TotalCase {
    const char* Name;
    TClassValues Fraction;
    FractionCheck Check;
    double Total;
};

// A single class holding the total, as typed.
TClassValues InClass5(double content) {
    // With all other classes at zero the sum is the typed number itself, so no rounding from
    // additions blurs the limits being tested.
    return Classes({0, 0, 0, 0, content});
}

const TotalCase TotalCases[] = {
    {"Exactly100", InClass5(100), FractionCheck::Balanced, 100},
    {"Upper100_00001Refused", InClass5(100.00001), FractionCheck::Above100, 100.00001},
    {"JustBelowUpperAccepted", InClass5(100.000009), FractionCheck::Balanced, 100.000009},
    {"Lower99_99999Refused", InClass5(99.99999), FractionCheck::Below100, 99.99999},
    {"JustAboveLowerAccepted", InClass5(99.999991), FractionCheck::Balanced, 99.999991},
    {"Total120", InClass5(120), FractionCheck::Above100, 120},
    {"AllEmpty", InClass5(0), FractionCheck::Below100, 0},
    {"CumulativeSetReadAsPercent", ExampleCumulative, FractionCheck::Above100, 714.9},
    {"PercentSetReadAsCumulative", ConvertComposition(ExamplePercent, CompositionMode::Cumulative),
     FractionCheck::Below100, 0},
};

class FractionTotals : public ::testing::TestWithParam<TotalCase> {};

TEST_P(FractionTotals, DecideWhetherTheRunGoesOn) {
    const TotalCase& row = GetParam();
    const TSoilResults before = testing::SentinelResults();
    TSoilResults results = before;
    EXPECT_EQ(RunCalculation(ExampleParametersWith(row.Fraction), results), row.Check);
    // The total is stored for refused compositions too, so the user can be shown how far off it
    // is.
    EXPECT_NEAR(results.FractionTotal, row.Total, 1e-12);
    if (row.Check == FractionCheck::Balanced) {
        EXPECT_EQ(testing::ChangedFields(before, results), EveryField);
    } else {
        EXPECT_EQ(testing::ChangedFields(before, results),
                  std::vector<std::string>{"FractionTotal"});
    }
}

INSTANTIATE_TEST_SUITE_P(Totals, FractionTotals, ::testing::ValuesIn(TotalCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(CalculationRun, RefusedTotalsHaveTheWindowsMessages) {
    EXPECT_STREQ(FractionCheckMessage(FractionCheck::Above100), "Сумма по классам больше 100%!");
    EXPECT_STREQ(FractionCheckMessage(FractionCheck::Below100), "Сумма по классам меньше 100%!");
    // A balanced total has no message, so callers must test for nullptr before using the text.
    EXPECT_EQ(FractionCheckMessage(FractionCheck::Balanced), nullptr);
}

TEST(CalculationRun, RefusedRunKeepsTheEarlierResults) {
    TSoilResults results = testing::ExampleResults();
    const TSoilResults first = results;
    TSoilSample second = ExampleSample();
    // Brings the total to about 120, over the limit.
    second.Fraction[5] += 20;
    // A different porosity would alter later fields if any further stage ran, so their staying
    // equal shows that the run stopped at the total.
    second.Porosity = 0.3;
    EXPECT_EQ(RunCalculation(second, results), FractionCheck::Above100);
    EXPECT_EQ(testing::ChangedFields(first, results), std::vector<std::string>{"FractionTotal"});
}

// An input that makes the arithmetic fail, the kind of fault, and how far the run gets before it.
struct RunFaultCase {
    const char* Name;
    std::function<void(TSoilSample&)> Change;
    ArithmeticFault::Kind Kind;
    const char* FirstKept;  // the faulting field: it and every later one keep their values
};

// The same input can stop the run at different places: porosity 1 fails at the void ratio, 0 at
// the dispersity, and 1.5 not until Terzaghi's lower coefficient. Reordering the stages would
// change FirstKept in these rows.
const RunFaultCase RunFaultCases[] = {
    {"RockWeightZero", [](TSoilSample& s) { s.RockUnitWeight = 0; },
     ArithmeticFault::InvalidOperation, "VoidRatio"},
    {"PorosityOne", [](TSoilSample& s) { s.Porosity = 1; }, ArithmeticFault::ZeroDivide,
     "VoidRatio"},
    {"PorosityZero", [](TSoilSample& s) { s.Porosity = 0; }, ArithmeticFault::ZeroDivide,
     "Dispersity"},
    {"WholeSampleInClass11",
     [](TSoilSample& s) {
         // The contents add up to 100, so the total test lets the sample through and the fault
         // comes later, at d10.
         s.Fraction = Classes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100});
     },
     ArithmeticFault::ZeroDivide, "D10"},
    {"WaterWeightZero", [](TSoilSample& s) { s.WaterUnitWeight = 0; }, ArithmeticFault::ZeroDivide,
     "GradientFactor"},
    {"ViscosityZero", [](TSoilSample& s) { s.Viscosity = 0; }, ArithmeticFault::ZeroDivide,
     "CriticalGradient"},
    {"FiltrationCoefNegative", [](TSoilSample& s) { s.FiltrationCoef = -1.3; },
     ArithmeticFault::InvalidOperation, "CriticalGradient"},
    // Everything up to Terzaghi's cube root of 1 - n = -0.5 computes.
    {"PorosityAboveOne", [](TSoilSample& s) { s.Porosity = 1.5; },
     ArithmeticFault::InvalidOperation, "KTerzaghiLow"},
};

class RunFaults : public ::testing::TestWithParam<RunFaultCase> {};

TEST_P(RunFaults, StopTheRunAtTheFaultingField) {
    const RunFaultCase& row = GetParam();
    TSoilSample sample = ExampleSample();
    row.Change(sample);
    const TSoilResults before = testing::SentinelResults();
    TSoilResults results = before;
    try {
        RunCalculation(sample, results);
        // FAIL returns from the test, so a run that throws nothing is reported once and the field
        // check below is skipped.
        FAIL() << "no ArithmeticFault";
    } catch (const ArithmeticFault& fault) {
        EXPECT_EQ(fault.kind(), row.Kind);
        // The two kinds of fault carry fixed message texts, which are checked along with the kind.
        EXPECT_STREQ(fault.what(), row.Kind == ArithmeticFault::ZeroDivide
                                       ? "Floating point division by zero"
                                       : "Invalid floating point operation");
    }
    // FieldsFromTo includes its last name. Dropping it leaves the fields stored before the fault,
    // which are the only ones allowed to differ from the markers.
    std::vector<std::string> written = testing::FieldsFromTo("FractionTotal", row.FirstKept);
    written.pop_back();
    EXPECT_EQ(testing::ChangedFields(before, results), written);
}

INSTANTIATE_TEST_SUITE_P(Inputs, RunFaults, ::testing::ValuesIn(RunFaultCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace peskomer
