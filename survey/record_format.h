// The output table's lines: the carried input columns, Fraction1 ... Fraction11 for a table
// with a sieve sheet and no class columns, then the output columns.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "survey/input_layout.h"
#include "survey/row_outcome.h"

namespace peskomer::survey {

struct TTableFormat {
    char Delimiter = ',';
    char Separator = '.';      // decimal separator: ',' with ';' as delimiter, '.' with ','
    bool DigitGroups = false;  // cells are read with digit groups ("2 560,4")
    bool CrLf = false;         // lines end with CR LF, not LF
    bool Windows1251 = false;  // the lines are written in Windows-1251, not UTF-8
};

// The header line, ending with the format's line end.
void AppendHeader(std::string& out, const TInputLayout& layout, const TTableFormat& format);

// One row's line, ending with the format's line end. `fields` may be fewer or more than the
// header's (a row of the wrong length): missing ones are empty cells, extra ones are dropped. A row
// that is not ok has empty result cells and its message in Status. An ok row computed from its
// sieve sheet has its contents, as the shortest texts of their doubles, in the class columns.
void AppendRecord(std::string& out, const TInputLayout& layout,
                  std::span<const std::string_view> fields, const TRowOutcome& row,
                  const TTableFormat& format);

}  // namespace peskomer::survey
