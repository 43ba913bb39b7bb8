// The worked example sample, as "Пример" loads it, for the engine tests, the window tests and
// the benchmarks.
#pragma once

#include "engine/soil_model.h"

namespace peskomer::testing {

// Contents in percent, class 1 (finest) to class 11.
inline constexpr double ExamplePercent[ClassCount] = {0,   12.2, 3.6, 14.1, 36.2, 24.8,
                                                      9.1, 0,    0,   0,    0};
// The same sample as a cumulative curve.
inline constexpr double ExampleCumulative[ClassCount] = {0,   12.2, 15.8, 29.9, 66.1, 90.9,
                                                         100, 100,  100,  100,  100};

// Class contents from an array in class order.
inline TClassValues Classes(const double (&contents)[ClassCount]) {
    TClassValues values;
    for (int k = 1; k <= ClassCount; ++k) {
        values[k] = contents[k - 1];
    }
    return values;
}

// The example's parameters with the given class contents.
inline TSoilSample SampleWith(const TClassValues& fraction) {
    TSoilSample sample;
    sample.Fraction = fraction;
    sample.Porosity = 0.42;
    sample.FlowAngle = 90;
    sample.RockUnitWeight = 2.6;
    sample.WaterUnitWeight = 0.9807;
    sample.FiltrationCoef = 1.3;
    sample.Viscosity = 0.0176;
    sample.WaterTemperature = 6.5;
    return sample;
}

inline TSoilSample ExampleSample() {
    return SampleWith(Classes(ExamplePercent));
}

}  // namespace peskomer::testing
