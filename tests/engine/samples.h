// Shared inputs and record helpers of the engine tests: the worked example sample (kept in the
// engine, where the window's "Пример" takes it too), samples built from a list of class contents,
// and a way to see which result fields a step wrote.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/example_sample.h"

namespace peskomer::testing {

// The example as "Пример" loads it; named here too, as every engine test reaches its helpers.
using peskomer::ExampleSample;

inline TClassValues Classes(std::initializer_list<double> contents) {
    TClassValues values;
    int k = 1;
    for (const double content : contents) {
        values[k++] = content;
    }
    return values;
}

// The results of a completed run of the example sample.
inline TSoilResults ExampleResults() {
    TSoilResults results;
    EXPECT_EQ(RunCalculation(ExampleSample(), results), FractionCheck::Balanced);
    return results;
}

struct TResultField {
    const char* Name;
    double TSoilResults::*Member;
};

// Every scalar field of TSoilResults, in the order in which a run stores them; the class
// diameters are stored between FractionTotal and MeanDiameter.
inline constexpr TResultField ScalarResultFields[] = {
    {"FractionTotal", &TSoilResults::FractionTotal},
    {"MeanDiameter", &TSoilResults::MeanDiameter},
    {"VoidRatio", &TSoilResults::VoidRatio},
    {"Dispersity", &TSoilResults::Dispersity},
    {"D10", &TSoilResults::D10},
    {"D17", &TSoilResults::D17},
    {"D60", &TSoilResults::D60},
    {"NonUniformity", &TSoilResults::NonUniformity},
    {"PoreFactor", &TSoilResults::PoreFactor},
    {"PoreDiameter", &TSoilResults::PoreDiameter},
    {"MaxCarriedDiameter", &TSoilResults::MaxCarriedDiameter},
    {"WashoutPercent", &TSoilResults::WashoutPercent},
    {"GradientFactor", &TSoilResults::GradientFactor},
    {"CriticalGradient", &TSoilResults::CriticalGradient},
    {"CriticalVelocity", &TSoilResults::CriticalVelocity},
    {"BochkovVelocity", &TSoilResults::BochkovVelocity},
    {"BochkovGradient", &TSoilResults::BochkovGradient},
    {"KSlichter", &TSoilResults::KSlichter},
    {"KKozeny", &TSoilResults::KKozeny},
    {"KTerzaghiLow", &TSoilResults::KTerzaghiLow},
    {"KTerzaghiHigh", &TSoilResults::KTerzaghiHigh},
    {"KruegerDiameter", &TSoilResults::KruegerDiameter},
    {"KKrueger", &TSoilResults::KKrueger},
};

// Every field is listed: a field left out would escape ChangedFields.
static_assert(sizeof(TSoilResults) ==
              sizeof(double) * (std::size(ScalarResultFields) + ClassCount));

// A value no formula of the tests produces, to tell a kept field from a written one.
inline constexpr double Sentinel = -7777.125;

// A results record whose every field holds Sentinel, standing for an earlier run's values.
inline TSoilResults SentinelResults() {
    TSoilResults results;
    for (const TResultField& field : ScalarResultFields) {
        results.*field.Member = Sentinel;
    }
    for (int k = 1; k <= ClassCount; ++k) {
        results.ClassDiameter[k] = Sentinel;
    }
    return results;
}

// Names of the fields that differ between the two records, in the run's order;
// "ClassDiameter" stands for the eleven class diameters.
inline std::vector<std::string> ChangedFields(const TSoilResults& before,
                                              const TSoilResults& after) {
    std::vector<std::string> changed;
    for (const TResultField& field : ScalarResultFields) {
        if (std::string(field.Name) == "MeanDiameter" &&
            before.ClassDiameter != after.ClassDiameter) {
            changed.emplace_back("ClassDiameter");
        }
        if (before.*field.Member != after.*field.Member) {
            changed.emplace_back(field.Name);
        }
    }
    return changed;
}

// The names of the run's fields from `first` up to and including `last`, in the run's order.
inline std::vector<std::string> FieldsFromTo(const std::string& first, const std::string& last) {
    std::vector<std::string> all{"FractionTotal", "ClassDiameter"};
    for (const TResultField& field : ScalarResultFields) {
        if (std::string(field.Name) != "FractionTotal") {
            all.emplace_back(field.Name);
        }
    }
    std::vector<std::string> range;
    bool inside = false;
    for (const std::string& name : all) {
        inside = inside || name == first;
        if (inside) {
            range.push_back(name);
        }
        if (name == last) {
            break;
        }
    }
    return range;
}

// Runs `action`, expecting an ArithmeticFault of the given kind; returns whether it came.
template <typename Action>
bool FaultsWith(ArithmeticFault::Kind kind, Action&& action) {
    try {
        action();
    } catch (const ArithmeticFault& fault) {
        EXPECT_EQ(fault.kind(), kind) << fault.what();
        return true;
    }
    ADD_FAILURE() << "no ArithmeticFault";
    return false;
}

}  // namespace peskomer::testing
