// A line's cells as the output table holds them: the quoting of a field wherever its special
// character falls, lines longer than the writer's buffer, and the texts a thread remembers from
// one line to the next (numbers by cell, fixed texts by address), which are never another
// table's.
#include "survey/cell_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/number_text.h"
#include "survey/csv_writer.h"

namespace peskomer::survey {
namespace {

// Eight bytes of a field are looked at together: a special character at every place of fields
// of up to three words, among Cyrillic letters (bytes above 0x7F) and the other delimiter.
TEST(FieldQuoting, FindsASpecialCharacterAtEveryPlace) {
    for (const char delimiter : {';', ','}) {
        const char other = delimiter == ';' ? ',' : ';';
        for (std::size_t length = 1; length <= 24; ++length) {
            std::string field;
            while (field.size() < length) {
                field += field.size() % 3 == 0 ? other : 'x';
                field += "ж";  // two bytes, 0xD0 0xB6
            }
            field.resize(length);
            EXPECT_FALSE(NeedsQuotes(field, delimiter)) << length;
            for (std::size_t at = 0; at < length; ++at) {
                for (const char special : {'"', '\n', '\r', delimiter}) {
                    std::string marked = field;
                    marked[at] = special;
                    EXPECT_TRUE(NeedsQuotes(marked, delimiter)) << length << " at " << at;
                }
            }
        }
    }
}

std::string Line(char delimiter, char separator, const std::vector<double>& numbers) {
    std::string out;
    TCellWriter cell(out, delimiter, separator);
    for (const double number : numbers) {
        cell.NextCell();
        cell.Number(number);
    }
    cell.EndLine(false);
    return out;
}

// A cell that holds the same double as on the line before copies its text: never with the
// other separator, nor when the double differs in its last bit or its sign.
TEST(CellWriter, ANumberRepeatedFromTheLineBeforeIsTheSameText) {
    EXPECT_EQ(Line(';', ',', {0.5, 100, 1e-05}), "0,5;100;1e-05\n");
    EXPECT_EQ(Line(';', ',', {0.5, 100, 1e-05}), "0,5;100;1e-05\n");
    EXPECT_EQ(Line(',', '.', {0.5, 100, 1e-05}), "0.5,100,1e-05\n");
    EXPECT_EQ(Line(';', ',', {0.5000000000000001, -100, 1e-05}), "0,5000000000000001;-100;1e-05\n");
    EXPECT_EQ(Line(';', ',', {0.0, -0.0, 100}), "0;-0;100\n");
}

// Numbers, quoted texts and codes appended to the line itself, in a line of some 6 KB.
TEST(CellWriter, ALineLongerThanTheBufferKeepsItsOrder) {
    const std::string longField(3000, 'z');
    std::string expected;
    std::string out;
    {
        TCellWriter cell(out, ';', ',');
        for (int i = 0; i < 150; ++i) {
            cell.NextCell();
            cell.Number(0.125 * i);
            cell.NextCell();
            cell.Text("a;b");
            cell.NextCell();
            cell.Out() += "code|other";
            expected += i == 0 ? "" : ";";
            AppendNumber(expected, 0.125 * i, ',');
            expected += ";\"a;b\";code|other";
        }
        cell.NextCell();
        cell.Text(longField);
        expected += ";" + longField;
        cell.EndLine(true);
        expected += "\r\n";
    }
    EXPECT_EQ(out, expected);
}

// Fixed texts are remembered with the delimiter they were quoted for; one longer than the
// remembered room is written all the same.
TEST(CellWriter, AFixedTextIsQuotedForEachDelimiter) {
    static const char* const WithComma = "Грунт неоднороден, так как h>3";
    static const std::string Long = std::string(120, 'q') + ";";
    for (int pass = 0; pass < 2; ++pass) {
        for (const char delimiter : {';', ','}) {
            std::string out;
            {
                TCellWriter cell(out, delimiter, delimiter == ';' ? ',' : '.');
                cell.NextCell();
                cell.FixedText(WithComma);
                cell.NextCell();
                cell.FixedText(Long.c_str());
            }
            const std::string comma = delimiter == ',' ? "\"" : "";
            const std::string semicolon = delimiter == ';' ? "\"" : "";
            EXPECT_EQ(out, comma + WithComma + comma + delimiter + semicolon + Long + semicolon);
        }
    }
}

}  // namespace
}  // namespace peskomer::survey
