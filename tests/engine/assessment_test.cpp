// The assessment of a completed run: its remarks, the sand's name and the permeability class.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "tests/engine/samples.h"

namespace peskomer {
namespace {

using testing::Classes;

// Checks how a finished run is assessed: which remarks it earns, how the soil is named from its
// grading and how its filtration coefficient is classed. The table of remarks starts each row from
// the worked example, which earns no remark, changes a little of it and compares the codes that
// AssessSample returns. Where the computed figures matter too, the sample first goes through
// RunCalculation, whose results are then assessed beside the sample and the reading. The shorter
// AppendRemarkCodes is held to the same codes in the same order. Thresholds are probed on the
// bound itself and at the neighbouring double.
struct TAssessedRun {
    TSoilSample Sample = ExampleSample();
    TSoilResults Results = testing::ExampleResults();
    // The contents are read as percentages and the viscosity counts as typed, not derived from the
    // temperature. The coarse sieves are not given here, so they keep their default.
    TRunReading Reading{CompositionMode::Percent, ExamplePercent, false};
};

// Keeps order and repeats, so one comparison with a list checks which remarks came, how many and
// in what order.
std::vector<std::string> Codes(const std::vector<TRemark>& remarks) {
    std::vector<std::string> codes;
    for (const TRemark& remark : remarks) {
        codes.push_back(remark.Code);
    }
    return codes;
}

// The next double up, the smallest step past a bound: Above(50) exceeds 50 by about 7e-15, and
// Above(0) is the smallest positive double. A row using it tells a strict comparison from one that
// admits the bound.
double Above(double x) {
    return std::nextafter(x, INFINITY);
}
// The next double down; Below(0) is the negative number closest to zero.
double Below(double x) {
    return std::nextafter(x, -INFINITY);
}

TEST(Assessment, WorkedExampleHasNoRemarks) {
    // Coarser than 2 mm: 0 %; than 0.5 mm: 9.1; than 0.25 mm: 24.8 + 9.1 = 33.9; than 0.1 mm:
    // 36.2 + 33.9 = 70.1, below 75: a silty sand. Kf = 1.3 m/day lies in 0.3 to 3: permeable.
    const TAssessedRun run;
    // The rows of RemarkCases rely on this: a remark on the unchanged example would appear beside
    // the expected one and fail them.
    EXPECT_TRUE(AssessSample(run.Sample, run.Results, run.Reading).empty());
    EXPECT_EQ(ClassifySand(run.Sample.Fraction), SandName::Silty);
    EXPECT_EQ(ClassifyPermeability(run.Sample.FiltrationCoef), PermeabilityClass::Permeable);

    // Typed as its cumulative curve, and with the viscosity from the 6.5 degrees, the same.
    TAssessedRun cumulative;
    // Cumulative mode brings in the check for a falling curve, and the true flag the check of the
    // temperature, so this run passes two checks that the first one does not reach.
    cumulative.Reading = {CompositionMode::Cumulative, ExampleCumulative, true};
    // The sample holds contents by class whatever the mode, so a typed curve has to be converted,
    // while the reading keeps the values as typed.
    cumulative.Sample.Fraction =
        ConvertComposition(cumulative.Reading.TypedValues, CompositionMode::Cumulative);
    EXPECT_TRUE(AssessSample(cumulative.Sample, cumulative.Results, cumulative.Reading).empty());
}

// Five computed coefficients, m/day, whose largest (0.5) and smallest (0.125) are exact.
void SetEstimates(TSoilResults& results, double slichter, double kozeny, double terzaghiLow,
                  double terzaghiHigh, double krueger) {
    // All five are replaced, so that no estimate of the worked example is left to act as the
    // largest or the smallest.
    results.KSlichter = slichter;
    results.KKozeny = kozeny;
    results.KTerzaghiLow = terzaghiLow;
    results.KTerzaghiHigh = terzaghiHigh;
    results.KKrueger = krueger;
}

// One row is one change to the worked example and the single remark it must cause. A change that
// trips a second check fails its row, since the whole list is compared.
struct RemarkCase {
    const char* Name;
    // A plain function pointer, so the lambdas in the table cannot capture anything; all they need
    // comes through the run.
    void (*Change)(TAssessedRun&);
    const char* Code;  // the one remark expected, or nullptr for none
    // Compared only when a code is expected; rows with nullptr still fill it in.
    TRemarkSeverity Severity;
};

constexpr TRemarkSeverity Remark = TRemarkSeverity::Remark;
constexpr TRemarkSeverity Warning = TRemarkSeverity::Warning;

// Thresholds mostly come as a pair of rows: the bound itself, which is still accepted, and a value
// just beyond it, which is remarked on. Each row gets its own run, so the order of the rows does
// not matter.
const RemarkCase RemarkCases[] = {
    {"ContentZero", [](TAssessedRun& r) { r.Sample.Fraction[8] = 0; }, nullptr, Warning},
    {"ContentBelowZero", [](TAssessedRun& r) { r.Sample.Fraction[8] = -1e-12; }, "negative-content",
     Warning},
    // The example's own percentages fall from class 5 to 6, which is no curve.
    {"PercentValuesFalling", [](TAssessedRun&) {}, nullptr, Warning},
    {"CumulativeFlat",
     [](TAssessedRun& r) {
         // The classes coarser than 2 mm are empty in the example, so its curve runs level there:
         // equal neighbours are not a fall.
         r.Reading = {CompositionMode::Cumulative, ExampleCumulative, false};
     },
     nullptr, Warning},
    {"CumulativeFalling",
     [](TAssessedRun& r) {
         r.Reading = {CompositionMode::Cumulative, ExampleCumulative, false};
         // Only the typed curve changes and the sample's contents stay as they were. The fall is
         // therefore found in the typed values, and no negative-content remark joins it.
         r.Reading.TypedValues[9] = Below(100);
     },
     "falling-curve", Warning},
    {"PorosityAtLowest", [](TAssessedRun& r) { r.Sample.Porosity = 0.2; }, nullptr, Remark},
    {"PorosityBelowLowest", [](TAssessedRun& r) { r.Sample.Porosity = Below(0.2); },
     "porosity-range", Remark},
    {"PorosityAtHighest", [](TAssessedRun& r) { r.Sample.Porosity = 0.6; }, nullptr, Remark},
    {"PorosityAboveHighest", [](TAssessedRun& r) { r.Sample.Porosity = Above(0.6); },
     "porosity-range", Remark},
    {"TemperatureAtZero",
     [](TAssessedRun& r) {
         // The example counts its viscosity as typed; without this flag the temperature would not
         // be judged at all, as the TemperatureUnused row shows with 90 degrees.
         r.Reading.ViscosityFromTemperature = true;
         r.Sample.WaterTemperature = 0;
     },
     nullptr, Remark},
    {"TemperatureBelowZero",
     [](TAssessedRun& r) {
         r.Reading.ViscosityFromTemperature = true;
         r.Sample.WaterTemperature = Below(0);
     },
     "temperature-range", Remark},
    {"TemperatureAt40",
     [](TAssessedRun& r) {
         r.Reading.ViscosityFromTemperature = true;
         r.Sample.WaterTemperature = 40;
     },
     nullptr, Remark},
    {"TemperatureAbove40",
     [](TAssessedRun& r) {
         r.Reading.ViscosityFromTemperature = true;
         r.Sample.WaterTemperature = Above(40);
     },
     "temperature-range", Remark},
    // A typed viscosity makes the temperature irrelevant.
    {"TemperatureUnused", [](TAssessedRun& r) { r.Sample.WaterTemperature = 90; }, nullptr, Remark},
    {"D10AtTen", [](TAssessedRun& r) { r.Results.D10 = 10; }, nullptr, Warning},
    {"D10AboveTen", [](TAssessedRun& r) { r.Results.D10 = Above(10); }, "d10-extrapolated",
     Warning},
    {"D17AtTen", [](TAssessedRun& r) { r.Results.D17 = 10; }, nullptr, Warning},
    {"D17AboveTen", [](TAssessedRun& r) { r.Results.D17 = Above(10); }, "d17-extrapolated",
     Warning},
    {"D60AtTen", [](TAssessedRun& r) { r.Results.D60 = 10; }, nullptr, Warning},
    {"D60AboveTen", [](TAssessedRun& r) { r.Results.D60 = Above(10); }, "d60-extrapolated",
     Warning},
    // The fines in class 2, which are no clay.
    {"HalfCoarserThan2mm",
     [](TAssessedRun& r) {
         // The other half must stay out of class 1, where more than 10 % raises clayey-fines and
         // would spoil a row about coarse grains.
         r.Sample.Fraction = Classes({0, 50, 0, 0, 0, 0, 0, 0, 50});
     },
     nullptr, Warning},
    {"MoreThanHalfCoarserThan2mm",
     [](TAssessedRun& r) {
         // This half lies in class 9, above 2 mm but not above 10 mm, so the soil is gravel and
         // the missing coarse sieves are not remarked on.
         r.Sample.Fraction = Classes({0, 50, 0, 0, 0, 0, 0, 0, Above(50)});
     },
     "coarse-grained", Warning},
    {"KfTenTimesTheLargest",
     [](TAssessedRun& r) {
         SetEstimates(r.Results, 0.5, 0.25, 0.125, 0.2, 0.4);
         // Exactly ten times the largest estimate, 10 * 0.5 = 5, which is still within the limit.
         r.Sample.FiltrationCoef = 5;
     },
     nullptr, Remark},
    {"KfAboveTenTimesTheLargest",
     [](TAssessedRun& r) {
         SetEstimates(r.Results, 0.5, 0.25, 0.125, 0.2, 0.4);
         r.Sample.FiltrationCoef = Above(5);
     },
     "kf-above-computed", Remark},
    // Below the smallest estimate, but not ten times: an estimate's own spread.
    {"KfBelowTheSmallestNotTenTimes",
     [](TAssessedRun& r) {
         SetEstimates(r.Results, 0.5, 0.25, 0.125, 0.2, 0.4);
         // 10 * 0.1 = 1 is well above the smallest estimate, 0.125, so the value is low but not
         // low enough.
         r.Sample.FiltrationCoef = 0.1;
     },
     nullptr, Remark},
    {"KfATenthOfTheSmallest",  // 10 * 0.0125 is 0.125 exactly as doubles
     [](TAssessedRun& r) {
         SetEstimates(r.Results, 0.5, 0.25, 0.125, 0.2, 0.4);
         r.Sample.FiltrationCoef = 0.0125;
     },
     nullptr, Remark},
    {"KfBelowATenthOfTheSmallest",
     [](TAssessedRun& r) {
         SetEstimates(r.Results, 0.5, 0.25, 0.125, 0.2, 0.4);
         r.Sample.FiltrationCoef = Below(0.0125);
     },
     "kf-below-computed", Remark},
    // Terzaghi's range below zero (n < 0.13) is no estimate: 0.02 is more than ten times below
    // the smallest of the positive ones, 0.25, though above the negative ones.
    {"KfBelowThePositiveEstimates",
     [](TAssessedRun& r) {
         SetEstimates(r.Results, 0.5, 0.25, -0.1, -0.05, 0.4);
         // 10 * 0.02 = 0.2 is less than 0.25. Measured against the lowest estimate of all, -0.1,
         // it would pass unnoticed.
         r.Sample.FiltrationCoef = 0.02;
     },
     "kf-below-computed", Remark},
    {"KfWithNoPositiveEstimate",
     [](TAssessedRun& r) {
         // With zeros and negatives alone there is nothing to compare with. If zero counted as the
         // largest estimate, 1.3 would exceed ten times it and be remarked on.
         SetEstimates(r.Results, 0, 0, -0.1, -0.05, 0);
         r.Sample.FiltrationCoef = 1.3;
     },
     nullptr, Remark},
    {"CarriedAtTen", [](TAssessedRun& r) { r.Results.MaxCarriedDiameter = 10; }, nullptr, Warning},
    {"CarriedAboveTen", [](TAssessedRun& r) { r.Results.MaxCarriedDiameter = Above(10); },
     "carried-beyond-bounds", Warning},
    {"GradientSmallestPositive", [](TAssessedRun& r) { r.Results.CriticalGradient = Above(0); },
     nullptr, Warning},
    {"GradientZero", [](TAssessedRun& r) { r.Results.CriticalGradient = 0; },
     "critical-gradient-not-positive", Warning},
    // 10 of the example's 12.2 % of class 2 finer than 0.005 mm, then 10.01.
    {"ClassOneTen",
     [](TAssessedRun& r) {
         r.Sample.Fraction = Classes({10, 2.2, 3.6, 14.1, 36.2, 24.8, 9.1});
     },
     nullptr, Warning},
    {"ClassOneAboveTen",
     [](TAssessedRun& r) {
         // 10.01 + 2.19 is still 12.2, so the total and the shares of the coarser classes stay as
         // in the example and only the clay moves.
         r.Sample.Fraction = Classes({10.01, 2.19, 3.6, 14.1, 36.2, 24.8, 9.1});
     },
     "clayey-fines", Warning},
};

class Remarks : public ::testing::TestWithParam<RemarkCase> {};

// Applies the row's change to a fresh example and assesses it, expecting either no remark at all
// or exactly the one named, with its severity and some text.
TEST_P(Remarks, HoldStrictlyBeyondTheirThresholds) {
    const RemarkCase& row = GetParam();
    TAssessedRun run;
    // Nothing is recalculated after the change: a new porosity or composition leaves the example's
    // diameters and coefficients alone. That keeps a row to one threshold, though the run need not
    // be consistent in itself.
    row.Change(run);
    const std::vector<TRemark> remarks = AssessSample(run.Sample, run.Results, run.Reading);
    if (row.Code == nullptr) {
        // The message is built only when the check fails, and then the list has a first element to
        // name.
        EXPECT_TRUE(remarks.empty()) << remarks.front().Code;
        return;
    }
    // Fatal on purpose: the lines below read the first remark, which an empty list does not have.
    ASSERT_EQ(Codes(remarks), std::vector<std::string>{row.Code});
    EXPECT_EQ(remarks.front().Severity, row.Severity);
    EXPECT_FALSE(remarks.front().Text.empty());
}

// GoogleTest takes these names as parts of test names, so each must be unique within its table and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Triggers, Remarks, ::testing::ValuesIn(RemarkCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Assessment, SeveralRemarksOfARealRunInTheFixedOrder) {
    // Cumulative 30 at class 9 then 20 at class 10: contents 30, -10 and 80 in classes 9 to
    // 11, all coarser than 2 mm. d60 = (80 - 40) * 10 / 20 + 10 = 30 mm from the tail.
    // Porosity 0.1 puts Terzaghi's range below zero; the smallest positive estimate is then
    // Slichter's, 2.2 m/day, more than ten times the typed 0.1. The viscosity comes from 45
    // degrees.
    TRunReading reading{CompositionMode::Cumulative, Classes({0, 0, 0, 0, 0, 0, 0, 0, 30, 20, 100}),
                        true};
    // Each content is the difference of neighbouring cumulative values: 30 - 0, 20 - 30 and 100 -
    // 20.
    TSoilSample sample =
        ExampleParametersWith(ConvertComposition(reading.TypedValues, CompositionMode::Cumulative));
    sample.Porosity = 0.1;
    sample.FiltrationCoef = 0.1;
    sample.WaterTemperature = 45;
    // The calculation works with the sample's viscosity; the flag in the reading only tells the
    // assessment that it came from the temperature. The two have to be kept in step by hand.
    sample.Viscosity = ViscosityFromTemperature(45);
    TSoilResults results;
    // A negative content does not upset the balance, as 30 - 10 + 80 is still 100. The assertion
    // is fatal because everything after it depends on the results.
    ASSERT_EQ(RunCalculation(sample, results), FractionCheck::Balanced);
    EXPECT_EQ(results.D60, 30.0);
    // Confirms the premise of kf-below-computed here: Terzaghi's values are negative and drop out
    // of the search for the smallest estimate.
    EXPECT_LT(results.KTerzaghiHigh, 0);

