// The texts a completed run writes into the main window's result labels, in the order they are
// written: verdicts, caption-and-value sentences and bare numbers in the fixed formats
// ("%10.3f", "%10.5f") with the locale's separator. The figures are those of the run's result
// rows (ui/result_rows.h), the one table that the report and the clipboard read too; this unit
// only puts them into the labels' sentences and fields.
#pragma once

#include <QString>
#include <vector>

#include "engine/soil_model.h"
#include "ui/base/number_format.h"

namespace peskomer {

// The text for one label of the main window (LabelN).
struct TResultText {
    int Label = 0;
    QString Text;
};

std::vector<TResultText> ResultTexts(const TSoilResults& results, const TNumberFormat& numbers);

}  // namespace peskomer
