// The number conversion, one table of cases for every separator, and texts that read back to
// the same double.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "engine/number_text.h"
#include "tests/engine/number_cases.h"

namespace peskomer {
namespace {

// Checks number parsing and writing against each other and against the standard library. A shared
// table of cases settles which texts are numbers; random decimals are then parsed and compared bit
// for bit with std::from_chars, and written numbers go back through ParseNumber, which closes the
// loop. The fixed-decimal tests do the same for whole counts of a decimal unit, with AppendFixed
// giving the text and FixedValue the expected double. The generators have constant seeds, so a
// failing text turns up again on the next run.
class NumberParsing : public ::testing::TestWithParam<testing::TNumberCase> {};

TEST_P(NumberParsing, FollowsTheGrammar) {
    const testing::TNumberCase& row = GetParam();
    const std::optional<double> value = ParseNumber(row.Text, row.Separator, row.DigitGroups);
    // The assertion ends the test on a mismatch, so the optional is dereferenced below only when
    // it holds a value.
    ASSERT_EQ(value.has_value(), row.IsNumber);
    if (row.IsNumber) {
        EXPECT_EQ(*value, row.Value);
        // -0.0 equals 0.0 under ==, so the sign needs its own check.
        EXPECT_EQ(std::signbit(*value), std::signbit(row.Value));
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, NumberParsing, ::testing::ValuesIn(testing::NumberCases()),
                         [](const auto& info) { return info.param.Name; });

// Decimal texts of every length and power, the short ones taking the exact fast path and the
// long ones the full conversion: each gives the double that std::from_chars gives.
TEST(NumberParsing, EveryDecimalReadsAsTheCorrectlyRoundedDouble) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 200000; ++i) {
        const int digits = 1 + static_cast<int>(random() % 19);
        std::string mantissa;
        for (int d = 0; d < digits; ++d) {
            mantissa += static_cast<char>('0' + random() % 10);
        }
        // The point may fall before the first digit or after the last: three digits 123 can become
        // .123 or 123. as well as 1.23.
        const int point = static_cast<int>(random() % (digits + 1));
        // The exponent runs from -30 to 30.
        const int exponent = static_cast<int>(random() % 61) - 30;
        std::string text = mantissa.substr(0, point) + "." + mantissa.substr(point);
        if (random() % 2 == 0) {
            text += "e" + std::to_string(exponent);
        }
        double expected = 0;
        // std::from_chars accepts only a point, so the expected value is read before the separator
        // is replaced.
        std::from_chars(text.data(), text.data() + text.size(), expected);
        std::string comma = text;
        // The prefix has exactly `point` characters, so the separator stands at that index.
        comma[static_cast<std::size_t>(point)] = ',';
        const std::optional<double> value = ParseNumber(comma, ",");
        ASSERT_TRUE(value.has_value()) << comma;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*value), std::bit_cast<std::uint64_t>(expected))
            << comma;
    }
}

TEST(NumberWriting, ShortestTextReadsBackBitForBit) {
    std::mt19937_64 random(11);
    for (int i = 0; i < 100000; ++i) {
        // Random bit patterns reach every magnitude, subnormals included; patterns that give
        // infinity or NaN are skipped.
        const double value = std::bit_cast<double>(random());
        if (!std::isfinite(value)) {
            continue;
        }
        for (const char separator : {',', '.'}) {
            std::string text;
            AppendNumber(text, value, separator);
            // The view covers a single char with no terminating null, hence the explicit length of
            // 1.
            const std::optional<double> back = ParseNumber(text, std::string_view(&separator, 1));
            ASSERT_TRUE(back.has_value()) << text;
            ASSERT_EQ(std::bit_cast<std::uint64_t>(*back), std::bit_cast<std::uint64_t>(value))
                << text;
        }
    }
}

TEST(NumberWriting, UsesTheTablesSeparator) {
    std::string text;
    AppendNumber(text, 0.42, ',');
    text += ';';
    // Scientific notation is shorter here, 1e-05 against 0,00001, and its single digit leaves no
    // place for a separator.
    AppendNumber(text, 0.00001, ',');
    text += ';';
    AppendNumber(text, 24.699367876163457, '.');
    EXPECT_EQ(text, "0,42;1e-05;24.699367876163457");
}

TEST(FixedFigures, TextsWithExactlyTheDecimals) {
    // Units counts steps of 10^-Decimals, so 9990 with 2 decimals is 99,90. The separator is a
    // string because it may take several bytes, and the magnitude of INT64_MIN does not fit in a
    // std::int64_t.
    const struct {
        const char* Name;
        std::int64_t Units;
        int Decimals;
        const char* Separator;
        const char* Text;
    } rows[] = {
        {"Hundredths", 9990, 2, ",", "99,90"},
        {"BelowOne", 5, 2, ",", "0,05"},
        {"Zero", 0, 3, ",", "0,000"},
        {"Negative", -104, 2, ",", "-1,04"},
        {"NegativeBelowOne", -5, 2, ".", "-0.05"},
        {"NoDecimals", 99, 0, ",", "99"},
        {"OtherLocalesSeparator", 15, 1, "\xD9\xAB",
         "1\xD9\xAB"
         "5"},
        {"MostNegative", INT64_MIN, 2, ",", "-92233720368547758,08"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // The leading = shows that AppendFixed adds to the text and keeps what was there.
        std::string text = "=";
        AppendFixed(text, row.Units, row.Decimals, row.Separator);
        EXPECT_EQ(text, std::string("=") + row.Text);
    }
}

// k / 10^p is the double that reading its text gives, however the division rounds.
TEST(FixedFigures, ValueReadsBackFromTheText) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 100000; ++i) {
        // Units run from -10,000,000 to 10,000,000, and decimals from 0 to 7.
        const auto units = static_cast<std::int64_t>(random() % 20'000'001) - 10'000'000;
        const int decimals = static_cast<int>(random() % 8);
        std::string text;
        AppendFixed(text, units, decimals, ",");
        const std::optional<double> back = ParseNumber(text, ",");
        ASSERT_TRUE(back.has_value()) << text;
        ASSERT_EQ(*back, FixedValue(units, decimals)) << text;
    }
    EXPECT_EQ(FixedValue(9990, 2), 99.9);
    // 10^22 is the largest power of ten that a double holds exactly.
    EXPECT_EQ(FixedValue(1, 22), 1e-22);
}

}  // namespace
}  // namespace peskomer
