// The Russian names of the input columns: one table read by the batch tool and the register.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "survey/input_layout.h"
#include "survey/names.h"
#include "table_helpers.h"

namespace peskomer::survey {
namespace {

// One question to NamesColumn: does the header text Field stand for the tool's own column Column?
// Names is the expected answer, and Label only identifies the case in a failure message.
struct TNameCase {
    const char* Label;
    const char* Field;
    const char* Column;
    bool Names;
};

// The false cases matter as much as the true ones: they hold near misses, such as "Пористость
// грунта", which begins with an alias but must not match because the whole name is compared.
const TNameCase NameCases[] = {
    {"own name, any case", " porosity ", "Porosity", true},
    {"alias", "Пористость", "Porosity", true},
    {"alias in capitals with blanks", "  УДЕЛЬНЫЙ ВЕС ВОДЫ ", "WaterUnitWeight", true},
    {"alias of another column", "Удельный вес воды", "RockUnitWeight", false},
    {"class caption with the comma", "Меньше 0,005", "Fraction1", true},
    {"class caption with the point", "0.005-0.01", "Fraction2", true},
    {"last class, capital Б", "БОЛЕЕ 10", "Fraction11", true},
    {"caption of the neighbouring class", "0,01-0,05", "Fraction2", false},
    {"identity alias in lower case", "выработка", "Borehole", true},
    {"sample number", "Проба", "SampleId", true},
    {"depth", "Глубина", "Depth", true},
    {"filtration coefficient", "КФ", "FiltrationCoef", true},
    {"an alias is a whole name", "Пористость грунта", "Porosity", false},
    {"sample mass", "Масса пробы, г", "SampleMass", true},
    {"washed mass in lower case", "масса после промывки, г", "WashedMass", true},
    {"a sieve with the point", "Остаток на сите 0.5 мм, г", "Retained0_5", true},
    {"a sieve is not its neighbour", "Остаток на сите 0,5 мм, г", "Retained5", false},
    {"a sieve's own name", "retained0_25", "Retained0_25", true},
    {"the pan in capitals", " ПОДДОН, Г ", "Pan", true},
    {"a fine bound", "Прошло через 0,005 мм, %", "Finer0_005", true},
    {"roundness", "Окатанность обломков", "Roundness", true},
    {"element", "ИГЭ", "Layer", true},
    {"element by its number", "игэ №", "Layer", true},
    {"element as a layer", "Слой", "Layer", true},
};

TEST(ColumnNames, AliasesAreMatchedWithoutCaseBlanksOrSeparator) {
    for (const TNameCase& c : NameCases) {
        EXPECT_EQ(NamesColumn(c.Field, c.Column), c.Names) << c.Label;
    }
}

// Ё needs its own check because it lies outside the run А to Я in Unicode. In UTF-8 the lower-case
// letters also change lead byte partway: П (D0 9F) becomes п (D0 BF), but Р (D0 A0) becomes р (D1
// 80).
TEST(ColumnNames, FoldingLowersEveryCyrillicCapital) {
    EXPECT_EQ(FoldedName("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"), "абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
    // Outer blanks go, Latin capitals are lowered too, and the point becomes a comma, which is why
    // "0.005-0.01" meets an alias written with commas.
    EXPECT_EQ(FoldedName(" A.b "), "a,b");
}

// Each alias names its own column and no other: two aliases that fold alike would read one
// table column into two inputs.
TEST(ColumnNames, EveryAliasNamesOneColumn) {
    // Every ordered pair is tried, an alias with itself included, so the expected answer is true
    // exactly when both entries belong to the same column; several aliases of one column are
    // allowed.
    for (const TColumnAlias& alias : ColumnAliases()) {
        for (const TColumnAlias& other : ColumnAliases()) {
            EXPECT_EQ(NamesColumn(alias.Alias, other.Name), alias.Name == other.Name)
                << alias.Alias << " / " << other.Name;
        }
    }
}

// Builds a header of 22 columns: three identity columns at 0 to 2, the classes at 3 to 13, then
// eight more ending with the mode at 21. TargetVelocity is left out, so rows used with it must
// drop their last cell.
std::string RussianHeader() {
    std::string header = "Выработка;Глубина;Проба;";
    for (const TColumnAlias& alias : ColumnAliases()) {
        // The classes take the order of the alias table, so this relies on one alias per class,
        // listed from class 1 up; a second alias would shift every later column.
        if (alias.Name.starts_with("Fraction")) {
            header += std::string(alias.Alias) + ';';
        }
    }
    return header +
           "Пористость;Направление;Удельный вес породы;Удельный вес воды;Кф;Вязкость;"
           "Температура;Режим";
}

TEST(ColumnNames, RussianHeaderIsReadAsTheEnglishOne) {
    std::vector<std::string> owned;
    std::string header = RussianHeader();
    std::vector<std::string_view> names;
    // The names are views into header, which must stay unchanged while they are used. At the last
    // name find returns npos, end becomes header.size(), and at moves one past it, which ends the
    // loop.
    for (std::size_t at = 0; at <= header.size();) {
        const std::size_t end = std::min(header.find(';', at), header.size());
        names.push_back(std::string_view(header).substr(at, end - at));
        at = end + 1;
    }
    const THeaderResult read = ReadHeader(names);
    ASSERT_EQ(read.Error, "");
    EXPECT_EQ(read.Layout.Borehole, 0);
    EXPECT_EQ(read.Layout.Depth, 1);
    EXPECT_EQ(read.Layout.SampleId, 2);
    // Fraction is indexed by class number from 1: class 1 is expected at column 3 and class 11 at
    // column 13.
    for (int k = 1; k <= ClassCount; ++k) {
        EXPECT_EQ(read.Layout.Fraction[k], 2 + k);
    }
    EXPECT_EQ(read.Layout.Mode, 21);
    // The identity goes through as the input had it.
    EXPECT_EQ(read.Layout.Carried.front(), 0);
}

// The batch tool computes a Russian table to the same results as the English one; the
// identity columns come out under their input names.
TEST(ColumnNames, BatchToolComputesARussianTableAlike) {
    const std::string row = std::string("Скв. 1;2,0;П-1;") + testing::ExampleRow;
    const std::string row7 = row.substr(0, row.rfind(';'));  // no TargetVelocity
    const testing::TTableRun russian = testing::RunText(RussianHeader() + "\n" + row7 + "\n");
    // The English header loses its last column as well, so both tables share row7 and agree cell
    // by cell in position.
    const testing::TTableRun english =
        testing::RunText("Borehole;Depth;SampleId;" +
                         testing::FullHeader(';').substr(0, testing::FullHeader(';').rfind(';')) +
                         "\n" + row7 + "\n");
    ASSERT_EQ(russian.Summary.HeaderError, "");
    ASSERT_EQ(russian.Table.Rows.size(), 1u);
    EXPECT_EQ(russian.Table.Cell(0, "Status"), "ok");
    EXPECT_EQ(russian.Table.Cell(0, "Выработка"), "Скв. 1");
    // Only the rows are compared, since the headers differ in the names of the identity columns.
    EXPECT_EQ(russian.Table.Rows, english.Table.Rows);
}

// A row's message names its column as the header writes it, and carries no name of the
// tool's own.
TEST(ColumnNames, RowMessagesNameTheColumnsAsTheHeaderDoes) {
    const std::string header = RussianHeader();
    const std::vector<std::string> names = testing::ReadRecords(header, ';').Fields.at(0);
    const std::string example = std::string("Скв. 1;2,0;П-1;") + testing::ExampleRow;
    const std::vector<std::string> cells =
        testing::ReadRecords(example.substr(0, example.rfind(';')), ';').Fields.at(0);
    // Each case alters the valid example and expects one exact status. In the last one the step
    // from -1e308 to 1e308 is 2e308, beyond the largest double (about 1.8e308), and the message
    // names the first and last class columns.
    const struct {
        const char* Label;
        testing::TCellChanges Changes;  // by the Russian names
        const char* Status;
    } rows[] = {
        {"not a number",
         {{"Удельный вес воды", "0,98 7"}},
         "Удельный вес воды: '0,98 7' не является числом"},
        {"a class", {{"0,1-0,25", "36.2"}}, "0,1-0,25: '36.2' не является числом"},
        {"empty porosity", {{"Пористость", ""}}, "Заполните поле пористости!"},
        {"viscosity and temperature empty",
         {{"Вязкость", ""}},
         "Заполните поле температуры грунта!"},
        {"temperature's viscosity",
         {{"Вязкость", ""}, {"Температура", "-1e6"}},
         "Температура: вязкость по температуре: Floating point overflow"},
        {"cumulative step",
         {{"Режим", "cumulative"}, {"5-10", "-1e308"}, {"Более 10", "1e308"}},
         "Floating point overflow (Меньше 0,005 … Более 10)"},
    };
    for (const auto& row : rows) {
        std::vector<std::string> changed = cells;
        for (const auto& [name, text] : row.Changes) {
            for (std::size_t i = 0; i < names.size(); ++i) {
                // Names are compared exactly here, without folding, so a change spelled
                // differently from the header would be ignored and the example's cell kept.
                changed[i] = names[i] == name ? text : changed[i];
            }
        }
        std::string line;
        for (const std::string& cell : changed) {
            // An empty line marks the first cell, so that cell must not be empty. Cells are joined
            // without quoting, so a changed text must not contain the delimiter.
            line += (line.empty() ? "" : ";") + cell;
        }
        const testing::TTableRun run = testing::RunText(header + "\n" + line + "\n");
        // A refused row still yields one output row, with the message in its Status cell.
        ASSERT_EQ(run.Table.Rows.size(), 1u) << row.Label;
        EXPECT_EQ(run.Table.Cell(0, "Status"), row.Status) << row.Label;
    }
}

}  // namespace
}  // namespace peskomer::survey
