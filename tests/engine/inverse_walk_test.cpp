// The inverse search against the plain pass-by-pass walk, bit for bit, on a table of samples and
// targets: the worked example, the velocities around every power of two that the running
// diameter crosses and at the search limit, and samples whose gradient or velocity overflows
// part-way or whose velocities are subnormal. No sample has a binade where the step is a tie:
// the diameters are the same for every sample, and 0.0001 rounded to 64 bits is no tie in any
// of their binades (the running diameter's own tests cover ties).
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "tests/engine/plain_walk.h"
#include "tests/engine/samples.h"

namespace peskomer {
namespace {

using testing::PlainWalk;
using testing::TSearchEnd;

// What the walk does with a target of the table, to show that the row tests what it says.
enum class Ends { Found, Beyond, Overflow, ZeroDivide, Invalid };

Ends EndOf(const TSearchEnd& end) {
    if (!end.Fault) {
        return end.Outcome == InverseOutcome::Found ? Ends::Found : Ends::Beyond;
    }
    switch (*end.Fault) {
        case ArithmeticFault::Overflow:
            return Ends::Overflow;
        case ArithmeticFault::ZeroDivide:
            return Ends::ZeroDivide;
        default:
            return Ends::Invalid;
    }
}

struct TTarget {
    double Velocity;  // m/day
    Ends Expected;
};

struct WalkCase {
    const char* Name;
    std::function<void(TSoilSample&)> BeforeRun;  // the sample of the completed run
    std::function<void(TSoilSample&)> AfterRun;   // changed since, as the search finds it
    std::vector<TTarget> Targets;
    bool AroundCrossings;  // and at the search limit
    bool AtTheOverflow;    // which must come part-way
};

// Failures name the row, not its bytes.
void PrintTo(const WalkCase& row, std::ostream* os) {
    *os << row.Name;
}

void Unchanged(TSoilSample&) {}

// Gradient factor 1.9e299: the water ten to the 300 times lighter than the example's.
void HugeFactor(TSoilSample& s) {
    s.WaterUnitWeight = 1e-300;
}

const WalkCase WalkCases[] = {
    {"WorkedExample",
     Unchanged,
     Unchanged,
     {{3.2, Ends::Found},
      {100, Ends::Found},
      {100000, Ends::Found},
      {1e12, Ends::Beyond},
      {DBL_MAX, Ends::Beyond},
      {INFINITY, Ends::Beyond},
      {0, Ends::Found},
      {-5, Ends::Found},
      {NAN, Ends::Found}},
     true,
     false},
    // The gradient root is about 7.4e307 per millimetre times G: the gradient overflows near
    // 20 mm, where the velocity is about 1.2e6 m/day.
    {"GradientOverflowsPartWay",
     Unchanged,
     [](TSoilSample& s) {
         s.Viscosity = 1e-308;
         s.FiltrationCoef = 6.5e-303;
     },
     {{1000, Ends::Found}, {1e6, Ends::Found}, {1e7, Ends::Overflow}, {INFINITY, Ends::Overflow}},
     true,
     true},
    // Here the velocity overflows near 20 mm, the gradient staying near 1.2e6.
    {"VelocityOverflowsPartWay",
     Unchanged,
     [](TSoilSample& s) {
         s.Viscosity = 1e-308;
         s.FiltrationCoef = 1.5e302;
     },
     {{1e300, Ends::Found},
      {1e308, Ends::Found},
      {DBL_MAX, Ends::Overflow},
      {INFINITY, Ends::Overflow}},
     true,
     true},
    // With a filtration coefficient of 1 the gradient and the velocity are one value: both
    // overflow in the same pass, the gradient first.
    {"BothOverflowInOnePass",
     HugeFactor,
     [](TSoilSample& s) {
         s.FiltrationCoef = 1;
         s.Viscosity = 1.6e-10;
     },
     {{1e300, Ends::Found}, {INFINITY, Ends::Overflow}},
     false,
     true},
    {"OverflowInTheFirstPass",
     HugeFactor,
     [](TSoilSample& s) {
         s.FiltrationCoef = 1;
         s.Viscosity = 1e-300;
     },
     {{3.2, Ends::Overflow}, {1e12, Ends::Overflow}, {0, Ends::Found}},
     false,
     false},
    {"ViscosityZero",
     Unchanged,
     [](TSoilSample& s) { s.Viscosity = 0; },
     {{3.2, Ends::ZeroDivide}, {0, Ends::Found}},
     false,
     false},
    {"NegativeUnderTheRoots",
     Unchanged,
     [](TSoilSample& s) { s.FiltrationCoef = -1.3; },
     {{3.2, Ends::Invalid}},
     false,
     false},
    // About 7.9e-325 m/day per millimetre: the velocity stays 0 up to about 3.1 mm and then
    // climbs one subnormal last place (4.9e-324) every 6.3 mm, so a velocity is reached far
    // below target / R, and many passes share it.
    {"SubnormalVelocities",
     Unchanged,
     [](TSoilSample& s) {
         s.Porosity = 1e-300;
         s.FiltrationCoef = 5e-45;
         s.Viscosity = 1e308;
     },
     {{4.9e-324, Ends::Found},
      {1e-323, Ends::Found},
      {1.5e-323, Ends::Found},
      {2.5e-323, Ends::Found}},
     false,
     false},
};

struct TNamedTarget {
    std::string Name;
    double Velocity;
};

// The velocity of pass `pass` (from 1) and the double just above it, unless it overflows.
void AddPassTargets(const TSoilSample& sample, const TSoilResults& results, long pass, double d,
                    std::vector<TNamedTarget>& targets) {
    try {
        const double velocity = CriticalVelocityForDiameter(sample, results, d);
        const std::string name = "pass " + std::to_string(pass);
        targets.push_back({"velocity of " + name, velocity});
        targets.push_back(
            {"just above the velocity of " + name, std::nextafter(velocity, INFINITY)});
        targets.push_back({"just below the velocity of " + name, std::nextafter(velocity, 0.0)});
    } catch (const ArithmeticFault&) {
    }
}

// Targets of the passes on both sides of each power of two that the running diameter crosses,
// and of the last two passes of the search limit, from the diameters added up.
std::vector<TNamedTarget> CrossingTargets(const TSoilSample& sample, const TSoilResults& results) {
    std::vector<TNamedTarget> targets;
    double d = 0.0001;
    double beforeLast = 0;
    for (long pass = 1; pass < InverseSearchLimit; ++pass) {
        const double next = static_cast<double>(d + 0.0001L);
        if (std::ilogb(next) != std::ilogb(d)) {
            AddPassTargets(sample, results, pass, d, targets);
            AddPassTargets(sample, results, pass + 1, next, targets);
        }
        beforeLast = d;
        d = next;
    }
    AddPassTargets(sample, results, InverseSearchLimit - 1, beforeLast, targets);
    AddPassTargets(sample, results, InverseSearchLimit, d, targets);
    return targets;
}

// The stored velocity with which a walk to an infinite target stops at an overflow, the last
// one reached, and the double just above it, whose pass overflows.
std::vector<TNamedTarget> OverflowTargets(const TSoilSample& sample, const TSoilResults& results) {
    const TSearchEnd end = PlainWalk(sample, results, INFINITY);
    EXPECT_EQ(end.Fault, ArithmeticFault::Overflow);
    EXPECT_GT(end.Passes, 1000);
    EXPECT_LT(end.Passes, InverseSearchLimit);
    return {{"last velocity before the overflow", end.CriticalVelocity},
            {"just above the last velocity", std::nextafter(end.CriticalVelocity, INFINITY)}};
}

class InverseAgainstTheWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(InverseAgainstTheWalk, EndsAsThePlainWalkBitForBit) {
    const WalkCase& row = GetParam();
    TSoilSample sample = testing::ExampleSample();
    row.BeforeRun(sample);
    TSoilResults results;
    ASSERT_EQ(RunCalculation(sample, results), FractionCheck::Balanced);
    row.AfterRun(sample);