    const std::vector<TRemark> remarks = AssessSample(sample, results, reading);
    // 80 % coarser than 10 mm and no coarse sieves: pebbles, whose sieves are missing.
    const std::vector<std::string> expected{
        "negative-content", "falling-curve",  "porosity-range",    "temperature-range",
        "d60-extrapolated", "coarse-grained", "kf-below-computed", "coarse-sieves-missing",
    };
    // The list is exact, so it also shows what is absent: 10 and 17 % are both reached inside
    // class 9, which holds the first 30 %, so d10 and d17 are not extrapolated.
    EXPECT_EQ(Codes(remarks), expected);
    // The text names class 10, whose content is -10; the next check expects the fall as a step
    // from class 9 to class 10.
    EXPECT_NE(remarks[0].Text.find("в классе «5-10»"), std::string::npos) << remarks[0].Text;
    EXPECT_NE(remarks[1].Text.find("от «2-5» к «5-10»"), std::string::npos) << remarks[1].Text;
    EXPECT_EQ(ClassifySand(sample.Fraction), SandName::Pebbles);
}

// 22 % finer than 0.005 mm stays a silty sand by its name, with the warning beside it; the two
// warnings on the gradient and the clay come after every other remark.
TEST(Assessment, GradientAndClayComeLast) {
    TAssessedRun run;
    // The added clay is taken from classes 2 and 4, so the total stays 100 and the share coarser
    // than 0.1 mm stays 70.1 %, under the 75 % a fine sand needs.
    run.Sample.Fraction = Classes({22, 0, 3.6, 4.3, 36.2, 24.8, 9.1});
    // This and the gradient are set by hand to trigger their remarks; they are not computed from
    // the composition above.
    run.Results.MaxCarriedDiameter = 11;
    run.Results.CriticalGradient = -1;
    const std::vector<TRemark> remarks = AssessSample(run.Sample, run.Results, run.Reading);
    const std::vector<std::string> expected{"carried-beyond-bounds",
                                            "critical-gradient-not-positive", "clayey-fines"};
    EXPECT_EQ(Codes(remarks), expected);
    std::string codes;
    // Yields the codes of the list above, in the same order, with a bar between neighbours and
    // none at either end.
    AppendRemarkCodes(run.Sample, run.Results, run.Reading, codes);
    EXPECT_EQ(codes, "carried-beyond-bounds|critical-gradient-not-positive|clayey-fines");
    EXPECT_EQ(ClassifySand(run.Sample.Fraction), SandName::Silty);
}

// One porosity tried on the same sand, with the figures the calculation must give and whether the
// gradient is remarked on.
struct PackingCase {
    const char* Name;
    double Porosity;
    double CriticalGradient;  // to the printed digits
    // Follows the gradient through the filtration coefficient of 13.6 m/day: -3.99 * 13.6 is about
    // -54.27, so both figures change sign together.
    double CriticalVelocity;  // m/day, to the printed digits
    bool Remarked;
};

// A fine sand with h = 1.96 (d10 = 0.1059, d60 = 0.2080 mm), water at 10 °C (0.0132 St): the
// packing term 0.82 - 1.8 n + 0.0062 (h - 5) is -0.0808 at n = 0.49, -0.0088 at 0.45 and
// +0.0812 at 0.40.
const PackingCase PackingCases[] = {
    {"Porosity049", 0.49, -3.99, -54.27, true},
    {"Porosity045", 0.45, -0.36, -4.84, true},
    {"Porosity040", 0.40, 2.51, 34.17, false},
};

class NegativePackingTerm : public ::testing::TestWithParam<PackingCase> {};

// The figures stay as the formula gives them; the remark says that they are not physical.
TEST_P(NegativePackingTerm, IsRemarkedOnAndKept) {
    const PackingCase& row = GetParam();
    // The contents add up to 100, with 3.1 % in class 1 and 2 % coarser than 2 mm, so neither the
    // clay nor the coarse grains bring a remark of their own.
    TSoilSample sample =
        ExampleParametersWith(Classes({3.1, 0.5, 1.1, 2.4, 73.5, 13.7, 2.7, 1, 0.5, 0.8, 0.7}));
    sample.Porosity = row.Porosity;
    sample.RockUnitWeight = 2.65;
    sample.WaterUnitWeight = 1;
    sample.FiltrationCoef = 13.6;
    sample.WaterTemperature = 10;
    sample.Viscosity = ViscosityFromTemperature(10);
    TSoilResults results;
    ASSERT_EQ(RunCalculation(sample, results), FractionCheck::Balanced);
    // Half a unit of the second decimal, the precision to which the expected figures are given.
    EXPECT_NEAR(results.CriticalGradient, row.CriticalGradient, 0.005);
    EXPECT_NEAR(results.CriticalVelocity, row.CriticalVelocity, 0.005);
    const TRunReading reading{CompositionMode::Percent, sample.Fraction, true};
    const std::vector<TRemark> remarks = AssessSample(sample, results, reading);
    // The whole list is compared, so porosity, temperature and filtration coefficient must all
    // pass without remark in every row.
    EXPECT_EQ(Codes(remarks), row.Remarked
                                  ? std::vector<std::string>{"critical-gradient-not-positive"}
                                  : std::vector<std::string>{});
    std::string codes;
    AppendRemarkCodes(sample, results, reading, codes);
    EXPECT_EQ(codes, row.Remarked ? "critical-gradient-not-positive" : "");
}

INSTANTIATE_TEST_SUITE_P(FineSand, NegativePackingTerm, ::testing::ValuesIn(PackingCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Assessment, OneRemarkNamesEveryClassConcerned) {
    TAssessedRun run;
    // As differences, the curve gives 10, -5, 45, -10 and 60 in classes 2 to 6: two separate
    // falls, at classes 3 and 5, which must share one remark of each kind.
    run.Reading = {CompositionMode::Cumulative, Classes({0, 10, 5, 50, 40, 100}), false};
    run.Sample.Fraction = ConvertComposition(run.Reading.TypedValues, CompositionMode::Cumulative);
    const std::vector<TRemark> remarks = AssessSample(run.Sample, run.Results, run.Reading);
    ASSERT_EQ(Codes(remarks), (std::vector<std::string>{"negative-content", "falling-curve"}));
    const std::string& negative = remarks[0].Text;
    EXPECT_NE(negative.find("в классах «0,01-0,05», «0,1-0,25»"), std::string::npos) << negative;
    // Class 4 lies between the two negative ones but holds 45, so it must not be swept into the
    // list.
    EXPECT_EQ(negative.find("«0,05-0,1»"), std::string::npos) << negative;
    const std::string& falling = remarks[1].Text;
    // A fall is described by the pair of classes it runs between, and the pairs follow the order
    // of the classes.
    EXPECT_NE(falling.find("от «0,005-0,01» к «0,01-0,05», от «0,05-0,1» к «0,1-0,25»"),
              std::string::npos)
        << falling;
}

struct SandCase {
    const char* Name;
    TClassValues Fraction;
    // Roundness first, then the share coarser than 200 mm. An empty share means that the coarse
    // sieves were not used, which is not the same as a measured 0; an empty grading is named as
    // rounded.
    TCoarseGrading Coarse;
    SandName Sand;
    const char* Text;
};

constexpr Roundness Rounded = Roundness::Rounded;
constexpr Roundness Angular = Roundness::Angular;

// The rules run from the coarsest bound down and the first that holds gives the name: over half
// above 200, 10 or 2 mm, over a quarter above 2 mm, over half above 0.5 or 0.25 mm, then at least
// 75 % above 0.1 mm, otherwise silty. That last bound alone includes its own value. With 50 %
// above 10 mm and 10 % between 2 and 5 mm, pebbles fail at exactly half, and gravel holds at 60 %.
// Angular fragments change the name only in the first three rules.
const SandCase SandCases[] = {
    {"WorkedExample", ExamplePercent, {}, SandName::Silty, "песок пылеватый"},
    {"AngularFragmentsOfASand", ExamplePercent, {Angular, {}}, SandName::Silty, "песок пылеватый"},
    // Coarser than 200 mm: the share from the coarse sieves, strictly above half.
    {"HalfCoarserThan200mm",
     Classes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100}),
     {Rounded, 50},
     SandName::Pebbles,
     "галечниковый грунт"},
    {"MoreThanHalfCoarserThan200mm",
     Classes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100}),
     {Rounded, Above(50)},
     SandName::Boulders,
     "валунный грунт"},
    {"MoreThanHalfCoarserThan200mmAngular",
     Classes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100}),
     {Angular, Above(50)},
     SandName::Blocks,
     "глыбовый грунт"},
    {"CoarseSievesWithNothingAbove200mm",
     Classes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100}),
     {Rounded, 0},
     SandName::Pebbles,
     "галечниковый грунт"},
    // Without the coarse sieves the name stops at pebbles.
    {"AllCoarserThan10mmWithoutCoarseSieves",
     Classes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100}),
     {},
     SandName::Pebbles,
     "галечниковый грунт"},
    {"HalfCoarserThan10mm",
     Classes({40, 0, 0, 0, 0, 0, 0, 0, 10, 0, 50}),
     {},
     SandName::Gravel,
     "гравийный грунт"},
    {"MoreThanHalfCoarserThan10mm",
     Classes({50, 0, 0, 0, 0, 0, 0, 0, 0, 0, Above(50)}),
     {},
     SandName::Pebbles,
     "галечниковый грунт"},
    {"MoreThanHalfCoarserThan10mmAngular",
     Classes({50, 0, 0, 0, 0, 0, 0, 0, 0, 0, Above(50)}),
     {Angular, {}},
     SandName::Rubble,
     "щебенистый грунт"},
    {"HalfCoarserThan2mm",
     Classes({50, 0, 0, 0, 0, 0, 0, 0, 50}),
     {},
     SandName::Gravelly,
     "песок гравелистый"},
    {"HalfCoarserThan2mmAngular",
     Classes({50, 0, 0, 0, 0, 0, 0, 0, 50}),
     {Angular, {}},
     SandName::Gravelly,
     "песок гравелистый"},
    {"MoreThanHalfCoarserThan2mm",
     Classes({50, 0, 0, 0, 0, 0, 0, 0, Above(50)}),
     {},
     SandName::Gravel,
     "гравийный грунт"},
    {"MoreThanHalfCoarserThan2mmAngular",
     Classes({50, 0, 0, 0, 0, 0, 0, 0, Above(50)}),
     {Angular, {}},
     SandName::Grus,
     "дресвяный грунт"},
    // A quarter coarser than 2 mm, the rest between 0.1 and 0.25 mm: fine.
    {"QuarterCoarserThan2mm",
     Classes({0, 0, 0, 0, 75, 0, 0, 0, 25}),
     {},
     SandName::Fine,
     "песок мелкий"},
    {"MoreThanAQuarterCoarserThan2mm",
     Classes({0, 0, 0, 0, 75, 0, 0, 0, Above(25)}),
     {},
     SandName::Gravelly,
     "песок гравелистый"},
    {"HalfCoarserThan05mm",
     Classes({50, 0, 0, 0, 0, 0, 50}),
     {},
     SandName::Silty,
     "песок пылеватый"},
    {"MoreThanHalfCoarserThan05mm",
     Classes({50, 0, 0, 0, 0, 0, Above(50)}),
     {},
     SandName::Coarse,
     "песок крупный"},
    {"HalfCoarserThan025mm", Classes({50, 0, 0, 0, 0, 50}), {}, SandName::Silty, "песок пылеватый"},
    {"MoreThanHalfCoarserThan025mm",
     Classes({50, 0, 0, 0, 0, Above(50)}),
     {},
     SandName::Medium,
     "песок средней крупности"},
    {"ThreeQuartersCoarserThan01mm",
     Classes({25, 0, 0, 0, 75}),
     {},
     SandName::Fine,
     "песок мелкий"},
    {"LessThanThreeQuartersCoarserThan01mm",
     Classes({25, 0, 0, 0, Below(75)}),
     {},
     SandName::Silty,
     "песок пылеватый"},
    // From the coarsest class down, 0.1 + 0.1 + 24.8 is 25 in double and not more than 25;
    // added the other way it would be 25.000000000000004.
    {"SharesAddedFromTheCoarsestDown",
     Classes({0, 0, 0, 0, 75, 0, 0, 0, 24.8, 0.1, 0.1}),
     {},
     SandName::Fine,
     "песок мелкий"},
};

