// The criteria of internal stability in the output: their columns' place and order, and cells
// that equal the engine's own record of the row's run, text for text.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/example_sample.h"
#include "engine/number_text.h"
#include "tests/survey/table_helpers.h"

namespace peskomer::survey {
namespace {

using testing::ExampleRowWith;

// Between the verdicts (or the inverse problem's columns) and SandName, in this order.
const std::vector<std::string> CriteriaColumns = {
    "D5",
    "D15",
    "D20",
    "D30",
    "D85",
    "D90",
    "CurvatureCoef",
    "KezdiRatio",
    "KezdiSplitDiameter",
    "KezdiVerdict",
    "KenneyLauMinRatio",
    "KenneyLauMinF",
    "KenneyLauLimitF",
    "KenneyLauVerdict",
    "LiFanninVerdict",
    "BurenkovaCoarseRatio",
    "BurenkovaFineRatio",
    "BurenkovaVerdict",
    "WanFellProbability",
    "WanFellSoilGroup",
    "CriteriaRemarks",
};

std::string Number(const std::optional<double>& value, char separator) {
    std::string text;
    if (value) {
        AppendNumber(text, *value, separator);
    }
    return text;
}

// The record's texts in the order of CriteriaColumns.
std::vector<std::string> CriteriaTexts(const TInternalStability& s, char separator) {
    const auto number = [separator](const std::optional<double>& value) {
        return Number(value, separator);
    };
    std::string remarks;
    AppendCriteriaRemarkCodes(s, remarks);
    return {
        number(s.D5.Value),
        number(s.D15.Value),
        number(s.D20.Value),
        number(s.D30.Value),
        number(s.D85.Value),
        number(s.D90.Value),
        number(s.CurvatureCoef.Value),
        number(s.Kezdi.Ratio.Value),
        number(s.Kezdi.SplitDiameter),
        VerdictCode(s.Kezdi.Verdict.Value),
        number(s.KenneyLau.MinRatio.Value),
        number(s.KenneyLau.MinF),
        number(s.KenneyLau.LimitF),
        VerdictCode(s.KenneyLau.Verdict.Value),
        VerdictCode(s.LiFannin.Verdict.Value),
        number(s.Burenkova.CoarseRatio.Value),
        number(s.Burenkova.FineRatio.Value),
        VerdictCode(s.Burenkova.Verdict.Value),
        number(s.WanFell.Probability.Value),
        s.WanFell.Group ? GroupCode(*s.WanFell.Group) : "",
        remarks,
    };
}

std::vector<std::string> Cells(const testing::TTableRun& run, std::size_t row,
                               const std::vector<std::string>& names) {
    std::vector<std::string> cells;
    for (const std::string& name : names) {
        cells.push_back(run.Table.Cell(row, name));
    }
    return cells;
}

struct CriteriaCase {
    const char* Name;
    testing::TCellChanges Changes;
    // The contents the run is given; nullopt for a row that is refused.
    std::optional<TClassValues> Fraction;
    // Kezdi, Kenney-Lau, Li-Fannin, Burenkova, the Wan-Fell group, the remarks.
    std::vector<std::string> Verdicts;
};

const CriteriaCase CriteriaCases[] = {
    {"Example",
     {},
     ExamplePercent,
     {"Unstable", "Unstable", "Unstable", "Stable", "SiltSandGravel", ""}},
    // 30 % in 0.05-0.1 mm, then nothing up to 0.5 mm, and 70 % in 0.5-1 mm.
    {"GapGraded",
     {{"Fraction2", "0"},
      {"Fraction3", "0"},
      {"Fraction4", "30"},
      {"Fraction5", "0"},
      {"Fraction6", "0"},
      {"Fraction7", "70"}},
     TClassValues{{0, 0, 0, 30, 0, 0, 70, 0, 0, 0, 0}},
     {"Unstable", "Unstable", "Unstable", "Unstable", "SiltSandGravel", ""}},
    // A fifth coarser than 10 mm: D85 and D90 lie on the coarse tail.
    {"CoarseWithClass11",
     {{"Fraction5", "25,3"}, {"Fraction7", "0"}, {"Fraction11", "20"}},
     TClassValues{{0, 12.2, 3.6, 14.1, 25.3, 24.8, 0, 0, 0, 0, 20}},
     {"Unstable", "Unstable", "Unstable", "Unstable", "SiltSandGravel", "criteria-extrapolated"}},
    // 12.2 % finer than 0.005 mm: D5 lies inside class 1 as well.
    {"CohesiveFines",
     {{"Fraction1", "12,2"}, {"Fraction2", "0"}},
     TClassValues{{12.2, 0, 3.6, 14.1, 36.2, 24.8, 9.1, 0, 0, 0, 0}},
     {"Unstable", "Unstable", "Unstable", "Stable", "SiltSandGravel",
      "criteria-cohesive-fines|criteria-extrapolated"}},
    // 1e-308 % finer than 0.005 mm: H / F beyond the double range at the points of class 1,
    // which is no minimum; the row is computed, with the example's verdicts, and the
    // Kenney-Lau range now reads inside class 1.
    {"HairInClassOne",
     {{"Fraction1", "1e-308"}},
     TClassValues{{1e-308, 12.2, 3.6, 14.1, 36.2, 24.8, 9.1, 0, 0, 0, 0}},
     {"Unstable", "Unstable", "Unstable", "Stable", "SiltSandGravel", "criteria-extrapolated"}},
    {"NegativeContent",
     {{"Fraction4", "-3,8"}, {"Fraction5", "54,1"}},
     TClassValues{{0, 12.2, 3.6, -3.8, 54.1, 24.8, 9.1, 0, 0, 0, 0}},
     {"", "", "", "", "", "criteria-negative-content"}},
    {"EmptyPorosity", {{"Porosity", ""}}, std::nullopt, {"", "", "", "", "", ""}},
    // The run stops at the class total, with its class diameters computed.
    {"TotalBelow100", {{"Fraction5", "31,2"}}, std::nullopt, {"", "", "", "", "", ""}},
};

void PrintTo(const CriteriaCase& row, std::ostream* os) {
    *os << row.Name;
}

class CriteriaRows : public ::testing::TestWithParam<CriteriaCase> {};

TEST_P(CriteriaRows, EqualTheEnginesRecord) {
    const CriteriaCase& row = GetParam();
    const testing::TTableRun run =
        testing::RunText(testing::FullHeader(';') + "\n" + ExampleRowWith(row.Changes) + "\n");
    ASSERT_EQ(run.Table.Rows.size(), 1U);
    EXPECT_EQ(run.Table.Cell(0, "Status") == OkStatus, row.Fraction.has_value());
    TInternalStability expected;  // a refused row: every cell empty
    if (row.Fraction) {
        const TSoilSample sample = ExampleParametersWith(*row.Fraction);
        TSoilResults results;
        ASSERT_EQ(RunCalculation(sample, results), FractionCheck::Balanced);
        expected = AssessInternalStability(sample, results);
    }
    EXPECT_EQ(Cells(run, 0, CriteriaColumns), CriteriaTexts(expected, ','));
    EXPECT_EQ(Cells(run, 0,
                    {"KezdiVerdict", "KenneyLauVerdict", "LiFanninVerdict", "BurenkovaVerdict",
                     "WanFellSoilGroup", "CriteriaRemarks"}),
              row.Verdicts);
}

INSTANTIATE_TEST_SUITE_P(Samples, CriteriaRows, ::testing::ValuesIn(CriteriaCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The example's figures in a table with the decimal point and the delimiter ','.
TEST(CriteriaRows, TakeThePointOfAPointTable) {
    std::string row = testing::ExampleRow;
    std::replace(row.begin(), row.end(), ',', '.');
    std::replace(row.begin(), row.end(), ';', ',');
    const testing::TTableRun run = testing::RunText(testing::FullHeader(',') + "\n" + row + "\n");
    ASSERT_EQ(run.Table.Rows.size(), 1U);
    ASSERT_EQ(run.Table.Cell(0, "Status"), OkStatus);
    TSoilResults results;
    RunCalculation(ExampleSample(), results);
    EXPECT_EQ(Cells(run, 0, CriteriaColumns),
              CriteriaTexts(AssessInternalStability(ExampleSample(), results), '.'));
}

struct PlaceCase {
    const char* Name;
    bool Target;        // the table has a TargetVelocity column
    const char* After;  // the column just before the criteria
};

const PlaceCase PlaceCases[] = {
    {"WithTheInverseProblem", true, "InverseOutcome"},
    {"WithoutIt", false, "FrostHeaveClass"},
};

class CriteriaPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(CriteriaPlace, IsAfterTheResultColumnsAndBeforeSandName) {
    const PlaceCase& place = GetParam();
    std::string header = testing::FullHeader(';');
    std::string row = testing::ExampleRow;
    if (!place.Target) {
        header.erase(header.rfind(';'));
        row.erase(row.rfind(';'));
    }
    const testing::TTableRun run = testing::RunText(header + "\n" + row + "\n");
    const std::vector<std::string>& names = run.Table.Header;
    const auto first = std::find(names.begin(), names.end(), place.After);
    ASSERT_LE(CriteriaColumns.size() + 2, static_cast<std::size_t>(names.end() - first));
    std::vector<std::string> expected = {place.After};
    expected.insert(expected.end(), CriteriaColumns.begin(), CriteriaColumns.end());
    expected.emplace_back("SandName");
    EXPECT_EQ(std::vector<std::string>(first, first + static_cast<long>(expected.size())),
              expected);
}

INSTANTIATE_TEST_SUITE_P(Tables, CriteriaPlace, ::testing::ValuesIn(PlaceCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace peskomer::survey
