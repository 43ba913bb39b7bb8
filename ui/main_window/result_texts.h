// The texts a completed run writes into the main window's result labels, in the order they are
// written: verdicts, caption-and-value sentences and bare numbers in the fixed formats
// ("%10.3f", "%10.5f") with the locale's separator. The main window shows them; the report and
// the clipboard take the same texts from the run's snapshot, so nothing is formatted twice.
#pragma once

#include <QString>
#include <vector>

#include "engine/soil_model.h"
#include "ui/platform/number_format.h"

namespace peskomer {

// The text for one label of the main window (LabelN).
struct TResultText {
    int Label = 0;
    QString Text;
};

std::vector<TResultText> ResultTexts(const TSoilResults& results, const TNumberFormat& numbers);

// The label's text in `texts`, or an empty text.
QString ResultTextOf(const std::vector<TResultText>& texts, int label);

}  // namespace peskomer
