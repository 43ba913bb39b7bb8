#include "engine/inverse_problem.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/arithmetic.h"
#include "engine/critical_flow.h"
#include "engine/running_diameter.h"
#include "engine/washout.h"

namespace peskomer {

namespace {

// d_0 ... d_N of the search, N = InverseSearchLimit: pass k (from 0) evaluates d_k, and d_N is
// the diameter after the last pass. Built by the compiler; read-only, so the search stays
// re-entrant.
constexpr TRunningDiameter SearchDiameters(InverseFirstDiameter, InverseDiameterStep,
                                           InverseSearchLimit + 1);

// One of the critical values over the passes, Root * (G * d_k), as CriticalValue forms it.
// For Root > 0 and G > 0 it never falls as k grows: d_k does not, and every rounding of the
// product keeps the order of its operands.
struct TCriticalLine {
    long double Root;
    long double Factor;  // GradientFactor G

    // The value of pass k rounded to a double, infinite where storing it overflows.
    double At(long k) const { return static_cast<double>(Root * (Factor * SearchDiameters.At(k))); }
    // The pass near which the line reaches `value`: that of the diameter value / (Root * G).
    long Near(long double value) const {
        return SearchDiameters.FirstAtLeast(value / (Root * Factor));
    }
};

// The first pass k < n for which reached(k) holds, n when none, for a `reached` that stays true
// once it is: tried first at `guess`, confirmed on its neighbours. Strides that double from
// the guess bracket the answer when the guess is off, then halving finds it.
template <typename Reached>
long FirstPass(long guess, long n, Reached reached) {
    guess = std::clamp(guess, 0L, n - 1);
    long below = guess - 1;  // reached(below) is false, or below = -1
    long above = guess;      // reached(above) is true, or above = n
    if (reached(guess)) {
        for (long stride = 2; below >= 0 && reached(below); stride *= 2) {
            above = below;
            below = std::max(above - stride, -1L);
        }
    } else {
        below = guess;
        above = guess + 1;
        for (long stride = 2; above < n && !reached(above); stride *= 2) {
            below = above;
            above = std::min(below + stride, n);
        }
    }
    while (above - below > 1) {
        const long middle = below + (above - below) / 2;
        (reached(middle) ? above : below) = middle;
    }
    return above;
}

// Pass k of the walk with the checked formulas: the gradient, then the velocity, each stored
// as soon as it is computed.
void StorePass(Ext gradientRoot, Ext velocityRoot, TSoilResults& results, long k) {
    const double d = SearchDiameters.At(k);
    results.CriticalGradient = CriticalValue(gradientRoot, results.GradientFactor, d);
    results.CriticalVelocity = CriticalValue(velocityRoot, results.GradientFactor, d);
}

}  // namespace

TInverseSolution SolveInverseProblem(const TSoilSample& sample, TSoilResults& results,
                                     double targetVelocity) {
    results.CriticalVelocity = 0;
    if (!(targetVelocity > results.CriticalVelocity)) {
        const double d = InverseFirstDiameter;
        return {InverseOutcome::Found, d, WashoutForDiameter(sample.Fraction, d)};
    }
    // The roots fault exactly as the first pass would, the gradient's first.
    const Ext gradientRoot = GradientRoot(sample);
    const Ext velocityRoot = VelocityRoot(sample);
    if (velocityRoot * results.GradientFactor <= Ext(0)) {
        return {InverseOutcome::VelocityNeverReached, 0, 0};
    }
    const TCriticalLine gradient{gradientRoot.value(), results.GradientFactor};
    const TCriticalLine velocity{velocityRoot.value(), results.GradientFactor};

    // The walk ends after the pass whose velocity first reaches the target (an infinite one,
    // that overflows, reaches any), or after InverseSearchLimit passes.
    const long reaching = FirstPass(velocity.Near(targetVelocity), InverseSearchLimit,
                                    [&](long k) { return !(targetVelocity > velocity.At(k)); });
    const long passes = std::min(reaching + 1, InverseSearchLimit);
    // Unless a gradient overflows before: that pass faults. A velocity can overflow only in
    // the last pass, which it ends.
    const long overflowing = FirstPass(gradient.Near(DBL_MAX), passes,
                                       [&](long k) { return std::isinf(gradient.At(k)); });
    const long last = std::min(passes - 1, overflowing);

    // The last two passes of the walk, again with the checked formulas: a fault in the last
    // comes with what the walk has stored at that moment.
    if (last > 0) {
        StorePass(gradientRoot, velocityRoot, results, last - 1);
    }
    StorePass(gradientRoot, velocityRoot, results, last);
    if (reaching == InverseSearchLimit) {
        return {InverseOutcome::BeyondSearchLimit, 0, 0};
    }
    const double d = SearchDiameters.At(reaching + 1);
    return {InverseOutcome::Found, d, WashoutForDiameter(sample.Fraction, d)};
}

}  // namespace peskomer
