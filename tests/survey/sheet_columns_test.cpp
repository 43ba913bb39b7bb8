// The columns of a table with a sieve analysis sheet: the class columns all or none, those the
// output adds, their Russian names, the sheet's cells as number cells, and the soil's name from
// the coarse sieves and the roundness.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "survey/decimal_separator.h"
#include "survey/input_layout.h"
#include "tests/survey/sheet_table.h"

namespace peskomer::survey {
namespace {

using testing::Cells;
using testing::ClassColumns;
using testing::DryExample;
using testing::ParameterColumns;
using testing::SheetTable;
using testing::With;

struct NameCase {
    const char* Name;
    Cells Row;
    // The name expected in the SandName column, which also holds the names of soils that are no
    // sand, such as boulders or pebbles.
    const char* SandName;
    const char* Remarks;
};

// 60 % of a sample coarser than 10 mm, the rest a sand: as contents, and as a sheet of 5000 g
// whose 3000 g above 10 mm lie on the sieves `coarse` gives.
Cells CoarseSand() {
    // Sums to 100. The shares match CoarseSheet: its pan of 500 g of 5000 g is 10 %, here
    // Fraction3 and Fraction4 together, and its 300 g on the 0.5 mm sieve are the 6 % of
    // Fraction7.
    return {{"Fraction3", "4"},  {"Fraction4", "6"},  {"Fraction5", "10"},
            {"Fraction6", "10"}, {"Fraction7", "6"},  {"Fraction8", "2"},
            {"Fraction9", "1"},  {"Fraction10", "1"}, {"Fraction11", "60"}};
}

Cells CoarseSheet(const Cells& coarse) {
    // These masses add up to 2000 g, so `coarse` has to bring 3000 g. A sum more than 50 g off the
    // 5000 g would pass the 1 % allowed for a loss or gain, and the row would be refused instead
    // of named.
    return With({{"SampleMass", "5000"},
                 {"Retained5", "50"},
                 {"Retained2", "50"},
                 {"Retained1", "100"},
                 {"Retained0_5", "300"},
                 {"Retained0_25", "500"},
                 {"Retained0_1", "500"},
                 {"Pan", "500"}},
                coarse);
}

// Remark codes as the Remarks cell joins them, with "|". The whole cell is compared, so the order
// of the codes counts too.
constexpr const char* CoarseRemarks = "d60-extrapolated|coarse-grained";
constexpr const char* CoarseRemarksWithoutSieves =
    "d60-extrapolated|coarse-grained|coarse-sieves-missing";

// The first two rows have 2600 g of 5000 g, 52 %, on the 200 mm sieve, and differ in the roundness
// alone. A typed zero on that sieve counts as given, while a row without any sieve above 10 mm
// gets the extra remark. The roundness is read in capitals and with spaces around it.
const NameCase NameCases[] = {
    {"BouldersByTheCoarseSieves", CoarseSheet({{"Retained200", "2600"}, {"Retained10", "400"}}),
     "валунный грунт", CoarseRemarks},
    {"BlocksWhenAngular",
     CoarseSheet({{"Retained200", "2600"}, {"Retained10", "400"}, {"Roundness", "НЕОКАТАННЫЕ"}}),
     "глыбовый грунт", CoarseRemarks},
    // The coarse sieves given: no share above 200 mm to miss.
    {"PebblesWithTheCoarseSievesGiven",
     CoarseSheet({{"Retained200", "0"}, {"Retained60", "1500"}, {"Retained20", "1500"}}),
     "галечниковый грунт", CoarseRemarks},
    {"PebblesWithoutThem", CoarseSheet({{"Retained10", "3000"}}), "галечниковый грунт",
     CoarseRemarksWithoutSieves},
    // Contents take the roundness, never a share above 200 mm.
    {"RubbleOfContents", With(CoarseSand(), {{"Roundness", "неокатанные"}}), "щебенистый грунт",
     CoarseRemarksWithoutSieves},
    {"RoundedOfContents", With(CoarseSand(), {{"Roundness", " окатанные "}}), "галечниковый грунт",
     CoarseRemarksWithoutSieves},
};

class NamedBySheet : public ::testing::TestWithParam<NameCase> {};

TEST_P(NamedBySheet, TheCoarseSievesAndTheRoundness) {
    const NameCase& c = GetParam();
    const testing::TTableRun run = testing::RunText(SheetTable().Text({c.Row}));
    ASSERT_EQ(run.Table.Rows.size(), 1U);
    // Checked before the name: a refused row has its message here, which tells more than a wrong
    // name would.
    ASSERT_EQ(run.Table.Cell(0, "Status"), OkStatus);
    EXPECT_EQ(run.Table.Cell(0, "SandName"), c.SandName);
    EXPECT_EQ(run.Table.Cell(0, "Remarks"), c.Remarks);
}

// The case's Name becomes the end of the test's name, so it must be unique in its table and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Soils, NamedBySheet, ::testing::ValuesIn(NameCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct HeaderCase {
    const char* Name;
    std::vector<std::string> Columns;
    // The exact message of a refused header. Empty means the header is accepted, and Before is
    // then compared.
    const char* Error;
    // The output's columns after Sample and before FractionTotal, joined by ";".
    const char* Before;
};

// Appends the parts in the order given and keeps duplicates, so a case's column order is the order
// of the header under test.
std::vector<std::string> Joined(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const std::vector<std::string>& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Class columns the input lacks come after all its own columns, and the loss comes last, wherever
// the input had it. A refusal names the first class column missing: Fraction3 when the first two
// are there.
const HeaderCase HeaderCases[] = {
    {"NoSheet", Joined({{"Sample"}, ClassColumns(), ParameterColumns}), "",
     "Fraction1;Fraction2;Fraction3;Fraction4;Fraction5;Fraction6;Fraction7;Fraction8;"
     "Fraction9;Fraction10;Fraction11;Porosity;FlowAngle;RockUnitWeight;WaterUnitWeight;"
     "FiltrationCoef;Viscosity;WaterTemperature"},
    {"SheetWithoutClasses", Joined({{"Sample", "SampleMass", "Pan"}, ParameterColumns}), "",
     "SampleMass;Pan;Porosity;FlowAngle;RockUnitWeight;WaterUnitWeight;FiltrationCoef;"
     "Viscosity;WaterTemperature;Fraction1;Fraction2;Fraction3;Fraction4;Fraction5;Fraction6;"
     "Fraction7;Fraction8;Fraction9;Fraction10;Fraction11;MassLossPercent"},
    {"SheetWithClasses", Joined({{"Sample", "SampleMass"}, ClassColumns(), ParameterColumns}), "",
     "SampleMass;Fraction1;Fraction2;Fraction3;Fraction4;Fraction5;Fraction6;Fraction7;"
     "Fraction8;Fraction9;Fraction10;Fraction11;Porosity;FlowAngle;RockUnitWeight;"
     "WaterUnitWeight;FiltrationCoef;Viscosity;WaterTemperature;MassLossPercent"},
    // A fed-back output: its loss is computed again.
    {"LossFedBack", Joined({{"Sample", "MassLossPercent", "SampleMass", "Pan"}, ParameterColumns}),
     "",
     "SampleMass;Pan;Porosity;FlowAngle;RockUnitWeight;WaterUnitWeight;FiltrationCoef;"
     "Viscosity;WaterTemperature;Fraction1;Fraction2;Fraction3;Fraction4;Fraction5;Fraction6;"
     "Fraction7;Fraction8;Fraction9;Fraction10;Fraction11;MassLossPercent"},
    {"SheetWithSomeClasses",
     Joined({{"Sample", "SampleMass", "Fraction1", "Fraction2"}, ParameterColumns}),
     "в заголовке нет столбца Fraction3", ""},
    // The sieves without the sample's mass are no sheet.
    {"SievesWithoutMass", Joined({{"Sample", "Retained2", "Pan"}, ParameterColumns}),
     "в заголовке нет столбца Fraction1", ""},
};

class SheetHeaders : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(SheetHeaders, NeedTheClassesAllOrNone) {
    const HeaderCase& c = GetParam();
    // Views into the case's own strings, which outlive them.
    const std::vector<std::string_view> names(c.Columns.begin(), c.Columns.end());
    EXPECT_EQ(ReadHeader(names).Error, c.Error);
    if (*c.Error != '\0') {
        return;
    }
    // A header without rows is enough, as just the output's columns are looked at.
    const testing::TTableRun run = testing::RunText(testing::TNamedTable{c.Columns, {}}.Text({}));
    std::string before;
    // Starts at 1 to skip Sample, which comes first in each case.
    for (std::size_t i = 1; i < run.Table.Column("FractionTotal"); ++i) {
        before += (before.empty() ? "" : ";") + run.Table.Header[i];
    }
    EXPECT_EQ(before, c.Before);
}

INSTANTIATE_TEST_SUITE_P(Headers, SheetHeaders, ::testing::ValuesIn(HeaderCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The Russian names of the sheet's columns, the decimal point of "0.5" as of "0,5", read as the
// English ones.
TEST(SheetHeaders, RussianNamesAreTheEnglishOnes) {
    const testing::TNamedTable english = SheetTable(false);
    // A copy, so that the two tables differ in their column names alone.
    testing::TNamedTable russian = english;
    // The spellings vary on purpose: a leading space, capitals, and a point or a comma in the
    // sieve's size.
    const std::vector<std::pair<std::string, std::string>> names = {
        {"SampleMass", "Масса пробы, г"},
        {"WashedMass", " масса после промывки, г"},
        {"Retained10", "Остаток на сите 10 мм, г"},
        {"Retained0_5", "Остаток на сите 0.5 мм, г"},
        {"Retained0_25", "ОСТАТОК НА СИТЕ 0,25 ММ, Г"},
        {"Retained0_1", "Остаток на сите 0,1 мм, г"},
        {"Pan", "Поддон, г"},
        {"Finer0_05", "Прошло через 0,05 мм, %"},
        {"Finer0_01", "Прошло через 0.01 мм, %"},
        {"Finer0_005", "Прошло через 0,005 мм, %"},
        {"Roundness", "Окатанность обломков"},
    };
    for (std::string& column : russian.Columns) {
        for (const auto& [name, alias] : names) {
            // A replaced name equals none of the English names still to come, so a column changes
            // at most once. Columns not listed keep their English names, which makes the header a
            // mixed one.
            column = column == name ? alias : column;
        }
    }
    // A washed sheet gives the WashedMass column a value that matters: 1000 - 720 = 280 g washed
    // out and 19 g in the pan.
    const Cells washed = With(DryExample, {{"WashedMass", "720"}, {"Pan", "19"}});
    const std::string text = english.Text({washed});
    const testing::TTableRun a = testing::RunText(text);
    // The Russian header goes over the very rows of the English text. The tail begins with the
    // newline itself, which ends the new header line.
    const testing::TTableRun b =
        testing::RunText(russian.Line(russian.Columns) + text.substr(text.find('\n')));
    ASSERT_EQ(b.Summary.HeaderError, "");
    ASSERT_EQ(b.Table.Rows.size(), 1U);
    EXPECT_EQ(b.Table.Cell(0, "Status"), OkStatus);
    // Compares input cells and computed figures alike. The headers differ, so they are left out.
    EXPECT_EQ(b.Table.Rows, a.Table.Rows);
    // The output keeps the column's name as the input spelled it, so the cell is found by the
    // Russian one.
    EXPECT_EQ(b.Table.Cell(0, "Остаток на сите 0.5 мм, г"), "91");
}

// The sheet's masses and percentages are number cells of the table: they show its separator.
TEST(SheetHeaders, SheetCellsShowTheDecimalSeparator) {
    // Parameters written without a separator, 0.1 as 1e-1 and 0.01 as 1E-2, so that the sheet's
    // cells alone can decide the result.
    const Cells whole = {{"Porosity", "1e-1"},
                         {"RockUnitWeight", "3"},
                         {"WaterUnitWeight", "1"},
                         {"FiltrationCoef", "1"},
                         {"Viscosity", "1E-2"}};
    const testing::TNamedTable table{SheetTable(false).Columns, whole};
    EXPECT_EQ(TableDecimalSeparator(table.Text({{{"SampleMass", "1000.5"}}}), ';'), '.');
    // The point of 15.8 comes first, yet the comma of the second row's 2,5 decides.
    EXPECT_EQ(TableDecimalSeparator(table.Text({{{"Finer0_05", "15.8"}}, {{"Pan", "2,5"}}}), ';'),
              ',');
}

}  // namespace
}  // namespace peskomer::survey
