// What one row of the table came to: its results or the reason it has none.
#pragma once

#include <string>

#include "engine/assessment.h"
#include "engine/internal_stability.h"
#include "engine/inverse_problem.h"
#include "engine/soil_model.h"

namespace peskomer::survey {

struct TRowOutcome {
    bool Ok = false;
    std::string Status;      // "ok", or the row's message
    TSoilSample Sample;      // as the row was read, when Ok
    TRunReading Reading;     // what the reading read besides the sample, when Ok
    TSoilResults Results;    // as the run stored them, when Ok
    bool HasTarget = false;  // the row asked for the inverse problem
    TInverseSolution Inverse;
    TInternalStability Stability;  // the criteria of internal stability on the run, when Ok
};

inline constexpr const char* OkStatus = "ok";

}  // namespace peskomer::survey