class SandNames : public ::testing::TestWithParam<SandCase> {};

TEST_P(SandNames, FirstRuleThatHolds) {
    const SandCase& row = GetParam();
    EXPECT_EQ(ClassifySand(row.Fraction, row.Coarse), row.Sand);
    // Compares the characters; a plain equality check would compare the two pointers.
    EXPECT_STREQ(SandNameText(ClassifySand(row.Fraction, row.Coarse)), row.Text);
}

INSTANTIATE_TEST_SUITE_P(Samples, SandNames, ::testing::ValuesIn(SandCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The remarks of a coarse soil: the warning names it by the bound that makes it, the remark on
// the coarse sieves comes only where the share coarser than 200 mm would decide the name.
struct CoarseRemarkCase {
    const char* Name;
    TClassValues Fraction;
    TCoarseGrading Coarse;
    // The full list in order, also used to build the joined string for AppendRemarkCodes.
    std::vector<std::string> Codes;
    // Searched for as a part of the text, so a row may quote just the stretch from the bound to
    // the name.
    const char* Warning;       // in the coarse-grained text
    // Has to be nullptr unless Codes lists the sieves remark second, because the test reads that
    // position.
    const char* SievesRemark;  // in the coarse-sieves-missing text, when it is expected
};

// Whether the sieves are asked for depends on what they could change. With 60 % above 10 mm and no
// coarse sieves, more than half might lie above 200 mm, so the name is open. With 50 % above 10 mm
// the share above 200 mm cannot exceed half, and nothing is asked. A measured share of 50 settles
// the matter as well. The 40 % of fines sit in class 2 to avoid the clay warning.
const CoarseRemarkCase CoarseRemarkCases[] = {
    {"Gravel",
     Classes({0, 40, 0, 0, 0, 0, 0, 0, 10, 0, 50}),
     {},
     {"coarse-grained"},
     "Более 50 % образца крупнее 2 мм: это гравийный грунт, а не песок",
     nullptr},
    {"GrusOfAngularFragments",
     Classes({0, 40, 0, 0, 0, 0, 0, 0, 10, 0, 50}),
     {Angular, {}},
     {"coarse-grained"},
     "крупнее 2 мм: это дресвяный грунт",
     nullptr},
    {"PebblesWithoutCoarseSieves",
     Classes({0, 40, 0, 0, 0, 0, 0, 0, 0, 0, 60}),
     {},
     {"coarse-grained", "coarse-sieves-missing"},
     "крупнее 10 мм: это галечниковый грунт",
     "грунт назван галечниковым, хотя он может оказаться валунным"},
    {"RubbleWithoutCoarseSieves",
     Classes({0, 40, 0, 0, 0, 0, 0, 0, 0, 0, 60}),
     {Angular, {}},
     {"coarse-grained", "coarse-sieves-missing"},
     "крупнее 10 мм: это щебенистый грунт",
     "грунт назван щебенистым, хотя он может оказаться глыбовым"},
    {"PebblesWithCoarseSieves",
     Classes({0, 40, 0, 0, 0, 0, 0, 0, 0, 0, 60}),
     {Rounded, 50},
     {"coarse-grained"},
     "крупнее 10 мм: это галечниковый грунт",
     nullptr},
    {"Boulders",
     Classes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100}),
     {Rounded, 60},
     {"coarse-grained"},
     "Более 50 % образца крупнее 200 мм: это валунный грунт",
     nullptr},
    {"Blocks",
     Classes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100}),
     {Angular, 60},
     {"coarse-grained"},
     "крупнее 200 мм: это глыбовый грунт",
     nullptr},
};

