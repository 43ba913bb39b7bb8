/*
 * Finds out whether a table writes its decimals with a comma or a point by trying its cells as
 * numbers. The header tells which columns are numeric, and the rows are then read until the answer
 * is certain. One number with a comma settles it, even after numbers with points.
 */
#include "survey/decimal_separator.h"

#include <vector>

#include "engine/number_text.h"
#include "survey/csv_reader.h"
#include "survey/input_layout.h"

namespace peskomer::survey {

namespace {

// Whether `cell` holds `separator` and is a number with it.
bool Shows(std::string_view cell, char separator) {
    // A cell without the separator, such as 12, tells nothing about it and is passed over.
    return cell.find(separator) != std::string_view::npos &&
           ParseNumber(cell, std::string_view(&separator, 1), true).has_value();
}

// The columns whose cells a row's reading converts to numbers.
std::vector<std::size_t> NumberColumns(const TInputLayout& layout) {
    std::vector<int> columns;
    for (int k = 1; k <= ClassCount; ++k) {
        columns.push_back(layout.Fraction[k]);
    }
    for (int i = 0; i < SampleParameterCount; ++i) {
        columns.push_back(layout.SampleParameterColumn(i));
    }
    columns.push_back(layout.TargetVelocity);
    const TSheetColumns& sheet = layout.Sheet;
    columns.insert(columns.end(), {sheet.SampleMass, sheet.WashedMass, sheet.Pan});
    columns.insert(columns.end(), sheet.CoarseRetained.begin(), sheet.CoarseRetained.end());
    columns.insert(columns.end(), sheet.Retained.begin(), sheet.Retained.end());
    columns.insert(columns.end(), sheet.FinerThan.begin(), sheet.FinerThan.end());
    std::vector<std::size_t> present;
    // Columns the table lacks are dropped here, before the cast to an unsigned index.
    for (const int column : columns) {
        if (column != NoColumn) {
            present.push_back(static_cast<std::size_t>(column));
        }
    }
    return present;
}

}  // namespace

char TableDecimalSeparator(std::string_view text, char delimiter) {
    // A comma that parts the fields is not taken for a decimal sign, so no cell is read.
    if (delimiter == ',') {
        return '.';
    }
    TCsvReader reader(text, delimiter);
    std::vector<std::string_view> fields;
    std::size_t line = 0;
    if (!reader.Next(fields, line)) {
        return ',';
    }
    const THeaderResult header = ReadHeader(fields);
    if (!header.Error.empty()) {
        return ',';
    }
    const std::vector<std::size_t> columns = NumberColumns(header.Layout);
    // With no comma after the header, no cell can show one: the first point decides.
    const bool commas = text.find(',', reader.Offset()) != std::string_view::npos;
    bool point = false;
    while (reader.Next(fields, line)) {
        // A row of another length could lack a column indexed below, so it has no say.
        if (fields.size() != header.Layout.FieldCount()) {
            continue;
        }
        for (const std::size_t column : columns) {
            if (Shows(fields[column], ',')) {
                return ',';
            }
            point = point || Shows(fields[column], '.');
        }
        // While a comma may still follow, a point is not final: 1.5 in one row and 2,5 in a later
        // one give a comma.
        if (point && !commas) {
            return '.';
        }
    }
    // A table showing neither, for example one of whole numbers, gets the comma.
    return point ? '.' : ',';
}

}  // namespace peskomer::survey
