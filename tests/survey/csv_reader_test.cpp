// Records of a CSV text: quoted fields, line breaks, the line each record starts on, and the
// delimiter found from the header.
#include <gtest/gtest.h>

#include "survey/csv_reader.h"
#include "tests/survey/table_helpers.h"

namespace peskomer::survey {
namespace {

using Fields = std::vector<std::vector<std::string>>;
using testing::ReadRecords;

// A doubled quote inside quotes reads as one quote, a delimiter at the end of a line adds an empty
// last field, and blanks around unquoted text are kept.
TEST(CsvReader, QuotedFieldsHoldDelimitersQuotesAndLineBreaks) {
    const testing::TRecords records =
        ReadRecords("a;\"b;c\";\"say \"\"hi\"\"\"\n\"two\nlines\";x;\n last ;;\n", ';');
    EXPECT_EQ(records.Fields,
              (Fields{{"a", "b;c", "say \"hi\""}, {"two\nlines", "x", ""}, {" last ", "", ""}}));
    EXPECT_EQ(records.Lines, (std::vector<std::size_t>{1, 2, 4}));
    EXPECT_FALSE(records.OpenQuoteLine.has_value());
}

TEST(CsvReader, LinesCountBlankLinesAndEveryKindOfLineBreak) {
    const testing::TRecords records = ReadRecords("h1,h2\r\n\r\n1,2\r\n\n\"a\r\nb\",3\n4,5", ',');
    EXPECT_EQ(records.Fields, (Fields{{"h1", "h2"}, {"1", "2"}, {"a\r\nb", "3"}, {"4", "5"}}));
    EXPECT_EQ(records.Lines, (std::vector<std::size_t>{1, 3, 5, 7}));
}

TEST(CsvReader, QuoteOpenAtTheEndIsReportedWhereItOpened) {
    const testing::TRecords records = ReadRecords("h1;h2\n1;2\n\"x\ny\";\"open\nrest\n", ';');
    EXPECT_EQ(records.Fields, (Fields{{"h1", "h2"}, {"1", "2"}}));
    ASSERT_TRUE(records.OpenQuoteLine.has_value());
    EXPECT_EQ(*records.OpenQuoteLine, 4U);
}

TEST(CsvReader, StrayQuotesAreKeptAsCharacters) {
    const testing::TRecords records = ReadRecords("5\"2;\"ab\"c;\"x\"\"\"y;z\n\"\";a;", ';');
    EXPECT_EQ(records.Fields, (Fields{{"5\"2", "abc", "x\"y", "z"}, {"", "a", ""}}));
    EXPECT_FALSE(records.OpenQuoteLine.has_value());
}

struct DelimiterCase {
    const char* Name;
    const char* Text;
    char Delimiter;
};

// An inch mark in mid-field opens no quoted field, so the semicolons after it still count. A line
// break inside quotes does not end the header: the last row has two commas against no unquoted
// semicolon.
const DelimiterCase DelimiterCases[] = {
    {"Semicolons", "Fraction1;Fraction2;Porosity\n1,5;2;3", ';'},
    {"Commas", "Fraction1,Fraction2,Porosity\n1;5,2,3", ','},
    {"QuotedSemicolonsDoNotCount", "\"a;b;c\",Fraction1,Porosity\n", ','},
    {"OnlyTheFirstLineCounts", "a;b;c\n1,2,3,4,5,6\n", ';'},
    {"NeitherIsComma", "Porosity\n", ','},
    {"BlankLinesBeforeTheHeader", "\n\r\na;b;c\n1,5\n", ';'},
    {"InchMarkInAName", "Sieve 2\";Fraction1;Porosity\n", ';'},
    {"InchMarkBeforeAComma", "Size 1\", mm;Fraction1;Porosity\n", ';'},
    {"QuotedHeaderOverTwoLines", "\"a\nb;c\",d,e\n", ','},
};

class DelimiterDetection : public ::testing::TestWithParam<DelimiterCase> {};

TEST_P(DelimiterDetection, ComesFromTheHeader) {
    EXPECT_EQ(DetectDelimiter(GetParam().Text), GetParam().Delimiter);
}

INSTANTIATE_TEST_SUITE_P(Headers, DelimiterDetection, ::testing::ValuesIn(DelimiterCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace peskomer::survey
