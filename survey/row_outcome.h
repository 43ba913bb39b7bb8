// What one row of the table came to: its results or the reason it has none.
#pragma once

#include <string>
#include <vector>

#include "engine/assessment.h"
#include "engine/internal_stability.h"
#include "engine/inverse_problem.h"
#include "engine/soil_model.h"

namespace peskomer::survey {

// What a row's sieve sheet gave it.
struct TSheetUse {
    bool FromSheet = false;      // the contents are the sheet's, the class cells were empty
    double MassLossPercent = 0;  // the sheet's loss, % of m, k / 100.0, when FromSheet
    // The sheet's own warnings (sample-mass-small) when FromSheet, or sieve-disagrees when the
    // row's typed contents differ from its accepted sheet's.
    std::vector<TRemark> Remarks;
};

struct TRowOutcome {
    bool Ok = false;
    std::string Status;      // "ok", or the row's message
    TSoilSample Sample;      // as the row was read, when Ok
    TRunReading Reading;     // what the reading read besides the sample, when Ok
    TSoilResults Results;    // as the run stored them, when Ok
    bool HasTarget = false;  // the row asked for the inverse problem
    TInverseSolution Inverse;
    TInternalStability Stability;  // the criteria of internal stability on the run, when Ok
    TSheetUse Sheet;               // when Ok
};

inline constexpr const char* OkStatus = "ok";

}  // namespace peskomer::survey
