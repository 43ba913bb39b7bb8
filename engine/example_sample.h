// The worked example: a sand sample with all its parameters, which "Пример" loads into the
// main window so that a user can try a calculation at once, and which the tests and the
// benchmarks compute over.
#pragma once

#include "engine/soil_model.h"

namespace peskomer {

// Class contents, %, classes 1 (finest) to 11. The finest class holds 0 and the fines stand in
// the second class, as the window's note on combined classes asks.
inline constexpr TClassValues ExamplePercent{{0, 12.2, 3.6, 14.1, 36.2, 24.8, 9.1, 0, 0, 0, 0}};
// The same sample as a cumulative curve: the running total of ExamplePercent.
inline constexpr TClassValues ExampleCumulative{
    {0, 12.2, 15.8, 29.9, 66.1, 90.9, 100, 100, 100, 100, 100}};

struct TExampleParameter {
    double TSoilSample::*Field;
    double Value;
};

// The seven parameters, in the order in which "Пример" stores them and writes them into the
// window: porosity, flow angle (degrees), rock and water unit weights (g/cm3), water
// temperature (degrees Celsius), filtration coefficient (m/day), viscosity (stokes).
inline constexpr TExampleParameter ExampleParameters[] = {
    {&TSoilSample::Porosity, 0.42},        {&TSoilSample::FlowAngle, 90},
    {&TSoilSample::RockUnitWeight, 2.6},   {&TSoilSample::WaterUnitWeight, 0.9807},
    {&TSoilSample::WaterTemperature, 6.5}, {&TSoilSample::FiltrationCoef, 1.3},
    {&TSoilSample::Viscosity, 0.0176},
};

// The example's parameters with the given class contents.
inline TSoilSample ExampleParametersWith(const TClassValues& fraction) {
    TSoilSample sample;
    sample.Fraction = fraction;
    for (const TExampleParameter& parameter : ExampleParameters) {
        sample.*parameter.Field = parameter.Value;
    }
    return sample;
}

// The example as a completed run reads it in percent mode.
inline TSoilSample ExampleSample() {
    return ExampleParametersWith(ExamplePercent);
}

}  // namespace peskomer
