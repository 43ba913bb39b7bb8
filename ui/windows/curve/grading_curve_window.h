// The window "Кривая гранулометрического состава": the grading curve of the last completed run
// with its marked diameters, redrawn whenever the run's snapshot changes and empty when there
// is none (before the first run, after "Очистить").
//
//     TGradingCurveWindow curve(lastRun, numbers);
//     curve.ShowBeside(form1);   // "Кривая гранулометрического состава…"
//
// Non-modal and resizable; the plot scales with the window. At its first showing it is placed
// beside the main window where the screen has room, with its whole frame inside the screen's
// available area (made smaller on a small screen), later it stays where the user left it. It
// is a window of its own, not kept on top of the main window, and it does not keep the program
// running: closing the main window still ends the program.
#pragma once

#include <QWidget>
#include <optional>

#include "ui/base/number_format.h"
#include "ui/charts/grading_curve_plot.h"
#include "ui/model/run_snapshot.h"

namespace peskomer {

class TGradingCurveWindow : public QWidget {
    Q_OBJECT

public:
    TGradingCurveWindow(const TLastRun& lastRun, const TNumberFormat& numbers,
                        QWidget* parent = nullptr);

    // Shows and raises the window; the first time, beside `mainWindow`.
    void ShowBeside(const QWidget& mainWindow);

    // The plot on view, or nothing when there is no completed run.
    const TGradingCurvePlot* Plot() const { return plot_ ? &*plot_ : nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Redraw();

    const TLastRun& lastRun_;
    const TNumberFormat numbers_;
    std::optional<TGradingCurvePlot> plot_;
    bool placed_ = false;
};

}  // namespace peskomer
