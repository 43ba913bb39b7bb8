/*
 * Derives the pore diameter, then the largest carried particle, then the share of the sample finer
 * than it. NonUniformity and D17 must already be in the results, and each step reads fields stored
 * just before it, so the assignments must keep their order.
 */
#include "engine/washout.h"

#include "engine/arithmetic.h"

namespace peskomer {

namespace {

// Inside class k: (d - L) * F[k] / W, then F[k-1], ..., F[1] added.
Ext InsideClass(const TClassValues& fraction, int k, Ext d) {
    const TGrainClass& grainClass = GrainClasses[k];
    // For d = 0.03 in class 3 with F[3] = 20: 0.02 * 20 / 0.04 = 10, before the finer classes are
    // added.
    Ext result = (d - grainClass.LowerBound) * fraction[k] / grainClass.ClassWidth;
    for (int i = k - 1; i >= 1; --i) {
        result = result + fraction[i];
    }
    return result;
}

Ext AboveTenMillimetres(const TClassValues& fraction, Ext d) {
    const Ext finer = Ext(100) - fraction[ClassCount];
    // With F[11] = 30 and d = 12: 70 * 2 / 10 + 70 = 84.
    return finer * (d - 10) / 10 + finer;
}

}  // namespace

double WashoutForDiameter(const TClassValues& fraction, double d) {
    const Ext x = d;
    constexpr int LastBoundedClass = ClassCount - 1;
    // Bounds rise with k, so the first one not below x decides; class 11 stays out because its
    // stored bound is 0.
    for (int k = 1; k <= LastBoundedClass; ++k) {
        const Ext upper = GrainClasses[k].UpperBound;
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
    Ext sum = fraction[1];
    for (int i = 2; i <= k; ++i) {
        sum = sum + fraction[i];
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
