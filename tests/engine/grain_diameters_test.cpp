// Class diameters, mean grain diameter, void ratio, dispersity and the frost-heave verdict.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/engine/samples.h"

namespace peskomer {
namespace {

using testing::Classes;

// Checks ComputeMeanDiameterAndDispersity and the frost-heave verdict drawn from the dispersity.
// The step is a chain: contents give class diameters, the shares divided by them add up to S, the
// mean diameter is 1 / S, porosity n gives the void ratio n / (1 - n), and the dispersity is
// 0.000185 / d^2 / void ratio, with d the mean diameter in cm. Each link is stored before the next
// is computed, so a fault leaves the earlier ones written and the later ones untouched. One table
// holds figures to match and another the faulting inputs.
struct MeanDiameterCase {
    const char* Name;
    TClassValues Fraction;
    TClassValues ClassDiameter;  // expected, exactly
    double MeanDiameter;         // mm
    double MeanTolerance;
    double Dispersity;  // 0: not printed for this sample
    double DispersityTolerance;
    FrostHeaveClass Verdict;
};

// Substitute diameters as the doubles nearest the fractions.
constexpr double Sub2 = 1.0 / 140, Sub3 = 1.0 / 28, Sub4 = 1.0 / 14, Sub5 = 5.0 / 28,
                 Sub6 = 5.0 / 14, Sub7 = 5.0 / 7;

// An empty class has diameter 1, except that classes 2 to 7 take a substitute, filled or not,
// while every finer class is empty. In WholeSampleInClass3, class 2 has 1/140 and class 3 has 1/28
// instead of its usual 0.014, and the empty classes after it are back to 1. For the worked example
// S = 0.122 * 140 + 0.036 / 0.014 + 0.141 / 0.07 + 0.362 / 0.14 + 0.248 / 0.35 + 0.091 / 0.7 =
// 25.09, and 1 / S = 0.0398565.
const MeanDiameterCase MeanDiameterCases[] = {
    {"WorkedExample", ExamplePercent, Classes({1, Sub2, 0.014, 0.07, 0.14, 0.35, 0.7, 1, 1, 1, 1}),
     0.0398565, 5e-8, 16.0824, 5e-5, FrostHeaveClass::StronglyHeaving},
    {"WholeSampleInClass2", Classes({0, 100}), Classes({1, Sub2, 1, 1, 1, 1, 1, 1, 1, 1, 1}),
     1.0 / 140, 1e-18, 500.733, 5e-4, FrostHeaveClass::StronglyHeaving},
    {"WholeSampleInClass3", Classes({0, 0, 100}), Classes({1, Sub2, Sub3, 1, 1, 1, 1, 1, 1, 1, 1}),
     1.0 / 28, 1e-17, 0, 0, FrostHeaveClass::StronglyHeaving},
    {"NegativeClass1StopsTheSubstitution", Classes({-1, 101}),
     Classes({1, 0.007, 1, 1, 1, 1, 1, 1, 1, 1, 1}), 0.0069312, 5e-8, 0, 0,
     FrostHeaveClass::StronglyHeaving},
    {"OnlyClasses8And9", Classes({0, 0, 0, 0, 0, 0, 0, 50, 50}),
     Classes({1, Sub2, Sub3, Sub4, Sub5, Sub6, Sub7, 1.4, 2.8, 1, 1}), 1.8666667, 5e-8, 0.0073319,
     5e-8, FrostHeaveClass::NonHeaving},
    {"EveryClassFilled", Classes({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 50}),
     Classes({3.0 / 280, 0.007, 0.014, 0.07, 0.14, 0.35, 0.7, 1.4, 2.8, 7, 14}), 0.0596549, 5e-8,
     7.1789, 5e-5, FrostHeaveClass::StronglyHeaving},
};

class MeanDiameterAndDispersity : public ::testing::TestWithParam<MeanDiameterCase> {};

TEST_P(MeanDiameterAndDispersity, MatchTheWorkedFigures) {
    const MeanDiameterCase& row = GetParam();
    const TSoilSample sample = ExampleParametersWith(row.Fraction);
    TSoilResults results;
    ComputeMeanDiameterAndDispersity(sample, results);
    for (int k = 1; k <= ClassCount; ++k) {
        EXPECT_EQ(results.ClassDiameter[k], row.ClassDiameter[k]) << "class " << k;
    }
    EXPECT_NEAR(results.MeanDiameter, row.MeanDiameter, row.MeanTolerance);
    // Every row keeps the example's porosity, so this is 0.42 / 0.58 throughout.
    EXPECT_NEAR(results.VoidRatio, 0.7241379, 5e-8);
    // A row with 0 has no figure to match, but its verdict below still tests the computed
    // dispersity.
    if (row.Dispersity != 0) {
        EXPECT_NEAR(results.Dispersity, row.Dispersity, row.DispersityTolerance);
    }
    EXPECT_EQ(ClassifyFrostHeave(results.Dispersity), row.Verdict);
}

INSTANTIATE_TEST_SUITE_P(Samples, MeanDiameterAndDispersity, ::testing::ValuesIn(MeanDiameterCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(MeanDiameter, SumIsARunningDoubleSum) {
    // The sum of the example's shares is stored after every class and ends as
    // 25.089999999999996, one unit in the last place below the double nearest 25.09; the mean
    // diameter is the reciprocal of that stored sum.
    TSoilResults results;
    ComputeMeanDiameterAndDispersity(ExampleSample(), results);
    EXPECT_EQ(results.MeanDiameter, static_cast<double>(1.0L / 25.089999999999996L));
    // A sum ending on 25.09 would give this other double, so the last place of the stored sum does
    // reach the result.
    EXPECT_NE(results.MeanDiameter, static_cast<double>(1.0L / 25.09L));
}

TEST(MeanDiameter, NegativeSumGivesNegativeDiameterAndSquaredDispersity) {
    // Class 1 adds -100/100/1.0 = -1, class 11 adds 700/100/14 = 0.5: S = -0.5.
    const TSoilSample sample =
        ExampleParametersWith(Classes({-100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 700}));
    TSoilResults results;
    ComputeMeanDiameterAndDispersity(sample, results);
    EXPECT_EQ(results.MeanDiameter, -2.0);
    // 0.000185 / 0.2^2 / (0.42 / 0.58)
    EXPECT_NEAR(results.Dispersity, 0.006386905, 5e-10);
}

TEST(MeanDiameter, PorosityAboveOneGivesNegativeDispersity) {
    TSoilSample sample = ExampleSample();
    sample.Porosity = 1.5;
    TSoilResults results;
    ComputeMeanDiameterAndDispersity(sample, results);
    EXPECT_NEAR(results.VoidRatio, -3.0, 1e-15);  // 1.5 / (1 - 1.5)
    // Only the void ratio is negative: 11.646 / -3 = -3.88, which is below 1 and so NonHeaving,
    // not a fault.
    EXPECT_LT(results.Dispersity, 0);
    EXPECT_EQ(ClassifyFrostHeave(results.Dispersity), FrostHeaveClass::NonHeaving);
}

struct MeanDiameterFaultCase {
    const char* Name;
    TClassValues Fraction;
    double Porosity;
    double RockUnitWeight;
    ArithmeticFault::Kind Kind;
    const char* FirstKept;  // the field being computed: it and every later one keep their values
};

// The void ratio comes to n / (1 - n), yet the step works it out with the rock unit weight, so a
// weight of 0 faults there even at an ordinary porosity.
const MeanDiameterFaultCase MeanDiameterFaultCases[] = {
    // -100/100/1.0 + 1400/100/14 = -1 + 1 = 0.
    {"SumOfSharesZero", Classes({-100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1400}), 0.42, 2.6,
     ArithmeticFault::ZeroDivide, "MeanDiameter"},
    {"RockWeightZero", ExamplePercent, 0.42, 0, ArithmeticFault::InvalidOperation, "VoidRatio"},
    {"PorosityOne", ExamplePercent, 1, 2.6, ArithmeticFault::ZeroDivide, "VoidRatio"},
    {"PorosityZero", ExamplePercent, 0, 2.6, ArithmeticFault::ZeroDivide, "Dispersity"},
};

class MeanDiameterFaults : public ::testing::TestWithParam<MeanDiameterFaultCase> {};

TEST_P(MeanDiameterFaults, StopAtTheFaultingField) {
    const MeanDiameterFaultCase& row = GetParam();
    TSoilSample sample = ExampleParametersWith(row.Fraction);
    sample.Porosity = row.Porosity;
    sample.RockUnitWeight = row.RockUnitWeight;
    const TSoilResults before = testing::SentinelResults();
    TSoilResults results = before;
    EXPECT_TRUE(
        testing::FaultsWith(row.Kind, [&] { ComputeMeanDiameterAndDispersity(sample, results); }));
    std::vector<std::string> written = testing::FieldsFromTo("ClassDiameter", row.FirstKept);
    // The list runs up to and including the field being computed, which must keep its sentinel, so
    // that last name is dropped.
    written.pop_back();
    EXPECT_EQ(testing::ChangedFields(before, results), written);
}

INSTANTIATE_TEST_SUITE_P(Inputs, MeanDiameterFaults, ::testing::ValuesIn(MeanDiameterFaultCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(MeanDiameterFaults, PorosityZeroStoresTheZeroVoidRatio) {
    TSoilSample sample = ExampleSample();
    sample.Porosity = 0;
    TSoilResults results = testing::SentinelResults();
    EXPECT_THROW(ComputeMeanDiameterAndDispersity(sample, results), ArithmeticFault);
    // The table shows only that the field changed; this pins its value, 0 / (1 - 0) = 0, stored
    // before the dispersity divides by it.
    EXPECT_EQ(results.VoidRatio, 0.0);
}

// Each bound belongs to the class above it: 1 is already weakly and 5 already strongly heaving.
// The rows just under them are the nearest doubles below 1 and 5, so a comparison with any
// tolerance would fail here.
TEST(FrostHeave, BoundsAndTexts) {
    const struct {
        double Dispersity;
        FrostHeaveClass Verdict;
        const char* Text;
    } rows[] = {
        {-3, FrostHeaveClass::NonHeaving, "Грунт не пучинистый"},
        {0.999, FrostHeaveClass::NonHeaving, "Грунт не пучинистый"},
        {0.9999999999999999, FrostHeaveClass::NonHeaving, "Грунт не пучинистый"},
        {1, FrostHeaveClass::WeaklyHeaving, "Грунт слабо пучинистый 1<D<5"},
        {4.999999999999999, FrostHeaveClass::WeaklyHeaving, "Грунт слабо пучинистый 1<D<5"},
        {5, FrostHeaveClass::StronglyHeaving, "Грунт сильно пучинистый D>5"},
        {16.0824, FrostHeaveClass::StronglyHeaving, "Грунт сильно пучинистый D>5"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Dispersity);
        EXPECT_EQ(ClassifyFrostHeave(row.Dispersity), row.Verdict);
        EXPECT_STREQ(VerdictText(ClassifyFrostHeave(row.Dispersity)), row.Text);
    }
}

}  // namespace
}  // namespace peskomer
