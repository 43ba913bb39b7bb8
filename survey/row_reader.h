// One row of the table into a soil sample, read the way the main window reads its fields.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/assessment.h"
#include "engine/soil_model.h"
#include "survey/input_layout.h"

namespace peskomer::survey {

// How a cell's text becomes a number: the number conversion with the table's decimal
// separator and, for a table from a spreadsheet, digit groups ("2 560,4").
struct TNumberReading {
    char Separator = ',';
    bool DigitGroups = false;
};

struct TRowInput {
    TSoilSample Sample;
    TRunReading Reading;  // the mode, the class cells as numbers, the viscosity's origin
    std::optional<double> TargetVelocity;  // m/day; none when the cell is empty or absent
};

struct TReadOutcome {
    bool Ok = false;
    std::string Message;  // why the row cannot be computed, when not Ok
    TRowInput Input;
};

// Mirrors the window: an empty class cell is 0; the first empty one of Porosity, FlowAngle,
// RockUnitWeight, WaterUnitWeight, FiltrationCoef, then Viscosity and WaterTemperature both,
// stops the row with the window's message; then Mode ("percent" or "cumulative", empty is
// percent); then the class cells, the five parameters, WaterTemperature when Viscosity is
// empty (the viscosity then comes from ViscosityFromTemperature) and Viscosity are converted
// in this order as `numbers` says, the first text that is not a number stopping the row;
// TargetVelocity last. A cell of blanks is not empty, and not a number. A cumulative curve
// whose step is beyond the largest double stops the row with the overflow fault's text.
// `fields` has the header's count.
TReadOutcome ReadRow(const TInputLayout& layout, std::span<const std::string_view> fields,
                     const TNumberReading& numbers);

}  // namespace peskomer::survey
