/*
 * Finds the gradient and velocity at which particles of a given diameter start to move, as a root
 * that depends only on the sample, times a factor G and the diameter. ComputeCriticalFlow stores G
 * first, since the per-diameter functions read it from the results, and then applies them to
 * MaxCarriedDiameter. That diameter and the non-uniformity must already be in the results.
 */
#include "engine/critical_flow.h"

namespace peskomer {

Ext GradientRoot(const TSoilSample& sample) {
    return Sqrt(Ext(9.81L) * sample.Porosity * 86400 / sample.Viscosity / sample.FiltrationCoef);
}

Ext VelocityRoot(const TSoilSample& sample) {
    return Sqrt(Ext(9.81L) * sample.Porosity * 86400 * sample.FiltrationCoef / sample.Viscosity);
}

double CriticalValue(Ext root, double gradientFactor, double d) {
    // G * d is formed first and the root applied last; another grouping could round differently
    // and change the last bits.
    return Store(root * (Ext(gradientFactor) * d));
}

double CriticalGradientForDiameter(const TSoilSample& sample, const TSoilResults& results,
                                   double d) {
    return CriticalValue(GradientRoot(sample), results.GradientFactor, d);
}

double CriticalVelocityForDiameter(const TSoilSample& sample, const TSoilResults& results,
                                   double d) {
    return CriticalValue(VelocityRoot(sample), results.GradientFactor, d);
}

double BochkovVelocityPerDay(const TSoilResults& results) {
    return Store(Ext(results.BochkovVelocity) * 864);
}

void ComputeCriticalFlow(const TSoilSample& sample, TSoilResults& results) {
    const Ext n = sample.Porosity;
    const Ext h = results.NonUniformity;
    // A flow angle of 90 gives 90 / 8 + 30 = 41.25 degrees, so the sine is about 0.659.
    const Ext direction = Sin((Ext(sample.FlowAngle) / 8 + 30) * Pi / 180);
    const Ext weight = (Ext(sample.RockUnitWeight) / sample.WaterUnitWeight - 1) * Ext(0.6L);
    const Ext packing = (Ext(0.82L) - Ext(1.8L) * n) + Ext(0.0062L) * (h - 5);
    results.GradientFactor = Store(direction * (weight * packing));

    const double d = results.MaxCarriedDiameter;
    results.CriticalGradient = CriticalGradientForDiameter(sample, results, d);
    results.CriticalVelocity = CriticalVelocityForDiameter(sample, results, d);

    const Ext dm = d;
    results.BochkovVelocity = Store(dm / (Ext(0.06869L) * dm + Ext(0.03243L)));
    results.BochkovGradient = Store(Ext(864) * results.BochkovVelocity / sample.FiltrationCoef);
}

}  // namespace peskomer
