// The inverse problem: the diameter a flow of a given velocity carries away, found by stepping
// the diameter, and the wash-out at it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/engine.h"
#include "tests/engine/plain_walk.h"
#include "tests/engine/samples.h"

namespace peskomer {
namespace {

using testing::PlainWalk;
using testing::TSearchEnd;

// The example sample after its completed run.
class InverseProblem : public ::testing::Test {
protected:
    TSoilSample sample = testing::ExampleSample();
    TSoilResults results = testing::ExampleResults();

    // Solves for `target` and checks that no field but the two working ones changed.
    TInverseSolution Solve(double target) {
        // Taken before the call because SolveInverseProblem writes into the fixture's results.
        // They keep what the search stored, so a second Solve in the same test starts from them
        // and not from the completed run.
        const TSoilResults before = results;
        const TInverseSolution solution = SolveInverseProblem(sample, results, target);
        // EXPECT only: a fatal assertion cannot be used in a function that returns a value, and
        // the solution is wanted even after a failure.
        for (const std::string& name : testing::ChangedFields(before, results)) {
            EXPECT_TRUE(name == "CriticalGradient" || name == "CriticalVelocity") << name;
        }
        return solution;
    }
};

// One target with the end it must lead to. Diameter lies one step past the last one evaluated,
// because the step is added after the velocity is stored: 52 passes evaluate up to 0.0052 mm and
// return 0.0053 mm. Velocity belongs to the evaluated diameter and the wash-out to the returned
// one.
struct InverseCase {
    const char* Name;
    double Target;  // m/day; NAN: the run's own CriticalVelocity
    long Passes;
    double Diameter;  // mm, returned
    double Velocity;  // CriticalVelocity after the search
    double VelocityTolerance;
    double Washout;  // %
    double WashoutTolerance;
};

// At about 623.47289 m/day per millimetre, a target of 3.2 needs 0.00513 mm, so the first step to
// reach it is 0.0052 mm, with 3.24206 m/day. Non-zero tolerances are half a unit of the last digit
// written, and 0 asks for the exact value. Targets of 0 and below need no pass and end at the
// starting diameter.
const InverseCase InverseCases[] = {
    {"Target3_2", 3.2, 52, 0.0053, 3.24206, 5e-6, 0.732, 5e-4},
    {"RunsOwnVelocity", NAN, 525, 0.0526, 32.73233, 5e-6, 16.5332, 5e-5},
    {"Target100", 100, 1604, 0.1605, 100.00505, 5e-6, 44.50067, 5e-6},
    {"Target0", 0, 0, 0.0001, 0, 0, 0, 0},
    {"NegativeTarget", -5, 0, 0.0001, 0, 0, 0, 0},
};

class InverseWorkedExample : public InverseProblem,
                             public ::testing::WithParamInterface<InverseCase> {};

TEST_P(InverseWorkedExample, MatchesTheTable) {
    const InverseCase& row = GetParam();
    // Read before Solve, which overwrites CriticalVelocity. The table is built without a fixture,
    // so NAN marks the row whose target is known only here, and only isnan can find it, as NAN
    // equals nothing.
    const double target = std::isnan(row.Target) ? results.CriticalVelocity : row.Target;
    const double runGradient = results.CriticalGradient;
    // The walk works on its own copy of the results, so Solve still starts from the run's values.
    const TSearchEnd walk = PlainWalk(sample, results, target);
    const TInverseSolution solution = Solve(target);

    EXPECT_EQ(solution.Outcome, InverseOutcome::Found);
    // The pass count comes from the walk alone. The search is tied to it through the diameter and
    // the comparison at the end.
    EXPECT_EQ(walk.Passes, row.Passes);
    EXPECT_NEAR(solution.Diameter, row.Diameter, 1e-14);  // the running sum drifts
    EXPECT_NEAR(solution.WashoutPercent, row.Washout, row.WashoutTolerance);
    EXPECT_NEAR(results.CriticalVelocity, row.Velocity, row.VelocityTolerance);
    // Without a pass the gradient stays the run's while the velocity is reset to 0, so the product
    // checked in the other branch would not hold.
    if (row.Passes == 0) {
        EXPECT_EQ(results.CriticalGradient, runGradient);
    } else {
        EXPECT_NEAR(results.CriticalVelocity, sample.FiltrationCoef * results.CriticalGradient,
                    1e-13);
    }
    testing::ExpectAsTheWalk(testing::EndOf(solution, results), walk);
}

INSTANTIATE_TEST_SUITE_P(Targets, InverseWorkedExample, ::testing::ValuesIn(InverseCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(InverseProblem, Target3_2LeavesTheGradientOf0_0052) {
    Solve(3.2);
    // The stored velocity divided by the filtration coefficient: 3.24206 / 1.3 = 2.49389.
    EXPECT_NEAR(results.CriticalGradient, 2.49389, 5e-6);
    // At 0.0051 mm the velocity is still below the target.
    EXPECT_LT(CriticalVelocityForDiameter(sample, results, 0.0051), 3.2);
}

TEST_F(InverseProblem, TargetOnAVelocityOfTheSequenceStopsThere) {
    const TInverseSolution first = Solve(3.2);
    const double reached = results.CriticalVelocity;  // the velocity at 0.0052 mm, as stored
    // The search goes on only while the target is above the stored velocity, so an equal target
    // ends at the same pass. The next double above it costs one more: 0.0053 mm is evaluated and
    // 0.0054 mm returned.
    const TInverseSolution same = Solve(reached);
    EXPECT_EQ(same.Diameter, first.Diameter);
    EXPECT_EQ(results.CriticalVelocity, reached);
    const TInverseSolution above = Solve(std::nextafter(reached, INFINITY));
    EXPECT_NEAR(above.Diameter, 0.0054, 1e-15);
    EXPECT_GT(results.CriticalVelocity, reached);
}

TEST_F(InverseProblem, UsesTheSampleAsItStandsWithTheRunsGradientFactor) {
    // Four times the filtration coefficient doubles the velocity per millimetre, so the search
    // stops after 0.0026 mm, whose velocity is that of 0.0052 mm before.
    sample.FiltrationCoef = 5.2;
    // The results still come from the run with 1.3, and only the sample has changed. The velocity
    // grows with the root of the coefficient, to about 1246.95 m/day per millimetre, and 3.2 /
    // 1246.95 = 0.00257 mm, which the step to 0.0026 mm is the first to reach.
    const TInverseSolution solution = Solve(3.2);
    EXPECT_NEAR(solution.Diameter, 0.0027, 1e-15);
    EXPECT_NEAR(results.CriticalVelocity, 3.24206, 5e-6);
    EXPECT_EQ(solution.WashoutPercent, 0.0);  // class 1 holds nothing
}

TEST_F(InverseProblem, AllZeroContentsGiveTenTimesTheDiameterAbove10mm) {
    // A run refused for an empty field leaves every content at 0.
    sample.Fraction = TClassValues{};
    const TInverseSolution small = Solve(100);
    EXPECT_EQ(small.WashoutPercent, 0.0);
    // 7500 / 623.47289 is about 12.0294 mm, so the wash-out comes to about 120.3 %: with these
    // contents it is not capped at 100.
    const TInverseSolution large = Solve(7500);  // about 12 mm
    EXPECT_GT(large.Diameter, 10);
    EXPECT_NEAR(large.WashoutPercent, 10 * large.Diameter, 1e-12);
    EXPECT_GT(large.WashoutPercent, 100);
}

// Ten million passes, the last at 1000 mm up to the running sum: what they store stays.
TEST_F(InverseProblem, BeyondSearchLimit) {
    double last = 0.0001;
    // Starts at 1 because 0.0001 is already the diameter of the first pass, so `last` ends as the
    // diameter of the final one.
    for (long pass = 1; pass < InverseSearchLimit; ++pass) {
        // Rounded to a double after every step, as in the search. A single multiplication could
        // differ in the last bits and break the exact comparisons below.
        last = static_cast<double>(last + 0.0001L);
    }
    ASSERT_NEAR(last, 1000, 1e-6);
    // Far above the roughly 623473 m/day reached at 1000 mm, so the limit ends the search.
    const TInverseSolution solution = Solve(1e9);
    EXPECT_EQ(solution.Outcome, InverseOutcome::BeyondSearchLimit);
    EXPECT_EQ(solution.Diameter, 0.0);
    EXPECT_EQ(solution.WashoutPercent, 0.0);
    EXPECT_NEAR(results.CriticalVelocity, 623.47289 * 1000, 5e-3);
    EXPECT_EQ(results.CriticalVelocity, CriticalVelocityForDiameter(sample, results, last));
    EXPECT_EQ(results.CriticalGradient, CriticalGradientForDiameter(sample, results, last));
}

// BeforeRun shapes the sample that the run calculates with; AfterRun changes it between the run
// and the search, leaving the run's results as they were.
struct NeverReachedCase {
    const char* Name;
    std::function<void(TSoilSample&)> BeforeRun;
    std::function<void(TSoilSample&)> AfterRun;
};

const NeverReachedCase NeverReachedCases[] = {
    {"EqualRockAndWaterWeights", [](TSoilSample& s) { s.RockUnitWeight = s.WaterUnitWeight; },
     [](TSoilSample&) {}},
    {"RockLighterThanWater", [](TSoilSample& s) { s.RockUnitWeight = 0.5; }, [](TSoilSample&) {}},
    {"PackingTermNegative", [](TSoilSample& s) { s.Porosity = 0.6; }, [](TSoilSample&) {}},
    {"DirectionTermNegative", [](TSoilSample& s) { s.FlowAngle = 1920; }, [](TSoilSample&) {}},
    {"PorosityZeroAfterTheRun", [](TSoilSample&) {}, [](TSoilSample& s) { s.Porosity = 0; }},
};

class InverseNeverReached : public ::testing::TestWithParam<NeverReachedCase> {};

TEST_P(InverseNeverReached, IsDecidedBeforeTheFirstPass) {
    const NeverReachedCase& row = GetParam();
    TSoilSample sample = testing::ExampleSample();
    row.BeforeRun(sample);
    TSoilResults results;
    // The search needs a completed run, so each row's sample must still pass the calculation.
    ASSERT_EQ(RunCalculation(sample, results), FractionCheck::Balanced);
    row.AfterRun(sample);
    // Any pass would store a gradient over this mark, so finding it intact shows that none was
    // made.
    results.CriticalGradient = testing::Sentinel;
    TSoilResults before = results;

    const TInverseSolution solution = SolveInverseProblem(sample, results, 3.2);
    EXPECT_EQ(solution.Outcome, InverseOutcome::VelocityNeverReached);
    EXPECT_EQ(solution.Diameter, 0.0);
    EXPECT_EQ(solution.WashoutPercent, 0.0);
    EXPECT_EQ(results.CriticalVelocity, 0.0);
    EXPECT_EQ(results.CriticalGradient, testing::Sentinel);
    // The reset velocity is the one change allowed. With it entered in the copy, no field may
    // differ.
    before.CriticalVelocity = 0;
    EXPECT_TRUE(testing::ChangedFields(before, results).empty());

    // A target of 0 needs no pass and is found at the first diameter.
    const TInverseSolution zero = SolveInverseProblem(sample, results, 0);
    EXPECT_EQ(zero.Outcome, InverseOutcome::Found);
    EXPECT_EQ(zero.Diameter, 0.0001);
}

INSTANTIATE_TEST_SUITE_P(Samples, InverseNeverReached, ::testing::ValuesIn(NeverReachedCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Here the search throws instead of returning an outcome. The velocity is reset before the first
// pass and the gradient is evaluated before it is stored, so a fault there leaves the run's
// gradient in place.
TEST_F(InverseProblem, FaultsInTheFirstPass) {
    const struct {
        const char* Name;
        double Viscosity, FiltrationCoef;
        ArithmeticFault::Kind Kind;
    } rows[] = {
        {"ViscosityZero", 0, 1.3, ArithmeticFault::ZeroDivide},
        {"FiltrationCoefZero", 0.0176, 0, ArithmeticFault::ZeroDivide},
        {"ViscosityNegative", -0.0176, 1.3, ArithmeticFault::InvalidOperation},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // Fresh copies for each row, so that neither a changed field nor a reset velocity carries
        // over to the next.
        TSoilSample changed = sample;
        changed.Viscosity = row.Viscosity;
        changed.FiltrationCoef = row.FiltrationCoef;
        TSoilResults after = results;
        EXPECT_TRUE(
            testing::FaultsWith(row.Kind, [&] { SolveInverseProblem(changed, after, 3.2); }));
        EXPECT_EQ(after.CriticalVelocity, 0.0);
        EXPECT_EQ(testing::ChangedFields(results, after),
                  std::vector<std::string>{"CriticalVelocity"});
    }
}

}  // namespace
}  // namespace peskomer
