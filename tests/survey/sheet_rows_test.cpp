// Rows computed from their sieve analysis sheet: the same figures as the percentages the sheet
// stands for, the sheet's refusals as a row's Status, and the comparison of typed contents with
// their sheet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/number_text.h"
#include "engine/sieve_analysis.h"
#include "survey/input_layout.h"
#include "survey/row_calculation.h"
#include "tests/survey/sheet_table.h"

namespace peskomer::survey {
namespace {

using testing::Cells;
using testing::ClassColumns;
using testing::DryExample;
using testing::SheetColumns;
using testing::SheetTable;
using testing::With;

// The row's sheet as the engine reads it: every filled sheet cell, by column, with a comma.
TSieveSheet SheetOf(const Cells& cells) {
    const std::vector<std::string> names = testing::TNamedTable{SheetColumns, {}}.Columns;
    const std::vector<std::string> texts = testing::TNamedTable{SheetColumns, cells}.Cells({});
    const auto number = [&](const char* name) -> std::optional<double> {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == name && !texts[i].empty()) {
                return ParseNumber(texts[i], ",");
            }
        }
        return std::nullopt;
    };
    TSieveSheet sheet;
    sheet.SampleMass = number("SampleMass");
    sheet.WashedMass = number("WashedMass");
    sheet.Method = sheet.WashedMass ? SievingMethod::Washed : SievingMethod::Dry;
    const char* coarse[] = {"Retained200", "Retained100", "Retained60", "Retained40", "Retained20"};
    const char* main[] = {"Retained10",  "Retained5",    "Retained2",  "Retained1",
                          "Retained0_5", "Retained0_25", "Retained0_1"};
    const char* fine[] = {"Finer0_05", "Finer0_01", "Finer0_005"};
    for (int i = 0; i < CoarseSieveCount; ++i) {
        sheet.CoarseRetained[i] = number(coarse[i]);
    }
    for (int i = 0; i < MainSieveCount; ++i) {
        sheet.Retained[i] = number(main[i]);
    }
    sheet.Pan = number("Pan");
    for (int i = 0; i < FineBoundCount; ++i) {
        sheet.FinerThan[i] = number(fine[i]);
    }
    return sheet;
}

// The percentages a sheet stands for, as a laboratory would type them: two decimals.
Cells TypedContents(const TClassValues& contents) {
    static std::vector<std::string> names = ClassColumns();
    static std::vector<std::string> texts;
    texts.assign(ClassCount, "");
    Cells cells;
    for (int k = 1; k <= ClassCount; ++k) {
        std::string& text = texts[static_cast<std::size_t>(k - 1)];
        AppendFixed(text, std::llround(contents[k] * 100), 2, ",");
        cells.emplace_back(names[static_cast<std::size_t>(k - 1)].c_str(), text.c_str());
    }
    return cells;
}

struct EqualCase {
    const char* Name;
    Cells Sheet;     // the sheet row's cells; the roundness goes to both rows
    Cells Typed;     // the percentages typed; empty: the sheet's contents with two decimals
    bool SmallMass;  // the sheet warns of a small average sample
};

