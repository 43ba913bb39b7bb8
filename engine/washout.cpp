#include "engine/washout.h"

#include "engine/arithmetic.h"

namespace peskomer {

namespace {

// Inside class k: (d - L) * F[k] / W, then F[k-1], ..., F[1] added. The rule takes doubles and
// constants through a few operations, which cannot leave the long double range: only the stored
// result is checked.
long double InsideClass(const TClassValues& fraction, int k, long double d) {
    const TGrainClass& grainClass = GrainClasses[k];
    long double result = (d - grainClass.LowerBound) * fraction[k] / grainClass.ClassWidth;
    for (int i = k - 1; i >= 1; --i) {
        result += fraction[i];
    }
    return result;
}

long double AboveTenMillimetres(const TClassValues& fraction, long double d) {
    const long double finer = 100.0L - fraction[ClassCount];
    return finer * (d - 10) / 10 + finer;
}

}  // namespace

double WashoutForDiameter(const TClassValues& fraction, double d) {
    const long double x = d;
    constexpr int LastBoundedClass = ClassCount - 1;
    for (int k = 1; k <= LastBoundedClass; ++k) {
        const long double upper = GrainClasses[k].UpperBound;
        if (x < upper) {
            return Store(InsideClass(fraction, k, x));
        }
        if (x == upper) {
            return WashoutAtBound(fraction, k);
        }
    }
    return Store(AboveTenMillimetres(fraction, x));
}

double WashoutAtBound(const TClassValues& fraction, int k) {
    long double sum = fraction[1];
    for (int i = 2; i <= k; ++i) {
        sum += fraction[i];
    }
    return Store(sum);
}

void ComputePoreAndWashout(const TSoilSample& sample, TSoilResults& results) {
    const Ext h = results.NonUniformity;
    const Ext n = sample.Porosity;
    results.PoreFactor = Store(Ext(1) + Ext(0.05L) * h);
    const Ext sixthRoot = Exp(Ln(h) / 6);
    results.PoreDiameter =
        Store(Ext(0.455L) * results.PoreFactor * sixthRoot * results.D17 * n / (Ext(1) - n));
    results.MaxCarriedDiameter = Store(Ext(0.77L) * results.PoreDiameter);
    results.WashoutPercent = WashoutForDiameter(sample.Fraction, results.MaxCarriedDiameter);
}

}  // namespace peskomer
