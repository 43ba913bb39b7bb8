// The inverse problem: the diameter a flow of a given velocity carries away, found by stepping
// the diameter, and the wash-out at it.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>

#include "engine/engine.h"
#include "tests/engine/samples.h"

namespace peskomer {
namespace {

using testing::Classes;

// The search pass by pass as its definition reads, evaluating both formulas in full in every
// pass: d = 0.0001, 0.0002, ... as a running double sum, while the target is above the last
// velocity, and at most `passLimit` passes. The fast search must agree with it bit for bit.
struct TReferenceWalk {
    double Diameter;       // after the last addition
    double LastEvaluated;  // the last diameter whose values were stored
    long Passes;
    double CriticalGradient;
    double CriticalVelocity;
};

TReferenceWalk ReferenceSearch(const TSoilSample& sample, const TSoilResults& results,
                               double target, long passLimit) {
    TReferenceWalk walk{0.0001, 0, 0, results.CriticalGradient, 0};
    while (target > walk.CriticalVelocity && walk.Passes < passLimit) {
        walk.CriticalGradient = CriticalGradientForDiameter(sample, results, walk.Diameter);
        walk.CriticalVelocity = CriticalVelocityForDiameter(sample, results, walk.Diameter);
        walk.LastEvaluated = walk.Diameter;
        walk.Diameter = static_cast<double>(walk.Diameter + 0.0001L);
        ++walk.Passes;
    }
    return walk;
}

// The example sample after its completed run.
class InverseProblem : public ::testing::Test {
protected:
    TSoilSample sample = testing::ExampleSample();
    TSoilResults results = testing::ExampleResults();

    // Solves for `target` and checks that no field but the two working ones changed.
    TInverseSolution Solve(double target) {
        const TSoilResults before = results;
        const TInverseSolution solution = SolveInverseProblem(sample, results, target);
        for (const std::string& name : testing::ChangedFields(before, results)) {
            EXPECT_TRUE(name == "CriticalGradient" || name == "CriticalVelocity") << name;
        }
        return solution;
    }

    // Checks the search against the reference walk: same diameter, washout and stored values.
    void ExpectAsReference(const TInverseSolution& solution, const TReferenceWalk& walk) {
        EXPECT_EQ(solution.Diameter, walk.Diameter);
        EXPECT_EQ(solution.WashoutPercent, WashoutForDiameter(sample.Fraction, walk.Diameter));
        EXPECT_EQ(results.CriticalVelocity, walk.CriticalVelocity);
        EXPECT_EQ(results.CriticalGradient, walk.CriticalGradient);
        if (walk.Passes > 0) {
            EXPECT_EQ(results.CriticalVelocity,
                      CriticalVelocityForDiameter(sample, results, walk.LastEvaluated));
            EXPECT_EQ(results.CriticalGradient,
                      CriticalGradientForDiameter(sample, results, walk.LastEvaluated));
        }
    }
};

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
    const double target = std::isnan(row.Target) ? results.CriticalVelocity : row.Target;
    const double runGradient = results.CriticalGradient;
    const TReferenceWalk walk = ReferenceSearch(sample, results, target, 100000);
    const TInverseSolution solution = Solve(target);

