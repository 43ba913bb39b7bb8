// Column names as a header row writes them.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace peskomer::survey {

// The name without the blanks around it.
std::string_view TrimBlanks(std::string_view text);

// Whether two column names are the same, ASCII letters compared without case and blanks
// around either name ignored.
bool SameName(std::string_view a, std::string_view b);

// A name as compared with the Russian names of the columns: without the blanks around it,
// the ASCII and the Cyrillic capitals (UTF-8) in lower case, every "." turned into ",", so
// that "0.005-0.01" and "0,005-0,01" name one column.
std::string FoldedName(std::string_view name);

// The columns of the sieve sheet's masses on a sieve and percentages finer than a bound, by the
// diameter, mm, its point written as "_": "Retained0_5" (alias "Остаток на сите 0,5 мм, г"),
// "Finer0_05" (alias "Прошло через 0,05 мм, %").
std::string RetainedColumnName(double sieve);
std::string FinerColumnName(double bound);

// The Russian name that a laboratory's table may give a column instead of its own; a column
// may have several ("ИГЭ", "ИГЭ №", "Слой").
struct TColumnAlias {
    std::string_view Name;  // "Porosity", "Fraction1", "Borehole", "Retained2", ...
    std::string_view Alias;  // "Пористость", "Меньше 0,005", "Выработка", ...
};
std::span<const TColumnAlias> ColumnAliases();

// Whether the header's `field` names the column `name`: by the name itself (SameName) or by
// its Russian alias (case and blanks around aside, either decimal separator).
bool NamesColumn(std::string_view field, std::string_view name);

}  // namespace peskomer::survey
