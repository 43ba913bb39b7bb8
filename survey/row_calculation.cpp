/*
 * Turns one row's cells into a TRowOutcome by stages: reading, the run with its fraction check,
 * the stability criteria and, if asked for, the inverse search. A stage that fails ends the row
 * with its own Status; Ok is set after the last one, so an early return has just a message to fill
 * in. The results start as NaN, which lets the fault handler tell how far the run got.
 */
#include "survey/row_calculation.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/arithmetic.h"
#include "engine/calculation_run.h"
#include "engine/internal_stability.h"
#include "engine/inverse_problem.h"
#include "survey/result_fields.h"
#include "survey/row_reader.h"

namespace peskomer::survey {

namespace {

TSoilResults Unwritten() {
    TSoilResults results;
    for (const TResultField& field : ResultFields) {
        field.At(results) = std::numeric_limits<double>::quiet_NaN();
    }
    return results;
}

// The first field still NaN; no formula of a run stores a NaN, since an invalid operation
// faults.
const char* FirstUnwritten(const TSoilResults& results) {
    for (const TResultField& field : ResultFields) {
        if (std::isnan(field.Get(results))) {
            return field.Name;
        }
    }
    return "InverseDiameter";  // the run completed: the inverse search faulted
}

}  // namespace

TRowOutcome CalculateRow(const TInputLayout& layout, std::span<const std::string_view> fields,
                         const TNumberReading& numbers, const TTypedCells* typed) {
    TRowOutcome row;
    TReadOutcome read = ReadRow(layout, fields, numbers, typed);
    if (!read.Ok) {
        row.Status = std::move(read.Message);
        return row;
    }
    // Sample is copied because the run and the inverse search below still read it from read.Input;
    // Sheet has no later reader, so it can be moved.
    row.Sample = read.Input.Sample;
    row.Reading = read.Input.Reading;
    row.Sheet = std::move(read.Input.Sheet);
    row.Results = Unwritten();
    row.HasTarget = read.Input.TargetVelocity.has_value();
    try {
        const FractionCheck check = RunCalculation(read.Input.Sample, row.Results);
        if (check != FractionCheck::Balanced) {
            row.Status = FractionCheckMessage(check);
            return row;
        }
        row.Stability = AssessInternalStability(row.Sample, row.Results);
        if (row.HasTarget) {
            TSoilResults working = row.Results;
            row.Inverse =
                SolveInverseProblem(read.Input.Sample, working, *read.Input.TargetVelocity);
        }
    } catch (const ArithmeticFault& fault) {
        // A fault of the inverse search lands here too, so a row whose run completed still ends
        // with Ok false, although its Results are filled.
        row.Status = std::string(fault.what()) +
                     " (первое невычисленное поле: " + FirstUnwritten(row.Results) + ")";
        return row;
    }
    row.Ok = true;
    row.Status = OkStatus;
    return row;
}

}  // namespace peskomer::survey
