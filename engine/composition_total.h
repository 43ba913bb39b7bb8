// "Привести сумму к 100 %": the eleven contents of the percent grid as typed, whose total a
// laboratory's rounding left near 100 % (99,9 or 100,1), scaled to exactly 100 % at their
// typed precision.
#pragma once

#include <string>
#include <string_view>

#include "engine/soil_model.h"

namespace peskomer {

enum class TotalAdjustment { Adjusted, AlreadyHundred, Refused };

// The most decimals a cell may have: 100 % in units of 10^-6 times a content in the same
// units stays within 64-bit integers.
inline constexpr int LargestTotalDecimals = 6;

struct TTotalOutcome {
    TotalAdjustment Result = TotalAdjustment::Refused;
    // Always given (Russian, UTF-8; figures with the cells' separator): "Сумма приведена к
    // 100 % (было 99,9 %)", "Сумма уже равна 100 %: приводить нечего", or why it is refused.
    std::string Message;
    int Decimals = 0;     // p, the typed precision, once every cell is read
    double OldTotal = 0;  // the typed total S, k / 10^p, once every cell is read
    // Adjusted only: the new contents, %, k / 10^p, and the cells' texts, p decimals with the
    // separator, each reading back as its content; a cell that was empty stays empty (0).
    TClassValues Contents;
    ByClass<std::string> Texts;
};

// The cells are read as the grid reads them (ParseNumber with `separator`, no digit groups):
//   empty or blanks only     0, no decimals; it stays empty
//   not a number             refused, naming the class
//   an exponent ("1e-3")     refused, naming the class: it has no typed precision
//   below zero               refused, naming the class ("-0" is 0)
//   more than 6 decimals     refused, naming the class
//   10^9 % or more           refused, naming the class
// p is the most decimals among the cells, trailing zeros included ("12,50" has two). Every
// content c_i and the total S = c_1 + ... + c_11 are whole units of 10^-p, added exactly.
// S = 100 %: nothing to do. S below 99 % or above 101 % (in those units; both bounds
// allowed): refused with the total. Otherwise each q_i = c_i 100 % / S, in units, is rounded
// by RoundToTotal to 100 %; its remainder (c_i 100 % mod S) / S, a fraction over S < 2^27, is
// held exactly enough that equal remainders are equal and unequal ones keep their order.
TTotalOutcome BringTotalTo100(const ByClass<std::string_view>& cells, std::string_view separator);

}  // namespace peskomer
