/*
 * Lays the curves a caller passes over each other in one plot and keeps that plot until the next
 * call. ShowCurves builds it, places the window at its first showing and raises it; paintEvent
 * draws the stored plot into PlotArea.
 */
#include "ui/windows/curve/overlaid_curves_window.h"

#include <QApplication>
#include <QPainter>

#include "ui/platform/window_frame.h"
#include "ui/platform/window_placement.h"

namespace peskomer {

namespace {

constexpr QSize FirstSize(860, 680);  // room for a legend of twelve entries under the plot

}  // namespace

TOverlaidCurvesWindow::TOverlaidCurvesWindow(const TNumberFormat& numbers, QWidget* parent)
    : QWidget(parent, Qt::Window), numbers_(numbers) {
    SetUpPlotWindow(*this, QStringLiteral("OverlaidCurvesWindow"),
                    QStringLiteral("Кривые гранулометрического состава проб"), QSize(420, 360),
                    FirstSize);
}

void TOverlaidCurvesWindow::ShowCurves(const std::vector<TCurveSample>& curves) {
    plot_.emplace(TOverlaidCurvesPlot(curves, numbers_));  // throws before any change
    update();
    if (!placed_) {
        const QWidget* caller = QApplication::activeWindow();
        // Without an active window of this program, or when this one is active itself, there is
        // nothing to stand beside, so the window is centred.
        if (caller != nullptr && caller != this) {
            PlaceBeside(*this, *caller);
        } else {
            CenterOnDesktop(*this);
        }
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
}

QRectF TOverlaidCurvesWindow::PlotArea() const {
    // paintEvent uses this same rectangle, so a caller can work out where the plot stands.
    return QRectF(rect()).adjusted(6, 6, -6, -6);
}

void TOverlaidCurvesWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (plot_) {
        plot_->Paint(painter, PlotArea());
    }
}

}  // namespace peskomer
