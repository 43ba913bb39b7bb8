// The inverse-problem window TForm3: for a flow velocity typed in m/day it shows the largest
// particle diameter that such a flow carries away and the probable wash-out at that diameter,
// found by SolveInverseProblem on the main window's sample and results.
//
// Construction (once at start-up, hidden; the main window shows it modally):
//     TForm3 form3(sample, results, lastRun, numbers, &form1);
//     ... form3.exec();   // "Обратная задача"
//
// The sample and the results are the main window's one records, held by reference: the search
// reads them as they stand at the click and overwrites CriticalGradient and CriticalVelocity
// only. Each solution it shows is reported to `lastRun`, for which it counts while the search
// ran over the last completed run's sample. `numbers` gives the decimal separator of the velocity,
// of the two results and of this window's key filter.
//
// Closing ("Закрыть" or the close box) only hides the window, so the typed velocity and the
// last results are there again at the next opening. Escape and Enter do nothing here: the key
// filter swallows them as characters and TQuietDialog drops them as key strokes, so neither
// closes the window nor presses a button.
//
// Controls carry the object names of the form: Label1..Label5, Edit1, SpeedButton1 ("Закрыть"),
// SpeedButton2 ("Вычислить").
#pragma once

#include "engine/engine.h"
#include "ui/base/number_format.h"
#include "ui/model/run_snapshot.h"
#include "ui/platform/quiet_dialog.h"

class QLabel;
class QLineEdit;

namespace peskomer {

class TForm3 : public TQuietDialog {
    Q_OBJECT

public:
    TForm3(TSoilSample& sample, TSoilResults& results, TLastRun& lastRun,
           const TNumberFormat& numbers, QWidget* parent = nullptr);

    // "Вычислить": the velocity of Edit1, the search, the two results (or a message).
    void SpeedButton2Click();
    // "Закрыть": hides the window; a modal showing returns.
    void SpeedButton1Click();

private:
    void BuildControls();
    void Compute();

    TSoilSample& sample_;
    TSoilResults& results_;
    TLastRun& lastRun_;
    const TNumberFormat numbers_;

    QLineEdit* edit1_ = nullptr;
    QLabel* label3_ = nullptr;  // the diameter found, mm
    QLabel* label5_ = nullptr;  // the wash-out percentage
};

}  // namespace peskomer
