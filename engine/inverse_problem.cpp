#include "engine/inverse_problem.h"

#include <cmath>

#include "engine/arithmetic.h"
#include "engine/critical_flow.h"
#include "engine/washout.h"

namespace peskomer {

namespace {

// Above every diameter that the search evaluates, mm.
constexpr double BeyondLastDiameter = 1001.0;

// Whether root * (G * d) can overflow a double at some diameter of the search.
bool MayOverflow(Ext root, double gradientFactor) {
    const long double largest = (root * (Ext(gradientFactor) * BeyondLastDiameter)).value();
    return std::isinf(static_cast<double>(largest));
}

}  // namespace

TInverseSolution SolveInverseProblem(const TSoilSample& sample, TSoilResults& results,
                                     double targetVelocity) {
    double d = InverseFirstDiameter;
    results.CriticalVelocity = 0;
    if (targetVelocity > results.CriticalVelocity) {
        // The roots fault exactly as the first step would, the gradient's first.
        const Ext gradientRoot = GradientRoot(sample);
        const Ext velocityRoot = VelocityRoot(sample);
        if (velocityRoot * results.GradientFactor <= Ext(0)) {
            return {InverseOutcome::VelocityNeverReached, 0, 0};
        }
        // A step stores the gradient, then the velocity. When either can overflow, the gradient
        // is evaluated in every step, so that a fault leaves what that step had stored: a
        // failing gradient the previous step's pair, a failing velocity the step's gradient.
        const bool gradientEveryStep = MayOverflow(gradientRoot, results.GradientFactor) ||
                                       MayOverflow(velocityRoot, results.GradientFactor);
        long steps = 0;
        double evaluated = d;
        while (targetVelocity > results.CriticalVelocity) {
            if (steps == InverseSearchLimit) {
                results.CriticalGradient =
                    CriticalValue(gradientRoot, results.GradientFactor, evaluated);
                return {InverseOutcome::BeyondSearchLimit, 0, 0};
            }
            if (gradientEveryStep) {
                results.CriticalGradient = CriticalValue(gradientRoot, results.GradientFactor, d);
            }
            results.CriticalVelocity = CriticalValue(velocityRoot, results.GradientFactor, d);
            evaluated = d;
            d = Store(Ext(d) + InverseDiameterStep);
            ++steps;
        }
        results.CriticalGradient = CriticalValue(gradientRoot, results.GradientFactor, evaluated);
    }
    return {InverseOutcome::Found, d, WashoutForDiameter(sample.Fraction, d)};
}

}  // namespace peskomer