const EqualCase EqualCases[] = {
    {"DryExample", DryExample, testing::ExampleContents, false},
    // 280 g washed out and 19 g in the pan are the dry sheet's 299 g finer than 0.1 mm.
    {"WashedExample", With(DryExample, {{"WashedMass", "720"}, {"Pan", "19"}}),
     testing::ExampleContents, false},
    // 509.7 g of 512.4 g: the loss of 0.53 % spread, no fine part.
    {"DryWithLossAndNoFinePart",
     {{"SampleMass", "512,4"},
      {"Retained2", "3,1"},
      {"Retained1", "18,7"},
      {"Retained0_5", "96,2"},
      {"Retained0_25", "201,5"},
      {"Retained0_1", "142,3"},
      {"Pan", "47,9"}},
     {},
     false},
    // A gravelly sand, sieved from 40 mm, washed, 0.4 % lost.
    {"WashedGravellyWithCoarseSieves",
     {{"SampleMass", "4000"},
      {"WashedMass", "3610"},
      {"Retained200", "0"},
      {"Retained40", "0"},
      {"Retained20", "310"},
      {"Retained10", "452"},
      {"Retained5", "388"},
      {"Retained2", "294"},
      {"Retained1", "361"},
      {"Retained0_5", "604"},
      {"Retained0_25", "688"},
      {"Retained0_1", "402"},
      {"Pan", "95"},
      {"Finer0_05", "4,1"},
      {"Finer0_01", "2,3"},
      {"Finer0_005", "1,2"}},
     {},
     false},
    // 10.6 % coarser than 2 mm wants 1000 g: 350 g is small; angular fragments name a sand
    // alike.
    {"AngularSmallSample",
     {{"SampleMass", "350"},
      {"Roundness", "неокатанные"},
      {"Retained5", "12"},
      {"Retained2", "25"},
      {"Retained1", "41"},
      {"Retained0_5", "88"},
      {"Retained0_25", "102"},
      {"Retained0_1", "57"},
      {"Pan", "24,6"}},
     {},
     true},
};

class SheetEqualsTypedPercentages : public ::testing::TestWithParam<EqualCase> {};

