// The effective-diameter ladder's pieces: the cumulative contents it compares, the diameter
// in the class it takes, and a walk that reads many percentages over the same contents. Inline,
// since the criteria of internal stability read some thirty diameters on every row.
#pragma once

#include <array>

#include "engine/arithmetic.h"
#include "engine/soil_model.h"

namespace peskomer {

// The class the ladder to any percentage climbs through last, "5-10".
inline constexpr int LastLadderClass = ClassCount - 1;

// F[k] + F[k-1] + ... + F[1], added from class k downwards. A sum of eleven finite doubles
// cannot leave the long double range, so no operation is checked.
inline long double CumulativeContent(const TClassValues& fraction, int k) {
    long double sum = fraction[k];
    for (int i = k - 1; i >= 1; --i) {
        sum += fraction[i];
    }
    return sum;
}

// The diameter, mm, of class 1 for the target T: (T * 0.005) / F[1], the factor as the ladder
// gives it. The class is taken when F[1] > T.
inline double LadderClassOne(const TClassValues& fraction, long double classOneFactor) {
    return Store(Ext(classOneFactor) / fraction[1]);
}

// The diameter, mm, in class k = 2..10 for the target T: R * W[k] / F[k] + L[k], with
// R = T - F[k-1] - ... - F[1] subtracted from class k-1 downwards. F[k] is not 0 in the class
// taken: with F[k] = 0, S[k] would be S[k-1], which does not exceed T. Differences and a
// quotient of doubles and these constants stay within the long double range, so only the
// stored diameter is checked.
inline double LadderInClass(const TClassValues& fraction, int k, long double target) {
    long double rest = target;
    for (int i = k - 1; i >= 1; --i) {
        rest -= fraction[i];
    }
    const TGrainClass& grainClass = GrainClasses[k];
    return Store(rest * grainClass.ClassWidth / fraction[k] + grainClass.LowerBound);
}

// The diameter, mm, on the coarse tail for the target T:
// (F[11] - (100 - T)) * 10 / (100 - F[11]) + 10; a zero divisor when F[11] = 100.
inline double LadderCoarseTail(const TClassValues& fraction, Ext target) {
    const Ext f11 = fraction[ClassCount];
    return Store((f11 - (Ext(100) - target)) * 10 / (Ext(100) - f11) + 10);
}

// T * 0.005, the class-1 factor of the ladder to `percent`.
inline long double ClassOneFactor(long double percent) {
    return (Ext(percent) * Ext(0.005L)).value();
}

// The cumulative contents that the ladder compares with its target, S[k] = F[k] + F[k-1] + ...
// + F[1] added from class k downwards (k = 2..10), formed once for many ladders over the same
// contents: each ladder then reads the very values it would form afresh.
class TLadderSums {
public:
    explicit TLadderSums(const TClassValues& fraction) {
        for (int k = 2; k <= LastLadderClass; ++k) {
            sums_[static_cast<std::size_t>(k - 2)] = CumulativeContent(fraction, k);
        }
    }
    long double At(int k) const { return sums_[static_cast<std::size_t>(k - 2)]; }  // k = 2..10

private:
    std::array<long double, LastLadderClass - 1> sums_{};
};

// The diameter, mm, below which `percent` % of the sample lies, 0 < percent <= 100: the ladder
// through class 10 with the coarse tail, 10 * percent / (100 - F[11]) beyond it, and
// percent * 0.005 as the class-1 constant; `sums` are those of `fraction`. Faults as the coarse
// tail does.
double DiameterAtPercent(const TClassValues& fraction, const TLadderSums& sums,
                         long double percent);

// DiameterAtPercent for many percentages over the same contents, bit for bit, in one pass up
// the ladder. A reading at a percentage not below the last one goes on from the class that one
// took: every class below it has F[1] or S[k] at most the last percentage, so none exceeds the
// new one either. A smaller percentage (or NaN) climbs from class 1 again. Percentages in
// ascending order thus compare each class once.
class TLadderWalk {
public:
    TLadderWalk(const TClassValues& fraction, const TLadderSums& sums)
        : fraction_(fraction), sums_(sums) {}
    double At(long double percent) {
        if (!(percent >= last_)) {
            k_ = 1;
        }
        last_ = percent;
        if (k_ == 1) {
            if (fraction_[1] > percent) {
                return LadderClassOne(fraction_, ClassOneFactor(percent));
            }
            k_ = 2;
        }
        while (k_ <= LastLadderClass && !(sums_.At(k_) > percent)) {
            ++k_;
        }
        return k_ <= LastLadderClass ? LadderInClass(fraction_, k_, percent)
                                     : LadderCoarseTail(fraction_, percent);
    }

private:
    const TClassValues& fraction_;
    const TLadderSums& sums_;
    int k_ = 1;             // the class of the last reading; 11 for the coarse tail
    long double last_ = 0;  // the last percentage, 0 before the first
};

}  // namespace peskomer
