// "Привести сумму к 100 %": the typed precision, the exact total and its range, the scaled
// contents rounded by the largest remainder, and what a cell may hold.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/number_text.h"

namespace peskomer {
namespace {

struct TotalCase {
    const char* Name;
    std::vector<std::string> Cells;  // from class 1; the rest empty
    TotalAdjustment Result;
    const char* Message;
    std::vector<std::string> Texts{};  // Adjusted: the new texts of the same cells
    const char* Separator = ",";
};

constexpr TotalAdjustment Adjusted = TotalAdjustment::Adjusted;
constexpr TotalAdjustment Refused = TotalAdjustment::Refused;

const TotalCase TotalCases[] = {
    // 333 * 1000 / 999 = 333.33.. three times: the finest class gets the tenth.
    {"At99_9",
     {"33,3", "33,3", "33,3"},
     Adjusted,
     "Сумма приведена к 100 % (было 99,9 %)",
     {"33,4", "33,3", "33,3"}},
    {"At99_0",
     {"33", "33", "33"},
     Adjusted,
     "Сумма приведена к 100 % (было 99 %)",
     {"34", "33", "33"}},
    {"Below99_0",
     {"33", "33", "32,9"},
     Refused,
     "Сумма 98,9 % отличается от 100 % больше чем на 1 %: привести её к 100 % нельзя"},
    {"At101_0",
     {"50,5", "50,5"},
     Adjusted,
     "Сумма приведена к 100 % (было 101,0 %)",
     {"50,0", "50,0"}},
    {"Above101_0",
     {"50,5", "50,51"},
     Refused,
     "Сумма 101,01 % отличается от 100 % больше чем на 1 %: привести её к 100 % нельзя"},
    {"Already100",
     {"50", "50,0"},
     TotalAdjustment::AlreadyHundred,
     "Сумма уже равна 100 %: приводить нечего"},
    // Two decimals in one cell make the precision: 10 becomes 10,01.
    {"MostDecimalsDecide",
     {"10", "89,95"},
     Adjusted,
     "Сумма приведена к 100 % (было 99,95 %)",
     {"10,01", "89,99"}},
    // 200, 699 and 99 tenths of 998: 200.4008 and 700.4008 have the same remainder 400/998;
    // the larger content takes the tenth though it is the coarser class.
    {"TieToTheLargerContent",
     {"20,0", "69,9", "9,9"},
     Adjusted,
     "Сумма приведена к 100 % (было 99,8 %)",
     {"20,0", "70,1", "9,9"}},
    // An empty cell is 0 and stays empty; "-0" is 0; blanks around are read.
    {"EmptyZeroAndBlanks",
     {"", "-0", " 49,95 ", "", "49,95"},
     Adjusted,
     "Сумма приведена к 100 % (было 99,90 %)",
     {"", "0,00", "50,00", "", "50,00"}},
    {"PointSeparator",
     {"33.3", "33.3", "33.3"},
     Adjusted,
     "Сумма приведена к 100 % (было 99.9 %)",
     {"33.4", "33.3", "33.3"},
     "."},
    {"AllEmpty",
     {},
     Refused,
     "Сумма 0 % отличается от 100 % больше чем на 1 %: привести её к 100 % нельзя"},
    {"NotANumber", {"33,3", "33.3", "33,3"}, Refused, "Содержание класса «0,005-0,01» не число"},
    {"Exponent",
     {"1e-3", "99,9"},
     Refused,
     "Содержание класса «Меньше 0,005» записано с порядком: запишите его десятичной дробью"},
    {"Negative",
     {"-0,5", "50", "50,4"},
     Refused,
     "Отрицательное содержание класса «Меньше 0,005»: сумму не привести к 100 %"},
    {"SixDecimals",
     {"0,000001", "99,9"},
     Adjusted,
     "Сумма приведена к 100 % (было 99,900001 %)",
     {"0,000001", "99,999999"}},
    {"SevenDecimals",
     {"0,1000000", "99,9"},
     Refused,
     "У содержания класса «Меньше 0,005» больше 6 десятичных знаков"},
    {"NineIntegerDigits",
     {"000999999999"},
     Refused,
     "Сумма 999999999 % отличается от 100 % больше чем на 1 %: привести её к 100 % нельзя"},
    {"TenIntegerDigits",
     {"1000000000"},
     Refused,
     "Содержание класса «Меньше 0,005» слишком велико"},
};

class TotalTo100 : public ::testing::TestWithParam<TotalCase> {};

TEST_P(TotalTo100, AtTheTypedPrecision) {
    const TotalCase& row = GetParam();
    ByClass<std::string_view> cells;
    for (std::size_t i = 0; i < row.Cells.size(); ++i) {
        cells[static_cast<int>(i) + 1] = row.Cells[i];
    }
    const TTotalOutcome outcome = BringTotalTo100(cells, row.Separator);
    EXPECT_EQ(outcome.Result, row.Result);
    EXPECT_EQ(outcome.Message, row.Message);
    if (row.Result != Adjusted) {
        return;
    }
    // Each text reads back as its content; the contents add up to 100 % in the typed units.
    std::int64_t total = 0;
    for (int k = 1; k <= ClassCount; ++k) {
        SCOPED_TRACE(k);
        const std::size_t i = static_cast<std::size_t>(k - 1);
        EXPECT_EQ(outcome.Texts[k], i < row.Texts.size() ? row.Texts[i] : "");
        const std::optional<double> back =
            outcome.Texts[k].empty() ? 0.0 : ParseNumber(outcome.Texts[k], row.Separator);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, outcome.Contents[k]);
        total += std::llround(outcome.Contents[k] * std::pow(10, outcome.Decimals));
    }
    EXPECT_EQ(total, std::llround(100 * std::pow(10, outcome.Decimals)));
}

INSTANTIATE_TEST_SUITE_P(Cells, TotalTo100, ::testing::ValuesIn(TotalCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace peskomer
