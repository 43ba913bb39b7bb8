// The internal-stability criteria on the program's own curve: their figures, verdicts and
// remarks, worked by hand on the wash-out rule (P) and the effective-diameter ladder (D).
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "tests/engine/samples.h"

namespace peskomer {
namespace {

using testing::Classes;

constexpr double None = NAN;  // a figure that is not formed

struct Expected {
    double Value;
    double Tolerance;  // half a unit of the last digit given; 0 for an exact double
};

void ExpectValue(const std::optional<double>& actual, Expected expected, const char* name) {
    if (std::isnan(expected.Value)) {
        EXPECT_FALSE(actual.has_value()) << name;
        return;
    }
    ASSERT_TRUE(actual.has_value()) << name;
    if (expected.Tolerance == 0) {
        EXPECT_EQ(*actual, expected.Value) << name;
    } else {
        EXPECT_NEAR(*actual, expected.Value, expected.Tolerance) << name;
    }
}

TInternalStability Assess(const TClassValues& fraction) {
    const TSoilSample sample = ExampleParametersWith(fraction);
    TSoilResults results;
    EXPECT_EQ(RunCalculation(sample, results), FractionCheck::Balanced);
    return AssessInternalStability(sample, results);
}

std::string Codes(const TInternalStability& stability) {
    std::string codes;
    AppendCriteriaRemarkCodes(stability, codes);
    return codes;
}

constexpr StabilityVerdict Stable = StabilityVerdict::Stable;
constexpr StabilityVerdict Unstable = StabilityVerdict::Unstable;
constexpr StabilityVerdict NotDetermined = StabilityVerdict::NotDetermined;

// Cumulative 0, 12.2, 15.8, 29.9, 66.1, 90.9, 100 at the bounds 0.005 ... 1 mm.
void ExpectWorkedExample(const TInternalStability& s) {
    // D(5): class 2, 5 * 0.005 / 12.2 + 0.005; D(15): class 3, 2.8 * 0.04 / 3.6 + 0.01;
    // D(20): class 4, 4.2 * 0.05 / 14.1 + 0.05; D(30): class 5, 0.1 * 0.15 / 36.2 + 0.1;
    // D(85), D(90): class 6, 18.9 (23.9) * 0.25 / 24.8 + 0.25.
    ExpectValue(s.D5.Value, {0.0070492, 5e-8}, "D5");
    ExpectValue(s.D15.Value, {0.041111, 5e-7}, "D15");
    ExpectValue(s.D20.Value, {0.064894, 5e-7}, "D20");
    ExpectValue(s.D30.Value, {0.100414, 5e-7}, "D30");
    ExpectValue(s.D85.Value, {0.44052, 5e-6}, "D85");
    ExpectValue(s.D90.Value, {0.49093, 5e-6}, "D90");
    // 0.100414^2 / (0.0090984 * 0.2247238).
    ExpectValue(s.CurvatureCoef.Value, {4.9315, 5e-5}, "Cc");
    // Split at 0.01 mm, P = 12.2: d'85 = D(10.37) = 0.00925, D'15 = D(25.37) = 0.0839362.
    ExpectValue(s.Kezdi.Ratio.Value, {9.0742, 5e-5}, "Kezdi");
    ExpectValue(s.Kezdi.SplitDiameter, {0.01, 0}, "split");
    EXPECT_EQ(s.Kezdi.SplitClass, 2);
    EXPECT_EQ(s.Kezdi.Verdict.Value, Unstable);
    // h = 24.7 > 3: Fmax 20. At D = 0.01 mm: F = 12.2, P(0.04) = 14.9, H / F = 2.7 / 12.2.
    ExpectValue(s.KenneyLau.LimitF, {20, 0}, "Fmax");
    ExpectValue(s.KenneyLau.MinRatio.Value, {0.22131, 5e-6}, "(H/F)min");
    ExpectValue(s.KenneyLau.MinF, {12.2, 0}, "F");
    ExpectValue(s.KenneyLau.MinDiameter, {0.01, 0}, "D");
    EXPECT_EQ(s.KenneyLau.Verdict.Value, Unstable);
    EXPECT_EQ(s.LiFannin.Verdict.Value, Unstable);  // F = 12.2 < 15 and H = 2.7 < F
    // h' = 0.490927 / 0.224724, h'' = 0.490927 / 0.041111; lg h'' = 1.07706, zone II from
    // 1.8186 to 3.0033.
    ExpectValue(s.Burenkova.CoarseRatio.Value, {2.18458, 5e-6}, "h'");
    ExpectValue(s.Burenkova.FineRatio.Value, {11.9415, 5e-5}, "h''");
    EXPECT_EQ(s.Burenkova.Verdict.Value, Stable);
    // P(0.075) = 22.85 > 10: Z = 2.378 * 1.07706 - 3.648 * 2.18458 + 3.701 = -1.70712.
    ExpectValue(s.WanFell.Probability.Value, {0.15354, 5e-6}, "P");
    EXPECT_EQ(s.WanFell.Group, WanFellGroup::SiltSandGravel);
    EXPECT_EQ(Codes(s), "");
}

TEST(InternalStability, WorkedExample) {
    const TSoilSample sample = ExampleSample();
    ExpectWorkedExample(AssessInternalStability(sample, testing::ExampleResults()));

    // Typed as its cumulative curve: the contents differ in their last bits, the figures not.
    TSoilSample cumulative = sample;
    cumulative.Fraction = ConvertComposition(ExampleCumulative, CompositionMode::Cumulative);
    TSoilResults results;
    ASSERT_EQ(RunCalculation(cumulative, results), FractionCheck::Balanced);
    ExpectWorkedExample(AssessInternalStability(cumulative, results));
}

struct KezdiCase {
    const char* Name;
    TClassValues Fraction;
    Expected Ratio;
    Expected SplitDiameter;  // mm
    TCriterionVerdict Verdict;
};

const KezdiCase KezdiCases[] = {
    // Split at 0.5 mm, P = 20: d'85 = D(17), and classes 1-5 hold exactly 17, so it is the
    // top of class 5, 0.25 mm; D'15 = D(20 + 0.15 * 80 = 32), and classes 1-7 hold exactly 32,
    // so it is the top of class 7, 1 mm. Both are binary fractions: the ratio is 4 to the
    // last bit. The other splits: 0.25 mm gives D(29.45) / D(14.45) = 0.89375 / 0.2275 = 3.93,
    // 1 mm gives D(42.2) / D(27.2) = 1.15 / 0.8.
    {"ExactlyFour", Classes({0, 0, 0, 0, 17, 3, 12, 68}), {4, 0}, {0.5, 0}, {Stable}},
    // 0.1 % moved from class 7 to 8: D'15 = 1 + 0.1 / 68.1 = 1.0014684 mm.
    {"AboveFour",
     Classes({0, 0, 0, 0, 17, 3, 11.9, 68.1}),
     {4.0058737, 5e-8},
     {0.5, 0},
     {Unstable}},
    // Split at 0.1 mm, P = 30: D(40.5) / D(25.5) = 0.575 / 0.0925.
    {"GapGraded", Classes({0, 0, 0, 30, 0, 0, 70}), {6.2162162, 5e-8}, {0.1, 0}, {Unstable}},
    // Split at 0.25 mm, P = 50: D(57.5) / D(42.5) = 0.2875 / 0.2275.
    {"UniformSand", Classes({0, 0, 0, 0, 50, 50}), {1.2637363, 5e-8}, {0.25, 0}, {Stable}},
    // P = 10 at 0.25, 0.5, 1 and 2 mm: each split gives D(23.5) / D(8.5) = 2.45 / 0.2275; the
    // smallest bound is named. Nothing lies below 0.1 mm: no split there.
    {"TieTakesTheSmallestBound",
     Classes({0, 0, 0, 0, 10, 0, 0, 0, 90}),
     {10.769231, 5e-7},
     {0.25, 0},
     {Unstable}},
    // Classes 5-7 add up to 99.999999999999986 as doubles: 1 mm and above are no splits
    // (D(100) / D(85) = 1 / 0.4776 would be the largest). At 0.25 mm, P = 0.04:
    // D(15.034) / D(0.034) = 0.2901682 / 0.2275.
    {"TotalAHairBelowHundred",
     Classes({0, 0, 0, 0, 0.04, 93.32, 6.64}),
     {1.2754648, 5e-8},
     {0.25, 0},
     {Stable}},
    {"WholeSampleInOneClass",
     Classes({0, 0, 0, 0, 100}),
     {None, 0},
     {None, 0},
     {NotDetermined, NotDeterminedReason::NoSplit}},
    {"WholeSampleInClassOne",
     Classes({100}),
     {None, 0},
     {None, 0},
     {NotDetermined, NotDeterminedReason::NoSplit}},
};

class KezdiTest : public ::testing::TestWithParam<KezdiCase> {};

TEST_P(KezdiTest, LargestRatioOverTheSplits) {
    const KezdiCase& c = GetParam();
    const TInternalStability s = Assess(c.Fraction);
    ExpectValue(s.Kezdi.Ratio.Value, c.Ratio, "ratio");
    ExpectValue(s.Kezdi.SplitDiameter, c.SplitDiameter, "split");
    EXPECT_EQ(s.Kezdi.Verdict.Value, c.Verdict.Value);
    EXPECT_EQ(s.Kezdi.Verdict.Reason, c.Verdict.Reason);
}

INSTANTIATE_TEST_SUITE_P(Samples, KezdiTest, ::testing::ValuesIn(KezdiCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(InternalStability, HairBelowHundredIsTheCaseMeant) {
    EXPECT_LT(WashoutAtBound(Classes({0, 0, 0, 0, 0.04, 93.32, 6.64}), 7), 100);
}

struct ShapeCase {
    const char* Name;
    TClassValues Fraction;
    double LimitF;
    Expected MinRatio;
    double MinF;
    StabilityVerdict KenneyLau;
    StabilityVerdict LiFannin;
};

const ShapeCase ShapeCases[] = {
    // h = 2 / 0.25 = 8: Fmax 20. D = 0.25 mm is the top of class 5, F = 10; 4D = 1 mm the top
    // of class 7, P = 20, so H = 10 and H / F = 1 exactly, both read by class. Inside class 5
    // the ratio falls from infinity to 1; beyond it F gains 5 per 0.25 mm and P(4D) 40 per
    // 0.25 mm.
    {"KenneyLauExactlyOne",
     Classes({0, 0, 0, 0, 10, 5, 5, 40, 40}),
     20,
     {1, 0},
     10,
     Stable,
     Stable},
    // 0.1 % moved from class 7 to 8: H = 9.9 at F = 10, below F for Li and Fannin as well.
    {"KenneyLauBelowOne",
     Classes({0, 0, 0, 0, 10, 5, 4.9, 40.1, 40}),
     20,
     {0.99, 1e-15},
     10,
     Unstable,
     Unstable},
    // F = 15 at the top of class 5 (0.25 mm) and P(1 mm) = 30: H = 15, not below 15. Beyond,
    // H = 15 + (D - 0.25) (4 * 40 - 30) grows.
    {"FifteenWithHFifteen",
     Classes({0, 0, 0, 0, 15, 7.5, 7.5, 40, 30}),
     20,
     {1, 0},
     15,
     Stable,
     Stable},
    {"FifteenWithHBelowFifteen",
     Classes({0, 0, 0, 0, 15, 7.5, 7.4, 40.1, 30}),
     20,
     {0.99333333, 5e-9},
     15,
     Unstable,
     Unstable},
    // F = 20 (= Fmax) at 0.25 mm with H = 36 - 20 = 16: below F, so (H/F)min = 0.8, but not
    // below 15, which is what counts from F = 15 on. At D(15) = 0.2125 mm, H = 33.6 - 15.
    {"AboveFifteenTakesTheHRule",
     Classes({0, 0, 0, 0, 20, 8, 8, 34, 30}),
     20,
     {0.8, 1e-15},
     20,
     Unstable,
     Stable},
    // Li and Fannin fail only at D(15) = 0.1875 mm, inside class 5: from D = 0.125 mm (F = 10,
    // H = P(0.5) - 10 = 10, not below F) to 0.25 mm (F = 20, H = P(1) - 20 = 17, not below 15)
    // F and H are straight, and H - min(F, 15) is least at F = 15: H = P(0.75) - 15 = 13.5.
    {"LiFanninFailsOnlyAtFifteen",
     Classes({0, 0, 0, 8, 12, 0, 17, 33, 30}),
     20,
     {0.85, 1e-15},
     20,
     Unstable,
     Unstable},
    // All in class 1: wherever 4D stays in it, H = 3 F. D(15) = 0.00075 mm and D(20) = 0.001 mm
    // both give 3; the smaller D is named.
    {"TieTakesTheSmallestD", Classes({100}), 20, {3, 1e-15}, 15, Stable, Stable},
    // Classes 5 and 6 empty: at D(20) = 0.0833 mm, 4D = 0.333 mm still finds P = 30, H = 10.
    {"GapGraded", Classes({0, 0, 0, 30, 0, 0, 70}), 20, {0.5, 1e-15}, 20, Unstable, Unstable},
    // d10 = 0.25 mm (classes 1-5 hold exactly 10) and d60 = 20 * 0.5 / 40 + 0.5 = 0.75 mm:
    // h = 3 to the last bit, which is no wide grading, so Fmax is 30. At D(30) = 0.416667 mm,
    // P(1.666667 mm) = 93.333: H / F = 63.333 / 30; at D(15) and the bound 0.25 mm it is 4.56
    // and 7. Fmax 20 would end the range at D(20), with 3.33 there.
    {"NonUniformityExactlyThree",
     Classes({0, 0, 0, 0, 10, 30, 40, 20}),
     30,
     {2.1111111, 5e-8},
     30,
     Stable,
     Stable},
    // h = 2.3: Fmax 30. At D(30) = 0.19 mm, 4D = 0.76 mm lies above the whole sample: H = 70.
    {"UniformSand", Classes({0, 0, 0, 0, 50, 50}), 30, {2.3333333, 5e-8}, 30, Stable, Stable},
    // h = 15 / 6.25 = 2.4: Fmax 30. The tail reaches 100 % at 1000 / 40 = 25 mm; at
    // D(30) = 8.75 mm it would give P(35) = 140, read as 100: H = 70 (110 / 30 = 3.67 unread).
    // D(100) / 4 = 6.25 mm: F = 10, H = 90; D(15) = 6.875 mm: H = 85.
    {"TailReadAsFull",
     Classes({0, 0, 0, 0, 0, 0, 0, 0, 0, 40, 60}),
     30,
     {2.3333333, 5e-8},
     30,
     Stable,
     Stable},
};

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTest, KenneyLauAndLiFannin) {
    const ShapeCase& c = GetParam();
    const TInternalStability s = Assess(c.Fraction);
    ExpectValue(s.KenneyLau.LimitF, {c.LimitF, 0}, "Fmax");
    ExpectValue(s.KenneyLau.MinRatio.Value, c.MinRatio, "(H/F)min");
    ExpectValue(s.KenneyLau.MinF, {c.MinF, 1e-12}, "F");
    EXPECT_EQ(s.KenneyLau.Verdict.Value, c.KenneyLau);
    EXPECT_EQ(s.LiFannin.Verdict.Value, c.LiFannin);
}

INSTANTIATE_TEST_SUITE_P(Samples, ShapeTest, ::testing::ValuesIn(ShapeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct BurenkovaCase {
    const char* Name;
    TClassValues Fraction;
    Expected CoarseRatio;  // h'
    Expected FineRatio;    // h''
    StabilityVerdict Verdict;
    Expected Probability;
    WanFellGroup Group;
};

const BurenkovaCase BurenkovaCases[] = {
    // h' = 0.45 / 0.3, h'' = 0.45 / 0.145, lg h'' = 0.491805: zone II from 1.3738 to 1.9148.
    // Nothing finer than 0.1 mm: Z = 3.875 lg h'' - 3.591 * 1.5 + 2.436 = -1.04458.
    {"UniformSand",
     Classes({0, 0, 0, 0, 50, 50}),
     {1.5, 1e-15},
     {3.1034483, 5e-8},
     Stable,
     {0.26026, 5e-6},
     WanFellGroup::SandGravel},
    // h' = 0.928571 / 0.714286, h'' = 0.928571 / 0.075: h' below the zone's lower bound
    // 0.76 * 1.092737 + 1 = 1.8305. P(0.075) = 15: Z = 2.378 lg h'' - 3.648 h' + 3.701 =
    // 1.55713.
    {"GapGraded",
     Classes({0, 0, 0, 30, 0, 0, 70}),
     {1.3, 1e-15},
     {12.380952, 5e-7},
     Unstable,
     {0.82595, 5e-5},
     WanFellGroup::SiltSandGravel},
    // Exactly 10 % finer than 0.075 mm (class 3 whole, class 4 empty): still a sand-gravel.
    // d15, d60, d90 = 0.108333, 0.183333, 0.233333 mm: h' = 1.272727 inside the zone, from
    // 1.25324 to 1.61978; Z = 3.875 lg h'' - 3.591 h' + 2.436 = -0.843157 (with the other
    // group's formula -0.149525, P = 0.46269).
    {"TenPercentFinerThan0075",
     Classes({0, 0, 10, 0, 90}),
     {1.2727273, 5e-8},
     {2.1538462, 5e-8},
     Stable,
     {0.30087, 5e-6},
     WanFellGroup::SandGravel},
    // d60 and d15 in class 5 but d90 in class 9: h' = 4.142857 / 0.238462 above the zone's
    // upper bound 1.86 lg 30.7755 + 1 = 3.768; Z = -54.1846.
    {"AboveZoneTwo",
     Classes({0, 0, 0, 0, 65, 0, 0, 0, 35}),
     {17.373272, 5e-7},
     {30.77551, 5e-6},
     Unstable,
     {2.9371e-24, 5e-28},
     WanFellGroup::SandGravel},
};

class BurenkovaTest : public ::testing::TestWithParam<BurenkovaCase> {};

TEST_P(BurenkovaTest, ZoneAndProbability) {
    const BurenkovaCase& c = GetParam();
    const TInternalStability s = Assess(c.Fraction);
    ExpectValue(s.Burenkova.CoarseRatio.Value, c.CoarseRatio, "h'");
    ExpectValue(s.Burenkova.FineRatio.Value, c.FineRatio, "h''");
    EXPECT_EQ(s.Burenkova.Verdict.Value, c.Verdict);
    ExpectValue(s.WanFell.Probability.Value, c.Probability, "P");
    EXPECT_EQ(s.WanFell.Group, c.Group);
}

INSTANTIATE_TEST_SUITE_P(Samples, BurenkovaTest, ::testing::ValuesIn(BurenkovaCases),
                         [](const auto& info) { return std::string(info.param.Name); });

std::vector<StabilityVerdict> Verdicts(const TInternalStability& s) {
    return {s.Kezdi.Verdict.Value, s.KenneyLau.Verdict.Value, s.LiFannin.Verdict.Value,
            s.Burenkova.Verdict.Value};
}

TEST(InternalStability, GapGradedIsUnstableByAllAndUniformSandStable) {
    // Figures in the tables above.
    EXPECT_EQ(Verdicts(Assess(Classes({0, 0, 0, 30, 0, 0, 70}))),
              std::vector<StabilityVerdict>(4, Unstable));
    EXPECT_EQ(Verdicts(Assess(Classes({0, 0, 0, 0, 50, 50}))),
              std::vector<StabilityVerdict>(4, Stable));
}

struct Marks {
    bool D5, D15, D20, D30, D85, D90, Cc, Kezdi, KenneyLau, LiFannin, CoarseRatio, FineRatio,
        Probability;
    friend bool operator==(const Marks&, const Marks&) = default;
};

Marks MarksOf(const TInternalStability& s) {
    return {s.D5.Extrapolated,
            s.D15.Extrapolated,
            s.D20.Extrapolated,
            s.D30.Extrapolated,
            s.D85.Extrapolated,
            s.D90.Extrapolated,
            s.CurvatureCoef.Extrapolated,
            s.Kezdi.Ratio.Extrapolated,
            s.KenneyLau.MinRatio.Extrapolated,
            s.LiFannin.Extrapolated,
            s.Burenkova.CoarseRatio.Extrapolated,
            s.Burenkova.FineRatio.Extrapolated,
            s.WanFell.Probability.Extrapolated};
}

struct ExtrapolationCase {
    const char* Name;
    TClassValues Fraction;
    Marks Expected;
    const char* Codes;
    const char* Named;  // what the remark's text names
};

const ExtrapolationCase ExtrapolationCases[] = {
    // d5 5.625, d15 6.875, d20 7.5, d30 8.75 mm in class 10; d85 = 850 / 40 = 21.25 and
    // d90 = 22.5 mm on the tail, and d60 = 15 mm: Cc, h' and h'' rest on the tail. Kézdi's
    // D'15 = D(49) = 12.25 mm; the Kenney-Lau minimum at D(30) = 8.75 mm reads 4D = 35 mm.
    {"ClassElevenHolds60",
     Classes({0, 0, 0, 0, 0, 0, 0, 0, 0, 40, 60}),
     {false, false, false, false, true, true, true, true, true, true, true, true, true},
     "criteria-extrapolated",
     ": d85, d90, коэффициент кривизны; критерии «Кезди», «Кенни и Лау», «Ли и Фаннин», "
     "«Буренкова», «Буренкова, модификация Ван и Фелла»."},
    // d5 = 5 * 0.005 / 15 inside class 1 and so d10 (Cc); d15 is the top of class 1, read as
    // the bottom of class 2: no mark. The Kenney-Lau range starts inside class 1 (Li-Fannin);
    // its minimum lies at D(20) = 0.00625 mm. Class 1 holds more than 10 %.
    {"ClassOneHolds15",
     Classes({15, 20, 20, 20, 25}),
     {true, false, false, false, false, false, true, false, false, true, false, false, false},
     "criteria-cohesive-fines|criteria-extrapolated",
     ": d5, коэффициент кривизны; критерии «Ли и Фаннин»."},
};

class ExtrapolationTest : public ::testing::TestWithParam<ExtrapolationCase> {};

TEST_P(ExtrapolationTest, FiguresOffTheMeasuredBoundsAreMarked) {
    const ExtrapolationCase& c = GetParam();
    const TInternalStability s = Assess(c.Fraction);
    const Marks marks = MarksOf(s);
    EXPECT_EQ(marks, c.Expected);
    EXPECT_EQ(Codes(s), c.Codes);
    const std::vector<TRemark> remarks = CriteriaRemarks(s);
    ASSERT_FALSE(remarks.empty());
    EXPECT_EQ(remarks.back().Code, "criteria-extrapolated");
    EXPECT_NE(remarks.back().Text.find(c.Named), std::string::npos) << remarks.back().Text;
}

INSTANTIATE_TEST_SUITE_P(Samples, ExtrapolationTest, ::testing::ValuesIn(ExtrapolationCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(InternalStability, TailFiguresAreTheCoarseTail) {
    const TInternalStability s = Assess(Classes({0, 0, 0, 0, 0, 0, 0, 0, 0, 40, 60}));
    ExpectValue(s.D85.Value, {21.25, 1e-14}, "D85");  // 10 * 85 / (100 - 60)
    ExpectValue(s.D90.Value, {22.5, 1e-14}, "D90");
}

struct RemarkCase {
    const char* Name;
    TClassValues Fraction;
    const char* Codes;
};

const RemarkCase RemarkCases[] = {
    {"WorkedExample", ExamplePercent, ""},
    // d5 lies inside class 1 either way; only above 10 % is the soil taken as cohesive.
    {"ClassOneTen", Classes({10, 0, 0, 0, 90}), "criteria-extrapolated"},
    {"ClassOneAboveTen", Classes({10.5, 0, 0, 0, 89.5}),
     "criteria-cohesive-fines|criteria-extrapolated"},
    // d10 = 0.0095455 mm, d60 = 3.6517 mm: h = 382.6.
    {"NonUniformityAbove200", Classes({0, 11, 0, 0, 0, 0, 0, 0, 89}),
     "criteria-outside-burenkova-data"},
    // d90 = 10 * 90 / 8 = 112.5 mm; h = 75 / 12.5 = 6.
    {"D90Above100", Classes({0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 92}),
     "criteria-outside-burenkova-data|criteria-extrapolated"},
};

class CriteriaRemarkTest : public ::testing::TestWithParam<RemarkCase> {};

TEST_P(CriteriaRemarkTest, Triggers) {
    const RemarkCase& c = GetParam();
    const TInternalStability s = Assess(c.Fraction);
    EXPECT_EQ(Codes(s), c.Codes);
    std::string fromRemarks;
    for (const TRemark& remark : CriteriaRemarks(s)) {
        fromRemarks += (fromRemarks.empty() ? "" : "|") + remark.Code;
        EXPECT_EQ(remark.Severity, TRemarkSeverity::Warning);
        EXPECT_FALSE(remark.Text.empty());
    }
    EXPECT_EQ(fromRemarks, c.Codes);
}

INSTANTIATE_TEST_SUITE_P(Samples, CriteriaRemarkTest, ::testing::ValuesIn(RemarkCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(InternalStability, NegativeContentGivesNoVerdicts) {
    TSoilSample sample = ExampleSample();
    sample.Fraction[8] = -1e-12;  // within the run's tolerance on the total
    TSoilResults results;
    ASSERT_EQ(RunCalculation(sample, results), FractionCheck::Balanced);
    const TInternalStability s = AssessInternalStability(sample, results);
    for (const TStabilityFigure* figure :
         {&s.D5, &s.D15, &s.D20, &s.D30, &s.D85, &s.D90, &s.CurvatureCoef, &s.Kezdi.Ratio,
          &s.KenneyLau.MinRatio, &s.Burenkova.CoarseRatio, &s.Burenkova.FineRatio,
          &s.WanFell.Probability}) {
        EXPECT_FALSE(figure->Value.has_value());
    }
    EXPECT_FALSE(s.KenneyLau.LimitF.has_value());
    EXPECT_FALSE(s.WanFell.Group.has_value());
    for (const TCriterionVerdict& verdict :
         {s.Kezdi.Verdict, s.KenneyLau.Verdict, s.LiFannin.Verdict, s.Burenkova.Verdict}) {
        EXPECT_EQ(verdict.Value, NotDetermined);
        EXPECT_EQ(verdict.Reason, NotDeterminedReason::NegativeContent);
    }
    EXPECT_EQ(Codes(s), "criteria-negative-content");
}

struct HairCase {
    const char* Name;
    TClassValues Fraction;
    int Class;    // the empty class that gets the hair
    double Hair;  // %
};

const HairCase HairCases[] = {
    // Under the example's 12.2 % of class 2: at D = 0.0025 mm, F = 5e-309, H = 12.2.
    {"ExampleClassOne", ExamplePercent, 1, 1e-308},
    {"ExampleClassOneSubnormal", ExamplePercent, 1, 5e-324},
    // Under 30 % of class 4: at D = 0.05 mm, F = 1e-307 and P(0.2 mm) = 30.
    {"GapGradedClassThree", Classes({0, 0, 0, 30, 0, 0, 70}), 3, 1e-307},
};

// Failures name the row, not its bytes.
void PrintTo(const HairCase& row, std::ostream* os) {
    *os << row.Name;
}

class HairTest : public ::testing::TestWithParam<HairCase> {};

// A content a hair above zero puts points with F of the hair on the shape curve, where H / F
// lies beyond the double range. Such a ratio is no minimum: every figure and verdict is formed,
// those of Kenney and Lau as without the hair.
TEST_P(HairTest, LeavesTheCriteriaFormed) {
    const HairCase& c = GetParam();
    TClassValues fraction = c.Fraction;
    fraction[c.Class] = c.Hair;
    const TInternalStability without = Assess(c.Fraction);
    const TInternalStability s = Assess(fraction);
    bool beyondRange = false;
    for (int i = 0; i < s.KenneyLau.Shape.Count; ++i) {
        const TShapePoint& point = s.KenneyLau.Shape.Points[static_cast<std::size_t>(i)];
        beyondRange = beyondRange || static_cast<long double>(point.H) / point.F > DBL_MAX;
    }
    EXPECT_TRUE(beyondRange) << "no H / F beyond the double range: the case misses its point";
    EXPECT_EQ(Verdicts(s), Verdicts(without));
    EXPECT_EQ(s.KenneyLau.MinRatio.Value, without.KenneyLau.MinRatio.Value);
    EXPECT_EQ(s.KenneyLau.MinDiameter, without.KenneyLau.MinDiameter);
    EXPECT_TRUE(s.Kezdi.Ratio.Value && s.Burenkova.FineRatio.Value && s.WanFell.Probability.Value);
}

INSTANTIATE_TEST_SUITE_P(Samples, HairTest, ::testing::ValuesIn(HairCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Between two neighbouring points of the shape curve, F and H are straight in D: the points
// are every breakpoint, and the minimum of H / F over the range lies at one of them.
TEST(InternalStability, ShapeCurveIsStraightBetweenItsPoints) {
    const TClassValues samples[] = {
        ExamplePercent,
        Classes({0, 0, 0, 30, 0, 0, 70}),
        Classes({15, 20, 20, 20, 25}),
        Classes({0, 0, 0, 0, 0, 0, 0, 0, 0, 40, 60}),
        Classes({3, 7, 5, 10, 15, 10, 20, 5, 10, 10, 5}),
    };
    for (const TClassValues& fraction : samples) {
        const TShapeCurve shape = KenneyLauShapeCurve(fraction, 100);
        ASSERT_GT(shape.Count, 1);
        EXPECT_EQ(shape.Points[static_cast<std::size_t>(shape.Count - 1)].F, 100);
        for (int i = 1; i < shape.Count; ++i) {
            const TShapePoint& a = shape.Points[static_cast<std::size_t>(i - 1)];
            const TShapePoint& b = shape.Points[static_cast<std::size_t>(i)];
            ASSERT_LT(a.Diameter, b.Diameter);
            for (const double t : {0.25, 0.5, 0.75}) {
                const double d = a.Diameter + t * (b.Diameter - a.Diameter);
                const double f = WashoutForDiameter(fraction, d);
                const double h = std::min(WashoutForDiameter(fraction, 4 * d), 100.0) - f;
                EXPECT_NEAR(f, a.F + t * (b.F - a.F), 1e-9) << "D = " << d;
                EXPECT_NEAR(h, a.H + t * (b.H - a.H), 1e-9) << "D = " << d;
            }
        }
    }
}

TEST(InternalStability, CodesAndTexts) {
    struct VerdictRow {
        StabilityVerdict Verdict;
        const char* Code;
        const char* Text;
    };
    for (const VerdictRow& row :
         {VerdictRow{Stable, "Stable", "устойчив"}, VerdictRow{Unstable, "Unstable", "неустойчив"},
          VerdictRow{NotDetermined, "", "не определяется"}}) {
        EXPECT_STREQ(VerdictCode(row.Verdict), row.Code);
        EXPECT_STREQ(VerdictText(row.Verdict), row.Text);
    }
    EXPECT_STREQ(GroupCode(WanFellGroup::SandGravel), "SandGravel");
    EXPECT_STREQ(GroupCode(WanFellGroup::SiltSandGravel), "SiltSandGravel");
    EXPECT_STREQ(CriterionName(StabilityCriterion::Kezdi), "Кезди");
    EXPECT_STREQ(CriterionName(StabilityCriterion::KenneyLau), "Кенни и Лау");
    EXPECT_STREQ(CriterionName(StabilityCriterion::LiFannin), "Ли и Фаннин");
    EXPECT_STREQ(CriterionName(StabilityCriterion::Burenkova), "Буренкова");
    EXPECT_STREQ(CriterionName(StabilityCriterion::WanFell), "Буренкова, модификация Ван и Фелла");
    EXPECT_STREQ(CriteriaRemarkCode(CriteriaRemark::Extrapolated), "criteria-extrapolated");

    // Appended after what the row already holds.
    std::string codes = "before;";
    AppendCriteriaRemarkCodes(Assess(Classes({10.5, 0, 0, 0, 89.5})), codes);
    EXPECT_EQ(codes, "before;criteria-cohesive-fines|criteria-extrapolated");
}

}  // namespace
}  // namespace peskomer
