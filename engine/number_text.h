// Numbers as texts, on bytes: the one number conversion of the program's fields and of a
// table's cells, and the shortest text of a double. No Qt: the windows hand their texts over as
// UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace peskomer {

// The number conversion with the decimal separator `separator` (UTF-8: "," or "." or a
// locale's other one; empty: none is accepted): blanks (U+0020) around allowed; then an
// optional "+" or "-", digits with at most one separator (at least one digit), and an optional
// exponent "E" or "e" with an optional sign and at least one digit. Texts of any length are read
// whole: every digit and every digit of the exponent counts. Anything else, blanks only
// included, and a number beyond the range of a double (an overflow) are not a number
// (nullopt); a number too small for a double is a zero of its sign. The value is the correctly
// rounded double. With `digitGroups` (a table's cells, never a window's field), the integer
// digits may also be grouped as a spreadsheet writes them, "2 560,4": a first group of one to
// three digits, then groups of three, each after one blank, U+00A0 or U+202F.
std::optional<double> ParseNumber(std::string_view text, std::string_view separator,
                                  bool digitGroups = false);

// Appends the shortest text that reads back to the same double (std::to_chars' text, written by
// WriteNumber), with the point replaced by `separator`: 0.42 is "0,42" for a comma, 1e-05 stays
// "1e-05".
void AppendNumber(std::string& out, double value, char separator);

// The most decimals that FixedValue and AppendFixed take: 10^22 is the largest exact power of
// ten among the doubles.
inline constexpr int LargestFixedDecimals = 22;

// A figure held as whole units of 10^-p (hundredths for p = 2): k = 9990, p = 2 is 99.9.
// Its double is k / 10^p, one division of two exact doubles (|k| <= 2^53, 0 <= p <= 22), and so
// the same double that ParseNumber gives for AppendFixed's text of it.
double FixedValue(std::int64_t units, int decimals);

// Appends k / 10^p with exactly p digits after `separator` (UTF-8), none and no separator for
// p = 0, and "-" before a negative figure: 9990, 2 and "," give "99,90"; 5 gives "0,05"; -104
// gives "-1,04".
void AppendFixed(std::string& out, std::int64_t units, int decimals, std::string_view separator);

}  // namespace peskomer
