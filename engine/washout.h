// Pore size, the largest particle the flow carries through the pores, and the probable
// wash-out of fines (suffosion).
#pragma once

#include "engine/soil_model.h"

namespace peskomer {

// Stores, in this order (h non-uniformity, n porosity, D17 in mm):
//   PoreFactor          1 + 0.05 h
//   PoreDiameter, mm    0.455 * PoreFactor * h^(1/6) * D17 * n / (1 - n),
//                       h^(1/6) = exp(ln(h) / 6), product from left to right
//   MaxCarriedDiameter  0.77 * PoreDiameter, mm
//   WashoutPercent      WashoutForDiameter(Fraction, MaxCarriedDiameter), %
// Faults: h = 0 (ln 0, zero divisor), h < 0 (invalid), n = 1 (zero divisor).
void ComputePoreAndWashout(const TSoilSample& sample, TSoilResults& results);

// Percentage of the sample finer than d, mm, reading the grading as a straight line inside
// each class: for L[k] < d < U[k], (d - L[k]) * F[k] / W[k] + F[k-1] + ... + F[1]; for
// d < 0.005 (0 and negative included) d * F[1] / 0.005; for d > 10 mm
// (100 - F[11]) * (d - 10) / 10 + (100 - F[11]); for d on an upper bound U[k],
// F[1] + ... + F[k]. Neither capped at 100 nor raised to 0. Divides only by constants: the one
// fault left is an overflow for a diameter far beyond any grain.
double WashoutForDiameter(const TClassValues& fraction, double d);

// The percentage finer than the upper bound of class k, k = 1..10: F[1] + ... + F[k], added
// from class 1 up, the rule's bound row. A caller that stands on a class bound names it by its
// class: the bound as a double lies a hair off the bound the rule compares with, and would
// read a sliver of the neighbouring class.
double WashoutAtBound(const TClassValues& fraction, int k);

}  // namespace peskomer
