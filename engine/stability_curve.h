// The grading curve as the criteria of internal stability read it, each reading formed once,
// and the Kenney-Lau shape curve on it. Shared by the criteria and the shape curve's own unit.
#pragma once

#include <array>
#include <utility>

#include "engine/arithmetic.h"
#include "engine/internal_stability.h"
#include "engine/ladder.h"
#include "engine/washout.h"

namespace peskomer {

inline constexpr int LastBoundedClass = ClassCount - 1;                           // "5-10"
inline constexpr long double SmallestBound = GrainClasses[1].UpperBound;          // 0.005 mm
inline constexpr long double LargestBound = GrainClasses[ClassCount].LowerBound;  // 10 mm
inline constexpr double LiFanninSplitF = 15;                                      // %

// Inside class 1 or beyond 10 mm, where the curve has no measured bound.
inline bool IsExtrapolated(long double d) {
    return d < SmallestBound || d > LargestBound;
}

// The sample's curve: P(d) by the wash-out rule, P at each class bound by its class, and the
// ladder's sums, from which walks up the ladder read D(p). The bound sums are WashoutAtBound's,
// F1 + F2 + ... + Fk added from class 1 up, formed as one running sum.
class TStabilityCurve {
public:
    explicit TStabilityCurve(const TClassValues& fraction) : fraction_(fraction), sums_(fraction) {
        long double sum = fraction[1];
        bounds_[0] = Store(sum);
        for (int k = 2; k <= LastBoundedClass; ++k) {
            sum += fraction[k];
            bounds_[static_cast<std::size_t>(k - 1)] = Store(sum);
        }
    }
    double AtBound(int k) const { return bounds_[static_cast<std::size_t>(k - 1)]; }
    double At(double d) const { return WashoutForDiameter(fraction_, d); }
    double At(TWashoutPlace place, double d) const { return WashoutAt(fraction_, place, d); }
    TLadderWalk Walk() const { return TLadderWalk(fraction_, sums_); }

private:
    const TClassValues& fraction_;
    TLadderSums sums_;
    std::array<double, LastBoundedClass> bounds_{};
};

// The diameters of the ladder that the criteria read, mm.
struct TLadderReadings {
    double D5, D15, D20, D30, D85, D90, D100;
};

// The readings in one walk, in ascending order.
inline TLadderReadings ReadLadder(const TStabilityCurve& curve) {
    TLadderWalk walk = curve.Walk();
    TLadderReadings r{};
    for (auto [percent, d] : {std::pair{5, &r.D5},
                              {15, &r.D15},
                              {20, &r.D20},
                              {30, &r.D30},
                              {85, &r.D85},
                              {90, &r.D90},
                              {100, &r.D100}}) {
        *d = walk.At(percent);
    }
    return r;
}

// The points of the shape curve over 0 < F <= limitF, as TShapeCurve describes them; dLimit
// = D(limitF), mm.
void KenneyLauShape(const TStabilityCurve& curve, double limitF, const TLadderReadings& ladder,
                    double dLimit, TShapeCurve& shape);

}  // namespace peskomer
