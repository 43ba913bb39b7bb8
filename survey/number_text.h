// Numbers in a table's cells, read and written on bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace peskomer::survey {

// The window's number conversion with the given decimal separator: blanks around allowed;
// then an optional "+" or "-", digits with at most one separator (at least one digit), and an
// optional exponent "E" or "e" with an optional sign and at least one digit. Anything else,
// blanks only included, and a number beyond the range of a double are not a number (nullopt);
// a number too small for a double is a zero of its sign.
std::optional<double> ParseNumber(std::string_view text, char separator);

// Appends the shortest text that reads back to the same double (std::to_chars), with the
// point replaced by `separator`: 0.42 is "0,42" for a comma, 1e-05 stays "1e-05".
void AppendNumber(std::string& out, double value, char separator);

}  // namespace peskomer::survey
