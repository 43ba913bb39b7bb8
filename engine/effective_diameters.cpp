/*
 * Reads diameters off the grain-size curve by climbing the classes from the finest until the
 * cumulative content exceeds a target percentage, then interpolating linearly inside that class.
 * One template does the climb for the fixed ladders and for an arbitrary percentage, with the sums
 * either formed on the spot or read from TLadderSums. The non-uniformity is the ratio of the
 * stored D60 and D10, and the two verdicts are thresholds on it.
 */
#include "engine/effective_diameters.h"

#include "engine/arithmetic.h"

namespace peskomer {

namespace {

// F[k] + F[k-1] + ... + F[1], added from class k downwards.
Ext CumulativeContent(const TClassValues& fraction, int k) {
    Ext sum = fraction[k];
    for (int i = k - 1; i >= 1; --i) {
        sum = sum + fraction[i];
    }
    return sum;
}

// T - F[k-1] - F[k-2] - ... - F[1], subtracted from class k-1 downwards.
Ext RemainderBelow(const TClassValues& fraction, int k, Ext target) {
    Ext rest = target;
    for (int i = k - 1; i >= 1; --i) {
        rest = rest - fraction[i];
    }
    return rest;
}

double CoarseTail(const TClassValues& fraction, Ext target) {
    // Algebraically this is 10 * T / (100 - F[11]): with F[11] = 95 and T = 10 it gives 5 * 10 / 5
    // + 10 = 20 mm.
    const Ext f11 = fraction[ClassCount];
    return Store((f11 - (Ext(100) - target)) * 10 / (Ext(100) - f11) + 10);
}

// The ladder, with S[k] from `cumulative(k)`.
template <typename Cumulative>
std::optional<double> Climb(const TClassValues& fraction, const TLadder& ladder,
                            Cumulative cumulative) {
    const Ext target = ladder.Target;
    if (Ext(fraction[1]) > target) {
        // A straight line from zero: T = 10 and F[1] = 20 give 0.05 / 20 = 0.0025 mm.
        return Store(Ext(ladder.ClassOneFactor) / fraction[1]);
    }
    for (int k = 2; k <= ladder.DeepestClass; ++k) {
        if (cumulative(k) > target) {
            const Ext rest = RemainderBelow(fraction, k, target);
            const TGrainClass& grainClass = GrainClasses[k];
            // F[k] cannot be zero here, since the sum would then equal the one below, which
            // already failed the test. For contents 0, 12.2, 3.6, 14.1, 36.2 and T = 60, class 5
            // is taken with a sum of 66.1, and the rest, 60 - 29.9 = 30.1, lies 30.1 / 36.2 of the
            // way through it.
            return Store(rest * grainClass.ClassWidth / fraction[k] + grainClass.LowerBound);
        }
    }
    if (!ladder.CoarseTail) {
        return std::nullopt;
    }
    return CoarseTail(fraction, target);
}

}  // namespace

std::optional<double> EffectiveDiameter(const TClassValues& fraction, const TLadder& ladder) {
    return Climb(fraction, ladder, [&fraction](int k) { return CumulativeContent(fraction, k); });
}

TLadderSums::TLadderSums(const TClassValues& fraction) {
    for (int k = 1; k <= ClassCount; ++k) {
        // Kept in long double, because rounding to double could change which class a ladder takes.
        sums_[static_cast<std::size_t>(k - 1)] = CumulativeContent(fraction, k).value();
    }
}

double DiameterAtPercent(const TClassValues& fraction, const TLadderSums& sums,
                         long double percent) {
    const TLadder ladder{percent, (Ext(percent) * Ext(0.005L)).value(), ClassCount - 1, true};
    return Climb(fraction, ladder, [&sums](int k) { return Ext(sums.At(k)); }).value();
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
