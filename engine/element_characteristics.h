// The characteristics whose statistics a survey forms over an element's rows, in the order of
// the batch tool's output: the eleven class contents and the four typed parameters that the
// output carries from the input (in the order of the input's columns as the window holds
// them), then the run's results and the criteria's figures in the order of their columns. Each
// goes by its column's name, with its kind for the limit of V and how a completed run gives
// its value.
#pragma once

#include <optional>
#include <span>

#include "engine/element_statistics.h"
#include "engine/internal_stability.h"
#include "engine/soil_model.h"

namespace peskomer {

// A completed run of one row: its sample as the run read it, its results and its criteria.
struct TElementRow {
    const TSoilSample& Sample;
    const TSoilResults& Results;
    const TInternalStability& Stability;
};

struct TElementCharacteristic {
    const char* Name;  // the batch tool's column: "Fraction1", ... "Porosity", ... "D10", ...
    CharacteristicKind Kind;  // porosity and the two specific weights: PorosityOrWeight
    // The row's value, or nothing when the row does not form it (an empty criteria figure).
    // A class content is the run's content in %, also for a table typed as a cumulative curve.
    std::optional<double> (*Value)(const TElementRow& row);
};

// Fraction1 ... Fraction11, Porosity, RockUnitWeight, WaterUnitWeight, FiltrationCoef,
// MeanDiameter, Dispersity, D10, D17, D60, NonUniformity, MaxCarriedDiameter, WashoutPercent,
// CriticalGradient, CriticalVelocity, BochkovVelocity, BochkovGradient, KSlichter, KKozeny,
// KTerzaghiLow, KTerzaghiHigh, KKrueger, CurvatureCoef, KezdiRatio, KenneyLauMinRatio,
// BurenkovaCoarseRatio, BurenkovaFineRatio, WanFellProbability.
std::span<const TElementCharacteristic> ElementCharacteristics();

}  // namespace peskomer
