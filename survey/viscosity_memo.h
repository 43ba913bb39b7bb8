// ViscosityFromTemperature remembered: a table's temperatures are few distinct values (one
// decimal over the range of ground water), and each conversion rounds through an exact
// decimal expansion that costs more than the rest of the row's reading.
#pragma once

namespace peskomer::survey {

// ViscosityFromTemperature(t), stokes, from a small table of this thread's recent
// temperatures; the same double, bit for bit. A fault (ArithmeticFault) is not remembered.
double ViscosityForTemperature(double t);

}  // namespace peskomer::survey
