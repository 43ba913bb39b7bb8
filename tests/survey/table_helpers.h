// Shared helpers of the batch tests: a table run in memory, its output read back into cells,
// and the example sample as a table row.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "survey/csv_reader.h"
#include "survey/names.h"
#include "survey/table_run.h"

namespace peskomer::survey::testing {

class TStringSink final : public TOutputSink {
public:
    void Write(std::string_view bytes) override { Text.append(bytes); }
    std::string Text;
};

// Every record of a text, with the line it starts on.
struct TRecords {
    std::vector<std::vector<std::string>> Fields;
    std::vector<std::size_t> Lines;
    std::optional<std::size_t> OpenQuoteLine;
};

inline TRecords ReadRecords(std::string_view text, char delimiter) {
    TRecords records;
    TCsvReader reader(text, delimiter);
    std::vector<std::string_view> fields;
    std::size_t line = 0;
    while (reader.Next(fields, line)) {
        records.Fields.emplace_back(fields.begin(), fields.end());
        records.Lines.push_back(line);
    }
    records.OpenQuoteLine = reader.OpenQuoteLine();
    return records;
}

// An output table read back: cells by column name.
struct TTable {
    std::vector<std::string> Header;
    std::vector<std::vector<std::string>> Rows;

    std::size_t Column(std::string_view name) const {
        for (std::size_t i = 0; i < Header.size(); ++i) {
            if (Header[i] == name) {
                return i;
            }
        }
        ADD_FAILURE() << "no column " << name;
        return 0;
    }
    const std::string& Cell(std::size_t row, std::string_view name) const {
        return Rows.at(row).at(Column(name));
    }
};

struct TTableRun {
    TTableSummary Summary;
    std::string Output;
    TTable Table;
};

inline TTableRun RunText(std::string_view text, const TTableOptions& options) {
    TTableRun run;
    TStringSink sink;
    run.Summary = RunTable(text, options, sink);
    run.Output = sink.Text;
    const TRecords records = ReadRecords(run.Output, DetectDelimiter(run.Output));
    if (!records.Fields.empty()) {
        run.Table.Header = records.Fields.front();
        run.Table.Rows.assign(records.Fields.begin() + 1, records.Fields.end());
    }
    return run;
}

inline TTableRun RunText(std::string_view text, unsigned jobs = 1) {
    TTableOptions options;
    options.Jobs = jobs;
    return RunText(text, options);
}

// The header of a table with every column the tool reads, in the window's order.
inline std::string FullHeader(char delimiter) {
    std::string header;
    for (int k = 1; k <= 11; ++k) {
        header += "Fraction" + std::to_string(k) + delimiter;
    }
    for (const char* name : {"Porosity", "FlowAngle", "RockUnitWeight", "WaterUnitWeight",
                             "FiltrationCoef", "Viscosity", "WaterTemperature", "Mode"}) {
        header += std::string(name) + delimiter;
    }
    return header + "TargetVelocity";
}

// The worked example as a row of FullHeader(';'): contents, parameters, viscosity 0.0176.
inline constexpr const char* ExampleRow =
    "0;12,2;3,6;14,1;36,2;24,8;9,1;0;0;0;0;0,42;90;2,6;0,9807;1,3;0,0176;;percent;";

// Cells of a row by column name, and their new texts.
using TCellChanges = std::vector<std::pair<const char*, const char*>>;

// The example row of FullHeader(';') with some cells replaced.
inline std::string ExampleRowWith(const TCellChanges& changes) {
    const TRecords names = ReadRecords(FullHeader(';'), ';');
    const TRecords example = ReadRecords(ExampleRow, ';');
    std::vector<std::string> cells = example.Fields.at(0);
    for (const auto& [name, text] : changes) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (names.Fields.at(0).at(i) == name) {
                cells[i] = text;
            }
        }
    }
    std::string row;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        row += (i == 0 ? "" : ";") + cells[i];
    }
    return row;
}

// A table of named columns whose rows start from the cells of `Defaults`, some replaced.
struct TNamedTable {
    std::vector<std::string> Columns;
    TCellChanges Defaults;
    char Delimiter = ';';

    std::vector<std::string> Cells(const TCellChanges& changes) const {
        std::vector<std::string> cells(Columns.size());
        for (const TCellChanges* list : {&Defaults, &changes}) {
            for (const auto& [name, text] : *list) {
                for (std::size_t i = 0; i < Columns.size(); ++i) {
                    cells[i] = Columns[i] == name ? text : cells[i];
                }
            }
        }
        return cells;
    }
    std::string Line(const std::vector<std::string>& cells) const {
        std::string line;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            line += (i == 0 ? "" : std::string(1, Delimiter)) + cells[i];
        }
        return line;
    }
    // The header and the rows, each line ending with LF.
    std::string Text(const std::vector<TCellChanges>& rows) const {
        std::string text = Line(Columns) + "\n";
        for (const TCellChanges& row : rows) {
            text += Line(Cells(row)) + "\n";
        }
        return text;
    }
};

// The example's parameters, by column name, with its viscosity 0.0176.
inline const TCellChanges ExampleParameters = {
    {"Porosity", "0,42"},          {"FlowAngle", "90"},       {"RockUnitWeight", "2,6"},
    {"WaterUnitWeight", "0,9807"}, {"FiltrationCoef", "1,3"}, {"Viscosity", "0,0176"},
};

// The example's contents as the grid's percentages, by column name.
inline const TCellChanges ExampleContents = {
    {"Fraction1", "0"},    {"Fraction2", "12,2"}, {"Fraction3", "3,6"}, {"Fraction4", "14,1"},
    {"Fraction5", "36,2"}, {"Fraction6", "24,8"}, {"Fraction7", "9,1"}, {"Fraction8", "0"},
    {"Fraction9", "0"},    {"Fraction10", "0"},   {"Fraction11", "0"},
};

}  // namespace peskomer::survey::testing
