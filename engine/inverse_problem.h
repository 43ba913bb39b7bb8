// The inverse problem: the diameter of the particles that a flow of a given velocity carries
// away, and the probable wash-out at that diameter.
#pragma once

#include "engine/soil_model.h"

namespace peskomer {

enum class InverseOutcome {
    Found,                 // Diameter and WashoutPercent hold the answer
    VelocityNeverReached,  // target > 0 but the critical velocity does not grow with d
    BeyondSearchLimit,     // not reached by any diameter up to 1000 mm
};

struct TInverseSolution {
    InverseOutcome Outcome = InverseOutcome::Found;
    double Diameter = 0;        // mm; 0 unless Found
    double WashoutPercent = 0;  // %; 0 unless Found
};

// First diameter of the search and its step, mm.
inline constexpr double InverseFirstDiameter = 0.0001;
inline constexpr long double InverseDiameterStep = 0.0001L;
// Ten million steps: every diameter up to 1000 mm.
inline constexpr long InverseSearchLimit = 10'000'000;

// Steps d = 0.0001, 0.0002, ... (a running double sum) and stores CriticalVelocity(d) and
// CriticalGradient(d) of each d while targetVelocity (m/day) is strictly above the stored
// CriticalVelocity; returns the d after the last step, one step beyond the first diameter
// whose velocity reaches the target, and WashoutForDiameter at it. CriticalVelocity is set to
// 0 first, so a target of 0 or less returns d = 0.0001 with CriticalGradient untouched. Reads
// Fraction, Porosity, Viscosity, FiltrationCoef and GradientFactor; writes only
// CriticalVelocity and CriticalGradient. Faults as the critical-flow formulas do, in the step
// and with the fields stored at that moment that a step-by-step walk would give.
//
// Before the first step the velocity gradient R = VelocityRoot * GradientFactor is tested:
// when R <= 0 no diameter reaches a positive target (VelocityNeverReached, nothing else
// stored). A search not done after InverseSearchLimit steps is BeyondSearchLimit.
//
// The steps are not walked one by one: the answering step and the first one whose gradient
// would overflow are located from the target and R, confirmed with the formulas on their
// neighbours, and only the last two steps are evaluated: a fraction of a microsecond for any
// target. Re-entrant: keeps no state, and may run on several threads at once.
TInverseSolution SolveInverseProblem(const TSoilSample& sample, TSoilResults& results,
                                     double targetVelocity);

}  // namespace peskomer
