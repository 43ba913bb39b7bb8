// Numbers in cells: the window's grammar with either separator, and texts that read back to
// the same double.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "survey/number_text.h"

namespace peskomer::survey {
namespace {

// Value counts only where IsNumber is true; the refused rows carry Nan to fill the field.
struct ParseCase {
    const char* Name;
    const char* Text;
    char Separator;
    bool IsNumber;
    double Value;
};

// A NaN equals nothing, itself included, so a refused row could not pass by a comparison with it.
constexpr double Nan = std::numeric_limits<double>::quiet_NaN();

// Digits are needed on at least one side of the separator, and after an 'e'. Spaces may stand
// around the number but not inside it; a tab or a non-breaking space is refused even at the ends.
// The range is treated unevenly: 1e-400 is read as zero, while 1e400 is no number.
const ParseCase ParseCases[] = {
    {"CommaDecimal", "0,42", ',', true, 0.42},
    {"PointDecimal", "0.42", '.', true, 0.42},
    {"PointUnderCommaSeparator", "0.42", ',', false, Nan},
    {"CommaUnderPointSeparator", "0,42", '.', false, Nan},
    {"BlanksAround", "  1,5 ", ',', true, 1.5},
    {"PlusSign", "+3", ',', true, 3},
    {"MinusSign", "-2,5", ',', true, -2.5},
    {"NoIntegerDigits", ",5", ',', true, 0.5},
    {"NoFractionDigits", "5,", ',', true, 5},
    {"Exponent", "1,5E3", ',', true, 1500},
    {"ExponentWithSigns", "-25e-1", ',', true, -2.5},
    {"ExponentWithPlus", "1e+2", '.', true, 100},
    {"SixteenDigits", "0,1234567890123456", ',', true, 0.1234567890123456},
    {"ManyDigits", "3,14159265358979323846264338327950288", ',', true, 3.141592653589793},
    {"OutOfRangeTooSmallIsZero", "1e-400", '.', true, 0},
    {"Empty", "", ',', false, Nan},
    {"BlanksOnly", "   ", ',', false, Nan},
    {"Letter", "abc", ',', false, Nan},
    {"LetterAfterDigits", "12a", ',', false, Nan},
    {"TwoSeparators", "1,2,3", ',', false, Nan},
    {"SeparatorOnly", ",", ',', false, Nan},
    {"SignOnly", "-", ',', false, Nan},
    {"TwoSigns", "+-1", ',', false, Nan},
    {"ExponentWithoutDigits", "1e", ',', false, Nan},
    {"ExponentWithoutMantissa", "e5", ',', false, Nan},
    {"BlankInside", "1 2", ',', false, Nan},
    {"TabAround", "\t1", ',', false, Nan},
    {"Hexadecimal", "0x10", ',', false, Nan},
    {"Infinity", "inf", '.', false, Nan},
    {"OutOfRangeTooLarge", "1e400", '.', false, Nan},
    {"NonBreakingSpace", "1\xC2\xA0", ',', false, Nan},
};

class NumberParsing : public ::testing::TestWithParam<ParseCase> {};

TEST_P(NumberParsing, FollowsTheWindowsGrammar) {
    const ParseCase& row = GetParam();
    const std::optional<double> value = ParseNumber(row.Text, row.Separator);
    // An assertion, not an expectation: past it, a row marked as a number is known to have a value
    // to dereference.
    ASSERT_EQ(value.has_value(), row.IsNumber);
    if (row.IsNumber) {
        // Exact equality is meant: the text must give the very double that the compiler makes of
        // the literal.
        EXPECT_EQ(*value, row.Value);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, NumberParsing, ::testing::ValuesIn(ParseCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(NumberParsing, TooSmallKeepsItsSign) {
    const std::optional<double> value = ParseNumber("-1e-400", '.');
    ASSERT_TRUE(value.has_value());
    // Negative zero equals zero, so this check cannot see the sign; signbit below does.
    EXPECT_EQ(*value, 0);
    EXPECT_TRUE(std::signbit(*value));
    EXPECT_TRUE(std::signbit(*ParseNumber("-0,0", ',')));
}

// Decimal texts of every length and power, the short ones taking the exact fast path and the
// long ones the full conversion: each gives the double that std::from_chars gives.
TEST(NumberParsing, EveryDecimalReadsAsTheCorrectlyRoundedDouble) {
    // The fixed seed gives the same texts in every run, so a failure can be repeated.
    std::mt19937_64 random(7);
    for (int i = 0; i < 200000; ++i) {
        const int digits = 1 + static_cast<int>(random() % 19);
        std::string mantissa;
        for (int d = 0; d < digits; ++d) {
            mantissa += static_cast<char>('0' + random() % 10);
        }
        // From 0 to digits inclusive, so the separator may also stand before the first digit or
        // after the last: 123 becomes .123, 1.23, 12.3 or 123.
        const int point = static_cast<int>(random() % (digits + 1));
        // Ranges from -30 to 30. With at most 19 digits the value stays far inside the range of a
        // double, so from_chars always sets expected.
        const int exponent = static_cast<int>(random() % 61) - 30;
        std::string text = mantissa.substr(0, point) + "." + mantissa.substr(point);
        if (random() % 2 == 0) {
            text += "e" + std::to_string(exponent);
        }
        // from_chars knows only the point, so the reference is read before the comma is put in.
        double expected = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        std::string comma = text;
        // The digits before the separator number exactly point, which makes point its index in the
        // text too.
        comma[static_cast<std::size_t>(point)] = ',';
        const std::optional<double> value = ParseNumber(comma, ',');
        ASSERT_TRUE(value.has_value()) << comma;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*value), std::bit_cast<std::uint64_t>(expected))
            << comma;
    }
}

TEST(NumberWriting, ShortestTextReadsBackBitForBit) {
    std::mt19937_64 random(11);
    for (int i = 0; i < 100000; ++i) {
        // Random bits reach every exponent, both signs and the subnormal numbers, which random
        // decimal values would hardly touch. About one draw in 2048 is an infinity or a NaN; these
        // are skipped, as the grammar has no text for them.
        const double value = std::bit_cast<double>(random());
        if (!std::isfinite(value)) {
            continue;
        }
        for (const char separator : {',', '.'}) {
            std::string text;
            AppendNumber(text, value, separator);
            const std::optional<double> back = ParseNumber(text, separator);
            ASSERT_TRUE(back.has_value()) << text;
            // Comparing bits also tells -0 from 0, which == would let pass.
            ASSERT_EQ(std::bit_cast<std::uint64_t>(*back), std::bit_cast<std::uint64_t>(value))
                << text;
        }
    }
}

// AppendNumber adds to the end of the text, so one string collects all three. 0.00001 comes out as
// 1e-05, the shorter form, and has no separator to replace.
TEST(NumberWriting, UsesTheTablesSeparator) {
    std::string text;
    AppendNumber(text, 0.42, ',');
    text += ';';
    AppendNumber(text, 0.00001, ',');
    text += ';';
    AppendNumber(text, 24.699367876163457, '.');
    EXPECT_EQ(text, "0,42;1e-05;24.699367876163457");
}

}  // namespace
}  // namespace peskomer::survey