    EXPECT_EQ(solution.Outcome, InverseOutcome::Found);
    EXPECT_EQ(walk.Passes, row.Passes);
    EXPECT_NEAR(solution.Diameter, row.Diameter, 1e-14);  // the running sum drifts
    EXPECT_NEAR(solution.WashoutPercent, row.Washout, row.WashoutTolerance);
    EXPECT_NEAR(results.CriticalVelocity, row.Velocity, row.VelocityTolerance);
    if (row.Passes == 0) {
        EXPECT_EQ(results.CriticalGradient, runGradient);
    } else {
        EXPECT_NEAR(results.CriticalVelocity, sample.FiltrationCoef * results.CriticalGradient,
                    1e-13);
    }
    ExpectAsReference(solution, walk);
}

INSTANTIATE_TEST_SUITE_P(Targets, InverseWorkedExample, ::testing::ValuesIn(InverseCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(InverseProblem, Target3_2LeavesTheGradientOf0_0052) {
    Solve(3.2);
    EXPECT_NEAR(results.CriticalGradient, 2.49389, 5e-6);
    // At 0.0051 mm the velocity is still below the target.
    EXPECT_LT(CriticalVelocityForDiameter(sample, results, 0.0051), 3.2);
}

TEST_F(InverseProblem, TargetOnAVelocityOfTheSequenceStopsThere) {
    const TInverseSolution first = Solve(3.2);
    const double reached = results.CriticalVelocity;  // the velocity at 0.0052 mm, as stored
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
    const TInverseSolution large = Solve(7500);  // about 12 mm
    EXPECT_GT(large.Diameter, 10);
    EXPECT_NEAR(large.WashoutPercent, 10 * large.Diameter, 1e-12);
    EXPECT_GT(large.WashoutPercent, 100);
}

TEST_F(InverseProblem, LargeTargetStaysBitIdentical) {
    const TReferenceWalk walk = ReferenceSearch(sample, results, 100000, InverseSearchLimit);
    const TInverseSolution solution = Solve(100000);
    EXPECT_EQ(solution.Outcome, InverseOutcome::Found);
    EXPECT_NEAR(walk.Passes, 1.6e6, 0.01e6);
    ExpectAsReference(solution, walk);
}

TEST_F(InverseProblem, BeyondSearchLimit) {
    const TReferenceWalk walk = ReferenceSearch(sample, results, 1e9, InverseSearchLimit);
    const TInverseSolution solution = Solve(1e9);
    EXPECT_EQ(solution.Outcome, InverseOutcome::BeyondSearchLimit);
    EXPECT_EQ(solution.Diameter, 0.0);
    EXPECT_EQ(solution.WashoutPercent, 0.0);
    // Ten million passes: the last diameter evaluated is 1000 mm, up to the running sum.
    EXPECT_EQ(walk.Passes, 10'000'000);
    EXPECT_NEAR(walk.LastEvaluated, 1000, 1e-6);
    EXPECT_NEAR(results.CriticalVelocity, 623.47289 * 1000, 5e-3);
    EXPECT_EQ(results.CriticalVelocity,
              CriticalVelocityForDiameter(sample, results, walk.LastEvaluated));
    EXPECT_EQ(results.CriticalGradient,
              CriticalGradientForDiameter(sample, results, walk.LastEvaluated));
}

TEST_F(InverseProblem, TargetReachedInTheLastPassIsFound) {
    // The velocity at the last diameter of the limit is still reached.
    const TReferenceWalk walk = ReferenceSearch(sample, results, 1e9, InverseSearchLimit);
    const TInverseSolution solution = Solve(walk.CriticalVelocity);
    EXPECT_EQ(solution.Outcome, InverseOutcome::Found);
    EXPECT_EQ(solution.Diameter, walk.Diameter);
    const TInverseSolution beyond = Solve(std::nextafter(walk.CriticalVelocity, INFINITY));
    EXPECT_EQ(beyond.Outcome, InverseOutcome::BeyondSearchLimit);
}

// Targets on and just above the stored velocity of the steps around every power of two that
// the diameter passes, up to the limit, where the last place of the running sum changes: the
// search must stop at exactly the step of the reference walk.
TEST_F(InverseProblem, StopsAtTheReferenceStepAroundEveryBinade) {
    struct TStepValues {
        long Pass;
        double Velocity, Gradient, DiameterAfter, DiameterAfterNext;
    };
    std::vector<TStepValues> steps;
    double d = 0.0001;
    for (long pass = 1; pass < InverseSearchLimit; ++pass) {
        const double next = static_cast<double>(d + 0.0001L);
        const double afterNext = static_cast<double>(next + 0.0001L);
        int binade = 0, nextBinade = 0, afterNextBinade = 0;
        std::frexp(d, &binade);
        std::frexp(next, &nextBinade);
        std::frexp(afterNext, &afterNextBinade);
        if (binade != nextBinade || nextBinade != afterNextBinade || pass == 1) {
            steps.push_back({pass, CriticalVelocityForDiameter(sample, results, d),
                             CriticalGradientForDiameter(sample, results, d), next, afterNext});
        }
        d = next;
    }
    ASSERT_GT(steps.size(), 40u);
    for (const TStepValues& step : steps) {
        SCOPED_TRACE(step.Pass);
        const TInverseSolution on = Solve(step.Velocity);
        EXPECT_EQ(on.Diameter, step.DiameterAfter);
        EXPECT_EQ(results.CriticalVelocity, step.Velocity);
        EXPECT_EQ(results.CriticalGradient, step.Gradient);
        const TInverseSolution above = Solve(std::nextafter(step.Velocity, INFINITY));
        EXPECT_EQ(above.Diameter, step.DiameterAfterNext);
    }
}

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
    ASSERT_EQ(RunCalculation(sample, results), FractionCheck::Balanced);
    row.AfterRun(sample);
    results.CriticalGradient = testing::Sentinel;
    TSoilResults before = results;

    const TInverseSolution solution = SolveInverseProblem(sample, results, 3.2);
    EXPECT_EQ(solution.Outcome, InverseOutcome::VelocityNeverReached);
    EXPECT_EQ(solution.Diameter, 0.0);
    EXPECT_EQ(solution.WashoutPercent, 0.0);
    EXPECT_EQ(results.CriticalVelocity, 0.0);
    EXPECT_EQ(results.CriticalGradient, testing::Sentinel);
    before.CriticalVelocity = 0;
    EXPECT_TRUE(testing::ChangedFields(before, results).empty());

    // A target of 0 needs no pass and is found at the first diameter.
    const TInverseSolution zero = SolveInverseProblem(sample, results, 0);
    EXPECT_EQ(zero.Outcome, InverseOutcome::Found);
    EXPECT_EQ(zero.Diameter, 0.0001);
}

INSTANTIATE_TEST_SUITE_P(Samples, InverseNeverReached, ::testing::ValuesIn(NeverReachedCases),
                         [](const auto& info) { return std::string(info.param.Name); });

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

// A sample whose critical gradient overflows a double near 248 mm: the root under the gradient
// is about 6e306 with viscosity 1e-308 and filtration coefficient 1e-300, while the velocity
// grows by only about 7.3e5 m/day per millimetre.
TEST_F(InverseProblem, GradientOverflowEndsTheSearch) {
    sample.Viscosity = 1e-308;
    sample.FiltrationCoef = 1e-300;
    const TReferenceWalk found = ReferenceSearch(sample, results, 1e8, InverseSearchLimit);
    const TInverseSolution solution = Solve(1e8);  // reached near 138 mm
    EXPECT_EQ(solution.Outcome, InverseOutcome::Found);
    ExpectAsReference(solution, found);

    results.CriticalGradient = testing::Sentinel;
    EXPECT_TRUE(testing::FaultsWith(ArithmeticFault::Overflow,
                                    [&] { SolveInverseProblem(sample, results, 1e9); }));
    // The pass that faulted stored nothing; the one before left the largest finite gradient.
    EXPECT_GT(results.CriticalGradient, DBL_MAX * (1 - 1e-6));
    EXPECT_LT(results.CriticalVelocity, 1e9);
}

// Here the velocity overflows near 248 mm and the gradient stays small: the faulting pass has
// stored its gradient before its velocity failed.
TEST_F(InverseProblem, VelocityOverflowEndsTheSearchAfterTheGradient) {
    sample.Viscosity = 1e-308;
    sample.FiltrationCoef = 1e300;
    results.CriticalGradient = testing::Sentinel;
    EXPECT_TRUE(testing::FaultsWith(ArithmeticFault::Overflow,
                                    [&] { SolveInverseProblem(sample, results, DBL_MAX); }));
    EXPECT_GT(results.CriticalVelocity, DBL_MAX * (1 - 1e-6));
    // The gradient of the faulting diameter: its velocity, just beyond DBL_MAX, over Kf.
    EXPECT_NEAR(results.CriticalGradient / (DBL_MAX / sample.FiltrationCoef), 1, 1e-6);
}

}  // namespace
}  // namespace peskomer
