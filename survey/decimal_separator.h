// The decimal separator of a laboratory table, decided from the table alone, never from the
// program's locale, so that the batch tool and the register read every cell alike.
#pragma once

#include <string_view>

namespace peskomer::survey {

// The decimal separator of the table `text` whose delimiter is `delimiter` (DetectDelimiter):
//   - ',' delimits: the point. A decimal comma would need quotes in every cell, and a
//     spreadsheet that writes the comma delimits with ';'.
//   - any other delimiter: the comma, unless the table's number cells show the point as
//     their decimal separator and none shows the comma; then the point. A cell shows a
//     separator when it holds it and is a number with it (digit groups allowed): "0.9807"
//     shows the point, "0,42" the comma, "12" and "1e-5" neither, "abc.d" neither.
// The number cells are those of the columns that a row's reading converts (Fraction1 ...
// Fraction11, the seven parameters, TargetVelocity, the sieve sheet's masses and
// percentages), in the rows of the header's length;
// carried columns ("Скв. 1", a depth "2.0") and the mode do not count. One comma anywhere
// among them keeps the comma for the whole table, so a table of commas with a stray
// "0.9807" has that cell refused, as before. Without a readable header: the comma. The
// scan stops at the first cell that shows the comma, and, when no comma follows the header
// at all, at the first that shows the point: a table of either kind is decided on its first
// rows, and only a table of points with commas in its other cells is read through.
char TableDecimalSeparator(std::string_view text, char delimiter);

}  // namespace peskomer::survey
