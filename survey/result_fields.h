// Every field of TSoilResults by the name of its output column, in the order in which a run
// stores them: FractionTotal, ClassDiameter1 ... ClassDiameter11, MeanDiameter, ... KKrueger.
#pragma once

#include <array>
#include <cstddef>

#include "engine/soil_model.h"

namespace peskomer::survey {

struct TResultField {
    const char* Name;
    double TSoilResults::*Scalar;  // nullptr for a class diameter
    int Class;                     // 1..11 for ClassDiameter<Class>, else 0

    double Get(const TSoilResults& results) const {
        return Scalar != nullptr ? results.*Scalar : results.ClassDiameter[Class];
    }
    double& At(TSoilResults& results) const {
        return Scalar != nullptr ? results.*Scalar : results.ClassDiameter[Class];
    }
};

// clang-format off
inline constexpr TResultField ResultFields[] = {
    {"FractionTotal", &TSoilResults::FractionTotal, 0},
    {"ClassDiameter1", nullptr, 1},   {"ClassDiameter2", nullptr, 2},
    {"ClassDiameter3", nullptr, 3},   {"ClassDiameter4", nullptr, 4},
    {"ClassDiameter5", nullptr, 5},   {"ClassDiameter6", nullptr, 6},
    {"ClassDiameter7", nullptr, 7},   {"ClassDiameter8", nullptr, 8},
    {"ClassDiameter9", nullptr, 9},   {"ClassDiameter10", nullptr, 10},
    {"ClassDiameter11", nullptr, 11},
    {"MeanDiameter", &TSoilResults::MeanDiameter, 0},
    {"VoidRatio", &TSoilResults::VoidRatio, 0},
    {"Dispersity", &TSoilResults::Dispersity, 0},
    {"D10", &TSoilResults::D10, 0},
    {"D17", &TSoilResults::D17, 0},
    {"D60", &TSoilResults::D60, 0},
    {"NonUniformity", &TSoilResults::NonUniformity, 0},
    {"PoreFactor", &TSoilResults::PoreFactor, 0},
    {"PoreDiameter", &TSoilResults::PoreDiameter, 0},
    {"MaxCarriedDiameter", &TSoilResults::MaxCarriedDiameter, 0},
    {"WashoutPercent", &TSoilResults::WashoutPercent, 0},
    {"GradientFactor", &TSoilResults::GradientFactor, 0},
    {"CriticalGradient", &TSoilResults::CriticalGradient, 0},
    {"CriticalVelocity", &TSoilResults::CriticalVelocity, 0},
    {"BochkovVelocity", &TSoilResults::BochkovVelocity, 0},
    {"BochkovGradient", &TSoilResults::BochkovGradient, 0},
    {"KSlichter", &TSoilResults::KSlichter, 0},
    {"KKozeny", &TSoilResults::KKozeny, 0},
    {"KTerzaghiLow", &TSoilResults::KTerzaghiLow, 0},
    {"KTerzaghiHigh", &TSoilResults::KTerzaghiHigh, 0},
    {"KruegerDiameter", &TSoilResults::KruegerDiameter, 0},
    {"KKrueger", &TSoilResults::KKrueger, 0},
};
// clang-format on

// Every field is listed: one left out would be missing from the output.
static_assert(sizeof(TSoilResults) == sizeof(double) * std::size(ResultFields));

}  // namespace peskomer::survey
