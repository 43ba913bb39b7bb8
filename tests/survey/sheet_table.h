// A table with a laboratory's sieve analysis sheet, for the tests of its rows: its columns, a
// row of the worked example's dry sheet, and rows built from cells by column name.
#pragma once

#include <string>
#include <vector>

#include "tests/survey/table_helpers.h"

namespace peskomer::survey::testing {

using Cells = TCellChanges;

inline std::vector<std::string> ClassColumns() {
    std::vector<std::string> columns;
    for (int k = 1; k <= ClassCount; ++k) {
        columns.push_back("Fraction" + std::to_string(k));
    }
    return columns;
}

inline const std::vector<std::string> SheetColumns = {
    "SampleMass", "WashedMass",  "Retained200",  "Retained100", "Retained60",
    "Retained40", "Retained20",  "Retained10",   "Retained5",   "Retained2",
    "Retained1",  "Retained0_5", "Retained0_25", "Retained0_1", "Pan",
    "Finer0_05",  "Finer0_01",   "Finer0_005",   "Roundness"};

inline const std::vector<std::string> ParameterColumns = {
    "Porosity",       "FlowAngle", "RockUnitWeight",  "WaterUnitWeight",
    "FiltrationCoef", "Viscosity", "WaterTemperature"};

// Sample, Mode, the class columns when `classes`, the sheet, the parameters.
inline TNamedTable SheetTable(bool classes = true) {
    TNamedTable table{{"Sample", "Mode"}, ExampleParameters};
    if (classes) {
        const std::vector<std::string> names = ClassColumns();
        table.Columns.insert(table.Columns.end(), names.begin(), names.end());
    }
    table.Columns.insert(table.Columns.end(), SheetColumns.begin(), SheetColumns.end());
    table.Columns.insert(table.Columns.end(), ParameterColumns.begin(), ParameterColumns.end());
    return table;
}

// The worked example weighed dry: 1000 g, the sieves 0.5, 0.25 and 0.1 mm, the pan and the
// hydrometer's part.
inline const Cells DryExample = {
    {"SampleMass", "1000"}, {"Retained0_5", "91"}, {"Retained0_25", "248"}, {"Retained0_1", "362"},
    {"Pan", "299"},         {"Finer0_05", "15,8"}, {"Finer0_01", "12,2"},   {"Finer0_005", "0"}};

inline Cells With(Cells cells, const Cells& more) {
    cells.insert(cells.end(), more.begin(), more.end());
    return cells;
}

}  // namespace peskomer::survey::testing
