/*
 * Estimates filtration coefficients from porosity and grain size by several formulas. All but the
 * last use D10, so the effective diameters must be stored first; KKrueger instead takes a mean
 * diameter formed from the whole grading.
 */
#include "engine/filtration.h"

#include "engine/arithmetic.h"

namespace peskomer {

namespace {

Ext CubeRootOfSolidShare(Ext n) {
    return Exp(Ln(Ext(1) - n) / 3);
}

Ext KruegerSum(const TClassValues& fraction) {
    Ext sum = Ext(fraction[1]) / GrainClasses[1].KruegerMidDiameter;
    for (int k = 2; k <= ClassCount; ++k) {
        sum = sum + Ext(fraction[k]) / GrainClasses[k].KruegerMidDiameter;
    }
    return sum;
}

}  // namespace

void ComputeFiltrationCoefficients(const TSoilSample& sample, TSoilResults& results) {
    const Ext n = sample.Porosity;
    const Ext d10 = results.D10;

    const Ext power = Exp(Ext(3.32049L) * Ln(n));
    results.KSlichter = Store(Ext(496) * d10 * d10 * Ext(1.03384L) * power);

    // At n = 1 the run faults here, after KSlichter has been stored.
    results.KKozeny = Store(Ext(4000) * n * n * n * d10 * d10 / (Ext(1) - n) / (Ext(1) - n));

    // c = (1 - n)^(1/3), the same bits for both bounds, so computed once.
    const Ext c = CubeRootOfSolidShare(n);
    // Below n = 0.13 the first factor, and with it both bounds, turns negative.
    results.KTerzaghiLow = Store((n - Ext(0.13L)) * 2930 * d10 * d10 / c);
    results.KTerzaghiHigh = Store((n - Ext(0.13L)) * 5080 * d10 * d10 / c);

    results.KruegerDiameter = Store(Ext(100) / KruegerSum(sample.Fraction));
    // The rounded stored diameter is used, not the extended quotient.
    const Ext dK = results.KruegerDiameter;
    results.KKrueger = Store(Ext(240) * n * dK * dK / (Ext(1) - n) / (Ext(1) - n));
}

}  // namespace peskomer
