// A sample as the user typed it: the one record of a sample's texts that the main window, the
// register, the sample and survey files, the last run's snapshot and the reports all hold.
//
//     TSampleTexts texts;
//     texts.Cell(1) = "0";                                // class 1, "Меньше 0,005"
//     texts.Field(TParameter::Porosity) = "0,42";
//     texts.DecimalSeparator = numbers.DecimalSeparator();
//
// The texts are kept exactly as typed, an empty one as ""; whether they are numbers is the
// reader's business (ui/model/sample_reading.h). A parameter is looked up by its name, never
// by the number of the control that shows it.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "engine/sample_fields.h"
#include "engine/soil_model.h"
#include "ui/model/sample_identity.h"
#include "ui/model/sieve_texts.h"

namespace peskomer {

// The seven parameters, in the order of SampleParameters (engine/sample_fields.h).
enum class TParameter {
    Porosity,
    FlowAngle,
    RockUnitWeight,
    WaterUnitWeight,
    FiltrationCoef,
    Viscosity,
    WaterTemperature,
};
inline constexpr int ParameterCount = SampleParameterCount;

// The parameter's entry of SampleParameters: its name, field and empty message.
const TSampleParameter& ParameterOf(TParameter parameter);
// The parameter whose field of TSoilSample is `member`.
TParameter ParameterFor(double TSoilSample::*member);

struct TSampleTexts {
    CompositionMode Mode = CompositionMode::Percent;
    std::array<QString, ClassCount> Cells;       // classes 1..11 at 0..10
    std::array<QString, ParameterCount> Fields;  // in TParameter's order
    QString DecimalSeparator;                    // the one the texts were typed with
    TSampleIdentity Identity;                    // which sample this is
    // The viscosity's text is the one a run worked out from the temperature's text beside it
    // (not typed by the user): a table row leaves it empty and computes it again.
    bool ViscosityFromTemperature = false;
    // The sieve analysis sheet the grid's contents were transferred from, while it belongs to
    // the sample (the grid holds, in percent mode, exactly what the transfer wrote).
    std::optional<TSieveTexts> Sieve;

    // Class k, 1 (finest) to 11.
    QString& Cell(int k) { return Cells[static_cast<std::size_t>(k - 1)]; }
    const QString& Cell(int k) const { return Cells[static_cast<std::size_t>(k - 1)]; }
    QString& Field(TParameter p) { return Fields[static_cast<std::size_t>(p)]; }
    const QString& Field(TParameter p) const { return Fields[static_cast<std::size_t>(p)]; }

    // The input a run reads: the mode, the cells, the fields and the sheet, which names a
    // coarse soil (not the identity, nor the separator they are written with).
    bool SameInput(const TSampleTexts& other) const {
        return Mode == other.Mode && Cells == other.Cells && Fields == other.Fields &&
               Sieve == other.Sieve;
    }
};

// `texts` as a table row holds them: a viscosity worked out from the temperature is left
// empty, so that the row works it out again and says so.
TSampleTexts AsTableRow(TSampleTexts texts);
// `texts` without a sieve sheet, as a table of samples keeps them.
TSampleTexts WithoutSieve(TSampleTexts texts);

}  // namespace peskomer
