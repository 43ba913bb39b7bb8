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

// Where the steps ended: the diameter after the last step and the last one evaluated.
struct TSearchEnd {
    bool Reached;
    double Diameter;
    double Evaluated;
};

// The steps with every value checked, the gradient evaluated in each, before the velocity:
// for a search in which either can overflow, so that a fault leaves what its step had stored
// (a failing gradient the previous step's pair, a failing velocity the step's gradient).
TSearchEnd CheckedSteps(Ext gradientRoot, Ext velocityRoot, TSoilResults& results,
                        double targetVelocity) {
    double d = InverseFirstDiameter;
    double evaluated = d;
    for (long steps = 0; targetVelocity > results.CriticalVelocity; ++steps) {
        if (steps == InverseSearchLimit) {
            return {false, d, evaluated};
        }
        results.CriticalGradient = CriticalValue(gradientRoot, results.GradientFactor, d);
        results.CriticalVelocity = CriticalValue(velocityRoot, results.GradientFactor, d);
        evaluated = d;
        d = Store(Ext(d) + InverseDiameterStep);
    }
    return {true, d, evaluated};
}

// d + 0.0001 rounded to a double: the step of the search, as it is defined.
double StepFrom(double d) {
    return static_cast<double>(d + InverseDiameterStep);
}

// The running diameter of the search, stepped as StepFrom does it, but mostly by adding an
// exact double increment. While d and the sum d + 0.0001 lie in one binade [2^E, 2^(E+1)), d is
// a multiple of u = 2^(E-52), the last place of a double there, so the sum rounded first to
// 64 bits and then to 53 is d plus a multiple of u that depends on d only when 0.0001, rounded
// to 64 bits at that binade, ends in exactly half of u (a tie, decided by d's last bit). Steps
// from two neighbours d and d + u tell: equal increments mean no tie, and then every step
// inside the binade adds the same increment, which is exact. Near a binade's top, and in a
// binade with a tie, the diameter takes StepFrom itself.
class TRunningDiameter {
public:
    explicit TRunningDiameter(double first) : value_(first) { Derive(); }
    double Value() const { return value_; }
    void Step() {
        if (value_ < fastBelow_) {
            value_ += increment_;
        } else {
            value_ = StepFrom(value_);
            Derive();
        }
    }

private:
    void Derive() {
        fastBelow_ = 0;
        int exponent = 0;
        std::frexp(StepFrom(value_), &exponent);  // the next sum lies in [top / 2, top)
        const double top = std::ldexp(1.0, exponent);
        const double lastPlace = std::ldexp(1.0, exponent - 1 - 52);
        const double margin = 3 * static_cast<double>(InverseDiameterStep);
        if (value_ < top / 2 || value_ + lastPlace + margin >= top) {
            return;
        }
        const double increment = StepFrom(value_) - value_;
        if (StepFrom(value_ + lastPlace) - (value_ + lastPlace) == increment) {
            increment_ = increment;
            fastBelow_ = top - margin;
        }
    }

    double value_;
    double increment_ = 0;
    double fastBelow_ = 0;  // the increment applies to every d below this
};

// The steps of a search in which nothing can overflow: only the velocity is evaluated, by the
// same extended-precision operations as CriticalValue, without checks, which cannot fire.
TSearchEnd UncheckedSteps(Ext velocityRoot, TSoilResults& results, double targetVelocity) {
    const long double root = velocityRoot.value();
    const long double factor = results.GradientFactor;
    TRunningDiameter d(InverseFirstDiameter);
    // The first step is due: the target is above the stored velocity 0.
    for (long steps = 1;; ++steps) {
        const double evaluated = d.Value();
        const double velocity = static_cast<double>(root * (factor * evaluated));
        d.Step();
        if (!(targetVelocity > velocity) || steps == InverseSearchLimit) {
            results.CriticalVelocity = velocity;
            return {!(targetVelocity > velocity), d.Value(), evaluated};
        }
    }
}

}  // namespace

TInverseSolution SolveInverseProblem(const TSoilSample& sample, TSoilResults& results,
                                     double targetVelocity) {
    results.CriticalVelocity = 0;
    if (!(targetVelocity > results.CriticalVelocity)) {
        const double d = InverseFirstDiameter;
        return {InverseOutcome::Found, d, WashoutForDiameter(sample.Fraction, d)};
    }
    // The roots fault exactly as the first step would, the gradient's first.
    const Ext gradientRoot = GradientRoot(sample);
    const Ext velocityRoot = VelocityRoot(sample);
    if (velocityRoot * results.GradientFactor <= Ext(0)) {
        return {InverseOutcome::VelocityNeverReached, 0, 0};
    }
    const TSearchEnd end = MayOverflow(gradientRoot, results.GradientFactor) ||
                                   MayOverflow(velocityRoot, results.GradientFactor)
                               ? CheckedSteps(gradientRoot, velocityRoot, results, targetVelocity)
                               : UncheckedSteps(velocityRoot, results, targetVelocity);
    results.CriticalGradient = CriticalValue(gradientRoot, results.GradientFactor, end.Evaluated);
    if (!end.Reached) {
        return {InverseOutcome::BeyondSearchLimit, 0, 0};
    }
    return {InverseOutcome::Found, end.Diameter, WashoutForDiameter(sample.Fraction, end.Diameter)};
}

}  // namespace peskomer