class CoarseRemarks : public ::testing::TestWithParam<CoarseRemarkCase> {};

TEST_P(CoarseRemarks, NameTheSoilAndAskForTheCoarseSieves) {
    const CoarseRemarkCase& row = GetParam();
    TAssessedRun run;
    run.Sample.Fraction = row.Fraction;
    // The coarse grading travels with the reading, not with the sample, and AssessSample takes the
    // soil's name from there.
    run.Reading.Coarse = row.Coarse;
    const std::vector<TRemark> remarks = AssessSample(run.Sample, run.Results, run.Reading);
    // Fatal, since the texts are then read by position.
    ASSERT_EQ(Codes(remarks), row.Codes);
    EXPECT_EQ(remarks[0].Severity, TRemarkSeverity::Warning);
    EXPECT_NE(remarks[0].Text.find(row.Warning), std::string::npos) << remarks[0].Text;
    if (row.SievesRemark != nullptr) {
        EXPECT_EQ(remarks[1].Severity, TRemarkSeverity::Remark);
        EXPECT_NE(remarks[1].Text.find(row.SievesRemark), std::string::npos) << remarks[1].Text;
    }
    // The batch tool's codes without the texts: the same.
    std::string codes;
    AppendRemarkCodes(run.Sample, run.Results, run.Reading, codes);
    std::string joined;
    for (const std::string& code : row.Codes) {
        // The bar goes before every code but the first, giving for example
        // "coarse-grained|coarse-sieves-missing".
        joined += (joined.empty() ? "" : "|") + code;
    }
    EXPECT_EQ(codes, joined);
}

