// The shortest text of a double: the same characters as std::to_chars over every kind of double,
// the point replaced by the separator.
#include "engine/number_writer.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace peskomer {
namespace {

std::string Written(double value, char separator) {
    char text[MaxNumberLength];
    return std::string(text, WriteNumber(text, value, separator));
}

// std::to_chars' text with its point replaced: what the tables have always held.
std::string Standard(double value, char separator) {
    char text[64];
    std::string standard(text, std::to_chars(text, text + sizeof text, value).ptr);
    if (const std::size_t point = standard.find('.'); point != std::string::npos) {
        standard[point] = separator;
    }
    return standard;
}

struct TValueFamily {
    const char* Name;
    std::function<double(std::mt19937_64&)> Draw;
};

void PrintTo(const TValueFamily& family, std::ostream* out) {
    *out << family.Name;
}

double Uniform(std::mt19937_64& random, double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
}

// A decimal of few digits, as a laboratory types it: k / 10^d.
double ShortDecimal(std::mt19937_64& random) {
    const auto k = static_cast<double>(random() % 100000);
    return k / std::pow(10.0, static_cast<double>(random() % 8));
}

// A power of ten from 1e-30 to 1e22, or one of its neighbours: where fixed and scientific
// notation are of about the same length (0,001 and 1e-04).
double NearPowerOfTen(std::mt19937_64& random) {
    const double power = std::pow(10.0, static_cast<double>(random() % 53) - 30);
    const int step = static_cast<int>(random() % 3) - 1;
    return step == 0 ? power : std::nextafter(power, step * std::numeric_limits<double>::max());
}

// Integers around 2^53, below which the fast path runs and above which std::to_chars does.
double NearTwoToThe53(std::mt19937_64& random) {
    return 9007199254740992.0 + static_cast<double>(static_cast<int>(random() % 4001) - 2000);
}

std::vector<TValueFamily> Families() {
    return {
        {"AnyBits", [](auto& r) { return std::bit_cast<double>(r()); }},
        {"ShortDecimals", ShortDecimal},
        {"UnitRange", [](auto& r) { return Uniform(r, 0, 1); }},
        {"TableFigures", [](auto& r) { return Uniform(r, 1e-4, 1e4); }},
        {"LargeWholeNumbers", [](auto& r) { return std::round(Uniform(r, 1, 1e16)); }},
        {"NearPowersOfTen", NearPowerOfTen},
        {"NearTwoToThe53", NearTwoToThe53},
        {"Subnormals", [](auto& r) { return std::bit_cast<double>(r() >> 12); }},
    };
}

class WrittenNumbers : public ::testing::TestWithParam<TValueFamily> {};

TEST_P(WrittenNumbers, AreTheTextsOfToChars) {
    std::mt19937_64 random(2024);
    for (int i = 0; i < 200000; ++i) {
        const double drawn = GetParam().Draw(random);
        const double value = i % 2 == 0 ? drawn : -drawn;
        for (const char separator : {',', '.'}) {
            ASSERT_EQ(Written(value, separator), Standard(value, separator))
                << std::bit_cast<std::uint64_t>(value);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Families, WrittenNumbers, ::testing::ValuesIn(Families()),
                         [](const auto& info) { return info.param.Name; });

// Where the notations meet, and the values that std::to_chars writes itself.
TEST(WrittenNumbers, ChooseTheShorterNotationFixedOnATie) {
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    const std::vector<std::pair<double, const char*>> cases = {
        {0.001, "0,001"},
        {0.0001, "1e-04"},
        {0.00012, "0,00012"},
        {123456, "123456"},
        {1e16, "1e+16"},
        {-0.0, "-0"},
        {Infinity, "inf"},
        {5e-324, "5e-324"},
        {-2.2250738585072014e-308, "-2,2250738585072014e-308"},
        {std::numeric_limits<double>::max(), "1,7976931348623157e+308"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(Written(value, ','), text);
    }
}

}  // namespace
}  // namespace peskomer
