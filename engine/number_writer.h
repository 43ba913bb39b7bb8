// The shortest text of a double, written at a cursor: character for character the text of
// std::to_chars(first, last, value) with the point replaced by the table's decimal separator,
// from the shortest digits that Dragonbox finds, in less time than std::to_chars takes (a table
// of a million rows holds some fifty million such texts).
#pragma once

#include <cstddef>

namespace peskomer {

// The room WriteNumber needs, the length of its longest text "-2.2250738585072014e-308".
inline constexpr std::size_t MaxNumberLength = 24;

// Writes at `first`, which has room for MaxNumberLength characters, the shortest text that
// reads back to `value` (the fewest characters; of those, the one nearest to the value, a tie to
// the even last digit), in fixed notation, or in scientific notation (at least two digits of
// exponent, "1e-05") when that is shorter; fixed on a tie. The point is `separator`. Returns the
// end of the text; the room after it may have been written over.
char* WriteNumber(char* first, double value, char separator);

}  // namespace peskomer
