/*
 * Brings a column of typed percent contents to a sum of exactly 100 % while keeping the precision
 * they were typed with. Each cell is first read into whole-number parts, and the finest precision
 * among the cells fixes one common unit of 10^-p. Parsing only validates the text; the values come
 * from the digits themselves, so the sum, the comparison with 100 % and the 1 % limits are exact
 * integer work. Only a total within those limits and not already 100 % reaches the scaling step.
 */
#include "engine/composition_total.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/largest_remainder.h"
#include "engine/number_text.h"

namespace peskomer {

namespace {

// A content of 10^9 % or more is refused: its units could leave 64-bit integers.
constexpr int LargestIntegerDigits = 9;

// Integer power, so that no floating-point rounding enters the units. A negative p skips the loop
// and yields 1, so callers must keep p at 0 or more.
constexpr std::int64_t PowerOfTen(int p) {
    std::int64_t power = 1;
    for (int i = 0; i < p; ++i) {
        power *= 10;
    }
    return power;
}

// One cell as typed: its whole percent and the digits after the separator.
struct TTypedContent {
    // Tells a blank cell from a typed zero: both count as 0 in the sum, but the blank one must be
    // given back blank.
    bool Empty = true;
    std::int64_t Integer = 0;
    std::int64_t Fraction = 0;  // the digits after the separator as an integer
    int Decimals = 0;           // how many of them

    // The content in units of 10^-p. Needs p >= Decimals: "12,5" at p = 2 gives 12 * 100 + 5 * 10
    // = 1250.
    std::int64_t Units(int p) const {
        return Integer * PowerOfTen(p) + Fraction * PowerOfTen(p - Decimals);
    }
};

std::string CellName(int k) {
    return std::string("класса «") + GrainClasses[k].GridCaption + "»";
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

// The digits of a text that ParseNumber read and that has no exponent: [sign] digits
// [separator digits]. Returns the refusal, if any.
std::optional<std::string> ReadDigits(std::string_view text, std::string_view separator, int k,
                                      TTypedContent& content) {
    // The sign is only remembered here, because "-0,00" is accepted and whether the value is zero
    // is known only after the last digit.
    const bool negative = text.front() == '-';
    if (text.front() == '-' || text.front() == '+') {
        text.remove_prefix(1);
    }
    bool fraction = false;
    int significant = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (!fraction && !separator.empty() && text.substr(i).starts_with(separator)) {
            fraction = true;
            i += separator.size();
            continue;
        }
        const int digit = text[i++] - '0';
        if (fraction) {
            // Counted before the digit is added, so a seventh decimal is refused even when it is a
            // zero.
            if (++content.Decimals > LargestTotalDecimals) {
                return "У содержания " + CellName(k) + " больше " +
                       std::to_string(LargestTotalDecimals) + " десятичных знаков";
            }
            // Leading zeros do not count towards the limit: "0012" has two significant digits.
            content.Fraction = content.Fraction * 10 + digit;
        } else if (significant > 0 || digit > 0) {
            content.Integer = content.Integer * 10 + digit;
            if (++significant > LargestIntegerDigits) {
                return "Содержание " + CellName(k) + " слишком велико";
            }
        }
    }
    if (negative && (content.Integer > 0 || content.Fraction > 0)) {
        return "Отрицательное содержание " + CellName(k) + ": сумму не привести к 100 %";
    }
    return std::nullopt;
}

std::optional<std::string> ReadCell(std::string_view cell, std::string_view separator, int k,
                                    TTypedContent& content) {
    const std::string_view text = Trimmed(cell);
    content = {};
    if (text.empty()) {
        return std::nullopt;
    }
    content.Empty = false;
    if (!ParseNumber(text, separator)) {
        return "Содержание " + CellName(k) + " не число";
    }
    // ParseNumber accepts an exponent, but ReadDigits would take the "e" for a digit, so this test
    // must come before it.
    if (text.find_first_of("eE") != std::string_view::npos) {
        return "Содержание " + CellName(k) + " записано с порядком: запишите его десятичной дробью";
    }
    return ReadDigits(text, separator, k, content);
}

std::string Fixed(std::int64_t units, int p, std::string_view separator) {
    std::string text;
    AppendFixed(text, units, p, separator);
    return text;
}

// Each content scaled by 100 % / total and rounded to the units, adding up to 100 % exactly.
void Scale(const ByClass<std::int64_t>& units, std::int64_t total, int p,
           std::string_view separator, const ByClass<TTypedContent>& typed,
           TTotalOutcome& outcome) {
    // The caller has already limited total to 99-101 %, so the divisions below never meet a zero.
    const std::int64_t hundred = 100 * PowerOfTen(p);
    std::vector<TUnitShare> shares;
    for (int k = 1; k <= ClassCount; ++k) {
        const std::int64_t scaled = units[k] * hundred;  // below 2^54: at most 101e6 * 1e8
        // Whole units and the fraction lost by cutting them off. Three cells of "33,3" have total
        // 999 and hundred 1000: each gives 333 and 333/999, and the one unit missing from 1000 is
        // left to RoundToTotal.
        shares.push_back({scaled / total, static_cast<long double>(scaled % total) / total});
    }
    const std::vector<std::int64_t> rounded = RoundToTotal(shares, hundred);
    for (int k = 1; k <= ClassCount; ++k) {
        const std::int64_t whole = rounded[static_cast<std::size_t>(k - 1)];
        outcome.Contents[k] = FixedValue(whole, p);
        outcome.Texts[k] = typed[k].Empty ? std::string() : Fixed(whole, p, separator);
    }
}

}  // namespace

TTotalOutcome BringTotalTo100(const ByClass<std::string_view>& cells, std::string_view separator) {
    TTotalOutcome outcome;
    ByClass<TTypedContent> typed;
    int p = 0;
    for (int k = 1; k <= ClassCount; ++k) {
        // The first unreadable class ends the work; Result is still Refused from its initial
        // value, as it is for the total refused below.
        if (std::optional<std::string> refusal = ReadCell(cells[k], separator, k, typed[k])) {
            outcome.Message = *refusal;
            return outcome;
        }
        p = std::max(p, typed[k].Decimals);
    }
    // A second pass is needed because p is final only after every cell has been read.
    ByClass<std::int64_t> units;
    std::int64_t total = 0;
    for (int k = 1; k <= ClassCount; ++k) {
        units[k] = typed[k].Units(p);
        total += units[k];
    }
    outcome.Decimals = p;
    outcome.OldTotal = FixedValue(total, p);
    const std::string totalText = Fixed(total, p, separator);
    const std::int64_t percent = PowerOfTen(p);
    if (total == 100 * percent) {
        outcome.Result = TotalAdjustment::AlreadyHundred;
        outcome.Message = "Сумма уже равна 100 %: приводить нечего";
        return outcome;
    }
    // With p = 1 the accepted totals run from 990 to 1010 units. A wholly blank grid has total 0
    // and is refused here.
    if (total < 99 * percent || total > 101 * percent) {
        outcome.Message = "Сумма " + totalText +
                          " % отличается от 100 % больше чем на 1 %: привести её к 100 % нельзя";
        return outcome;
    }
    Scale(units, total, p, separator, typed, outcome);
    outcome.Result = TotalAdjustment::Adjusted;
    outcome.Message = "Сумма приведена к 100 % (было " + totalText + " %)";
    return outcome;
}

}  // namespace peskomer
