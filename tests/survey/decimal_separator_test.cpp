// The decimal separator of a table, from its delimiter and its number cells, and the rows a
// table with stray separators computes or refuses.
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>
#include <vector>

#include "survey/decimal_separator.h"
#include "tests/survey/table_helpers.h"

namespace peskomer::survey {
namespace {

// The example row of FullHeader with `delimiter`, its decimals written with `separator`, some
// cells replaced by raw texts (quotes and all).
std::string ExampleRow(char delimiter, char separator, const testing::TCellChanges& changes) {
    const std::vector<std::string> names =
        testing::ReadRecords(testing::FullHeader(';'), ';').Fields.at(0);
    std::vector<std::string> cells = testing::ReadRecords(testing::ExampleRow, ';').Fields.at(0);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        for (char& c : cells[i]) {
            c = c == ',' ? separator : c;
        }
        for (const auto& [name, text] : changes) {
            cells[i] = names[i] == name ? text : cells[i];
        }
    }
    std::string row;
    for (const std::string& cell : cells) {
        row += (row.empty() ? "" : std::string(1, delimiter)) + cell;
    }
    return row;
}

std::string Table(char delimiter, const std::vector<std::string>& rows) {
    std::string text = testing::FullHeader(delimiter) + "\n";
    for (const std::string& row : rows) {
        text += row + "\n";
    }
    return text;
}

struct SeparatorCase {
    const char* Name;
    char Delimiter;
    std::vector<std::string> Rows;
    char Separator;
};

// The example's decimals replaced by whole numbers (and exponents), with more changes.
testing::TCellChanges WholeNumbers(const testing::TCellChanges& more = {}) {
    testing::TCellChanges changes = {
        {"Fraction2", "12"},     {"Fraction3", "4"},      {"Fraction4", "14"},
        {"Fraction5", "36"},     {"Fraction6", "25"},     {"Fraction7", "9"},
        {"Porosity", "1e-1"},    {"RockUnitWeight", "3"}, {"WaterUnitWeight", "1"},
        {"FiltrationCoef", "1"}, {"Viscosity", "1E-2"},
    };
    changes.insert(changes.end(), more.begin(), more.end());
    return changes;
}

const SeparatorCase SeparatorCases[] = {
    {"CommaDelimitedHasThePoint", ',', {ExampleRow(',', '.', {})}, '.'},
    {"CommaDelimitedWithQuotedCommas",
     ',',
     {ExampleRow(',', '.', {{"Porosity", "\"0,42\""}})},
     '.'},
    {"SemicolonWithCommas", ';', {ExampleRow(';', ',', {})}, ','},
    {"SemicolonWithPointsOnly", ';', {ExampleRow(';', '.', {}), ExampleRow(';', '.', {})}, '.'},
    {"PointsWithDigitGroups", ';', {ExampleRow(';', '.', {{"FiltrationCoef", "2 560.4"}})}, '.'},
    {"AStrayPointAmongCommas", ';', {ExampleRow(';', ',', {{"WaterUnitWeight", "0.9807"}})}, ','},
    {"ACommaInALaterRow", ';', {ExampleRow(';', '.', {}), ExampleRow(';', ',', {})}, ','},
    {"ACommaInAnEarlierRow", ';', {ExampleRow(';', ',', {}), ExampleRow(';', '.', {})}, ','},
    {"WholeNumbersOnly", ';', {ExampleRow(';', ',', WholeNumbers())}, ','},
    {"APointTarget", ';', {ExampleRow(';', ',', WholeNumbers({{"TargetVelocity", "3.2"}}))}, '.'},
    {"APointTemperatureBesideAViscosity",
     ';',
     {ExampleRow(';', ',', WholeNumbers({{"WaterTemperature", "6.5"}}))},
     '.'},
    // Only the cells the reading converts, and only numbers: a text with a point and the mode
    // show nothing.
    {"APointInATextIsNoSeparator",
     ';',
     {ExampleRow(';', ',', WholeNumbers({{"Fraction1", "abc.d"}, {"Mode", "percent."}}))},
     ','},
    // A row of the wrong length is not read: its points do not count.
    {"PointsInARowOfTheWrongLength", ';', {ExampleRow(';', '.', {}) + ";extra"}, ','},
};

class TableSeparator : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(TableSeparator, FollowsTheDelimiterAndTheNumberCells) {
    const SeparatorCase& row = GetParam();
    const std::string text = Table(row.Delimiter, row.Rows);
    EXPECT_EQ(TableDecimalSeparator(text, row.Delimiter), row.Separator) << text;
}

INSTANTIATE_TEST_SUITE_P(Tables, TableSeparator, ::testing::ValuesIn(SeparatorCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A carried column is no number cell, whatever it holds; a table without a readable header
// keeps the comma.
TEST(TableSeparator, CarriedColumnsAndBadHeadersKeepTheComma) {
    const std::string carried = "Sample;" + testing::FullHeader(';') + "\nСкв. 1.5;" +
                                ExampleRow(';', ',', WholeNumbers()) + "\n";
    EXPECT_EQ(TableDecimalSeparator(carried, ';'), ',');
    EXPECT_EQ(TableDecimalSeparator("", ';'), ',');
    EXPECT_EQ(TableDecimalSeparator("Porosity;Note\n0.42;x\n", ';'), ',');
}

struct StrayCase {
    const char* Name;
    char Delimiter;
    const char* Column;
    const char* Text;  // as written in the file
    const char* Status;
};

// The texts that a locale's own reading once took for numbers in a table of the other
// separator: each is a number in the table of its separator and not in the other one.
const StrayCase StrayCases[] = {
    {"PointWeightInACommaTable", ';', "WaterUnitWeight", "0.9807",
     "WaterUnitWeight: '0.9807' не является числом"},
    {"PointAngleInACommaTable", ';', "FlowAngle", "30.9", "FlowAngle: '30.9' не является числом"},
    {"LeadingPointInACommaTable", ';', "Fraction1", ".0", "Fraction1: '.0' не является числом"},
    {"TrailingPointInACommaTable", ';', "RockUnitWeight", "1.",
     "RockUnitWeight: '1.' не является числом"},
    {"LeadingCommaInACommaTable", ';', "Fraction1", ",0", "ok"},
    {"QuotedCommaInACommaTable", ';', "Porosity", "\"0,42\"", "ok"},
    {"QuotedCommaInAPointTable", ',', "Porosity", "\"0,42\"",
     "Porosity: '0,42' не является числом"},
    {"WeightInAPointTable", ',', "WaterUnitWeight", "0.9807", "ok"},
    {"AngleInAPointTable", ',', "FlowAngle", "30.9", "ok"},
    {"LeadingPointInAPointTable", ',', "Fraction1", ".0", "ok"},
    {"TrailingPointInAPointTable", ',', "RockUnitWeight", "1.", "ok"},
};

class StrayTexts : public ::testing::TestWithParam<StrayCase> {};

TEST_P(StrayTexts, AreNumbersOnlyInTheTableOfTheirSeparator) {
    const StrayCase& row = GetParam();
    const char separator = row.Delimiter == ';' ? ',' : '.';
    const testing::TTableRun run = testing::RunText(
        Table(row.Delimiter, {ExampleRow(row.Delimiter, separator, {{row.Column, row.Text}})}));
    ASSERT_EQ(run.Table.Rows.size(), 1U);
    EXPECT_EQ(run.Table.Cell(0, "Status"), row.Status);
}

INSTANTIATE_TEST_SUITE_P(Texts, StrayTexts, ::testing::ValuesIn(StrayCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A ';' table written with points computes to the figures of the comma table, and is written
// back with its points.
TEST(StrayTexts, ASemicolonTableOfPointsComputesAsTheCommaTable) {
    const testing::TTableRun points =
        testing::RunText(Table(';', {ExampleRow(';', '.', {{"TargetVelocity", "3.2"}})}));
    const testing::TTableRun commas =
        testing::RunText(Table(';', {ExampleRow(';', ',', {{"TargetVelocity", "3,2"}})}));
    ASSERT_EQ(points.Table.Rows.size(), 1U);
    EXPECT_EQ(points.Table.Cell(0, "Status"), "ok");
    EXPECT_EQ(points.Table.Cell(0, "InverseOutcome"), "Found");
    EXPECT_EQ(points.Table.Cell(0, "Porosity"), "0.42");
    ASSERT_EQ(points.Table.Header, commas.Table.Header);
    for (std::size_t i = 0; i < points.Table.Header.size(); ++i) {
        std::string expected = commas.Table.Rows[0][i];
        const std::string& name = points.Table.Header[i];
        if (!name.ends_with("Verdict") && name != "FrostHeaveClass") {
            for (char& c : expected) {
                c = c == ',' ? '.' : c;
            }
        }
        EXPECT_EQ(points.Table.Rows[0][i], expected) << name;
    }
}

// The program's locale is no part of a table's reading: under a locale of decimal commas the
// same tables give the same bytes as under "C".
TEST(StrayTexts, TheLocaleChangesNothing) {
    const std::vector<std::string> tables = {
        Table(';',
              {ExampleRow(';', ',', {{"WaterUnitWeight", "0.9807"}}), ExampleRow(';', ',', {})}),
        Table(';', {ExampleRow(';', '.', {{"TargetVelocity", "3.2"}})}),
        Table(',', {ExampleRow(',', '.', {{"Porosity", "\"0,42\""}}), ExampleRow(',', '.', {})}),
    };
    std::vector<std::string> outputs;
    for (const std::string& table : tables) {
        outputs.push_back(testing::RunText(table).Output);
    }
    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "ru_RU.UTF-8") == nullptr) {
        GTEST_SKIP() << "no ru_RU.UTF-8 locale on this machine";
    }
    const std::locale global = std::locale::global(std::locale("ru_RU.UTF-8"));
    for (std::size_t i = 0; i < tables.size(); ++i) {
        EXPECT_EQ(testing::RunText(tables[i]).Output, outputs[i]) << tables[i];
    }
    std::locale::global(global);
    std::setlocale(LC_ALL, before.c_str());
}

}  // namespace
}  // namespace peskomer::survey
