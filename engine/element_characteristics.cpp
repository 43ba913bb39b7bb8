/*
 * Maps output columns to small functions that read one value from a completed run, so that a
 * caller can treat them all alike. The table pairs a name and a kind with a function pointer;
 * templates make the readers for contents, typed parameters and results, and lambdas reach into
 * the nested criteria. Nothing is calculated here: a reader returns what the row already holds.
 */
#include "engine/element_characteristics.h"

namespace peskomer {

namespace {

constexpr CharacteristicKind Ordinary = CharacteristicKind::Ordinary;
constexpr CharacteristicKind PorosityOrWeight = CharacteristicKind::PorosityOrWeight;

// The class number is a template argument because Value is a bare function pointer with no room
// for a captured index. K counts from 1, as the contents do.
template <int K>
std::optional<double> Content(const TElementRow& row) {
    return row.Sample.Fraction[K];
}

template <double TSoilSample::*Field>
std::optional<double> Typed(const TElementRow& row) {
    return row.Sample.*Field;
}

// The double is wrapped into the optional, so a reader made here gives a value for every row; only
// the criteria's lambdas can give none.
template <double TSoilResults::*Field>
std::optional<double> Result(const TElementRow& row) {
    return row.Results.*Field;
}

// Entries follow the output's columns, so a new one belongs at its column's place. A lambda must
// capture nothing and return exactly std::optional<double>, or it will not convert to the pointer
// type.
constexpr TElementCharacteristic Characteristics[] = {
    {"Fraction1", Ordinary, Content<1>},
    {"Fraction2", Ordinary, Content<2>},
    {"Fraction3", Ordinary, Content<3>},
    {"Fraction4", Ordinary, Content<4>},
    {"Fraction5", Ordinary, Content<5>},
    {"Fraction6", Ordinary, Content<6>},
    {"Fraction7", Ordinary, Content<7>},
    {"Fraction8", Ordinary, Content<8>},
    {"Fraction9", Ordinary, Content<9>},
    {"Fraction10", Ordinary, Content<10>},
    {"Fraction11", Ordinary, Content<11>},
    {"Porosity", PorosityOrWeight, Typed<&TSoilSample::Porosity>},
    {"RockUnitWeight", PorosityOrWeight, Typed<&TSoilSample::RockUnitWeight>},
    {"WaterUnitWeight", PorosityOrWeight, Typed<&TSoilSample::WaterUnitWeight>},
    {"FiltrationCoef", Ordinary, Typed<&TSoilSample::FiltrationCoef>},
    {"MeanDiameter", Ordinary, Result<&TSoilResults::MeanDiameter>},
    {"Dispersity", Ordinary, Result<&TSoilResults::Dispersity>},
    {"D10", Ordinary, Result<&TSoilResults::D10>},
    {"D17", Ordinary, Result<&TSoilResults::D17>},
    {"D60", Ordinary, Result<&TSoilResults::D60>},
    {"NonUniformity", Ordinary, Result<&TSoilResults::NonUniformity>},
    {"MaxCarriedDiameter", Ordinary, Result<&TSoilResults::MaxCarriedDiameter>},
    {"WashoutPercent", Ordinary, Result<&TSoilResults::WashoutPercent>},
    {"CriticalGradient", Ordinary, Result<&TSoilResults::CriticalGradient>},
    {"CriticalVelocity", Ordinary, Result<&TSoilResults::CriticalVelocity>},
    {"BochkovVelocity", Ordinary, Result<&TSoilResults::BochkovVelocity>},
    {"BochkovGradient", Ordinary, Result<&TSoilResults::BochkovGradient>},
    {"KSlichter", Ordinary, Result<&TSoilResults::KSlichter>},
    {"KKozeny", Ordinary, Result<&TSoilResults::KKozeny>},
    {"KTerzaghiLow", Ordinary, Result<&TSoilResults::KTerzaghiLow>},
    {"KTerzaghiHigh", Ordinary, Result<&TSoilResults::KTerzaghiHigh>},
    {"KKrueger", Ordinary, Result<&TSoilResults::KKrueger>},
    {"CurvatureCoef", Ordinary,
     [](const TElementRow& row) { return row.Stability.CurvatureCoef.Value; }},
    {"KezdiRatio", Ordinary,
     [](const TElementRow& row) { return row.Stability.Kezdi.Ratio.Value; }},
    {"KenneyLauMinRatio", Ordinary,
     [](const TElementRow& row) { return row.Stability.KenneyLau.MinRatio.Value; }},
    {"BurenkovaCoarseRatio", Ordinary,
     [](const TElementRow& row) { return row.Stability.Burenkova.CoarseRatio.Value; }},
    {"BurenkovaFineRatio", Ordinary,
     [](const TElementRow& row) { return row.Stability.Burenkova.FineRatio.Value; }},
    {"WanFellProbability", Ordinary,
     [](const TElementRow& row) { return row.Stability.WanFell.Probability.Value; }},
};

}  // namespace

// The span views a table of static storage, so it stays valid for the whole program.
std::span<const TElementCharacteristic> ElementCharacteristics() {
    return Characteristics;
}

}  // namespace peskomer
