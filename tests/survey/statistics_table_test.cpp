// The statistics of a table's elements: the rows' values gathered as the table is computed,
// and the table of their statistics, its bytes, its format following the output's, and its
// figures those of the engine over the values the rows' cells hold.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/element_statistics.h"
#include "engine/number_text.h"
#include "survey/encoding.h"
#include "survey/statistics_table.h"
#include "tests/survey/table_helpers.h"

namespace peskomer::survey {
namespace {

using Cells = testing::TCellChanges;

// Turns cell changes into a table's text, runs it in memory and compares the statistics that come
// out, as whole text, as single lines or as line starts. LayerTable gives the columns and default
// cells, RunWithStatistics computes the rows while their values are gathered and only then forms
// the statistics, and Lines and LineOf take the result apart. Three of the tests share the input
// of TwoElementsText, and the row numbers and counts they expect follow from its row order and its
// inserted empty row, so a change to those rows needs new expected figures.
testing::TNamedTable LayerTable() {
    // The header is read back through the CSV reader, so a column added to FullHeader appears here
    // too.
    const std::vector<std::string> names =
        testing::ReadRecords(testing::FullHeader(';'), ';').Fields.at(0);
    testing::TNamedTable table{{"Sample", "ИГЭ"}, testing::ExampleParameters};
    table.Columns.insert(table.Columns.end(), names.begin(), names.end());
    // With contents and parameters both in the defaults, a test names only the cells that matter
    // to it.
    table.Defaults.insert(table.Defaults.end(), testing::ExampleContents.begin(),
                          testing::ExampleContents.end());
    return table;
}

struct TStatisticsRun {
    testing::TTableRun Table;
    std::string Statistics;
};

// Takes the options by value: the pointer to the local element values goes into the copy and does
// not outlive the call in the caller's options.
TStatisticsRun RunWithStatistics(std::string_view text, TTableOptions options = {}) {
    TElementValues elements;
    options.Elements = &elements;
    TStatisticsRun run;
    run.Table = testing::RunText(text, options);
    // Has to follow RunText, which fills the elements and finds the format that the statistics are
    // written in.
    run.Statistics =
        ElementStatisticsTable(elements, run.Table.Summary.Format,
                               options.Encoding == TextEncoding::Utf8WithBom, options.Jobs);
    return run;
}

// Element "2" first with two rows; "ИГЭ-1" with seven computed rows, one of them far off in
// FiltrationCoef, one with blanks around its layer; between them an empty row, a row that
// fails, one of no element.
std::vector<Cells> TwoElements() {
    // These six average 7,8 / 6 = 1,3; with the 9 below left in, the mean would be 16,8 / 7 = 2,4.
    const char* kf[] = {"1,3", "1,2", "1,4", "1,35", "1,25", "1,3"};
    std::vector<Cells> rows = {{{"ИГЭ", "2"}, {"Porosity", "0,42"}, {"FiltrationCoef", "1,3"}}};
    for (const char* value : kf) {
        rows.push_back({{"ИГЭ", "ИГЭ-1"}, {"FiltrationCoef", value}});
    }
    // The eighth row pushed, which becomes row 9 through the empty row that TwoElementsText
    // inserts. Its porosity stays at the default, so it is far off in one characteristic only.
    rows.push_back({{"ИГЭ", " ИГЭ-1 "}, {"FiltrationCoef", "9"}});  // row 9
    // The empty text replaces the default porosity; leaving the column out would keep 0,42 and the
    // row would compute.
    rows.push_back({{"ИГЭ", "ИГЭ-1"}, {"Porosity", ""}});           // fails
    rows.push_back({{"ИГЭ", ""}, {"FiltrationCoef", "50"}});        // no element
    // Element "2" comes back after the rows of the other one, so its values have to be gathered by
    // name and not by runs of neighbouring rows.
    rows.push_back({{"ИГЭ", "2"}, {"Porosity", "0,4"}, {"FiltrationCoef", "2"}});
    return rows;
}

std::string TwoElementsText() {
    const testing::TNamedTable table = LayerTable();
    std::string text = table.Text(TwoElements());
    // An empty row after row 3: the rows after it are one further on.
    const std::size_t fourth = [&] {
        // Passing four line ends skips the header and rows 1 to 3, which leaves the offset at the
        // start of the fourth row.
        std::size_t at = 0;
        for (int line = 0; line < 4; ++line) {
            at = text.find('\n', at) + 1;
        }
        return at;
    }();
    // Inserted as raw text, because a row made by Text would be filled from the defaults. The 22
    // columns need 21 delimiters.
    text.insert(fourth, std::string(table.Columns.size() - 1, ';') + "\n");
    return text;
}

constexpr const char* Header =
    "Layer;Characteristic;N;Excluded;ExcludedRows;Normative;Min;Max;StdDev;Variation;"
    "Design085Low;Design085High;Design095Low;Design095High;Warnings\n";

// Expects every line to end with LF, the last one included, since the next start is taken from the
// LF found. The LF itself is dropped, and an empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

// Gives the first line with this start, so the start should close with ';' to match a whole name.
// When there is none, the returned message fails the caller's comparison and shows what was
// sought.
std::string LineOf(const std::string& statistics, const std::string& start) {
    for (const std::string& line : Lines(statistics)) {
        if (line.starts_with(start)) {
            return line;
        }
    }
    return "no line " + start;
}

TEST(ElementStatisticsTable, OneLinePerElementAndCharacteristic) {
    const TStatisticsRun run = RunWithStatistics(TwoElementsText());
    ASSERT_EQ(run.Table.Table.Rows.size(), 12U);
    // Index 9 is row 10, the row with the blank porosity, moved on by one through the empty row.
    ASSERT_EQ(run.Table.Table.Cell(9, "Status"), "Заполните поле пористости!");
    const std::vector<std::string> lines = Lines(run.Statistics);
    const std::size_t count = ElementCharacteristics().size();
    // The header and one block for each of two elements: the name with blanks around it must not
    // form a third, nor the row without a name.
    ASSERT_EQ(lines.size(), 1 + 2 * count);
    EXPECT_EQ(lines[0] + "\n", Header);
    for (std::size_t c = 0; c < count; ++c) {
        const std::string name = ElementCharacteristics()[c].Name;
        EXPECT_TRUE(lines[1 + c].starts_with("2;" + name + ";")) << lines[1 + c];
        EXPECT_TRUE(lines[1 + count + c].starts_with("ИГЭ-1;" + name + ";")) << lines[1 + c];
    }
    // n = 2: no outlier test; S = 0.02 / √2, V = S / 0.41, ρ = t V / √2 with t of one degree of
    // freedom, 1.963 at 0.85 and 6.314 at 0.95.
    EXPECT_EQ(LineOf(run.Statistics, "2;Porosity;"),
              "2;Porosity;2;0;;0,41000000000000003;0,4;0,42;0,014142135623730923;"
              "0,03449301371641688;0,39037389494494856;0,4296261050550515;0,3468624848532497;"
              "0,47313751514675034;few-values");
    // 9 m/day of row 9 (the empty row counted) is excluded; the failed row and the row of no
    // element give nothing.
    EXPECT_TRUE(LineOf(run.Statistics, "ИГЭ-1;FiltrationCoef;")
                    .starts_with("ИГЭ-1;FiltrationCoef;6;1;9;1,3;1,2;1,4;"))
        << LineOf(run.Statistics, "ИГЭ-1;FiltrationCoef;");
    // Exclusion is per characteristic: row 9 was dropped for FiltrationCoef but still counts here,
    // hence 7 values. They are all equal, so the deviation is 0 and the design bounds fall on the
    // mean.
    EXPECT_TRUE(LineOf(run.Statistics, "ИГЭ-1;Porosity;")
                    .starts_with("ИГЭ-1;Porosity;7;0;;0,42;0,42;0,42;0;0;0,42;0,42;0,42;0,42;"));
}

// The cells of a row's output read back: the doubles the tool wrote.
std::optional<double> CellValue(const testing::TTable& table, std::size_t row, const char* name) {
    const std::string& cell = table.Cell(row, name);
    return cell.empty() ? std::nullopt : ParseNumber(cell, ",");
}

std::string Text(const std::optional<double>& value) {
    std::string text;
    if (value) {
        AppendNumber(text, *value, ',');
    }
    return text;
}

// Gathers the values a second time from the output cells, passes them to the engine directly and
// expects each statistics line to hold the same figures.
TEST(ElementStatisticsTable, FiguresAreTheEnginesOverTheRowsCells) {
    const TStatisticsRun run = RunWithStatistics(TwoElementsText());
    const testing::TTable& table = run.Table.Table;
    const std::vector<std::string> lines = Lines(run.Statistics);
    // Starts past the header and runs on across both elements, so the order of elements and
    // characteristics is checked as well.
    std::size_t line = 1;
    for (const char* layer : {"2", "ИГЭ-1"}) {
        for (const TElementCharacteristic& c : ElementCharacteristics()) {
            std::vector<TElementValue> values;
            for (std::size_t r = 0; r < table.Rows.size(); ++r) {
                // The name goes through ElementOfCell so that the cell with blanks still matches,
                // and the status leaves out the empty row and the failed one.
                if (ElementOfCell(table.Cell(r, "ИГЭ")) == layer &&
                    table.Cell(r, "Status") == OkStatus) {
                    if (const std::optional<double> value = CellValue(table, r, c.Name)) {
                        // Rows are numbered from 1: the far-off value at index 8 is reported as
                        // row 9.
                        values.push_back({r + 1, *value});
                    }
                }
            }
            const std::optional<TElementStatistics> s = ComputeElementStatistics(values, c.Kind);
            ASSERT_TRUE(s) << c.Name;
            std::string rows;
            for (const TExcludedValue& excluded : s->Excluded) {
                rows += (rows.empty() ? "" : "|") + std::to_string(excluded.Row);
            }
            std::string warnings;
            for (const TRemark& warning : StatisticsWarnings(*s)) {
                warnings += (warnings.empty() ? "" : "|") + warning.Code;
            }
            // Index 0 fills the Design085 columns and index 1 the Design095 ones; without design
            // values all four cells are empty.
            const auto design = [&](std::size_t i, bool upper) -> std::optional<double> {
                if (!s->Design) {
                    return std::nullopt;
                }
                return upper ? (*s->Design)[i].Upper : (*s->Design)[i].Lower;
            };
            // The order is that of Header, and the comparison goes field by field.
            const std::vector<std::string> expected = {layer,
                                                       c.Name,
                                                       std::to_string(s->Count),
                                                       std::to_string(s->Excluded.size()),
                                                       rows,
                                                       Text(s->Normative),
                                                       Text(s->Minimum),
                                                       Text(s->Maximum),
                                                       Text(s->StandardDeviation),
                                                       Text(s->Variation),
                                                       Text(design(0, false)),
                                                       Text(design(0, true)),
                                                       Text(design(1, false)),
                                                       Text(design(1, true)),
                                                       warnings};
            ASSERT_LT(line, lines.size());
            EXPECT_EQ(testing::ReadRecords(lines[line++], ';').Fields.at(0), expected);
        }
    }
}

// Name becomes the suffix of the test's name, so it has to be unique and made of letters and
// digits.
struct FormatCase {
    const char* Name;
    char Delimiter;
    bool CrLf;
    TextEncoding Encoding;
};

const FormatCase FormatCases[] = {
    {"SemicolonLf", ';', false, TextEncoding::Utf8},
    {"SemicolonCrLfWindows1251", ';', true, TextEncoding::Windows1251},
    {"CommaCrLfWithBom", ',', true, TextEncoding::Utf8WithBom},
};

class StatisticsFormat : public ::testing::TestWithParam<FormatCase> {};

// Delimiter, decimal separator, line ends and encoding as the output has them.
TEST_P(StatisticsFormat, FollowsTheOutputs) {
    const FormatCase& c = GetParam();
    std::string text = TwoElementsText();
    std::string table;
    for (const char ch : text) {
        // Each character is mapped once, so a comma made from a semicolon does not turn into a
        // point: "0,42;90" becomes "0.42,90".
        if (c.Delimiter == ',') {
            table += ch == ',' ? '.' : ch == ';' ? ',' : ch;
        } else {
            table += ch;
        }
        if (c.CrLf && ch == '\n') {
            // The LF has just been appended, so size() - 1 puts the CR right before it.
            table.insert(table.size() - 1, "\r");
        }
    }
    TTableOptions options;
    options.Encoding = c.Encoding;
    const TStatisticsRun run = RunWithStatistics(table, options);
    // The plain run gives the reference, which is then mapped exactly as the input was; any other
    // difference between the two outputs fails the comparison.
    const TStatisticsRun plain = RunWithStatistics(text);
    std::string expected;
    for (const char ch : plain.Statistics) {
        if (c.Delimiter == ',') {
            expected += ch == ',' ? '.' : ch == ';' ? ',' : ch;
        } else {
            expected += ch;
        }
        if (c.CrLf && ch == '\n') {
            expected.insert(expected.size() - 1, "\r");
        }
    }
    if (c.Encoding == TextEncoding::Windows1251) {
        Utf8ToWindows1251(expected);
        // Looks for the literal bytes, so the encoding is not judged by Utf8ToWindows1251 alone.
        EXPECT_NE(run.Statistics.find("\xC8\xC3\xDD-1"), std::string::npos);  // "ИГЭ-1"
    }
    if (c.Encoding == TextEncoding::Utf8WithBom) {
        expected.insert(0, Utf8Bom);
    }
    EXPECT_EQ(run.Statistics, expected);
}

INSTANTIATE_TEST_SUITE_P(Outputs, StatisticsFormat, ::testing::ValuesIn(FormatCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Many batches on four threads, the lines formed on four: the rows' values gathered in the
// rows' order, the same bytes as on one thread, numbered across the batches.
TEST(ElementStatisticsTable, SameOnFourThreads) {
    std::vector<Cells> rows;
    const char* layers[] = {"A", "B", "C"};
    const char* kf[] = {"1,1", "1,3", "1,2", "1,4", "1,25", "1,35", "1,15"};
    for (int i = 0; i < 2000; ++i) {
        // Dividing by 700 gives A and B 700 rows each and C the last 600. Index 1500 lies in C and
        // is row 1501; excluding it leaves 599 values.
        rows.push_back(
            {{"ИГЭ", layers[i / 700]}, {"FiltrationCoef", i == 1500 ? "80" : kf[i % 7]}});
    }
    const std::string text = LayerTable().Text(rows);
    TTableOptions four;
    four.Jobs = 4;
    const TStatisticsRun one = RunWithStatistics(text);
    const TStatisticsRun many = RunWithStatistics(text, four);
    EXPECT_EQ(many.Statistics, one.Statistics);
    EXPECT_TRUE(
        LineOf(one.Statistics, "C;FiltrationCoef;").starts_with("C;FiltrationCoef;599;1;1501;"))
        << LineOf(one.Statistics, "C;FiltrationCoef;");
}

// Figures beyond the range of a double: that characteristic's line says so, the others stand;
// a characteristic no row forms has no figure.
TEST(ElementStatisticsTable, FaultsAndEmptyCharacteristicsKeepTheirLines) {
    // Each coefficient fits a double, but their sum, 1.8e308, passes the largest one, about
    // 1.798e308. The changed contents keep the total at 100: -3,8 + 54,1 equals the 14,1 + 36,2
    // they replace.
    const TStatisticsRun run = RunWithStatistics(LayerTable().Text({{{"ИГЭ", "1"},
                                                                     {"FiltrationCoef", "1,7e308"},
                                                                     {"Fraction4", "-3,8"},
                                                                     {"Fraction5", "54,1"}},
                                                                    {{"ИГЭ", "1"},
                                                                     {"FiltrationCoef", "1e307"},
                                                                     {"Fraction4", "-3,8"},
                                                                     {"Fraction5", "54,1"}}}));
    // The count and the number of excluded values are still written; the ten cells from
    // ExcludedRows to Design095High stay empty before the warning.
    EXPECT_EQ(LineOf(run.Statistics, "1;FiltrationCoef;"),
              "1;FiltrationCoef;2;0;;;;;;;;;;;arithmetic-fault");
    // A negative content: no criterion is applied.
    EXPECT_EQ(LineOf(run.Statistics, "1;KezdiRatio;"), "1;KezdiRatio;0;0;;;;;;;;;;;");
    EXPECT_TRUE(LineOf(run.Statistics, "1;Porosity;").starts_with("1;Porosity;2;0;;0,42;"));
}

}  // namespace
}  // namespace peskomer::survey
