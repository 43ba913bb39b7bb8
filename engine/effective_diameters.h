// Effective diameters d10, d17, d60 read off the grain-size curve, and the non-uniformity.
#pragma once

#include <optional>

#include "engine/ladder.h"
#include "engine/soil_model.h"

namespace peskomer {

// One ladder up the grain-size curve: the diameter below which Target % of the sample lies.
struct TLadder {
    long double Target;          // T, %
    long double ClassOneFactor;  // T * 0.005 written as one constant: 0.05, 0.085, 0.3
    int DeepestClass;            // K, the last class the ladder climbs through
    bool CoarseTail;             // whether the ladder ends in the tail above class K
};

// Every ladder climbs through class 10 and then ends in the coarse tail, so that every sample
// gets all three diameters.
inline constexpr TLadder D10Ladder{10.0L, 0.05L, 10, true};
inline constexpr TLadder D17Ladder{17.0L, 0.085L, 10, true};
inline constexpr TLadder D60Ladder{60.0L, 0.3L, 10, true};

// The effective diameter, mm, for contents F[1..11], %. Class 1 is taken when F[1] > T, giving
// (T * 0.005) / F[1]. Otherwise the first class k = 2..K whose cumulative content
// F[k] + F[k-1] + ... + F[1] exceeds T is taken, with R = T - F[k-1] - ... - F[1]:
//   d = R * W[k] / F[k] + L[k]   (L lower bound, W width of class k, mm).
// When no class up to K is taken, the coarse tail gives
//   d = (F[11] - (100 - T)) * 10 / (100 - F[11]) + 10,
// and without the tail there is no result. All comparisons are strict. The coarse tail has a
// zero divisor when F[11] = 100 (ArithmeticFault).
std::optional<double> EffectiveDiameter(const TClassValues& fraction, const TLadder& ladder);

// Stores D10, D17, D60 (mm) and NonUniformity h = D60 / D10, in this order.
void ComputeEffectiveDiameters(const TSoilSample& sample, TSoilResults& results);

// h > 3: Heterogeneous, otherwise Homogeneous.
HomogeneityVerdict ClassifyHomogeneity(double nonUniformity);
// h > 20: SuffosionDangerous, otherwise NotSuffosionDangerous.
SuffosionVerdict ClassifySuffosionDanger(double nonUniformity);

}  // namespace peskomer
