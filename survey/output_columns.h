// The columns that follow the input ones, as one table: the sieve sheet's loss (only for a
// table with a sheet), every result field, the viscosity the
// run used (typed, or from the temperature), the verdicts, the inverse problem's answer (only
// for a table with TargetVelocity), the criteria of internal stability (figures, verdicts
// "Stable"/"Unstable", the Wan–Fell soil group, the criteria remarks' codes), the sand's name,
// the permeability class and the remarks' codes (separated by "|": the run's, then its sheet's)
// and, last, Status.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "survey/cell_writer.h"
#include "survey/result_fields.h"
#include "survey/row_outcome.h"

namespace peskomer::survey {

enum class TColumnGroup {
    Result,   // written for a row that is ok
    Inverse,  // present with TargetVelocity; written for an ok row that has a target
    Sheet,    // present with SampleMass; written for an ok row computed from its sheet
    Status,   // written for every row
};

struct TOutputColumn {
    const char* Name;
    TColumnGroup Group;
    const TResultField* Field;  // a result field's column; otherwise Write fills the cell
    void (*Write)(const TRowOutcome& row, TCellWriter& cell);
};

// Every output column in order.
std::span<const TOutputColumn> OutputColumns();

// Whether an input column of this name (ASCII case aside) would be an output column.
bool IsOutputColumnName(std::string_view name);

}  // namespace peskomer::survey
