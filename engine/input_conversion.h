// Turning what the user typed into the values of a run: the grid's eleven values into class
// contents, and the water temperature into a kinematic viscosity.
#pragma once

#include "engine/soil_model.h"

namespace peskomer {

// Percent: each value is its class's content. Cumulative: each value is the running total of
// its class and all finer ones, so F[1] = v[1] and F[i] = v[i] - v[i-1] (double differences).
// Nothing is checked: a falling curve gives negative contents. A difference beyond the largest
// double (1e308 after -1e308) is an overflow (ArithmeticFault), never an infinite content.
TClassValues ConvertComposition(const TClassValues& values, CompositionMode mode);

// Kinematic viscosity of water, stokes, at t degrees Celsius:
//   nu = 10^e,  e = (-1.75915 - 0.0126 t) + 0.00005 t t,
// rounded to four decimals, halves away from zero (what "%6.4f" shows and reads back).
// Overflows (ArithmeticFault) when 10^e exceeds the largest double, |t| of some thousands.
double ViscosityFromTemperature(double t);

}  // namespace peskomer
