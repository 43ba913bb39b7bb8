// The main window's status line, under its client area, one message at a time, the first that
// applies: "Исходные данные изменены после расчёта" in the warning colour while the last run is
// out of date; else for the last completed run the sand's name by its grain-size composition
// and either "замечаний нет" or the first remark on the run with the count of the others. Like the
// result labels it stays through refused and faulting runs and is emptied by "Очистить" (it follows
// the run's snapshot). A click on it asks for the full list (Clicked).
//
//     auto* line = new TStatusLine(lastRun, form1.StatusArea());
//     connect(line, &TStatusLine::Clicked, ...);   // show the remarks window
//
// A warning is written in red. The remark is shortened with "…" to fit the line; the whole of
// it is the line's tool tip.
#pragma once

#include <QLabel>

#include "ui/run_snapshot.h"

namespace peskomer {

// The parts of the status line for a run: its sand's name and its remarks.
struct TStatusText {
    QString Name;    // "Песок пылеватый"
    QString Remark;  // the first remark, or "замечаний нет"
    QString Others;  // "ещё N", or empty
    bool Warning = false;
};

TStatusText StatusTextOf(const TRunSnapshot& run);
// The run no longer matches the input on screen: the message alone, as a warning.
TStatusText OutOfDateText();

class TStatusLine : public QLabel {
    Q_OBJECT

public:
    TStatusLine(const TLastRun& lastRun, QWidget* area);

    // The whole line as it would read with room enough; empty without a run.
    QString FullText() const;

signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Follow();
    void Fit();

    const TLastRun& lastRun_;
    std::optional<TStatusText> text_;
};

}  // namespace peskomer
