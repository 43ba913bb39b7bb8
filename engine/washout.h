// Pore size, the largest particle the flow carries through the pores, and the probable
// wash-out of fines (suffosion).
#pragma once

#include "engine/arithmetic.h"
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

// The percentage finer than the upper bound of class k, k = 1..10: F[1] + ... + F[k], added
// from class 1 up, the rule's bound row. A caller that stands on a class bound names it by its
// class: the bound as a double lies a hair off the bound the rule compares with, and would
// read a sliver of the neighbouring class. A sum of doubles cannot leave the long double range:
// only the stored result is checked.
inline double WashoutAtBound(const TClassValues& fraction, int k) {
    long double sum = fraction[1];
    for (int i = 2; i <= k; ++i) {
        sum += fraction[i];
    }
    return Store(sum);
}

// Where the rule below reads d: inside class k = 1..10 (L[k] < d < U[k], class 1 for any
// d < 0.005), on the upper bound U[k], or above 10 mm (Class 11). Found by comparing d with the
// bounds from the finest up, so that a caller that knows d beforehand finds it once.
struct TWashoutPlace {
    int Class;
    bool OnBound;
};

constexpr TWashoutPlace WashoutPlace(double d) {
    const long double x = d;
    for (int k = 1; k < ClassCount; ++k) {
        if (x < GrainClasses[k].UpperBound) {
            return {k, false};
        }
        if (x == GrainClasses[k].UpperBound) {
            return {k, true};
        }
    }
    return {ClassCount, false};
}

// The rule at d in its place: (d - L[k]) * F[k] / W[k] + F[k-1] + ... + F[1] inside class k,
// (100 - F[11]) * (d - 10) / 10 + (100 - F[11]) above 10 mm, WashoutAtBound on a bound. A few
// operations on doubles and constants cannot leave the long double range: only the stored
// result is checked, which overflows for a diameter far beyond any grain.
inline double WashoutAt(const TClassValues& fraction, TWashoutPlace place, double d) {
    const long double x = d;
    const int k = place.Class;
    if (place.OnBound) {
        return WashoutAtBound(fraction, k);
    }
    if (k == ClassCount) {
        const long double finer = 100.0L - fraction[ClassCount];
        return Store(finer * (x - 10) / 10 + finer);
    }
    const TGrainClass& grainClass = GrainClasses[k];
    long double result = (x - grainClass.LowerBound) * fraction[k] / grainClass.ClassWidth;
    for (int i = k - 1; i >= 1; --i) {
        result += fraction[i];
    }
    return Store(result);
}

// Percentage of the sample finer than d, mm, reading the grading as a straight line inside
// each class: for L[k] < d < U[k], (d - L[k]) * F[k] / W[k] + F[k-1] + ... + F[1]; for
// d < 0.005 (0 and negative included) d * F[1] / 0.005; for d > 10 mm
// (100 - F[11]) * (d - 10) / 10 + (100 - F[11]); for d on an upper bound U[k],
// F[1] + ... + F[k]. Neither capped at 100 nor raised to 0. Divides only by constants: the one
// fault left is an overflow for a diameter far beyond any grain.
inline double WashoutForDiameter(const TClassValues& fraction, double d) {
    return WashoutAt(fraction, WashoutPlace(d), d);
}

}  // namespace peskomer
