// The engine's share of a calculation run: the 100 % test of the class contents and the fixed
// order of the computing stages.
#pragma once

#include "engine/soil_model.h"

namespace peskomer {

// Stores FractionTotal = F[1] + ... + F[11], a running double sum, and tests it: above
// 100.00001 is Above100 (tested first), below 99.99999 is Below100, otherwise Balanced. Both
// bounds are the extended values nearest the decimals, so a total equal to either decimal as
// a double is refused.
FractionCheck CheckFractionTotal(const TSoilSample& sample, TSoilResults& results);

// CheckFractionTotal and, when Balanced, in this order: ComputeMeanDiameterAndDispersity,
// ComputeEffectiveDiameters, ComputePoreAndWashout, ComputeCriticalFlow,
// ComputeFiltrationCoefficients. Each result is stored as soon as it is computed; an
// ArithmeticFault ends the run there, leaving every later field as it was.
FractionCheck RunCalculation(const TSoilSample& sample, TSoilResults& results);

// The message the window shows for a refused total: "Сумма по классам больше 100%!" for
// Above100, "Сумма по классам меньше 100%!" for Below100 (UTF-8); nullptr for Balanced.
const char* FractionCheckMessage(FractionCheck check);

}  // namespace peskomer
