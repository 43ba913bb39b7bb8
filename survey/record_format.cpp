/*
 * Writes the output table's header and row lines. AppendHeader and AppendRecord walk the same
 * three lists in the same order: carried columns, added classes, output columns. Present depends
 * on the layout alone and decides for both which columns exist; Written depends on the row and
 * decides only whether an existing cell is filled. A change to one walk must be made in the other
 * too, or values shift under the wrong headings.
 */
#include "survey/record_format.h"

#include <string>

#include "survey/output_columns.h"

namespace peskomer::survey {

namespace {

bool Present(const TOutputColumn& column, const TInputLayout& layout) {
    switch (column.Group) {
        case TColumnGroup::Inverse:
            return layout.HasInverse();
        case TColumnGroup::Sheet:
            return layout.HasSheet();
        case TColumnGroup::Result:
        case TColumnGroup::Status:
            break;
    }
    return true;
}

bool Written(const TOutputColumn& column, const TRowOutcome& row) {
    switch (column.Group) {
        case TColumnGroup::Result:
            return row.Ok;
        case TColumnGroup::Inverse:
            return row.Ok && row.HasTarget;
        case TColumnGroup::Sheet:
            return row.Ok && row.Sheet.FromSheet;
        case TColumnGroup::Status:
            break;
    }
    return true;
}

// Whether the carried `column` is a class column whose cell is the content of a row computed
// from its sheet.
bool SheetContent(const TInputLayout& layout, const TRowOutcome& row, int column, int& k) {
    if (!row.Ok || !row.Sheet.FromSheet) {
        return false;
    }
    // On a match `k` is left at the class, 1 to ClassCount. After a loop without one it is
    // ClassCount + 1, so callers may use it as an index only when the result is true.
    for (k = 1; k <= ClassCount; ++k) {
        if (layout.Fraction[k] == column) {
            return true;
        }
    }
    return false;
}

void AppendCarried(TCellWriter& cell, const TInputLayout& layout,
                   std::span<const std::string_view> fields, const TRowOutcome& row) {
    for (const int column : layout.Carried) {
        // The cell is opened before its content is looked for, so a short row keeps its alignment:
        // with 3 fields, carried columns 3 and 4 become empty cells.
        cell.NextCell();
        const auto index = static_cast<std::size_t>(column);
        int k = 0;
        if (SheetContent(layout, row, column, k)) {
            cell.Number(row.Sample.Fraction[k]);
        } else if (index < fields.size()) {
            cell.Text(fields[index]);
        }
    }
    for (int k = 1; layout.AddsClasses() && k <= ClassCount; ++k) {
        cell.NextCell();
        if (row.Ok && row.Sheet.FromSheet) {
            cell.Number(row.Sample.Fraction[k]);
        }
    }
}

}  // namespace

void AppendHeader(std::string& out, const TInputLayout& layout, const TTableFormat& format) {
    TCellWriter cell{out, format.Delimiter, format.Separator};
    for (const int column : layout.Carried) {
        cell.NextCell();
        cell.Text(layout.Names[static_cast<std::size_t>(column)]);
    }
    for (int k = 1; layout.AddsClasses() && k <= ClassCount; ++k) {
        cell.NextCell();
        cell.Text("Fraction" + std::to_string(k));
    }
    for (const TOutputColumn& column : OutputColumns()) {
        if (Present(column, layout)) {
            cell.NextCell();
            cell.Text(column.Name);
        }
    }
    cell.EndLine(format.CrLf);
}

void AppendRecord(std::string& out, const TInputLayout& layout,
                  std::span<const std::string_view> fields, const TRowOutcome& row,
                  const TTableFormat& format) {
    TCellWriter cell{out, format.Delimiter, format.Separator};
    AppendCarried(cell, layout, fields, row);
    for (const TOutputColumn& column : OutputColumns()) {
        if (!Present(column, layout)) {
            continue;
        }
        // Opened before the Written check, so a failed row keeps its empty result cells and its
        // message still falls under Status.
        cell.NextCell();
        if (!Written(column, row)) {
            continue;
        }
        // Must be tested first: Write is null for a result field's column.
        if (column.Field != nullptr) {
            cell.Number(column.Field->Get(row.Results));
        } else {
            column.Write(row, cell);
        }
    }
    cell.EndLine(format.CrLf);
}

}  // namespace peskomer::survey
