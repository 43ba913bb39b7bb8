/*
 * Turns the layout and a row's outcome into the lines of the output table. Header and record walk
 * the same two lists, the carried input columns and then the output columns, and skip the same
 * ones by Present, which keeps names and cells aligned. A cell with nothing to say still gets its
 * delimiter.
 */
#include "survey/record_format.h"

#include "survey/csv_writer.h"
#include "survey/output_columns.h"

namespace peskomer::survey {

namespace {

// Depends on the layout alone, never on a row, so every line has the same number of fields.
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
    // Status is filled even for a failed row.
    return true;
}

// Puts the delimiter before every field of a line but its first.
class TFieldStart {
public:
    TFieldStart(std::string& out, char delimiter) : out_(out), delimiter_(delimiter) {}
    void operator()() {
        if (!first_) {
            out_ += delimiter_;
        }
        first_ = false;
    }

private:
    std::string& out_;
    char delimiter_;
    bool first_ = true;
};

}  // namespace

void AppendHeader(std::string& out, const TInputLayout& layout, const TTableFormat& format) {
    TFieldStart next{out, format.Delimiter};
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
    out += format.CrLf ? "\r\n" : "\n";
}

void AppendRecord(std::string& out, const TInputLayout& layout,
                  std::span<const std::string_view> fields, const TRowOutcome& row,
                  const TTableFormat& format) {
    TCellWriter cell{out, format.Delimiter, format.Separator};
    // One instance serves both loops: with no carried columns, the first output column starts the
    // line without a delimiter.
    TFieldStart next{out, format.Delimiter};
    for (const int column : layout.Carried) {
        next();
        const auto index = static_cast<std::size_t>(column);
        // A row shorter than the header leaves the cell empty instead of reading past its fields.
        if (index < fields.size()) {
            AppendField(out, fields[index], format.Delimiter);
        }
    }
    for (const TOutputColumn& column : OutputColumns()) {
        if (!Present(column, layout)) {
            continue;
        }
        // Must come before the Written test, or a failed row would lose its empty cells and Status
        // would slide left.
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
    out += format.CrLf ? "\r\n" : "\n";
}

}  // namespace peskomer::survey
