// Whole tables: the header, both delimiters, carried columns, a result table fed back in,
// rows that cannot be read, and the order of rows computed on several threads.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <system_error>
#include <thread>

#include "survey/encoding.h"
#include "tests/survey/table_helpers.h"

namespace peskomer::survey {
namespace {

using testing::RunText;

// Runs whole tables through RunText and compares the output text, its cells and the run's summary
// with what is expected. Inputs are strings put together from FullHeader and ExampleRow, which
// agree on 20 fields in one order; ExampleRow ends with a delimiter, so text appended to it
// becomes the TargetVelocity cell. Several tests state no figures of their own: they run a second,
// equivalent table and compare the two. CommaTable makes such a twin by changing the decimal mark
// and the delimiter together.
std::string CommaTable(const std::string& semicolonRow) {
    std::string row = semicolonRow;
    for (char& c : row) {
        // Both changes are made in one look at each character: 0,42;90 becomes 0.42,90. Turning
        // semicolons into commas first and commas into points afterwards would lose the new
        // delimiters.
        c = c == ',' ? '.' : (c == ';' ? ',' : c);
    }
    return row;
}

TEST(TableRun, BothDelimitersGiveTheSameFigures) {
    // With a target velocity given, the inverse problem is solved as well, so its columns take
    // part in the comparison.
    const std::string row = testing::ExampleRow + std::string("3,2");
    const std::string semicolons = testing::FullHeader(';') + "\n" + row + "\n";
    const testing::TTableRun a = RunText(semicolons);
    const testing::TTableRun b = RunText(CommaTable(semicolons));
    EXPECT_EQ(a.Table.Cell(0, "Status"), "ok");
    EXPECT_EQ(a.Table.Cell(0, "InverseOutcome"), "Found");
    // The loop below uses one index for both tables, so it must not run on headers that differ.
    ASSERT_EQ(a.Table.Header, b.Table.Header);
    for (std::size_t i = 0; i < a.Table.Header.size(); ++i) {
        const std::string& name = a.Table.Header[i];
        const bool text = name.ends_with("Verdict") || name == "FrostHeaveClass";
        // Verdict and class cells are prose whose commas must survive, so they are compared
        // unchanged; in other cells the decimal comma of the first table has to be a point in the
        // second.
        EXPECT_EQ(text ? a.Table.Rows[0][i] : CommaTable(a.Table.Rows[0][i]), b.Table.Rows[0][i])
            << name;
    }
    // A verdict holds a comma: quoted in the comma table, plain in the other.
    EXPECT_NE(b.Output.find(",\"Грунт неоднороден, так как h>3\","), std::string::npos);
    EXPECT_NE(a.Output.find(";Грунт неоднороден, так как h>3;"), std::string::npos);
}

TEST(TableRun, OtherColumnsAreCarriedAsTheyAre) {
    // The quoted cells hold what would otherwise split them: the delimiter, a line break and
    // doubled quotes. Of the three quotes at the end, two stand for one character and the last
    // closes the field.
    const std::string text = "Sample;" + testing::FullHeader(';') + ";Note\n\"Обр;1\";" +
                             testing::ExampleRow + ";\"two\nlines, \"\"quoted\"\"\"\n";
    const testing::TTableRun run = RunText(text);
    ASSERT_EQ(run.Table.Rows.size(), 1U);
    EXPECT_EQ(run.Table.Header.front(), "Sample");
    // Sample takes index 0 and the 20 columns of FullHeader take 1 to 20, so Note is 21 and the
    // computed columns start at 22.
    EXPECT_EQ(run.Table.Header.at(21), "Note");
    EXPECT_EQ(run.Table.Header.at(22), "FractionTotal");
    EXPECT_EQ(run.Table.Header.back(), "Status");
    EXPECT_EQ(run.Table.Cell(0, "Sample"), "Обр;1");
    EXPECT_EQ(run.Table.Cell(0, "Note"), "two\nlines, \"quoted\"");
    EXPECT_EQ(run.Table.Cell(0, "Porosity"), "0,42");
    EXPECT_EQ(run.Table.Cell(0, "Status"), "ok");
}

TEST(TableRun, AResultTableFedBackGivesItselfAgain) {
    // A has a target velocity, B has none, and C has a name but no figures. The name keeps C from
    // counting as an empty row, so it is the one failure expected.
    const std::string text = "Sample;" + testing::FullHeader(';') + "\nA;" + testing::ExampleRow +
                             "3,2\nB;" + testing::ExampleRow + "\nC;;;;;;;;;;;;;;;;;;;;\n";
    const testing::TTableRun first = RunText(text);
    const testing::TTableRun second = RunText(first.Output);
    // The first output already contains the computed columns. Carrying them along like Sample
    // would put them in the second table twice.
    EXPECT_EQ(second.Output, first.Output);
    EXPECT_EQ(second.Table.Header, first.Table.Header);
    EXPECT_EQ(second.Summary.Failed, 1U);
}

// A spreadsheet's export may start with an empty line, and a carried column's name may hold an
// inch mark: the delimiter is still found on the header itself.
TEST(TableRun, HeaderAfterABlankLineOrWithAnInchMarkIsFound) {
    for (const std::string& text :
         {"\r\n" + testing::FullHeader(';') + "\r\n" + testing::ExampleRow + "\r\n",
          "Sieve 2\";" + testing::FullHeader(';') + "\nA;" + testing::ExampleRow + "\n"}) {
        const testing::TTableRun run = RunText(text);
        EXPECT_EQ(run.Summary.HeaderError, "") << text;
        // Cell reads through at(), which throws when the row is absent, so the count is asserted
        // first.
        ASSERT_EQ(run.Table.Rows.size(), 1U) << text;
        EXPECT_EQ(run.Table.Cell(0, "Status"), "ok") << text;
    }
}

// The header's line end is the output's, on every line; a quoted field keeps its own.
TEST(TableRun, LinesEndAsTheHeadersLine) {
    // The rows mix line ends on purpose: A ends with LF, B with CRLF, and B's quoted name has a
    // CRLF inside.
    const std::string rows =
        "A;" + std::string(testing::ExampleRow) + "\n\"B\r\nb\";" + testing::ExampleRow + "\r\n";
    const testing::TTableRun crlf = RunText("Sample;" + testing::FullHeader(';') + "\r\n" + rows);
    const testing::TTableRun lf = RunText("Sample;" + testing::FullHeader(';') + "\n" + rows);
    ASSERT_EQ(crlf.Table.Rows.size(), 2U);
    EXPECT_EQ(crlf.Table.Cell(1, "Sample"), "B\r\nb");
    std::string expected = lf.Output;
    // Makes the CRLF text out of the LF one by putting a CR before each LF that lacks it. After an
    // insertion the LF stands at at + 1, so the search resumes at at + 2; without that step it
    // would find the same LF again.
    for (std::size_t at = expected.find('\n'); at != std::string::npos;
         at = expected.find('\n', at + 2)) {
        if (expected[at - 1] != '\r') {
            expected.insert(at, "\r");
        }
    }
    EXPECT_EQ(crlf.Output, expected);
    // The first CRLF of the LF table is the one inside B's name, one character after the B, so the
    // header and row A before it ended with a bare LF.
    EXPECT_EQ(lf.Output.find("\r\n"), lf.Output.find("B\r\nb") + 1);
}

// A Windows-1251 output: the same table, each character one byte of the code page.
TEST(TableRun, WritesTheEncodingAskedFor) {
    const std::string text =
        "Sample;" + testing::FullHeader(';') + "\nОбр-1;" + testing::ExampleRow + "\n";
    TTableOptions options;
    options.Encoding = TextEncoding::Windows1251;
    const testing::TTableRun codePage = RunText(text, options);
    const testing::TTableRun utf8 = RunText(text);
    EXPECT_EQ(Windows1251ToUtf8(codePage.Output), utf8.Output);
    // Looks at the bytes themselves, so the check does not rest on the conversion used in the line
    // above: three Cyrillic letters take three bytes here, where UTF-8 needs six.
    EXPECT_NE(codePage.Output.find("\n\xCE\xE1\xF0-1;"), std::string::npos);
    options.Encoding = TextEncoding::Utf8WithBom;
    EXPECT_EQ(RunText(text, options).Output, std::string(Utf8Bom) + utf8.Output);
}

TEST(TableRun, ColumnNamesIgnoreCaseAndOrder) {
    // The fractions run from 11 down to 1 and the row's contents are reversed with them, so
    // reading by position would give other figures. WaterTemperature and Mode are left out
    // altogether, and the row must still be computed.
    const std::string text =
        "targetvelocity;VISCOSITY;fraction11;Fraction10;Fraction9;Fraction8;Fraction7;"
        "Fraction6;Fraction5;Fraction4;Fraction3;Fraction2;Fraction1; Porosity ;flowangle;"
        "RockUnitWeight;WaterUnitWeight;FiltrationCoef\n"
        ";0,0176;0;0;0;0;9,1;24,8;36,2;14,1;3,6;12,2;0;0,42;90;2,6;0,9807;1,3\n";
    const testing::TTableRun run = RunText(text);
    const testing::TTableRun reference =
        RunText(testing::FullHeader(';') + "\n" + testing::ExampleRow + "\n");
    EXPECT_EQ(run.Table.Cell(0, "Status"), "ok");
    EXPECT_EQ(run.Table.Cell(0, "KKrueger"), reference.Table.Cell(0, "KKrueger"));
    EXPECT_EQ(run.Table.Cell(0, "InverseOutcome"), "");
}

TEST(TableRun, RowsThatCannotBeReadGetTheirLineAndStatus) {
    const std::string text = testing::FullHeader(';') + "\n" + testing::ExampleRow + "\n\n1;2;3\n" +
                             testing::ExampleRow + ";extra\n" + testing::ExampleRow + "\n\"open;" +
                             testing::ExampleRow + "\n";
    const testing::TTableRun run = RunText(text);
    ASSERT_EQ(run.Table.Rows.size(), 5U);
    EXPECT_EQ(run.Table.Cell(0, "Status"), "ok");
    EXPECT_EQ(run.Table.Cell(1, "Status"), "строка 4: полей 3, а в заголовке 20");
    // A refused row keeps the cells that were read, so its owner can find and correct it in the
    // output.
    EXPECT_EQ(run.Table.Cell(1, "Fraction3"), "3");
    EXPECT_EQ(run.Table.Cell(2, "Status"), "строка 5: полей 21, а в заголовке 20");
    EXPECT_EQ(run.Table.Cell(3, "Status"), "ok");
    EXPECT_EQ(run.Table.Cell(4, "Status"), "строка 7: кавычка открыта и не закрыта до конца файла");
    EXPECT_EQ(run.Summary.Rows, 5U);
    EXPECT_EQ(run.Summary.Failed, 3U);
    EXPECT_EQ(run.Summary.Problems.size(), 3U);
}

// A spreadsheet writes its empty rows as delimiters only: they stay empty rows, not refused
// ones, whatever their count of fields.
TEST(TableRun, RowsOfEmptyFieldsAreWrittenBackEmpty) {
    // 19 delimiters make 20 empty fields, the full width of the header; the two rows between them
    // have only three.
    const std::string empty(19, ';');
    const std::string text = testing::FullHeader(';') + "\n" + testing::ExampleRow + "\n" + empty +
                             "\n;;\n\"\";;\n" + empty + "\n";
    const testing::TTableRun run = RunText(text);
    ASSERT_EQ(run.Table.Rows.size(), 5U);
    EXPECT_EQ(run.Table.Cell(0, "Status"), "ok");
    const std::size_t columns = run.Table.Header.size();
    // An empty row of the output is as wide as the output header, one delimiter fewer than its
    // columns, even where the input row had three fields.
    const std::string blankLine = std::string(columns - 1, ';') + "\n";
    EXPECT_TRUE(run.Output.ends_with(blankLine + blankLine + blankLine + blankLine));
    EXPECT_EQ(run.Summary.Failed, 0U);
    // Empty rows appear in the table but are counted apart: five rows written, one in Rows and
    // four in EmptyRows.
    EXPECT_EQ(run.Summary.Rows, 1U);
    EXPECT_EQ(run.Summary.EmptyRows, 4U);
    EXPECT_TRUE(run.Summary.Problems.empty());
}

// Name becomes part of a test's name, so it must be unique and made of letters, digits or
// underscores. An empty Error means that the header is accepted.
struct HeaderCase {
    const char* Name;
    std::string Text;
    const char* Error;
};

// Removes the first occurrence of the name and the delimiter after it. The name must be in the
// header: otherwise find gives npos and erase throws.
std::string Without(const std::string& name) {
    std::string header = testing::FullHeader(';');
    header.erase(header.find(name), name.size() + 1);
    return header;
}

// The duplicate is written porosity in lower case, because names are matched without regard to
// case, and the message gives the column's own spelling.
const HeaderCase HeaderCases[] = {
    {"NoText", "", "в файле нет строки заголовка"},
    {"MissingFraction", Without("Fraction7") + "\n", "в заголовке нет столбца Fraction7"},
    {"MissingParameter", Without("RockUnitWeight") + "\n",
     "в заголовке нет столбца RockUnitWeight"},
    {"ViscosityAloneIsEnough", Without("WaterTemperature") + "\n", ""},
    {"Duplicate", testing::FullHeader(';') + ";porosity\n",
     "столбец Porosity назван в заголовке дважды"},
    {"OpenQuoteInHeader", "\"Fraction1;Fraction2\n",
     "кавычка, открытая в строке 1, не закрыта до конца файла"},
};

class Headers : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(Headers, LackingAColumnStopTheTable) {
    const HeaderCase& row = GetParam();
    const testing::TTableRun run = RunText(row.Text);
    EXPECT_EQ(run.Summary.HeaderError, row.Error);
    // A refused header must leave no output at all, and an accepted one must write something even
    // without rows. The std::string makes this a comparison of texts; two const char* would be
    // compared as pointers.
    EXPECT_EQ(run.Output.empty(), std::string(row.Error) != "");
}

INSTANTIATE_TEST_SUITE_P(Tables, Headers, ::testing::ValuesIn(HeaderCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(TableRun, NeitherViscosityNorTemperatureColumnStopsTheTable) {
    std::string header = Without("WaterTemperature");
    header.erase(header.find("Viscosity"), std::string("Viscosity").size() + 1);
    EXPECT_EQ(RunText(header + "\n").Summary.HeaderError,
              "в заголовке нет ни столбца Viscosity, ни столбца WaterTemperature");
}

// Rows of every kind, thousands of them, so that batches are computed on four threads at
// once and have to be put back in order.
TEST(TableRun, SeveralThreadsWriteTheRowsInTheirOrder) {
    std::string text = "N;" + testing::FullHeader(';') + "\n";
    for (int i = 0; i < 12000; ++i) {
        const std::string row = testing::ExampleRow;
        switch (i % 4) {
            case 0:
                text += std::to_string(i) + ";" + row + "\n";
                break;
            case 1:  // a temperature of its own instead of the viscosity
                // The cut leaves the delimiter before the viscosity, so the added one closes an
                // empty Viscosity cell and the temperature follows: row 1 gets temperature 1 and
                // target velocity 1.
                text += std::to_string(i) + ";" + row.substr(0, row.find("0,0176")) + ";" +
                        std::to_string(i % 30) + ";percent;" + std::to_string(i % 7) + "\n";
                break;
            case 2:
                // Ends after the 11 fractions and a delimiter: 13 fields with N, where the header
                // has 21, so the row is refused.
                text += std::to_string(i) + ";" + row.substr(0, row.find("0,42")) + "\n";
                break;
            default:
                // Replaces the four characters of the porosity 0,42 with a value from 0,33 to
                // 0,49: row 3 gets 0,33 and row 7 gets 0,37.
                text += std::to_string(i) + ";" + row.substr(0, row.find("0,42")) + "0," +
                        std::to_string(30 + i % 20) + row.substr(row.find("0,42") + 4) + "\n";
        }
    }
    const testing::TTableRun one = RunText(text, 1);
    const testing::TTableRun four = RunText(text, 4);
    EXPECT_EQ(four.Output, one.Output);
    EXPECT_EQ(four.Summary.Failed, one.Summary.Failed);
    // One row in four is cut short, 12000 / 4 = 3000, so the other three kinds must all be
    // computed.
    EXPECT_EQ(one.Summary.Failed, 3000U);
    ASSERT_EQ(four.Table.Rows.size(), 12000U);
    // 997 leaves 1 when divided by 4, so the rows looked at go through the four kinds in turn: 0,
    // 997, 1994, 2991.
    for (std::size_t i = 0; i < four.Table.Rows.size(); i += 997) {
        EXPECT_EQ(four.Table.Cell(i, "N"), std::to_string(i));
    }
}

// A thread starter that gives `left` threads and then fails as under a process limit.
TThreadStarter FailingAfter(unsigned left) {
    // The count is the closure's own copy, hence mutable: each call of FailingAfter starts afresh,
    // and a copied starter counts down by itself.
    return [left](std::function<void()> body) mutable {
        if (left == 0) {
            throw std::system_error(
                std::make_error_code(std::errc::resource_unavailable_try_again));
        }
        --left;
        // The caller owns the thread and has to join it, since destroying a joinable std::thread
        // ends the program.
        return std::thread(std::move(body));
    };
}

TEST(TableRun, FewerThreadsThanAskedForComputeTheSameTable) {
    std::string text = "N;" + testing::FullHeader(';') + "\n";
    for (int i = 0; i < 9000; ++i) {
        text += std::to_string(i) + ";" + testing::ExampleRow + std::to_string(i % 5) + "\n";
    }
    const testing::TTableRun reference = RunText(text, 1);
    for (const unsigned started : {0U, 1U, 3U}) {
        TTableOptions options;
        // Six is more than any of the counts tried. With 0 no thread starts at all, and the whole
        // table must still come out.
        options.Jobs = 6;
        options.StartThread = FailingAfter(started);
        const testing::TTableRun run = RunText(text, options);
        EXPECT_EQ(run.Summary.Threads, started);
        EXPECT_EQ(run.Summary.Rows, 9000U);
        // Compared as a bool so that a failure prints the number of threads and not two texts of
        // 9000 rows.
        EXPECT_TRUE(run.Output == reference.Output) << started << " threads";
    }
    TTableOptions all;
    all.Jobs = 3;
    EXPECT_EQ(RunText(text, all).Summary.Threads, 3U);
}

}  // namespace
}  // namespace peskomer::survey
