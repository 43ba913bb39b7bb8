#include "survey/record_format.h"

#include "survey/output_columns.h"

namespace peskomer::survey {

namespace {

bool Present(const TOutputColumn& column, const TInputLayout& layout) {
    return column.Group != TColumnGroup::Inverse || layout.HasInverse();
}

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
    TCellWriter cell{out, format.Delimiter, format.Separator};
    for (const int column : layout.Carried) {
        cell.NextCell();
        cell.Text(layout.Names[static_cast<std::size_t>(column)]);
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
    for (const int column : layout.Carried) {
        cell.NextCell();
        const auto index = static_cast<std::size_t>(column);
        if (index < fields.size()) {
            cell.Text(fields[index]);
        }
    }
    for (const TOutputColumn& column : OutputColumns()) {
        if (!Present(column, layout)) {
            continue;
        }
        cell.NextCell();
        if (!Written(column, row)) {
            continue;
        }
        if (column.Field != nullptr) {
            cell.Number(column.Field->Get(row.Results));
        } else {
            column.Write(row, cell);
        }
    }
    cell.EndLine(format.CrLf);
}

}  // namespace peskomer::survey
