// The statistics of an element's values: what is formed at each n, the exclusion of outliers
// pass by pass, the design values, the warnings, and ν and tα against the printed tables. The
// figures are worked by hand; the arithmetic is in the comments (√ and tan as python3's math
// gives them).
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/arithmetic.h"
#include "engine/element_statistics.h"

namespace peskomer {
namespace {

constexpr double None = NAN;  // a figure that is not formed

// Figures worked in decimals differ from the program's doubles in the last bits only: the
// differences Xi - Xn of decimal values are not exact in binary.
void ExpectFigure(double actual, double expected, const char* name) {
    EXPECT_NEAR(actual, expected, 1e-12 * std::fabs(expected)) << name;
}

void ExpectFigure(const std::optional<double>& actual, double expected, const char* name) {
    if (std::isnan(expected)) {
        EXPECT_FALSE(actual.has_value()) << name;
        return;
    }
    ASSERT_TRUE(actual.has_value()) << name;
    ExpectFigure(*actual, expected, name);
}

// The values as rows 1, 2, 3, ... in the order given.
std::vector<TElementValue> Rows(const std::vector<double>& values) {
    std::vector<TElementValue> rows;
    for (std::size_t i = 0; i < values.size(); ++i) {
        rows.push_back({i + 1, values[i]});
    }
    return rows;
}

TElementStatistics Statistics(const std::vector<double>& values, CharacteristicKind kind) {
    const std::optional<TElementStatistics> statistics =
        ComputeElementStatistics(Rows(values), kind);
    EXPECT_TRUE(statistics.has_value());
    return statistics.value_or(TElementStatistics{});
}

constexpr CharacteristicKind Ordinary = CharacteristicKind::Ordinary;
constexpr CharacteristicKind Porosity = CharacteristicKind::PorosityOrWeight;

struct GroupCase {
    const char* Name;
    std::vector<double> Values;
    CharacteristicKind Kind;
    std::size_t Count;
    double Normative, Minimum, Maximum, Deviation, Variation;
    std::vector<TExcludedValue> Excluded;
    bool FewValues, HighVariation;
};

const GroupCase GroupCases[] = {
    // Xn = 2.40 / 6 = 0.40; Σ(Xi - Xn)² = 0.0001 + 0.0016 + 0.0004 + 0.0001 + 0.0001 + 0.0001 =
    // 0.0024, S = √(0.0024 / 5) = √0.00048; V = S / 0.40. The farthest, 0.44, is 0.04 / S =
    // 1.826 S away: below ν(6) = 1.887, above 1.887 √(5/6) = 1.723, the critical value in the
    // units of the other divisor.
    {"SixWithoutOutlier",
     {0.39, 0.44, 0.38, 0.39, 0.41, 0.39},
     Porosity,
     6,
     0.40,
     0.38,
     0.44,
     0.021908902300206645,
     0.05477225575051661,
     {},
     false,
     false},
    // Pass 1, n = 7: Xn = 116 / 7 = 16.571; Σ(Xi - Xn)² = 2246 - 116² / 7 = 323.71,
    // S = √(323.71 / 6) = 7.345; 32 is 15.429 / 7.345 = 2.100 S away, above ν(7) = 2.020 (and
    // below 2.020 √(7/6) = 2.182). Pass 2, n = 6: Xn = 84 / 6 = 14; Σ = 1222 - 84² / 6 = 46,
    // S = √9.2 = 3.033; 20 is 6 / 3.033 = 1.978 S away, above ν(6) = 1.887 (below 2.067).
    // Pass 3, n = 5: Xn = 64 / 5 = 12.8; Σ = 0.64 + 0.04 + 1.44 + 0.04 + 0.64 = 2.8,
    // S = √(2.8 / 4) = √0.7; 14 is 1.2 / 0.837 = 1.434 S away, below ν(5) = 1.715.
    {"OneOutlierInEachOfTwoPasses",
     {12, 32, 13, 14, 20, 13, 12},
     Ordinary,
     5,
     12.8,
     12,
     14,
     0.8366600265340756,
     0.06536406457297465,
     {{2, 32, 1}, {5, 20, 2}},
     true,
     false},
    // Pass 1, n = 16: Xn = 320 / 16 = 20; Σ = 3 · 1 + 3 · 1 + 100 + 100 = 206,
    // S = √(206 / 15) = 3.706; 30 and 10 are both 10 / 3.706 = 2.698 S away, above
    // ν(16) = 2.586: both fall in the same pass. Pass 2, n = 14: Xn = 280 / 14 = 20,
    // S = √(6 / 13); 21 and 19 are 1.472 S away, below ν(14) = 2.507.
    {"TwoOutliersInOnePass",
     {20, 21, 30, 19, 20, 20, 21, 19, 20, 10, 20, 21, 19, 20, 20, 20},
     Ordinary,
     14,
     20,
     19,
     21,
     0.6793662204867574,
     0.03396831102433787,
     {{3, 30, 1}, {10, 10, 1}},
     false,
     false},
    // n = 3 with two equal: the odd one is (2/3) d from Xn and S = d / √3, so it is
    // 2 / √3 = 1.1547 S away, above ν(3) = 2 / √3 · cos(π / 120) = 1.1543, whatever d is.
    // The two equal ones are left: S = 0, V = 0.
    {"ThreeWithTwoEqual",
     {2.65, 2.70, 2.65},
     Porosity,
     2,
     2.65,
     2.65,
     2.65,
     0,
     0,
     {{2, 2.70, 1}},
     true,
     false},
    // Xn = 12, S = √((4 + 0 + 4) / 2) = 2, V = 1/6: 10 and 14 are 1 S away, below ν(3).
    // V = 0.167 is within 0.30 and beyond 0.15.
    {"ThreeSpread", {10, 12, 14}, Ordinary, 3, 12, 10, 14, 2, 1.0 / 6, {}, true, false},
    {"ThreeSpreadPorosityLimit", {10, 12, 14}, Porosity, 3, 12, 10, 14, 2, 1.0 / 6, {}, true, true},
    // Xn = 10, S = √((25 + 0 + 25) / 2) = 5, V = 0.5 > 0.30.
    {"ThreeWide", {5, 10, 15}, Ordinary, 3, 10, 5, 15, 5, 0.5, {}, true, true},
    // Xn = 15, S = √((6.25 + 6.25) / 1) = √12.5, V = √12.5 / 15. No test at n = 2.
    {"TwoValues",
     {12.5, 17.5},
     Ordinary,
     2,
     15,
     12.5,
     17.5,
     3.5355339059327378,
     0.23570226039551584,
     {},
     true,
     false},
    {"OneValue", {0.021}, Ordinary, 1, 0.021, 0.021, 0.021, None, None, {}, true, false},
    // S = 0: no value is more than 0 · ν from Xn, so nothing is excluded (the test is strict).
    {"AllEqual",
     {2.70, 2.70, 2.70, 2.70, 2.70, 2.70},
     Porosity,
     6,
     2.70,
     2.70,
     2.70,
     0,
     0,
     {},
     false,
     false},
    // Xn = 0: V = S / Xn is not formed, nor are the design values.
    {"AllZero", {0, 0, 0, 0}, Ordinary, 4, 0, 0, 0, 0, None, {}, true, false},
    // Xn = 0, S = √((0.25 + 0.25) / 1) = √0.5.
    {"MeanZero", {-0.5, 0.5}, Ordinary, 2, 0, -0.5, 0.5, 0.7071067811865476, None, {}, true, false},
};

class ElementGroups : public ::testing::TestWithParam<GroupCase> {};

TEST_P(ElementGroups, FiguresAfterTheExclusion) {
    const GroupCase& c = GetParam();
    const TElementStatistics s = Statistics(c.Values, c.Kind);
    EXPECT_EQ(s.Count, c.Count);
    ExpectFigure(s.Normative, c.Normative, "Xn");
    EXPECT_EQ(s.Minimum, c.Minimum);
    EXPECT_EQ(s.Maximum, c.Maximum);
    ExpectFigure(s.StandardDeviation, c.Deviation, "S");
    ExpectFigure(s.Variation, c.Variation, "V");
    EXPECT_EQ(s.Design.has_value(), s.Variation.has_value());
    ASSERT_EQ(s.Excluded.size(), c.Excluded.size());
    for (std::size_t i = 0; i < c.Excluded.size(); ++i) {
        EXPECT_EQ(s.Excluded[i].Row, c.Excluded[i].Row) << i;
        EXPECT_EQ(s.Excluded[i].Value, c.Excluded[i].Value) << i;
        EXPECT_EQ(s.Excluded[i].Pass, c.Excluded[i].Pass) << i;
    }
    EXPECT_EQ(HasWarning(s, StatisticsWarning::FewValues), c.FewValues);
    EXPECT_EQ(HasWarning(s, StatisticsWarning::HighVariation), c.HighVariation);
}

INSTANTIATE_TEST_SUITE_P(Values, ElementGroups, ::testing::ValuesIn(GroupCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct DesignFigures {
    double Rho, Lower, Upper;
};

struct DesignCase {
    const char* Name;
    std::vector<double> Values;
    DesignFigures At085, At095;
};

const DesignCase DesignCases[] = {
    // K = 1: tα = tan(π (α - 1/2)), 1.9626105 and 6.3137515. V / √2 = (√12.5 / 15) / √2 = 1/6,
    // so ρα = tα / 6 and X = 15 (1 ± ρα); at 0.95 the lower bound falls below zero.
    {"TwoValues",
     {12.5, 17.5},
     {0.3271017509175251, 10.093473736237122, 19.906526263762878},
     {1.0522919191125069, -0.7843787866876029, 30.784378786687604}},
    // K = 2: tα = a √(2 / (1 - a²)), a = 2α - 1: 0.7 √(2 / 0.51) = 1.3862066 and
    // 0.9 √(2 / 0.19) = 2.9199856. V = 1/6, ρα = tα / (6 √3), X = 12 (1 ± ρα).
    {"ThreeValues",
     {10, 12, 14},
     {0.1333877884441735, 10.399346538669917, 13.600653461330081},
     {0.2809757434745082, 8.628291078305903, 15.371708921694097}},
    // V = 0: ρα = 0 and both bounds are Xn.
    {"AllEqual", {2.70, 2.70, 2.70, 2.70}, {0, 2.70, 2.70}, {0, 2.70, 2.70}},
};

class DesignValues : public ::testing::TestWithParam<DesignCase> {};

TEST_P(DesignValues, BothBoundsAtBothProbabilities) {
    const DesignCase& c = GetParam();
    const TElementStatistics s = Statistics(c.Values, Ordinary);
    ASSERT_TRUE(s.Design.has_value());
    const DesignFigures expected[] = {c.At085, c.At095};
    for (std::size_t i = 0; i < DesignProbabilities.size(); ++i) {
        const TDesignValue& d = (*s.Design)[i];
        EXPECT_EQ(d.Probability, DesignProbabilities[i]);
        ExpectFigure(d.Rho, expected[i].Rho, "rho");
        ExpectFigure(d.Lower, expected[i].Lower, "lower");
        ExpectFigure(d.Upper, expected[i].Upper, "upper");
    }
}

INSTANTIATE_TEST_SUITE_P(Groups, DesignValues, ::testing::ValuesIn(DesignCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ElementStatistics, NothingWithoutValues) {
    EXPECT_FALSE(ComputeElementStatistics({}, Ordinary).has_value());
}

TEST(ElementStatistics, AValueThatIsNotANumberFaults) {
    const std::vector<TElementValue> values = Rows({1, NAN, 2});
    EXPECT_THROW(ComputeElementStatistics(values, Ordinary), ArithmeticFault);
}

TEST(ElementStatistics, WarningsWithTheirCodesAndTexts) {
    const std::vector<TRemark> warnings =
        StatisticsWarnings(Statistics({10, 12, 14}, Porosity));  // n = 3, V = 1/6 > 0.15
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0].Code, "few-values");
    EXPECT_EQ(warnings[0].Text, "меньше шести определений");
    EXPECT_EQ(warnings[1].Code, "high-variation");
    EXPECT_EQ(warnings[1].Text,
              "коэффициент вариации больше допустимого: ИГЭ неоднороден по характеристике");
    for (const TRemark& warning : warnings) {
        EXPECT_EQ(warning.Severity, TRemarkSeverity::Warning);
    }
    EXPECT_TRUE(
        StatisticsWarnings(Statistics({0.39, 0.44, 0.38, 0.39, 0.41, 0.39}, Porosity)).empty());
}

// ν for n = 3 ... 50 as the tables print it, to two decimals.
constexpr double PrintedOutlierCriteria[] = {
    1.15, 1.48, 1.72, 1.89, 2.02, 2.13, 2.22, 2.29, 2.35, 2.41, 2.46, 2.51, 2.55, 2.59, 2.62, 2.65,
    2.68, 2.71, 2.73, 2.76, 2.78, 2.80, 2.82, 2.84, 2.86, 2.88, 2.89, 2.91, 2.92, 2.94, 2.95, 2.97,
    2.98, 2.99, 3.00, 3.01, 3.03, 3.04, 3.05, 3.06, 3.07, 3.08, 3.09, 3.09, 3.10, 3.11, 3.12, 3.13,
};

// In hundredths, as the two printed decimals: 2.29 is 229.
long long Hundredths(long double value) {
    return std::llround(value * 100);
}

TEST(OutlierCriterion, ReproducesEveryPrintedValue) {
    std::size_t n = 3;
    for (double printed : PrintedOutlierCriteria) {
        EXPECT_EQ(Hundredths(OutlierCriterion(n)), Hundredths(printed)) << "n = " << n;
        ++n;
    }
    EXPECT_EQ(n, 51u);
}

TEST(OutlierCriterion, UnroundedWhereTheQuantileHasAClosedForm) {
    // n = 3, one degree of freedom: t = cot(π 0.05 / 6), so √(t² / (1 + t²)) = cos(π / 120)
    // and ν = 2 / √3 · cos(π / 120).
    EXPECT_NEAR(OutlierCriterion(3), 1.1543048513440386L, 1e-15L);
    // n = 4, two degrees of freedom: t² = 2 a² / (1 - a²) with a = 1 - 0.05 / 4 = 0.9875, so
    // √(t² / (2 + t²)) = a and ν = 3 / 2 · a.
    EXPECT_NEAR(OutlierCriterion(4), 1.48125L, 1e-15L);
}

struct StudentCase {
    const char* Name;
    long double Probability;
    std::size_t Freedom;
    double Printed;  // to two decimals
};

const StudentCase StudentCases[] = {
    {"K3At085", 0.85L, 3, 1.25},   {"K3At095", 0.95L, 3, 2.35},   {"K10At085", 0.85L, 10, 1.09},
    {"K10At095", 0.95L, 10, 1.81}, {"K20At085", 0.85L, 20, 1.06}, {"K20At095", 0.95L, 20, 1.72},
};

class StudentCoefficients : public ::testing::TestWithParam<StudentCase> {};

TEST_P(StudentCoefficients, AsPrinted) {
    const StudentCase& c = GetParam();
    EXPECT_EQ(Hundredths(StudentCoefficient(c.Probability, c.Freedom)), Hundredths(c.Printed));
}

INSTANTIATE_TEST_SUITE_P(Table, StudentCoefficients, ::testing::ValuesIn(StudentCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(StudentCoefficient, UnroundedWhereTheQuantileHasAClosedForm) {
    // K = 1: tan(π (α - 1/2)); K = 2: a √(2 / (1 - a²)), a = 2α - 1.
    EXPECT_NEAR(StudentCoefficient(0.85L, 1), 1.9626105055051504L, 1e-15L);
    EXPECT_NEAR(StudentCoefficient(0.95L, 1), 6.313751514675041L, 1e-14L);
    EXPECT_NEAR(StudentCoefficient(0.85L, 2), 1.386206560167344L, 1e-15L);
    EXPECT_NEAR(StudentCoefficient(0.95L, 2), 2.919985580353726L, 1e-15L);
}

}  // namespace
}  // namespace peskomer
