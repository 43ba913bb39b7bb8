// The seven parameters of a sample as a user fills them in: each one's name (as the sample
// file and the batch tool's columns name it), its field of TSoilSample, and the message when a
// required one is left empty. The main window and the batch tool read a sample by this one
// table, so both check the same fields in the same order with the same messages.
#pragma once

#include <iterator>

#include "engine/soil_model.h"

namespace peskomer {

struct TSampleParameter {
    const char* Name;
    double TSoilSample::*Member;
    const char* EmptyMessage;  // for a required one; nullptr otherwise
};

// The five that must be filled, in the order they are checked (in the window: Edit1 to Edit5).
inline constexpr TSampleParameter RequiredParameters[] = {
    {"Porosity", &TSoilSample::Porosity, "Заполните поле пористости!"},
    {"FlowAngle", &TSoilSample::FlowAngle, "Заполните поле направления фильтрации!"},
    {"RockUnitWeight", &TSoilSample::RockUnitWeight, "Заполните поле плотности пород!"},
    {"WaterUnitWeight", &TSoilSample::WaterUnitWeight, "Заполните поле плотности воды!"},
    {"FiltrationCoef", &TSoilSample::FiltrationCoef,
     "Заполните поле коэффициента фильтрации, хотябы приблизительно!"},
};

// Viscosity (Edit6) or, when it is empty, the water temperature (Edit7) it is computed from.
inline constexpr TSampleParameter ViscosityParameter{"Viscosity", &TSoilSample::Viscosity, nullptr};
inline constexpr TSampleParameter TemperatureParameter{"WaterTemperature",
                                                       &TSoilSample::WaterTemperature, nullptr};
// When both are empty.
inline constexpr const char* TemperatureEmptyMessage = "Заполните поле температуры грунта!";

// All seven, in the order of the window's fields Edit1 to Edit7.
inline constexpr TSampleParameter SampleParameters[] = {
    RequiredParameters[0], RequiredParameters[1], RequiredParameters[2], RequiredParameters[3],
    RequiredParameters[4], ViscosityParameter,    TemperatureParameter,
};
inline constexpr int SampleParameterCount = static_cast<int>(std::size(SampleParameters));

}  // namespace peskomer
