// Filtration coefficients estimated from porosity and grain size, for comparison with the
// typed one. n is the porosity, D10 in mm, every coefficient in m/day.
#pragma once

#include "engine/soil_model.h"

namespace peskomer {

// Stores, in this order:
//   KSlichter        496 * D10 * D10 * 1.03384 * n^3.32049,  n^3.32049 = exp(3.32049 ln n)
//   KKozeny          4000 * n * n * n * D10 * D10 / (1 - n) / (1 - n)
//   KTerzaghiLow     (n - 0.13) * 2930 * D10 * D10 / c,  c = exp(ln(1 - n) / 3)
//   KTerzaghiHigh    (n - 0.13) * 5080 * D10 * D10 / c   (the same c, computed once)
//   KruegerDiameter  100 / S, mm,  S = sum over k of F[k] / KruegerMidDiameter[k]
//   KKrueger         240 * n * dK * dK / (1 - n) / (1 - n)
// Faults: n = 0 or n < 0 (ln), n = 1 (zero divisor), n > 1 (ln of 1 - n < 0), S = 0.
void ComputeFiltrationCoefficients(const TSoilSample& sample, TSoilResults& results);

}  // namespace peskomer
