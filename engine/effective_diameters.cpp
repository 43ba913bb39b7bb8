/*
 * Reads grain diameters off a sample's cumulative contents by climbing the classes from the finest
 * up, then grades the sample by the ratio D60 / D10. One private climb serves both entry points: a
 * given ladder takes its sums from the contents, a percent query takes them from sums prepared
 * beforehand. The three diameters must be stored before their ratio is formed.
 */
#include "engine/effective_diameters.h"

#include "engine/arithmetic.h"

namespace peskomer {

namespace {

// The ladder, with S[k] from `cumulative(k)`.
template <typename Cumulative>
std::optional<double> Climb(const TClassValues& fraction, const TLadder& ladder,
                            Cumulative cumulative) {
    const long double target = ladder.Target;
    if (fraction[1] > target) {
        return LadderClassOne(fraction, ladder.ClassOneFactor);
    }
    // With cumulative contents 0, 12.2, 15.8, 29.9, 66.1, a target of 17 passes classes 2 and 3
    // and stops at class 4, where 29.9 is the first sum above it.
    for (int k = 2; k <= ladder.DeepestClass; ++k) {
        if (cumulative(k) > target) {
            return LadderInClass(fraction, k, target);
        }
    }
    if (!ladder.CoarseTail) {
        return std::nullopt;
    }
    return LadderCoarseTail(fraction, target);
}

}  // namespace

std::optional<double> EffectiveDiameter(const TClassValues& fraction, const TLadder& ladder) {
    return Climb(fraction, ladder, [&fraction](int k) { return CumulativeContent(fraction, k); });
}

double DiameterAtPercent(const TClassValues& fraction, const TLadderSums& sums,
                         long double percent) {
    // The tail is switched on, so the climb cannot take its empty exit and value() has a diameter
    // to return.
    const TLadder ladder{percent, ClassOneFactor(percent), LastLadderClass, true};
    return Climb(fraction, ladder, [&sums](int k) { return sums.At(k); }).value();
}

void ComputeEffectiveDiameters(const TSoilSample& sample, TSoilResults& results) {
    // The three ladders end in the coarse tail, so each yields a diameter.
    results.D10 = EffectiveDiameter(sample.Fraction, D10Ladder).value();
    results.D17 = EffectiveDiameter(sample.Fraction, D17Ladder).value();
    results.D60 = EffectiveDiameter(sample.Fraction, D60Ladder).value();
    results.NonUniformity = Store(Ext(results.D60) / results.D10);
}

HomogeneityVerdict ClassifyHomogeneity(double nonUniformity) {
    return nonUniformity > 3 ? HomogeneityVerdict::Heterogeneous : HomogeneityVerdict::Homogeneous;
}

SuffosionVerdict ClassifySuffosionDanger(double nonUniformity) {
    return nonUniformity > 20 ? SuffosionVerdict::SuffosionDangerous
                              : SuffosionVerdict::NotSuffosionDangerous;
}

}  // namespace peskomer
