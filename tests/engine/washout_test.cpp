// Pore diameter, the largest particle the flow carries and the wash-out percentage.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/engine/samples.h"

namespace peskomer {
namespace {

using testing::Classes;

// Goes through the whole calculation, so an error in an earlier step shows here too. Each
// tolerance is half a unit of the last digit written.
TEST(PoreAndWashout, WorkedExample) {
    const TSoilResults results = testing::ExampleResults();
    EXPECT_NEAR(results.PoreFactor, 2.2349684, 5e-8);
    EXPECT_NEAR(results.PoreDiameter, 0.0681806, 5e-8);
    EXPECT_NEAR(results.MaxCarriedDiameter, 0.0524990, 5e-8);
    // Class 4: (0.0524990 - 0.05) * 14.1 / 0.05 + 3.6 + 12.2 + 0.
    EXPECT_NEAR(results.WashoutPercent, 16.50473, 5e-6);
}

TEST(PoreAndWashout, UniformSoil) {
    // h = 1: the sixth root is 1 and PoreFactor 1.05, so the pore diameter is
    // 0.47775 * D17 * n / (1 - n) = 0.47775 * 0.2 * 1 for n = 0.5.
    TSoilSample sample;
    // n = 0.5 makes n / (1 - n) exactly 1, which takes porosity out of the expected value.
    sample.Porosity = 0.5;
    sample.Fraction = Classes({0, 0, 0, 0, 0, 100});
    TSoilResults results;
    // The step is called alone, so the two results it reads from earlier steps, NonUniformity and
    // D17, are set by hand.
    results.NonUniformity = 1;
    results.D17 = 0.2;
    ComputePoreAndWashout(sample, results);
    EXPECT_EQ(results.PoreFactor, 1.05);
    EXPECT_NEAR(results.PoreDiameter, 0.09555, 1e-16);
    // The carried diameter is 0.77 of the pore diameter: 0.77 * 0.09555 = 0.0735735.
    EXPECT_NEAR(results.MaxCarriedDiameter, 0.0735735, 1e-16);
    // 0.0735735 lies in class 4, and classes 1 to 4 are empty, so the sum is exactly 0.
    EXPECT_EQ(results.WashoutPercent, 0.0);  // below class 6, which holds everything
}

struct WashoutCase {
    const char* Name;
    TClassValues Fraction;
    double Diameter;  // mm
    double Washout;   // %
};

// Classes 1 to 10 holding 10 % each: in-class midpoints give 10 k - 5, bounds 10 k.
const TClassValues Tens = Classes({10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 0});
const TClassValues Example = ExamplePercent;
// Above 10 mm the percentage is the content of classes 1 to 10 times diameter / 10, with no cap at
// 100: 50 * 12 / 10 = 60, and 150 at 30 mm.
const TClassValues HalfAboveTen = Classes({0, 0, 0, 0, 0, 0, 0, 0, 0, 50, 50});
// Nothing lies below 10 mm here, so that product is 0 at 12 mm as well.
const TClassValues AllAboveTen = Classes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100});

