// Rows of a table computed as the window computes its fields: each kind of row's Status, and
// the figures of good rows equal to the engine's own run bit for bit.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/example_sample.h"
#include "engine/number_text.h"
#include "survey/result_fields.h"
#include "tests/survey/table_helpers.h"

namespace peskomer::survey {
namespace {

using Cells = testing::TCellChanges;
using testing::ExampleRowWith;

// A case is the worked example's row with a few cells replaced, together with the exact Status
// text expected. An empty Sample function marks a row that must be refused: the test uses it to
// choose between checking for empty cells and checking the figures. A filled one is called twice,
// so it has to return the same sample each time.
struct RowCase {
    const char* Name;
    Cells Changes;
    const char* Status;
    // For a good row: the sample the engine is given, to compare every figure with.
    std::function<TSoilSample()> Sample;
};

TSoilSample Example() {
    return peskomer::ExampleSample();
}

// Several cases break more than one thing, to pin which check wins. In FirstEmptyFieldIsReported
// two parameters are empty and a fraction is a letter, yet Status names the flow angle, so empty
// fields are checked before numbers and in field order. The two sum cases sit close to the limit:
// with 36,19999 in place of 36,2 the contents add up to 99.99999, and a single class of 100,00001
// is already too much.
const RowCase RowCases[] = {
    {"Good", {}, "ok", Example},
    {"EmptyPorosity", {{"Porosity", ""}}, "Заполните поле пористости!", nullptr},
    {"FirstEmptyFieldIsReported",
     {{"WaterUnitWeight", ""}, {"FlowAngle", ""}, {"Fraction3", "x"}},
     "Заполните поле направления фильтрации!",
     nullptr},
    {"EmptyFiltrationCoef",
     {{"FiltrationCoef", ""}},
     "Заполните поле коэффициента фильтрации, хотябы приблизительно!",
     nullptr},
    {"ViscosityAndTemperatureEmpty",
     {{"Viscosity", ""}},
     "Заполните поле температуры грунта!",
     nullptr},
    {"Letter", {{"Fraction3", "3,6a"}}, "Fraction3: '3,6a' не является числом", nullptr},
    {"BlanksAreNotEmptyButNotANumber",
     {{"RockUnitWeight", " "}},
     "RockUnitWeight: ' ' не является числом",
     nullptr},
    {"PointInACommaTable", {{"Porosity", "0.42"}}, "Porosity: '0.42' не является числом", nullptr},
    {"Sum100_00001",
     {{"Fraction2", ""},
      {"Fraction3", ""},
      {"Fraction4", ""},
      {"Fraction5", "100,00001"},
      {"Fraction6", ""},
      {"Fraction7", ""}},
     "Сумма по классам больше 100%!",
     nullptr},
    {"SumBelow", {{"Fraction5", "36,19999"}}, "Сумма по классам меньше 100%!", nullptr},
    {"WaterWeightZero",
     {{"WaterUnitWeight", "0"}},
     "Floating point division by zero (первое невычисленное поле: GradientFactor)",
     nullptr},
    {"RockWeightZero",
     {{"RockUnitWeight", "0"}},
     "Invalid floating point operation (первое невычисленное поле: VoidRatio)",
     nullptr},
    {"WholeSampleInClass11",
     {{"Fraction2", ""},
      {"Fraction3", ""},
      {"Fraction4", ""},
      {"Fraction5", ""},
      {"Fraction6", ""},
      {"Fraction7", ""},
      {"Fraction11", "100"}},
     "Floating point division by zero (первое невычисленное поле: D10)",
     nullptr},
    {"TemperatureOverflows",
     {{"Viscosity", ""}, {"WaterTemperature", "1e6"}},
     "WaterTemperature: вязкость по температуре: Floating point overflow",
     nullptr},
    {"BadMode",
     {{"Mode", "integral"}},
     "Mode: 'integral' — ожидается процентный или интегральный (percent или cumulative)",
     nullptr},
    {"UnknownRussianMode",
     {{"Mode", "Интегральная"}},
     "Mode: 'Интегральная' — ожидается процентный или интегральный (percent или cumulative)",
     nullptr},
    {"BadTarget",
     {{"TargetVelocity", "fast"}},
     "TargetVelocity: 'fast' не является числом",
     nullptr},
    {"EmptyClassCellsAreZero",
     {{"Fraction1", ""}, {"Fraction8", ""}, {"Fraction9", ""}, {"Mode", ""}},
     "ok",
     Example},
    {"ViscosityFromTemperature",
     {{"Viscosity", ""}, {"WaterTemperature", " 6,5 "}},
     "ok",
     [] {
         TSoilSample sample = Example();
         // The cell " 6,5 " has blanks around the number and is still read as 6.5. The expected
         // viscosity comes from the engine's own function, so the row has to use exactly that
         // value and not a rounding of its own.
         sample.Viscosity = ViscosityFromTemperature(6.5);
         return sample;
     }},
    {"TemperatureNotReadWhenViscosityIsGiven", {{"WaterTemperature", "warm"}}, "ok", Example},
    {"DigitGroups",
     {{"FiltrationCoef",
       "1\xC2\xA0"
       "300,5"}},
     "ok",
     [] {
         TSoilSample sample = Example();
         // The cell is 1, a no-break space and 300,5, which a table reads as one grouped number,
         // 1300.5. The literal is split after the escape because a hex escape would otherwise
         // swallow the digits that follow it.
         sample.FiltrationCoef = 1300.5;
         return sample;
     }},
    {"GroupOfTwoIsNotANumber",
     {{"FiltrationCoef", "1 30"}},
     "FiltrationCoef: '1 30' не является числом",
     nullptr},
    {"Cumulative",
     {{"Mode", "Cumulative"},
      {"Fraction3", "15,8"},
      {"Fraction4", "29,9"},
      {"Fraction5", "66,1"},
      {"Fraction6", "90,9"},
      {"Fraction7", "100"},
      {"Fraction8", "100"},
      {"Fraction9", "100"},
      {"Fraction10", "100"},
      {"Fraction11", "100"}},
     "ok",
     [] {
         // The cells are running totals: 12.2, 15.8, 29.9 and so on give back contents of 12.2,
         // 3.6 and 14.1. The expected sample goes through the same conversion instead of using the
         // example's percentages, because a difference such as 15.8 - 12.2 need not be the same
         // double as 3.6, and the figures are compared without a tolerance.
         return peskomer::ExampleParametersWith(
             ConvertComposition(peskomer::ExampleCumulative, CompositionMode::Cumulative));
     }},
    {"CumulativeInTheWindowsWord",
     {{"Mode", "Интегральный"},
      {"Fraction3", "15,8"},
      {"Fraction4", "29,9"},
      {"Fraction5", "66,1"},
      {"Fraction6", "90,9"},
      {"Fraction7", "100"},
      {"Fraction8", "100"},
      {"Fraction9", "100"},
      {"Fraction10", "100"},
      {"Fraction11", "100"}},
     "ok",
     [] {
         return peskomer::ExampleParametersWith(
             ConvertComposition(peskomer::ExampleCumulative, CompositionMode::Cumulative));
     }},
    {"PercentInTheWindowsWord", {{"Mode", "ПРОЦЕНТНЫЙ"}}, "ok", Example},
};

class TableRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(TableRows, GetTheirStatusAndTheEnginesFigures) {
    const RowCase& row = GetParam();
    // A row of two cells stands before the one under test, so the case's row has index 1 and must
    // get its own answer whatever the row above it was.
    const std::string text =
        testing::FullHeader(';') + "\nnext;row\n" + ExampleRowWith(row.Changes) + "\n";
    const testing::TTableRun run = testing::RunText(text);
    ASSERT_EQ(run.Table.Rows.size(), 2U);
    EXPECT_EQ(run.Table.Cell(1, "Status"), row.Status);
    // The mode goes out as the row had it, refused or not.
    std::string mode = "percent";
    for (const auto& [name, text] : row.Changes) {
        // The name text here is the changed cell and hides the table's text above. Without a Mode
        // change the example's "percent" is expected. With an empty Mode, as in
        // EmptyClassCellsAreZero, the output cell must stay empty even though the row is computed
        // as percentages.
        mode = std::string(name) == "Mode" ? text : mode;
    }
    EXPECT_EQ(run.Table.Cell(1, "Mode"), mode);
    // A refused row shows no figure at all, including those that could be formed before the
    // failure. When WaterUnitWeight is 0, Status names GradientFactor as the first field not
    // computed, but the result fields ahead of it must be empty too.
    if (!row.Sample) {
        for (const TResultField& field : ResultFields) {
            EXPECT_EQ(run.Table.Cell(1, field.Name), "") << field.Name;
        }
        EXPECT_EQ(run.Table.Cell(1, "FrostHeaveClass"), "");
        EXPECT_EQ(run.Table.Cell(1, "ViscosityUsed"), "");
        return;
    }
    TSoilResults results;
    // The engine has to accept the sample before its results mean anything, so an unbalanced
    // sample ends the test here instead of producing a mismatch for every field.
    ASSERT_EQ(RunCalculation(row.Sample(), results), FractionCheck::Balanced);
    for (const TResultField& field : ResultFields) {
        std::string expected;
        // The expected figure is written with the table's decimal comma, so the two sides are
        // compared as texts.
        AppendNumber(expected, field.Get(results), ',');
        EXPECT_EQ(run.Table.Cell(1, field.Name), expected) << field.Name;
    }
    // ViscosityUsed is an input of the run and not one of its results, so it is taken from the
    // sample. In the ViscosityFromTemperature case the row's own viscosity cell is empty while
    // this column holds the value derived from 6.5 degrees.
    std::string viscosity;
    AppendNumber(viscosity, row.Sample().Viscosity, ',');
    EXPECT_EQ(run.Table.Cell(1, "ViscosityUsed"), viscosity);
    // These two checks fix the neighbours: KKrueger, then ViscosityUsed, then HomogeneityVerdict.
    // A column inserted between them fails here even if every value is right.
    EXPECT_EQ(run.Table.Header.at(run.Table.Column("KKrueger") + 1), "ViscosityUsed");
    EXPECT_EQ(run.Table.Header.at(run.Table.Column("ViscosityUsed") + 1), "HomogeneityVerdict");
    // Homogeneity and suffosion are both judged from NonUniformity, and frost heave from
    // Dispersity. The verdicts are formed from the unrounded results, not from the cell texts.
    EXPECT_EQ(run.Table.Cell(1, "HomogeneityVerdict"),
              VerdictText(ClassifyHomogeneity(results.NonUniformity)));
    EXPECT_EQ(run.Table.Cell(1, "SuffosionVerdict"),
              VerdictText(ClassifySuffosionDanger(results.NonUniformity)));
    EXPECT_EQ(run.Table.Cell(1, "FrostHeaveClass"),
              VerdictText(ClassifyFrostHeave(results.Dispersity)));
}

// The case's Name becomes part of the test's name, so it must be unique in the table and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, TableRows, ::testing::ValuesIn(RowCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Target is the text of the TargetVelocity cell and Outcome the text expected in InverseOutcome.
// Both are empty when no search is asked for.
struct InverseCase {
    const char* Name;
    const char* Target;
    const char* Outcome;
};

const InverseCase InverseCases[] = {
    {"Found", "3,2", "Found"},
    {"BeyondSearchLimit", "1e12", "BeyondSearchLimit"},
    {"NoTarget", "", ""},
};

class InverseRows : public ::testing::TestWithParam<InverseCase> {};

// The inverse search works on a copy: the run's own critical gradient and velocity stay.
TEST_P(InverseRows, AnswerBesideTheRunsOwnFigures) {
    const InverseCase& row = GetParam();
    const std::string text =
        testing::FullHeader(';') + "\n" + ExampleRowWith({{"TargetVelocity", row.Target}}) + "\n";
    const testing::TTableRun run = testing::RunText(text);
    ASSERT_EQ(run.Table.Rows.size(), 1U);
    // A search that finds nothing is an answer, not a failure of the row: with a target of 1e12
    // the Status is still "ok" and the outcome column tells what happened.
    EXPECT_EQ(run.Table.Cell(0, "Status"), "ok");
    EXPECT_EQ(run.Table.Cell(0, "InverseOutcome"), row.Outcome);

    // This run has no target, so its critical gradient and velocity are the reference for all
    // three cases. A search that wrote its trial values back into the row's results would show up
    // as a difference from them.
    TSoilResults results;
    RunCalculation(peskomer::ExampleSample(), results);
    std::string gradient;
    std::string velocity;
    AppendNumber(gradient, results.CriticalGradient, ',');
    AppendNumber(velocity, results.CriticalVelocity, ',');
    EXPECT_EQ(run.Table.Cell(0, "CriticalGradient"), gradient);
    EXPECT_EQ(run.Table.Cell(0, "CriticalVelocity"), velocity);
    std::string diameter;
    std::string washout;
    // The diameter and the washout stay empty texts for the other two outcomes, so the final
    // checks also require empty cells there. The 3.2 passed below is the number of the "3,2" cell,
    // so a further Found case with another target would need its own number here.
    if (std::string(row.Outcome) == "Found") {
        const TInverseSolution solution =
            SolveInverseProblem(peskomer::ExampleSample(), results, 3.2);
        AppendNumber(diameter, solution.Diameter, ',');
        AppendNumber(washout, solution.WashoutPercent, ',');
    }
    EXPECT_EQ(run.Table.Cell(0, "InverseDiameter"), diameter);
    EXPECT_EQ(run.Table.Cell(0, "InverseWashoutPercent"), washout);
}

INSTANTIATE_TEST_SUITE_P(Targets, InverseRows, ::testing::ValuesIn(InverseCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct AssessedCase {
    const char* Name;
    Cells Changes;
    const char* SandName;
    const char* Permeability;
    const char* Remarks;
};

const AssessedCase AssessedCases[] = {
    // Coarser than 0.1 mm: 36.2 + 24.8 + 9.1 = 70.1 % < 75: silty; Kf 1.3 m/day.
    {"Example", {}, "песок пылеватый", "водопроницаемый", ""},
    {"AlmostAllAboveTenMillimetres",
     {{"Fraction2", "0"},
      {"Fraction3", "0"},
      {"Fraction4", "0"},
      {"Fraction5", "0"},
      {"Fraction6", "0"},
      {"Fraction7", "0"},
      {"Fraction10", "0,0001"},
      {"Fraction11", "99,9999"}},
     "галечниковый грунт",
     "водопроницаемый",
     "d10-extrapolated|d17-extrapolated|d60-extrapolated|coarse-grained|kf-below-computed|"
     "carried-beyond-bounds|coarse-sieves-missing"},
    // The curve falls from 15,8 to 12 and back up: contents 0, 12.2, 3.6, -3.8, 54.1, 24.8, 9.1,
    // so 88 % is coarser than 0.1 mm, a fine sand; the viscosity comes from 45 degrees.
    {"FallingCurveAndHotWater",
     {{"Mode", "cumulative"},
      {"Fraction3", "15,8"},
      {"Fraction4", "12"},
      {"Fraction5", "66,1"},
      {"Fraction6", "90,9"},
      {"Fraction7", "100"},
      {"Fraction8", "100"},
      {"Fraction9", "100"},
      {"Fraction10", "100"},
      {"Fraction11", "100"},
      {"Viscosity", ""},
      {"WaterTemperature", "45"},
      {"FiltrationCoef", "35"}},
     "песок мелкий",
     "очень сильноводопроницаемый",
     "negative-content|falling-curve|temperature-range|kf-above-computed"},
    // The fine sand whose packing term is negative at n = 0.49: the critical gradient of
    // -3.99 is written as computed, with the warning.
    {"CriticalGradientBelowZero",
     {{"Fraction1", "3,1"},
      {"Fraction2", "0,5"},
      {"Fraction3", "1,1"},
      {"Fraction4", "2,4"},
      {"Fraction5", "73,5"},
      {"Fraction6", "13,7"},
      {"Fraction7", "2,7"},
      {"Fraction8", "1"},
      {"Fraction9", "0,5"},
      {"Fraction10", "0,8"},
      {"Fraction11", "0,7"},
      {"Porosity", "0,49"},
      {"RockUnitWeight", "2,65"},
      {"WaterUnitWeight", "1"},
      {"FiltrationCoef", "13,6"},
      {"Viscosity", ""},
      {"WaterTemperature", "10"}},
     "песок мелкий",
     "сильноводопроницаемый",
     "critical-gradient-not-positive"},
    // 10 of the example's 12.2 % of class 2 finer than 0.005 mm, then 10.01; the name stays. With
    // d10 = 0.005 mm the typed 1.3 m/day is more than ten times every estimate.
    {"TenPercentFinerThan0005",
     {{"Fraction1", "10"}, {"Fraction2", "2,2"}},
     "песок пылеватый",
     "водопроницаемый",
     "kf-above-computed"},
    {"MoreThanTenPercentFinerThan0005",
     {{"Fraction1", "10,01"}, {"Fraction2", "2,19"}},
     "песок пылеватый",
     "водопроницаемый",
     "kf-above-computed|clayey-fines"},
    // A typed viscosity makes the temperature no input of the run, however far off it is.
    {"TemperatureNotRead",
     {{"WaterTemperature", "-300"}},
     "песок пылеватый",
     "водопроницаемый",
     ""},
};

class AssessedRows : public ::testing::TestWithParam<AssessedCase> {};

TEST_P(AssessedRows, GetTheSandNameThePermeabilityAndTheRemarks) {
    const AssessedCase& row = GetParam();
    const testing::TTableRun run =
        testing::RunText(testing::FullHeader(';') + "\n" + ExampleRowWith(row.Changes) + "\n");
    ASSERT_EQ(run.Table.Rows.size(), 1U);
    // A refused row has these three cells empty, so a wrong Status must stop the test before it is
    // reported as three wrong texts.
    ASSERT_EQ(run.Table.Cell(0, "Status"), "ok");
    EXPECT_EQ(run.Table.Cell(0, "SandName"), row.SandName);
    EXPECT_EQ(run.Table.Cell(0, "PermeabilityClass"), row.Permeability);
    EXPECT_EQ(run.Table.Cell(0, "Remarks"), row.Remarks);
    // The three come just before Status.
    const std::vector<std::string>& header = run.Table.Header;
    // Stepping back four from the end of a shorter header would be undefined, so the length is
    // asserted first.
    ASSERT_GE(header.size(), 4U);
    EXPECT_EQ((std::vector<std::string>(header.end() - 4, header.end())),
              (std::vector<std::string>{"SandName", "PermeabilityClass", "Remarks", "Status"}));
}

INSTANTIATE_TEST_SUITE_P(Rows, AssessedRows, ::testing::ValuesIn(AssessedCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A row that is not computed has none of them; a cumulative step beyond the largest double is
// such a row, with the overflow's text.
TEST(AssessedRows, AreEmptyForARowThatIsNotComputed) {
    // The first row's step into class 11 is 1e308 - (-1e308) = 2e308, past the largest double of
    // about 1.8e308, although each cell is a valid number. The second row is refused earlier, for
    // an empty porosity, so both a fault and a missing input are covered.
    const testing::TTableRun run = testing::RunText(
        testing::FullHeader(';') + "\n" +
        ExampleRowWith(
            {{"Mode", "cumulative"}, {"Fraction10", "-1e308"}, {"Fraction11", "1e308"}}) +
        "\n" + ExampleRowWith({{"Porosity", ""}}) + "\n");
    ASSERT_EQ(run.Table.Rows.size(), 2U);
    EXPECT_EQ(run.Table.Cell(0, "Status"), "Floating point overflow (Fraction1 … Fraction11)");
    for (const std::size_t r : {0U, 1U}) {
        for (const char* column : {"SandName", "PermeabilityClass", "Remarks"}) {
            EXPECT_EQ(run.Table.Cell(r, column), "") << column;
        }
    }
}

}  // namespace
}  // namespace peskomer::survey
