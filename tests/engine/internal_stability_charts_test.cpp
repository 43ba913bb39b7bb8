// The lines of Burenkova's chart: the bounds of zone II and Wan & Fell's lines of equal
// probability, worked by hand, and both in agreement with the verdict and the probability the
// criteria give for the same sample.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.h"
#include "tests/engine/samples.h"

namespace peskomer {
namespace {

struct BoundCase {
    const char* Name;
    double FineRatio;  // h''
    double Lower;      // 0.76 lg h'' + 1
    double Upper;      // 1.86 lg h'' + 1
};

const BoundCase BoundCases[] = {
    {"BothStartAtOne", 1, 1, 1},
    {"Ten", 10, 1.76, 2.86},
    {"Hundred", 100, 2.52, 4.72},
    {"TenthBothUnderOne", 0.1, 0.24, -0.86},  // the upper one below the lower,
};

class BurenkovaBoundTest : public ::testing::TestWithParam<BoundCase> {};

TEST_P(BurenkovaBoundTest, ZoneTwoBounds) {
    const BoundCase& c = GetParam();
    EXPECT_NEAR(BurenkovaLowerBound(c.FineRatio), c.Lower, 1e-12);
    EXPECT_NEAR(BurenkovaUpperBound(c.FineRatio), c.Upper, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Lines, BurenkovaBoundTest, ::testing::ValuesIn(BoundCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct ProbabilityLineCase {
    const char* Name;
    WanFellGroup Group;
    double Probability;
    double FineRatio;
    double CoarseRatio;  // (a lg h'' + c - ln(P / (1 - P))) / b, by hand
};

const ProbabilityLineCase ProbabilityLineCases[] = {
    // Z = 0: (3.875 + 2.436) / 3.591
    {"SandGravel50AtTen", WanFellGroup::SandGravel, 0.5, 10, 1.7574492},
    // (2.436 + ln 19) / 3.591 = 5.3804389 / 3.591
    {"SandGravel5AtOne", WanFellGroup::SandGravel, 0.05, 1, 1.4983122},
    // (2.378 * 2 + 3.701 - ln 19) / 3.648 = 5.5125611 / 3.648
    {"SiltSandGravel95AtHundred", WanFellGroup::SiltSandGravel, 0.95, 100, 1.5111187},
    // (2.378 + 3.701 - ln 3) / 3.648 = 4.9803877 / 3.648
    {"SiltSandGravel75AtTen", WanFellGroup::SiltSandGravel, 0.75, 10, 1.3652379},
};

class WanFellLineTest : public ::testing::TestWithParam<ProbabilityLineCase> {};

TEST_P(WanFellLineTest, CoarseRatioOfTheLine) {
    const ProbabilityLineCase& c = GetParam();
    EXPECT_NEAR(WanFellCoarseRatioAt(c.Group, c.Probability, c.FineRatio), c.CoarseRatio, 5e-8);
}

INSTANTIATE_TEST_SUITE_P(Lines, WanFellLineTest, ::testing::ValuesIn(ProbabilityLineCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A higher probability lies lower on the chart, at every h'': the lines never cross.
TEST(WanFellLines, HigherProbabilityLiesLower) {
    for (const WanFellGroup group : {WanFellGroup::SandGravel, WanFellGroup::SiltSandGravel}) {
        for (const double fine : {1.0, 3.0, 30.0, 300.0}) {
            double above = INFINITY;
            for (const double p : {0.05, 0.25, 0.5, 0.75, 0.95}) {
                const double coarse = WanFellCoarseRatioAt(group, p, fine);
                EXPECT_LT(coarse, above) << p << " at " << fine;
                above = coarse;
            }
        }
    }
}

// The example's point on the chart: inside zone II, as Burenkova's verdict says, and on the
// line of the probability that Wan & Fell's criterion gives it.
TEST(BurenkovaChart, ExamplePointAgreesWithTheCriteria) {
    const TInternalStability s =
        AssessInternalStability(testing::ExampleSample(), testing::ExampleResults());
    const double coarse = *s.Burenkova.CoarseRatio.Value;
    const double fine = *s.Burenkova.FineRatio.Value;
    EXPECT_EQ(s.Burenkova.Verdict.Value, StabilityVerdict::Stable);
    EXPECT_LT(BurenkovaLowerBound(fine), coarse);
    EXPECT_LT(coarse, BurenkovaUpperBound(fine));
    EXPECT_NEAR(WanFellCoarseRatioAt(*s.WanFell.Group, *s.WanFell.Probability.Value, fine), coarse,
                1e-12);
}

}  // namespace
}  // namespace peskomer
