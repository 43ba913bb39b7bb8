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

#include "ui/curve/grading_curve_plot.h"
#include "ui/platform/number_format.h"
#include "ui/run_snapshot.h"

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

// Where a window of `size` goes beside the main window's frame `main`: right of it where the
// screen has room, else left of it, else over the main window's right part; always inside
// the available `screen`.
QPoint PositionBeside(const QRect& main, QSize size, const QRect& screen);

// The frame of a window of client `size` with `frame` margins (its title bar and borders)
// shown beside the main window's frame `main`: the client size shrunk where the frame would
// not fit into the available `screen` (down to `minimum`), the frame placed by PositionBeside.
QRect FrameBeside(const QRect& main, QSize size, const QMargins& frame, QSize minimum,
                  const QRect& screen);

// The frame margins of a shown window; before its first showing, those of `decorated`, a
// window that the same window manager frames alike.
QMargins FrameMarginsOf(const QWidget& window, const QWidget& decorated);

// Makes `window` a plot window of the program: its name and title, the program's font on a
// white ground, not ending the program when closed, `minimum` and `first` as its sizes.
void SetUpPlotWindow(QWidget& window, const QString& objectName, const QString& title,
                     QSize minimum, QSize first);

// Places `window` at its first showing beside `beside` (FrameBeside on the available geometry
// of the screen `beside` stands on), resized where its frame would not fit.
void PlaceBeside(QWidget& window, const QWidget& beside);

// The plot of the snapshot's run, with the inverse solution when it counts for the snapshot.
TGradingCurvePlot PlotOfRun(const TLastRun& lastRun, const TNumberFormat& numbers);

}  // namespace peskomer
