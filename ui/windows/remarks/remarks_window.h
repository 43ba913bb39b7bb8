// The window "Замечания к расчёту": for the last completed run the sand's name by ГОСТ 25100,
// the permeability class of the typed filtration coefficient and every remark on what the
// results rest on, warnings first marked as such, in the assessment's fixed order. Opened
// modally from the status line or "Расчёт" → "Замечания…"; its texts are built afresh from
// the run's snapshot at each opening.
#pragma once

#include <QDialog>
#include <QStringList>

#include "ui/model/run_snapshot.h"

class QTextEdit;

namespace peskomer {

// The window's lines for a run: the name, the permeability class (with the coefficient as it
// was typed), then one line a remark, or "Замечаний нет.".
QStringList RemarkLines(const TRunSnapshot& run);

class TRemarksWindow : public QDialog {
    Q_OBJECT

public:
    TRemarksWindow(const TLastRun& lastRun, QWidget* parent = nullptr);

    // Shows the window modally over its parent with the run's lines; returns when it is closed.
    void ShowRemarks();
    QStringList Lines() const { return lines_; }

private:
    const TLastRun& lastRun_;
    QTextEdit* text_ = nullptr;
    QStringList lines_;
};

}  // namespace peskomer
