/*
 * Fills the pore and washout results of a sample step by step, each stored value feeding the next;
 * NonUniformity and D17 are read from the same results, so they must be set before the call.
 */
#include "engine/washout.h"

#include "engine/arithmetic.h"

namespace peskomer {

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