    std::vector<TNamedTarget> targets;
    for (const TTarget& target : row.Targets) {
        std::ostringstream name;
        name << "target " << target.Velocity;
        targets.push_back({name.str(), target.Velocity});
    }
    if (row.AroundCrossings) {
        for (TNamedTarget& target : CrossingTargets(sample, results)) {
            targets.push_back(std::move(target));
        }
    }
    if (row.AtTheOverflow) {
        for (TNamedTarget& target : OverflowTargets(sample, results)) {
            targets.push_back(std::move(target));
        }
    }
    std::vector<double> velocities;
    for (const TNamedTarget& target : targets) {
        velocities.push_back(target.Velocity);
    }
    const std::vector<TSearchEnd> walks = PlainWalk(sample, results, velocities);

    for (std::size_t i = 0; i < targets.size(); ++i) {
        SCOPED_TRACE(targets[i].Name);
        if (i < row.Targets.size()) {
            EXPECT_EQ(EndOf(walks[i]), row.Targets[i].Expected);
        }
        TSoilResults searched = results;
        testing::ExpectAsTheWalk(testing::Search(sample, searched, targets[i].Velocity), walks[i]);
        for (const std::string& name : testing::ChangedFields(results, searched)) {
            EXPECT_TRUE(name == "CriticalGradient" || name == "CriticalVelocity") << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, InverseAgainstTheWalk, ::testing::ValuesIn(WalkCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace peskomer
