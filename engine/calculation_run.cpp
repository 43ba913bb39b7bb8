/*
 * Admits a sample only when its class contents add up to 100 % within a narrow band, then fills
 * one shared results object stage by stage. Later stages read what earlier ones stored: the
 * critical flow takes the non-uniformity and the filtration estimates take D10, so both must
 * follow the effective diameters.
 */
#include "engine/calculation_run.h"

#include "engine/arithmetic.h"
#include "engine/critical_flow.h"
#include "engine/effective_diameters.h"
#include "engine/filtration.h"
#include "engine/grain_diameters.h"
#include "engine/washout.h"

namespace peskomer {

namespace {

constexpr long double UpperTotal = 100.00001L;  // %
constexpr long double LowerTotal = 99.99999L;   // %

}  // namespace

FractionCheck CheckFractionTotal(const TSoilSample& sample, TSoilResults& results) {
    results.FractionTotal = 0;
    for (int k = 1; k <= ClassCount; ++k) {
        // The total is rounded to double after every addition, so regrouping the sum could move a
        // borderline total across a bound.
        results.FractionTotal = Store(Ext(results.FractionTotal) + sample.Fraction[k]);
    }
    if (Ext(results.FractionTotal) > UpperTotal) {
        return FractionCheck::Above100;
    }
    if (Ext(results.FractionTotal) < LowerTotal) {
        return FractionCheck::Below100;
    }
    return FractionCheck::Balanced;
}

FractionCheck RunCalculation(const TSoilSample& sample, TSoilResults& results) {
    const FractionCheck check = CheckFractionTotal(sample, results);
    // A refused total leaves only FractionTotal changed; the other fields keep whatever they held
    // before.
    if (check != FractionCheck::Balanced) {
        return check;
    }
    ComputeMeanDiameterAndDispersity(sample, results);
    ComputeEffectiveDiameters(sample, results);
    ComputePoreAndWashout(sample, results);
    ComputeCriticalFlow(sample, results);
    ComputeFiltrationCoefficients(sample, results);
    return check;
}

const char* FractionCheckMessage(FractionCheck check) {
    switch (check) {
        case FractionCheck::Above100:
            return "Сумма по классам больше 100%!";
        case FractionCheck::Below100:
            return "Сумма по классам меньше 100%!";
        case FractionCheck::Balanced:
            break;
    }
    return nullptr;
}

}  // namespace peskomer
