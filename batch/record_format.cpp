/*
 * Turns the header and each computed row into delimited lines appended to the caller's string.
 * Both functions walk the same two lists in the same order, the carried input columns and then the
 * output columns, and leave a column out by the same test, Present. A value that a row lacks
 * leaves its cell empty but keeps the delimiter, so the cells of a record stay under their
 * headings.
 */
#include "batch/record_format.h"

#include "batch/csv_writer.h"
#include "batch/output_columns.h"

namespace peskomer::batch {

namespace {

bool Present(const TOutputColumn& column, const TInputLayout& layout) {
    return column.Group != TColumnGroup::Inverse || layout.HasInverse();
}

// Result cells of a failed row and inverse cells of a row without a target stay empty; status
// cells are written even for a failed row.
bool Written(const TOutputColumn& column, const TRowOutcome& row) {
    switch (column.Group) {
        case TColumnGroup::Result:
            return row.Ok;
        case TColumnGroup::Inverse:
            return row.Ok && row.HasTarget;
        case TColumnGroup::Status:
            break;
    }
    return true;
}

}  // namespace

void AppendHeader(std::string& out, const TInputLayout& layout, const TTableFormat& format) {
    bool first = true;
    const auto next = [&] {
        if (!first) {
            out += format.Delimiter;
        }
        first = false;
    };
    for (const int column : layout.Carried) {
        next();
        AppendField(out, layout.Names[static_cast<std::size_t>(column)], format.Delimiter);
    }
    for (const TOutputColumn& column : OutputColumns()) {
        if (Present(column, layout)) {
            next();
            out += column.Name;
        }
    }
    out += '\n';
}

void AppendRecord(std::string& out, const TInputLayout& layout,
                  std::span<const std::string_view> fields, const TRowOutcome& row,
                  const TTableFormat& format) {
    TCellWriter cell{out, format.Delimiter, format.Separator};
    bool first = true;
    const auto next = [&] {
        if (!first) {
            out += format.Delimiter;
        }
        first = false;
    };
    for (const int column : layout.Carried) {
        next();
        const auto index = static_cast<std::size_t>(column);
        // A row with too few fields, which ComputeBatch also sends here, gets empty cells for the
        // rest.
        if (index < fields.size()) {
            AppendField(out, fields[index], format.Delimiter);
        }
    }
    for (const TOutputColumn& column : OutputColumns()) {
        if (!Present(column, layout)) {
            continue;
        }
        next();
        if (!Written(column, row)) {
            continue;
        }
        if (column.Field != nullptr) {
            cell.Number(column.Field->Get(row.Results));
        } else {
            column.Write(row, cell);
        }
    }
    out += '\n';
}

}  // namespace peskomer::batch
