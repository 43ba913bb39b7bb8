// Critical gradient and velocity, and Bochkov's velocity and gradient.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.h"
#include "tests/engine/samples.h"

namespace peskomer {
namespace {

// Checks the critical-flow stage against worked figures, hand-made inputs, limiting cases and
// faults. The stage takes the soil sample and two results of earlier stages, the non-uniformity
// and the largest carried diameter, and stores a gradient factor, the critical gradient and
// velocity, then Bochkov's pair. Most tests call the stage directly with those two values set by
// hand, so no full run is needed. Others check that gradient and velocity obey Darcy's law and
// that the functions for a freely chosen diameter agree with what the run stored.
TEST(CriticalFlow, WorkedExample) {
    const TSoilResults results = testing::ExampleResults();
    EXPECT_NEAR(results.GradientFactor, 0.1215867389, 5e-11);
    EXPECT_NEAR(results.CriticalGradient, 25.17826, 5e-6);
    EXPECT_NEAR(results.CriticalVelocity, 32.73173, 5e-6);
    EXPECT_NEAR(results.BochkovVelocity, 1.45684, 5e-6);
    EXPECT_NEAR(results.BochkovGradient, 968.24067, 5e-6);
    // Shown beside it in m/day.
    EXPECT_NEAR(BochkovVelocityPerDay(results), 1258.71287, 5e-6);
}

// A sample whose weight and packing terms multiply to 0.096: w = (2.6 / 1 - 1) * 0.6 = 0.96 and
// p = (0.82 - 1.8 * 0.4) + 0.0062 * (5 - 5) = 0.1, so that GradientFactor = 0.096 * s.
TSoilSample DirectionSample(double flowAngle) {
    TSoilSample sample = ExampleSample();
    sample.FlowAngle = flowAngle;
    sample.WaterUnitWeight = 1;
    sample.Porosity = 0.4;
    return sample;
}

// Supplies the two values that earlier stages would have stored. The other fields hold markers, so
// a test can see which of them the stage wrote.
TSoilResults StepInputs(double nonUniformity, double maxCarriedDiameter) {
    TSoilResults results = testing::SentinelResults();
    results.NonUniformity = nonUniformity;
    results.MaxCarriedDiameter = maxCarriedDiameter;
    return results;
}

// The argument is angle / 8 + 30 degrees: 0 gives 30 and a sine of 0.5, 90 gives 41.25, 180 gives
// 52.5. The larger angles reach 180, 270 and 360 degrees and show that the sine is neither clamped
// nor made positive.
TEST(CriticalFlow, DirectionTermIsTheSineOfAngleOver8Plus30) {
    const struct {
        const char* Name;
        double FlowAngle;
        double Sine;
        double Tolerance;
    } rows[] = {
        {"Down", 0, 0.5, 1e-15},
        {"Horizontal", 90, 0.6593458, 5e-8},
        {"Up", 180, 0.7933533, 5e-8},
        {"HalfTurn", 1200, 0, 1e-15},           // 180 degrees
        {"ThreeQuarterTurn", 1920, -1, 1e-15},  // 270 degrees: negative, used as it is
        {"FullTurn", 2640, 0, 1e-15},           // 360 degrees
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // Non-uniformity 5 cancels the 0.0062 * (h - 5) term, which leaves the packing term at 0.1
        // and the factor at 0.096 times the sine.
        TSoilResults results = StepInputs(5, 0.05);
        ComputeCriticalFlow(DirectionSample(row.FlowAngle), results);
        EXPECT_NEAR(results.GradientFactor, 0.096 * row.Sine, 0.096 * row.Tolerance);
    }
}

TEST(CriticalFlow, SignOfTheGradientFactor) {
    // Equal weights: w = 0, so no critical flow at all, while Bochkov's values stay.
    TSoilSample equal = ExampleSample();
    // A weight divided by itself is exactly 1, so the weight term is exactly 0 and the checks
    // below can ask for equality.
    equal.RockUnitWeight = equal.WaterUnitWeight;
    TSoilResults results = StepInputs(24.7, 0.0524990486);
    ComputeCriticalFlow(equal, results);
    EXPECT_EQ(results.GradientFactor, 0.0);
    EXPECT_EQ(results.CriticalGradient, 0.0);
    EXPECT_EQ(results.CriticalVelocity, 0.0);
    // Bochkov's values do not go through the gradient factor, so they match the worked example
    // even where the critical flow vanishes.
    EXPECT_NEAR(results.BochkovVelocity, 1.45684, 5e-6);
    EXPECT_NEAR(results.BochkovGradient, 968.24067, 5e-5);

    // n = 0.46 with h = 5: p = 0.82 - 0.828 < 0, stored negative for every angle 0 to 180.
    for (const double flowAngle : {0.0, 90.0, 180.0}) {
        SCOPED_TRACE(flowAngle);
        TSoilSample loose = DirectionSample(flowAngle);
        // 1.8 * 0.46 = 0.828 exceeds 0.82, so the packing term is -0.008. The weight term is 1.6 *
        // 0.54 and the sine is positive for these angles, so the product is negative and is passed
        // on unclamped to gradient and velocity.
        loose.Porosity = 0.46;
        TSoilResults negative = StepInputs(5, 0.05);
        ComputeCriticalFlow(loose, negative);
        EXPECT_LT(negative.GradientFactor, 0);
        EXPECT_LT(negative.CriticalGradient, 0);
        EXPECT_LT(negative.CriticalVelocity, 0);
    }
}

TEST(CriticalFlow, ZeroDiameterGivesZeroFlow) {
    TSoilResults results = StepInputs(24.7, 0);
    ComputeCriticalFlow(ExampleSample(), results);
    // The factor does not depend on the diameter and stays positive; the zeros below come from the
    // diameter alone.
    EXPECT_GT(results.GradientFactor, 0);
    EXPECT_EQ(results.CriticalGradient, 0.0);
    EXPECT_EQ(results.CriticalVelocity, 0.0);
    EXPECT_EQ(results.BochkovVelocity, 0.0);
    EXPECT_EQ(results.BochkovGradient, 0.0);
}

TEST(CriticalFlow, BochkovVelocityTendsTo1Over0_06869) {
    // At such a diameter the terms that do not grow with it no longer count, and the velocity
    // settles at 1 / 0.06869 = 14.55816, ten times the example's value.
    TSoilResults results = StepInputs(24.7, 1e12);
    ComputeCriticalFlow(ExampleSample(), results);
    EXPECT_NEAR(results.BochkovVelocity, 14.55816, 5e-6);
}

// Velocity equals the filtration coefficient times the gradient. The rows spread the coefficient
// from 0.05 to 120, so the relation is not tested on the example alone.
TEST(CriticalFlow, DarcysLawHoldsUpToTheLastBits) {
    const struct {
        const char* Name;
        double Porosity, FiltrationCoef, Viscosity, MaxCarried;
    } rows[] = {
        {"Example", 0.42, 1.3, 0.0176, 0.0524990486},
        {"Dense", 0.3, 0.05, 0.0102, 0.01},
        {"Pervious", 0.38, 120, 0.0081, 2.5},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TSoilSample sample = ExampleSample();
        sample.Porosity = row.Porosity;
        sample.FiltrationCoef = row.FiltrationCoef;
        sample.Viscosity = row.Viscosity;
        TSoilResults results = StepInputs(24.7, row.MaxCarried);
        ComputeCriticalFlow(sample, results);
        // With a zero velocity and gradient the next check would pass without proving anything.
        EXPECT_NE(results.CriticalVelocity, 0.0);
        // The relative tolerance of 4e-16 is less than two steps of double precision, which leaves
        // room for the last rounding only.
        EXPECT_NEAR(results.CriticalVelocity, row.FiltrationCoef * results.CriticalGradient,
                    4e-16 * std::fabs(results.CriticalVelocity));
        // The factor 864 turns cm/s into m/day: 86400 seconds divided by 100 centimetres.
        // Bochkov's velocity is stored in the first unit, the filtration coefficient in the
        // second.
        EXPECT_NEAR(results.BochkovGradient * row.FiltrationCoef, 864 * results.BochkovVelocity,
                    4e-16 * std::fabs(864 * results.BochkovVelocity));
    }
}

TEST(CriticalFlow, EvenNumberOfNegativesUnderTheRootsComputes) {
    TSoilSample sample = ExampleSample();
    // Porosity and filtration coefficient are both negative here, so their signs cancel under the
    // roots and nothing faults. One negative value, or three, makes the root invalid, as the fault
    // table further down shows.
    sample.Porosity = -0.4;
    sample.FiltrationCoef = -2;
    TSoilResults results = StepInputs(24.7, 0.3);
    EXPECT_NO_THROW(ComputeCriticalFlow(sample, results));
    EXPECT_GT(results.CriticalVelocity, 0);
    EXPECT_LT(results.BochkovGradient, 0);  // 864 * vB / Kf with Kf < 0
}

// The stage and these functions must give identical bits for the same diameter, so a change to one
// formula has to reach the other. The doubling checks can ask for equality because 0.2 is exactly
// twice 0.1 as a double, and multiplying by two adds no rounding.
TEST(CriticalFlowForDiameter, ProportionalToTheDiameterAndSharedWithTheRun) {
    const TSoilSample sample = ExampleSample();
    const TSoilResults results = testing::ExampleResults();
    // Doubling the diameter doubles G * d exactly, and so the stored values.
    EXPECT_EQ(CriticalVelocityForDiameter(sample, results, 0.2),
              2 * CriticalVelocityForDiameter(sample, results, 0.1));
    EXPECT_EQ(CriticalGradientForDiameter(sample, results, 0.2),
              2 * CriticalGradientForDiameter(sample, results, 0.1));
    // The run stores the values for the largest carried particle.
    EXPECT_EQ(CriticalVelocityForDiameter(sample, results, results.MaxCarriedDiameter),
              results.CriticalVelocity);
    EXPECT_EQ(CriticalGradientForDiameter(sample, results, results.MaxCarriedDiameter),
              results.CriticalGradient);
    // The velocity per millimetre of the example.
    EXPECT_NEAR(CriticalVelocityForDiameter(sample, results, 1), 623.47289, 5e-6);
    // Follows from proportionality: 623.47289 * 0.0051 = 3.17971.
    EXPECT_NEAR(CriticalVelocityForDiameter(sample, results, 0.0051), 3.17971, 5e-6);
}

// The four numbers are given by position, in the order of the declaration. GradientFactorStored
// tells whether the fault comes after the first field was written.
struct CriticalFlowFaultCase {
    const char* Name;
    double WaterUnitWeight, Viscosity, FiltrationCoef, Porosity;
    ArithmeticFault::Kind Kind;
    bool GradientFactorStored;
};

// The rows start from the example's 0.9807, 0.0176, 1.3 and 0.42 and spoil one value, except the
// last, which negates three. A zero water weight faults inside the gradient factor itself, so
// nothing is stored; the other inputs enter only afterwards, so the factor is already in place.
const CriticalFlowFaultCase CriticalFlowFaultCases[] = {
    {"WaterWeightZero", 0, 0.0176, 1.3, 0.42, ArithmeticFault::ZeroDivide, false},
    {"ViscosityZero", 0.9807, 0, 1.3, 0.42, ArithmeticFault::ZeroDivide, true},
    {"FiltrationCoefZero", 0.9807, 0.0176, 0, 0.42, ArithmeticFault::ZeroDivide, true},
    {"ViscosityNegative", 0.9807, -0.0176, 1.3, 0.42, ArithmeticFault::InvalidOperation, true},
    {"FiltrationCoefNegative", 0.9807, 0.0176, -1.3, 0.42, ArithmeticFault::InvalidOperation, true},
    {"PorosityNegative", 0.9807, 0.0176, 1.3, -0.42, ArithmeticFault::InvalidOperation, true},
    {"ThreeNegatives", 0.9807, -0.0176, -1.3, -0.42, ArithmeticFault::InvalidOperation, true},
};

class CriticalFlowFaults : public ::testing::TestWithParam<CriticalFlowFaultCase> {};

TEST_P(CriticalFlowFaults, KeepEveryLaterField) {
    const CriticalFlowFaultCase& row = GetParam();
    TSoilSample sample = ExampleSample();
    sample.WaterUnitWeight = row.WaterUnitWeight;
    sample.Viscosity = row.Viscosity;
    sample.FiltrationCoef = row.FiltrationCoef;
    sample.Porosity = row.Porosity;
    // The two inputs are part of the copy as well, so the comparison would also reveal a stage
    // that overwrote them.
    const TSoilResults before = StepInputs(24.7, 0.0524990486);
    TSoilResults results = before;
    // FaultsWith runs the lambda and reports whether the expected kind of fault came out. Results
    // are captured by reference, so whatever was written before the fault can be examined below.
    EXPECT_TRUE(testing::FaultsWith(row.Kind, [&] { ComputeCriticalFlow(sample, results); }));
    const std::vector<std::string> written = row.GradientFactorStored
                                                 ? std::vector<std::string>{"GradientFactor"}
                                                 : std::vector<std::string>{};
    // The critical gradient and velocity and Bochkov's values must still hold their markers; no
    // later field may be half updated.
    EXPECT_EQ(testing::ChangedFields(before, results), written);
}

INSTANTIATE_TEST_SUITE_P(Inputs, CriticalFlowFaults, ::testing::ValuesIn(CriticalFlowFaultCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace peskomer