// Within a class the expected value is the content of all finer classes plus (diameter - lower
// bound) * content / width: for Row5Middle, 40 + (0.175 - 0.1) * 10 / 0.15 = 45. At a bound both
// neighbouring lines meet, so it does not matter which class takes it. A negative diameter extends
// the line of class 1 below zero: -0.001 * 10 / 0.005 = -2.
const WashoutCase WashoutCases[] = {
    {"Row1Middle", Tens, 0.0025, 5},
    {"Row2Middle", Tens, 0.0075, 15},
    {"Row3Middle", Tens, 0.03, 25},
    {"Row4Middle", Tens, 0.075, 35},
    {"Row5Middle", Tens, 0.175, 45},
    {"Row6Middle", Tens, 0.375, 55},
    {"Row7Middle", Tens, 0.75, 65},
    {"Row8Middle", Tens, 1.5, 75},
    {"Row9Middle", Tens, 3.5, 85},
    {"Row10Middle", Tens, 7.5, 95},
    {"Row11", Tens, 15, 150},
    {"BoundHalf", Tens, 0.5, 60},
    {"BoundTwo", Tens, 2, 80},
    {"BoundTen", Tens, 10, 100},
    {"NegativeDiameter", Tens, -0.001, -2},
    {"FirstSearchDiameter", Tens, 0.0001, 0.2},
    {"ExampleZero", Example, 0, 0},
    {"ExampleBoundQuarter", Example, 0.25, 66.1},
    {"ExampleInClass6", Example, 0.375, 78.5},
    {"ExampleBoundOne", Example, 1, 100},
    {"ExampleAboveTenExceeds100", Example, 12, 120},
    {"HalfAboveTenAt12", HalfAboveTen, 12, 60},
    {"HalfAboveTenAt20", HalfAboveTen, 20, 100},
    {"HalfAboveTenAt30", HalfAboveTen, 30, 150},
    {"AllAboveTenAt12", AllAboveTen, 12, 0},
    {"AllAboveTenAt5", AllAboveTen, 5, 0},
    {"AllAboveTenAtTenth", AllAboveTen, 0.1, 0},
};

class WashoutForDiameters : public ::testing::TestWithParam<WashoutCase> {};

TEST_P(WashoutForDiameters, FollowTheStraightLinesOfTheCurve) {
    const WashoutCase& row = GetParam();
    EXPECT_NEAR(WashoutForDiameter(row.Fraction, row.Diameter), row.Washout, 1e-12);
}

// Name becomes part of the test's name, so it must be unique in the table and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Diameters, WashoutForDiameters, ::testing::ValuesIn(WashoutCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct PoreFaultCase {
    const char* Name;
    double NonUniformity;
    double Porosity;
    ArithmeticFault::Kind Kind;
    double PoreFactor;  // 1 + 0.05 h, stored before the fault
};

// The first two rows fail on the non-uniformity, a negative one having no real sixth root; the
// last fails on 1 - n = 0. PoreFactor needs neither the root nor the porosity, so it is finite in
// each row: 1 + 0.05 * 24.7 = 2.235.
const PoreFaultCase PoreFaultCases[] = {
    {"NonUniformityZero", 0, 0.42, ArithmeticFault::ZeroDivide, 1},
    {"NonUniformityNegative", -2, 0.42, ArithmeticFault::InvalidOperation, 0.9},
    {"PorosityOne", 24.7, 1, ArithmeticFault::ZeroDivide, 2.235},
};

class PoreFaults : public ::testing::TestWithParam<PoreFaultCase> {};

TEST_P(PoreFaults, StoreOnlyThePoreFactor) {
    const PoreFaultCase& row = GetParam();
    TSoilSample sample = ExampleSample();
    sample.Porosity = row.Porosity;
    TSoilResults before = testing::SentinelResults();
    // The step's inputs are set before the record is copied, so that ChangedFields does not report
    // them as written.
    before.NonUniformity = row.NonUniformity;
    before.D17 = 0.05;
    TSoilResults results = before;
    // FaultsWith returns true for an ArithmeticFault of any kind; a wrong kind is reported by the
    // expectation inside it.
    EXPECT_TRUE(testing::FaultsWith(row.Kind, [&] { ComputePoreAndWashout(sample, results); }));
    // The pore diameter, the carried diameter and the percentage must still hold Sentinel: a fault
    // may not leave zeros or half-made values in them.
    EXPECT_EQ(testing::ChangedFields(before, results), std::vector<std::string>{"PoreFactor"});
    EXPECT_NEAR(results.PoreFactor, row.PoreFactor, 1e-15);
}

INSTANTIATE_TEST_SUITE_P(Inputs, PoreFaults, ::testing::ValuesIn(PoreFaultCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace peskomer
