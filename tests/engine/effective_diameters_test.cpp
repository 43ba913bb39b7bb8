// Effective diameters d10, d17, d60 off the grain-size curve, the non-uniformity and its two
// verdicts.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.h"
#include "tests/engine/samples.h"

namespace peskomer {
namespace {

using testing::Classes;

struct Figure {
    double Value;
    double Tolerance;  // half a unit of the last printed digit; 0 for an exact double
};

void ExpectFigure(double actual, Figure expected, const char* name) {
    if (expected.Tolerance == 0) {
        EXPECT_EQ(actual, expected.Value) << name;
    } else {
        EXPECT_NEAR(actual, expected.Value, expected.Tolerance) << name;
    }
}

struct EffectiveDiameterCase {
    const char* Name;
    TClassValues Fraction;
    Figure D10, D17, D60, NonUniformity;
    HomogeneityVerdict Homogeneity;
    SuffosionVerdict Suffosion;
};

const EffectiveDiameterCase EffectiveDiameterCases[] = {
    // Class 2 (R = 10), class 4 (R = 1.2) and class 5 (R = 30.1).
    {"WorkedExample",
     ExamplePercent,
     {0.0090984, 5e-8},
     {0.0542553, 5e-8},
     {0.2247238, 5e-8},
     {24.69937, 5e-6},
     HomogeneityVerdict::Heterogeneous,
     SuffosionVerdict::SuffosionDangerous},
    // Classes 1 and 2 hold exactly 10: class 3 is taken with R = 0; d60 from the coarse tail.
    {"CumulativeExactlyTenAtAClassTop",
     Classes({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 50}),
     {0.01, 0},
     {0.07, 1e-16},
     {12, 0},
     {1200, 1e-12},
     HomogeneityVerdict::Heterogeneous,
     SuffosionVerdict::SuffosionDangerous},
    // d10 and d17 from class 1; classes 1 to 5 hold exactly 60.
    {"ClassOneAboveTarget",
     Classes({20, 10, 10, 10, 10, 10, 10, 10, 5, 5}),
     {0.0025, 1e-18},
     {0.00425, 1e-18},
     {0.25, 0},
     {100, 1e-12},
     HomogeneityVerdict::Heterogeneous,
     SuffosionVerdict::SuffosionDangerous},
    {"WholeSampleInClass2",
     Classes({0, 100}),
     {0.0055, 1e-18},
     {0.00585, 1e-18},
     {0.008, 1e-18},
     {1.4545455, 5e-8},
     HomogeneityVerdict::Homogeneous,
     SuffosionVerdict::NotSuffosionDangerous},
    // d10 climbs on to class 10: 10 * 5 / 60 + 5.
    {"Class10Holds60",
     Classes({0, 0, 0, 0, 0, 0, 0, 0, 0, 60, 40}),
     {5.8333333, 5e-8},
     {6.4166667, 5e-8},
     {10, 0},
     {1.7142857, 5e-8},
     HomogeneityVerdict::Homogeneous,
     SuffosionVerdict::NotSuffosionDangerous},
    // All three from the coarse tail: (92 - 90) * 10 / 8 + 10, (92 - 83) * 10 / 8 + 10 and
    // (92 - 40) * 10 / 8 + 10.
    {"AllThreeFromTheCoarseTail",
     Classes({0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 92}),
     {12.5, 0},
     {21.25, 0},
     {75, 0},
     {6, 0},
     HomogeneityVerdict::Heterogeneous,
     SuffosionVerdict::NotSuffosionDangerous},
    // Classes 1 to 10 hold exactly 10: the tail starts at class 11's lower bound, 10 mm.
    {"CoarseTailStartsAtTenMillimetres",
     Classes({0, 0, 0, 0, 0, 0, 0, 0, 5, 5, 90}),
     {10, 0},
     {17, 0},
     {60, 0},
     {6, 0},
     HomogeneityVerdict::Heterogeneous,
     SuffosionVerdict::NotSuffosionDangerous},
    // Class 11 above 100: the tail's divisor is -1, the diameters negative, nothing faults.
    {"Class11Above100",
     Classes({-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 101}),
     {-100, 0},
     {-170, 0},
     {-600, 0},
     {6, 0},
     HomogeneityVerdict::Heterogeneous,
     SuffosionVerdict::NotSuffosionDangerous},
};

class EffectiveDiameters : public ::testing::TestWithParam<EffectiveDiameterCase> {};

TEST_P(EffectiveDiameters, MatchTheWorkedFigures) {
    const EffectiveDiameterCase& row = GetParam();
    TSoilSample sample;
    sample.Fraction = row.Fraction;
    TSoilResults results = testing::SentinelResults();
    ComputeEffectiveDiameters(sample, results);
    ExpectFigure(results.D10, row.D10, "D10");
    ExpectFigure(results.D17, row.D17, "D17");
    ExpectFigure(results.D60, row.D60, "D60");
    ExpectFigure(results.NonUniformity, row.NonUniformity, "NonUniformity");
    EXPECT_EQ(ClassifyHomogeneity(results.NonUniformity), row.Homogeneity);
    EXPECT_EQ(ClassifySuffosionDanger(results.NonUniformity), row.Suffosion);
    // The ladder at any percentage, over cumulative contents formed once, reads the same.
    const TLadderSums sums(row.Fraction);
    EXPECT_EQ(DiameterAtPercent(row.Fraction, sums, 10), results.D10);
    EXPECT_EQ(DiameterAtPercent(row.Fraction, sums, 17), results.D17);
    EXPECT_EQ(DiameterAtPercent(row.Fraction, sums, 60), results.D60);
}

// One walk up and down the ladder reads what each ladder reads alone: at class tops, inside
// class 1, on the tail, and for a smaller percentage after a larger one.
TEST_P(EffectiveDiameters, OneWalkReadsAsEachLadderAlone) {
    const EffectiveDiameterCase& row = GetParam();
    const TLadderSums sums(row.Fraction);
    TLadderWalk walk(row.Fraction, sums);
    for (const long double percent : {60.0L, 10.0L, 17.0L, 99.5L, 0.5L, 10.0L, 100.0L, 5.0L}) {
        EXPECT_EQ(walk.At(percent), DiameterAtPercent(row.Fraction, sums, percent))
            << static_cast<double>(percent) << " %";
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, EffectiveDiameters, ::testing::ValuesIn(EffectiveDiameterCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(EffectiveDiameter, CoarseTailOfD60) {
    // Class 11 holds the given share, class 10 the rest.
    const struct {
        double Class11;
        double D60;
    } rows[] = {{40, 10}, {50, 12}, {60, 15}, {80, 30}, {90, 60}, {99, 600}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Class11);
        const TClassValues fraction =
            Classes({0, 0, 0, 0, 0, 0, 0, 0, 0, 100 - row.Class11, row.Class11});
        EXPECT_EQ(EffectiveDiameter(fraction, D60Ladder), row.D60);
    }
}

TEST(EffectiveDiameter, LadderWithoutCoarseTailCanGiveNoValue) {
    // The short ladders d10 up to class 9 and d17 up to class 10, without a tail.
    const TLadder shortD10{10.0L, 0.05L, 9, false};
    const TLadder shortD17{17.0L, 0.085L, 10, false};
    const TClassValues class10Holds60 = Classes({0, 0, 0, 0, 0, 0, 0, 0, 0, 60, 40});
    EXPECT_FALSE(EffectiveDiameter(class10Holds60, shortD10).has_value());
    EXPECT_EQ(EffectiveDiameter(class10Holds60, shortD17), 6.416666666666667);
    const TClassValues coarse = Classes({0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 92});
    EXPECT_FALSE(EffectiveDiameter(coarse, shortD17).has_value());
    // Where the short ladder reaches the target, the longer one gives the same diameter.
    const TClassValues example = ExamplePercent;
    EXPECT_EQ(EffectiveDiameter(example, shortD10), EffectiveDiameter(example, D10Ladder));
}

TEST(EffectiveDiameterFaults, WholeSampleInClass11) {
    // The tail's divisor 100 - F[11] is 0; d10, the first ladder, faults before anything is
    // stored.
    TSoilSample sample;
    sample.Fraction = Classes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100});
    const TSoilResults before = testing::SentinelResults();
    TSoilResults results = before;
    EXPECT_TRUE(testing::FaultsWith(ArithmeticFault::ZeroDivide,
                                    [&] { ComputeEffectiveDiameters(sample, results); }));
    EXPECT_TRUE(testing::ChangedFields(before, results).empty());
}

TEST(NonUniformityVerdicts, BoundsAndTexts) {
    const char* const heterogeneous = "Грунт неоднороден, так как h>3";
    const char* const homogeneous = "Грунт однороден, так как h<3";
    const char* const dangerous = "Грунт суффозио опасен, так как h>20";
    const char* const notDangerous = "Грунт не суффозио опасен, так как h<20";
    const struct {
        double NonUniformity;
        const char* Homogeneity;
        const char* Suffosion;
    } rows[] = {
        {1, homogeneous, notDangerous},
        {3, homogeneous, notDangerous},
        {std::nextafter(3.0, 4.0), heterogeneous, notDangerous},
        {20, heterogeneous, notDangerous},
        {std::nextafter(20.0, 21.0), heterogeneous, dangerous},
        {24.69937, heterogeneous, dangerous},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.NonUniformity);
        EXPECT_STREQ(VerdictText(ClassifyHomogeneity(row.NonUniformity)), row.Homogeneity);
        EXPECT_STREQ(VerdictText(ClassifySuffosionDanger(row.NonUniformity)), row.Suffosion);
    }
    EXPECT_EQ(ClassifyHomogeneity(3), HomogeneityVerdict::Homogeneous);
    EXPECT_EQ(ClassifySuffosionDanger(20), SuffosionVerdict::NotSuffosionDangerous);
    EXPECT_EQ(ClassifyHomogeneity(3.0000000000000004), HomogeneityVerdict::Heterogeneous);
    EXPECT_EQ(ClassifySuffosionDanger(20.000000000000004), SuffosionVerdict::SuffosionDangerous);
}

}  // namespace
}  // namespace peskomer
