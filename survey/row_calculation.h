// One row of the table computed: read, run, the criteria of internal stability, and the
// inverse problem when it asks for one.
#pragma once

#include <span>
#include <string_view>

#include "survey/input_layout.h"
#include "survey/row_outcome.h"
#include "survey/row_reader.h"

namespace peskomer::survey {

// ReadRow (a row's sieve sheet included), then RunCalculation on results that start as NaN, then,
// for a row with a target, SolveInverseProblem on a copy of them, so that the run's
// CriticalGradient and CriticalVelocity stay as the run stored them; a completed run also gets its
// criteria of internal stability (AssessInternalStability, which never faults). Status is "ok", the
// reading's message, the window's message for a refused total, or an arithmetic fault's text with
// the first result field the run left unwritten. The cells that `typed` marks are read with its
// grammar (ReadRow).
TRowOutcome CalculateRow(const TInputLayout& layout, std::span<const std::string_view> fields,
                         const TNumberReading& numbers, const TTypedCells* typed = nullptr);

}  // namespace peskomer::survey
