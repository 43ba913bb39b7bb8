// Critical head gradient and flow velocity at which the flow starts to carry particles out of
// the soil, and the same by N. M. Bochkov's formula.
#pragma once

#include "engine/arithmetic.h"
#include "engine/soil_model.h"

namespace peskomer {

// Stores, in this order:
//   GradientFactor    G = s * (w * p), with
//                       s = sin((FlowAngle / 8 + 30) * pi / 180)        direction term
//                       w = (Yy / Y0 - 1) * 0.6                          weight term
//                       p = (0.82 - 1.8 n) + 0.0062 (h - 5)              packing term
//   CriticalGradient  CriticalGradientForDiameter(MaxCarriedDiameter)
//   CriticalVelocity  CriticalVelocityForDiameter(MaxCarriedDiameter), m/day
//   BochkovVelocity   vB = d / (0.06869 d + 0.03243), cm/s, d = MaxCarriedDiameter in mm
//   BochkovGradient   864 * vB / Kf  (864 turns cm/s into m/day)
// Faults: Y0 = 0, viscosity or Kf = 0 (zero divisors), a negative quantity under a root.
void ComputeCriticalFlow(const TSoilSample& sample, TSoilResults& results);

// I(d) = sqrt(9.81 * n * 86400 / nu / Kf) * (G * d), d in mm, nu in stokes, Kf in m/day;
// 9.81 is gravity, 86400 the seconds of a day. Needs the stored GradientFactor.
double CriticalGradientForDiameter(const TSoilSample& sample, const TSoilResults& results,
                                   double d);

// V(d) = sqrt(9.81 * n * 86400 * Kf / nu) * (G * d), m/day. Needs the stored GradientFactor.
double CriticalVelocityForDiameter(const TSoilSample& sample, const TSoilResults& results,
                                   double d);

// Bochkov's velocity in m/day, for display only: BochkovVelocity (cm/s) * 864 (86400 s a day,
// 100 cm a metre). Not stored.
double BochkovVelocityPerDay(const TSoilResults& results);

// The roots of the two formulas above, which do not depend on the diameter, so that a search
// over diameters evaluates them once: I(d) = Store(GradientRoot * (G * d)) and
// V(d) = Store(VelocityRoot * (G * d)), bit for bit.
Ext GradientRoot(const TSoilSample& sample);
Ext VelocityRoot(const TSoilSample& sample);

// Root * (G * d), stored: the critical value for one diameter.
double CriticalValue(Ext root, double gradientFactor, double d);

}  // namespace peskomer
