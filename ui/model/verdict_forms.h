// Each verdict in its two forms: short, as a table's cell shows it ("однороден"), and whole, as
// the main window and the report say it (the engine's sentence, "Грунт однороден, так как
// h<3"; a criterion's "не определяется" with the reason). The short forms are one table in
// verdict_forms.cpp; the register's cells read them, its tooltips the whole texts. The summary
// PDF has abbreviations of its own, explained in its legend.
//
//     VerdictForm(ClassifyFrostHeave(results.Dispersity)).Short;     // "слабопучинистый"
//     ResultVerdictForm("SuffosionVerdict", results)->Full;         // the main window's text
#pragma once

#include <QString>
#include <optional>
#include <string_view>

#include "engine/internal_stability.h"
#include "engine/soil_model.h"

namespace peskomer {

struct TVerdictForm {
    QString Short;  // "не суффозионно опасен"
    QString Full;   // "Грунт не суффозио опасен, так как h<20"
};

TVerdictForm VerdictForm(HomogeneityVerdict verdict);
TVerdictForm VerdictForm(SuffosionVerdict verdict);
TVerdictForm VerdictForm(FrostHeaveClass verdict);
TVerdictForm VerdictForm(const TCriterionVerdict& verdict);

// The verdict of the result row `key` of ResultRows ("HomogeneityVerdict", "SuffosionVerdict",
// "FrostHeaveClass"), classified from the run's results; nullopt for a key of a number.
std::optional<TVerdictForm> ResultVerdictForm(std::string_view key, const TSoilResults& results);

}  // namespace peskomer
