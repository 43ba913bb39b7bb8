#include "engine/effective_diameters.h"

#include "engine/arithmetic.h"

namespace peskomer {

namespace {

// F[k] + F[k-1] + ... + F[1], added from class k downwards. A sum of eleven finite doubles
// cannot leave the long double range, so no operation is checked.
long double CumulativeContent(const TClassValues& fraction, int k) {
    long double sum = fraction[k];
    for (int i = k - 1; i >= 1; --i) {
        sum += fraction[i];
    }
    return sum;
}

// T - F[k-1] - F[k-2] - ... - F[1], subtracted from class k-1 downwards; unchecked as the sum.
long double RemainderBelow(const TClassValues& fraction, int k, long double target) {
    long double rest = target;
    for (int i = k - 1; i >= 1; --i) {
        rest -= fraction[i];
    }
    return rest;
}

// Class 1: (T * 0.005) / F[1], with the factor as the ladder gives it.
double InClassOne(const TClassValues& fraction, long double classOneFactor) {
    return Store(Ext(classOneFactor) / fraction[1]);
}

// Class k = 2..10: R * W[k] / F[k] + L[k]. F[k] is not 0 in the class taken: with F[k] = 0,
// S[k] would be S[k-1], which does not exceed T. A quotient of doubles and these constants
// stays within the long double range, so only the stored diameter is checked.
double InClass(const TClassValues& fraction, int k, long double target) {
    const long double rest = RemainderBelow(fraction, k, target);
    const TGrainClass& grainClass = GrainClasses[k];
    return Store(rest * grainClass.ClassWidth / fraction[k] + grainClass.LowerBound);
}

double CoarseTail(const TClassValues& fraction, Ext target) {
    const Ext f11 = fraction[ClassCount];
    return Store((f11 - (Ext(100) - target)) * 10 / (Ext(100) - f11) + 10);
}

// The ladder, with S[k] from `cumulative(k)`.
template <typename Cumulative>
std::optional<double> Climb(const TClassValues& fraction, const TLadder& ladder,
                            Cumulative cumulative) {
    const long double target = ladder.Target;
    if (fraction[1] > target) {
        return InClassOne(fraction, ladder.ClassOneFactor);
    }
    for (int k = 2; k <= ladder.DeepestClass; ++k) {
        if (cumulative(k) > target) {
            return InClass(fraction, k, target);
        }
    }
    if (!ladder.CoarseTail) {
        return std::nullopt;
    }
    return CoarseTail(fraction, target);
}

// T * 0.005, the class-1 factor of the ladder to `percent`.
long double ClassOneFactor(long double percent) {
    return (Ext(percent) * Ext(0.005L)).value();
}

}  // namespace

std::optional<double> EffectiveDiameter(const TClassValues& fraction, const TLadder& ladder) {
    return Climb(fraction, ladder, [&fraction](int k) { return CumulativeContent(fraction, k); });
}

TLadderSums::TLadderSums(const TClassValues& fraction) {
    for (int k = 1; k <= ClassCount; ++k) {
        sums_[static_cast<std::size_t>(k - 1)] = CumulativeContent(fraction, k);
    }
}

double DiameterAtPercent(const TClassValues& fraction, const TLadderSums& sums,
                         long double percent) {
    const TLadder ladder{percent, ClassOneFactor(percent), LastLadderClass, true};
    return Climb(fraction, ladder, [&sums](int k) { return sums.At(k); }).value();
}

double TLadderWalk::At(long double percent) {
    if (fraction_[1] > percent) {
        return InClassOne(fraction_, ClassOneFactor(percent));
    }
    while (k_ > 2 && sums_.At(k_ - 1) > percent) {
        --k_;
    }
    while (k_ <= LastLadderClass && !(sums_.At(k_) > percent)) {
        ++k_;
    }
    return k_ <= LastLadderClass ? InClass(fraction_, k_, percent) : CoarseTail(fraction_, percent);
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
