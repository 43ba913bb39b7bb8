// Class diameters, mean grain diameter, void ratio and dispersity (the frost-heave criterion).
#pragma once

#include "engine/soil_model.h"

namespace peskomer {

// ClassDiameter[k], mm: RepresentativeDiameter of a class holding more than 0 %, otherwise
// EmptyClassDiameter; then, for k = 2..7 while Fraction[1..k-1] are all exactly 0, the class's
// SubstituteDiameter (UpperBound / 1.4), since such a class stands for everything below it.
void AssignClassDiameters(const TSoilSample& sample, TSoilResults& results);

// Stores, in this order:
//   ClassDiameter[1..11]  (AssignClassDiameters)
//   MeanDiameter, mm      dm = 1 / S, S = sum over k of (F[k] / 100) / ClassDiameter[k],
//                         accumulated from class 1 and stored as a double after each class
//   VoidRatio             e = (n * Yy) / (Yy - n * Yy)
//   Dispersity            D = (0.000185 / (dm / 10)^2) / e, with dm / 10 in cm
// Faults: S = 0 (zero divisor), Yy = 0 (0 / 0, invalid), n = 1 (zero divisor), n = 0 (e = 0,
// zero divisor in D).
void ComputeMeanDiameterAndDispersity(const TSoilSample& sample, TSoilResults& results);

// D < 1: NonHeaving; 1 <= D < 5: WeaklyHeaving; D >= 5: StronglyHeaving.
FrostHeaveClass ClassifyFrostHeave(double dispersity);

}  // namespace peskomer