INSTANTIATE_TEST_SUITE_P(Soils, CoarseRemarks, ::testing::ValuesIn(CoarseRemarkCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ShareCoarserThan, AddsTheClassesAboveTheBound) {
    const TClassValues example = ExamplePercent;
    EXPECT_EQ(ShareCoarserThan(example, ClassFrom2mm), 0.0);
    // A single class contributes, so the sum is exact; the two shares below add several decimal
    // fractions and get a tolerance for rounding.
    EXPECT_EQ(ShareCoarserThan(example, ClassFrom05mm), 9.1);
    EXPECT_NEAR(ShareCoarserThan(example, ClassFrom025mm), 33.9, 1e-13);
    EXPECT_NEAR(ShareCoarserThan(example, ClassFrom01mm), 70.1, 1e-13);
    // Exact on purpose: it pins the order of addition. ClassifySand compares this share with 25
    // strictly, so a rounding error upwards would turn a fine sand into a gravelly one.
    EXPECT_EQ(ShareCoarserThan(Classes({0, 0, 0, 0, 0, 0, 0, 0, 24.8, 0.1, 0.1}), ClassFrom2mm),
              25.0);
}

// A bound belongs to the more permeable class, as 0.3 is already permeable, except the last: 30 is
// still strongly permeable and only more than that is very strongly so. A negative coefficient
// falls into the lowest class.
TEST(PermeabilityClasses, BoundsAndTexts) {
    const struct {
        double FiltrationCoef;  // m/day
        PermeabilityClass Class;
        const char* Text;
    } rows[] = {
        {-1, PermeabilityClass::Impermeable, "неводопроницаемый"},
        {Below(0.005), PermeabilityClass::Impermeable, "неводопроницаемый"},
        {0.005, PermeabilityClass::WeaklyPermeable, "слабоводопроницаемый"},
        {Below(0.3), PermeabilityClass::WeaklyPermeable, "слабоводопроницаемый"},
        {0.3, PermeabilityClass::Permeable, "водопроницаемый"},
        {Below(3), PermeabilityClass::Permeable, "водопроницаемый"},
        {3, PermeabilityClass::StronglyPermeable, "сильноводопроницаемый"},
        {30, PermeabilityClass::StronglyPermeable, "сильноводопроницаемый"},
        {Above(30), PermeabilityClass::VeryStronglyPermeable, "очень сильноводопроницаемый"},
    };
    for (const auto& row : rows) {
        // The rows have no names, so a failure is identified by its coefficient.
        SCOPED_TRACE(row.FiltrationCoef);
        EXPECT_EQ(ClassifyPermeability(row.FiltrationCoef), row.Class);
        EXPECT_STREQ(PermeabilityClassText(row.Class), row.Text);
    }
}

}  // namespace
}  // namespace peskomer