// Every figure of the run and of the criteria, each verdict and name, bit for bit; the class
// columns hold the contents used, and the loss only the sheet's row.
TEST_P(SheetEqualsTypedPercentages, GivesTheirFiguresBitForBit) {
    const EqualCase& c = GetParam();
    const TSheetOutcome outcome = ComputeSieveSheet(SheetOf(c.Sheet));
    ASSERT_TRUE(outcome.Accepted()) << outcome.Refusal;
    Cells typed = c.Typed.empty() ? TypedContents(outcome.Contents) : c.Typed;
    for (const auto& [name, text] : c.Sheet) {
        if (std::string(name) == "Roundness") {
            typed.emplace_back(name, text);
        }
    }
    const testing::TTableRun run = testing::RunText(SheetTable().Text({c.Sheet, typed}));
    ASSERT_EQ(run.Table.Rows.size(), 2U);
    ASSERT_EQ(run.Table.Cell(0, "Status"), OkStatus);
    ASSERT_EQ(run.Table.Cell(1, "Status"), OkStatus);
    for (int k = 1; k <= ClassCount; ++k) {
        std::string content;
        AppendNumber(content, outcome.Contents[k], ',');
        EXPECT_EQ(run.Table.Cell(0, "Fraction" + std::to_string(k)), content) << k;
    }
    std::string loss;
    AppendNumber(loss, outcome.LossPercent, ',');
    EXPECT_EQ(run.Table.Cell(0, "MassLossPercent"), loss);
    EXPECT_EQ(run.Table.Cell(1, "MassLossPercent"), "");
    const std::vector<std::string>& header = run.Table.Header;
    for (std::size_t i = run.Table.Column("MassLossPercent") + 1; i < header.size(); ++i) {
        if (header[i] != "Remarks") {
            EXPECT_EQ(run.Table.Rows[0][i], run.Table.Rows[1][i]) << header[i];
        }
    }
    const std::string& remarks = run.Table.Cell(1, "Remarks");
    EXPECT_EQ(run.Table.Cell(0, "Remarks"), !c.SmallMass      ? remarks
                                            : remarks.empty() ? "sample-mass-small"
                                                              : remarks + "|sample-mass-small");
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetEqualsTypedPercentages, ::testing::ValuesIn(EqualCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct RefusalCase {
    const char* Name;
    bool Classes;  // the table has the class columns
    Cells Row;
    const char* Status;
};

const RefusalCase RefusalCases[] = {
    // 989.6 g of 1000 g.
    {"LossAboveOnePercent", true, With(DryExample, {{"Pan", "288,6"}}),
     "Потеря массы при просеивании 1,04 % больше допустимого 1 %: анализ следует повторить"},
    {"GainAboveOnePercent", true, With(DryExample, {{"Pan", "309,4"}}),
     "Сумма масс фракций больше массы пробы на 1,04 % (допустимо 1 %): анализ следует повторить"},
    {"MassNotANumber", true, With(DryExample, {{"Retained0_25", "248 г"}}),
     "Retained0_25: '248 г' не является числом"},
    {"PointInACommaTable", true, With(DryExample, {{"Finer0_01", "12.2"}}),
     "Finer0_01: '12.2' не является числом"},
    {"PartOfTheFinePart", true, With(DryExample, {{"Finer0_005", ""}}),
     "Не задано содержание частиц мельче 0,005 мм: задайте все три содержания мелкой части или "
     "ни одного"},
    {"UnknownRoundness", true, With(DryExample, {{"Roundness", "угловатые"}}),
     "Roundness: 'угловатые' — ожидается окатанные или неокатанные"},
    // Without the class columns every row is its sheet's, an empty mass too.
    {"NoMassAndNoClassColumns", false, {}, "Не задана масса средней пробы"},
    // The sheet is read before the parameters.
    {"SheetBeforeAnEmptyPorosity", false, With(DryExample, {{"Pan", "288,6"}, {"Porosity", ""}}),
     "Потеря массы при просеивании 1,04 % больше допустимого 1 %: анализ следует повторить"},
    {"EmptyPorosityOfAGoodSheet", false, With(DryExample, {{"Porosity", ""}}),
     "Заполните поле пористости!"},
};

class RefusedSheets : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedSheets, GiveTheRowItsMessage) {
    const RefusalCase& c = GetParam();
    const testing::TTableRun run = testing::RunText(SheetTable(c.Classes).Text({c.Row}));
    ASSERT_EQ(run.Table.Rows.size(), 1U);
    EXPECT_EQ(run.Table.Cell(0, "Status"), c.Status);
    EXPECT_EQ(run.Summary.Failed, 1U);
    for (const char* column : {"Fraction2", "MassLossPercent", "FractionTotal", "Remarks"}) {
        EXPECT_EQ(run.Table.Cell(0, column), "") << column;
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, RefusedSheets, ::testing::ValuesIn(RefusalCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// One row of SheetTable() computed by the survey's row calculation, for its remarks' texts.
TRowOutcome CalculateOne(const Cells& cells) {
    const testing::TNamedTable table = SheetTable();
    const std::vector<std::string_view> names(table.Columns.begin(), table.Columns.end());
    const THeaderResult header = ReadHeader(names);
    EXPECT_EQ(header.Error, "");
    const std::vector<std::string> texts = table.Cells(cells);
    const std::vector<std::string_view> fields(texts.begin(), texts.end());
    return CalculateRow(header.Layout, fields, {',', true});
}

struct AgreementCase {
    const char* Name;
    Cells Typed;       // over the example's contents, beside the example's dry sheet
    const char* Text;  // of sieve-disagrees; nullptr: no remark
};

const AgreementCase AgreementCases[] = {
    {"Equal", {}, nullptr},
    {"AtTheBoundBothWays", {{"Fraction2", "12,205"}, {"Fraction5", "36,195"}}, nullptr},
    {"JustAboveBothWays",
     {{"Fraction2", "12,2051"}, {"Fraction5", "36,1949"}},
     "Содержание классов «0,005-0,01», «0,1-0,25» отличается от ситового анализа пробы больше "
     "чем на 0,005 %: расчёт выполнен по введённому составу."},
    {"JustAboveInOneClass",
     {{"Fraction2", "12,2051"}, {"Fraction5", "36,196"}, {"Fraction6", "24,7989"}},
     "Содержание класса «0,005-0,01» отличается от ситового анализа пробы больше чем на 0,005 %: "
     "расчёт выполнен по введённому составу."},
    // The contents of a curve are differences of its totals, 3.6000000000000014 and so on.
    {"CumulativeCurve",
     {{"Mode", "cumulative"},
      {"Fraction3", "15,8"},
      {"Fraction4", "29,9"},
      {"Fraction5", "66,1"},
      {"Fraction6", "90,9"},
      {"Fraction7", "100"},
      {"Fraction8", "100"},
      {"Fraction9", "100"},
      {"Fraction10", "100"},
      {"Fraction11", "100"}},
     nullptr},
};

class TypedBesideTheirSheet : public ::testing::TestWithParam<AgreementCase> {};

TEST_P(TypedBesideTheirSheet, AreComparedWithIt) {
    const AgreementCase& c = GetParam();
    const TRowOutcome row = CalculateOne(With(With(DryExample, testing::ExampleContents), c.Typed));
    ASSERT_EQ(row.Status, OkStatus);
    EXPECT_FALSE(row.Sheet.FromSheet);
    if (c.Text == nullptr) {
        EXPECT_TRUE(row.Sheet.Remarks.empty());
        return;
    }
    ASSERT_EQ(row.Sheet.Remarks.size(), 1U);
    EXPECT_EQ(row.Sheet.Remarks[0].Code, "sieve-disagrees");
    EXPECT_EQ(row.Sheet.Remarks[0].Severity, TRemarkSeverity::Warning);
    EXPECT_EQ(row.Sheet.Remarks[0].Text, c.Text);
}

INSTANTIATE_TEST_SUITE_P(Contents, TypedBesideTheirSheet, ::testing::ValuesIn(AgreementCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Typed contents and a sheet that gives others: the row is the typed contents' row, its sheet
// carried through as it was, the warning after the run's remarks; a refused sheet beside
// contents is not compared and refuses nothing.
TEST(TypedBesideTheirSheet, ComputeFromTheTypedContents) {
    const Cells other = {{"Fraction1", "1,5"},  {"Fraction2", "4,2"},  {"Fraction3", "10,8"},
                         {"Fraction4", "21,3"}, {"Fraction5", "30,9"}, {"Fraction6", "18,6"},
                         {"Fraction7", "8,4"},  {"Fraction8", "2,1"},  {"Fraction9", "1,2"},
                         {"Fraction10", "0,6"}, {"Fraction11", "0,4"}, {"FiltrationCoef", "40"}};
    const testing::TTableRun run = testing::RunText(SheetTable().Text(
        {With(DryExample, other), other, With(With(DryExample, {{"Pan", "1"}}), other)}));
    ASSERT_EQ(run.Table.Rows.size(), 3U);
    const std::vector<std::string>& header = run.Table.Header;
    for (std::size_t i = 0; i < header.size(); ++i) {
        const bool sheetColumn =
            i >= run.Table.Column("SampleMass") && i <= run.Table.Column("Roundness");
        if (header[i] == "Remarks") {
            EXPECT_EQ(run.Table.Rows[0][i], run.Table.Rows[1][i] + "|sieve-disagrees");
            EXPECT_EQ(run.Table.Rows[2][i], run.Table.Rows[1][i]);
        } else if (!sheetColumn) {
            EXPECT_EQ(run.Table.Rows[0][i], run.Table.Rows[1][i]) << header[i];
            EXPECT_EQ(run.Table.Rows[2][i], run.Table.Rows[1][i]) << header[i];
        }
    }
    EXPECT_EQ(run.Table.Cell(1, "Remarks"), "kf-above-computed");
    EXPECT_EQ(run.Table.Cell(0, "Fraction1"), "1,5");
    EXPECT_EQ(run.Table.Cell(0, "Retained0_25"), "248");
    EXPECT_EQ(run.Table.Cell(0, "MassLossPercent"), "");
}

}  // namespace
}  // namespace peskomer::survey
