/*
 * Paints the plot of the last run's snapshot together with its inverse solution. TLastRun::Changed
 * leads to Redraw, which only swaps plot_ and asks for an update; paintEvent later draws that
 * stored plot at the window's present size, or a note when there is none.
 */
#include "ui/windows/curve/grading_curve_window.h"

#include <QPainter>

#include "ui/platform/window_placement.h"

namespace peskomer {

namespace {

constexpr QSize FirstSize(760, 600);

}  // namespace

TGradingCurveWindow::TGradingCurveWindow(const TLastRun& lastRun, const TNumberFormat& numbers,
                                         QWidget* parent)
    : QWidget(parent, Qt::Window), lastRun_(lastRun), numbers_(numbers) {
    SetUpPlotWindow(*this, QStringLiteral("GradingCurveWindow"),
                    QStringLiteral("Кривая гранулометрического состава"), QSize(360, 300),
                    FirstSize);
    connect(&lastRun_, &TLastRun::Changed, this, &TGradingCurveWindow::Redraw);
    Redraw();
}

void TGradingCurveWindow::Redraw() {
    if (lastRun_.Snapshot() == nullptr) {
        // A pointer from Plot() goes stale here, so it may not be kept across a change of the run.
        plot_.reset();
    } else {
        plot_.emplace(PlotOfRun(*lastRun_.Snapshot(), lastRun_.Inverse(), numbers_));
    }
    update();
}

void TGradingCurveWindow::ShowBeside(const QWidget& mainWindow) {
    if (!placed_) {
        PlaceBeside(*this, mainWindow);
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
}

void TGradingCurveWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (plot_) {
        // Six pixels stay free on each side: a window of 760 by 600 leaves 748 by 588 for the
        // plot.
        plot_->Paint(painter, QRectF(rect()).adjusted(6, 6, -6, -6));
        return;
    }
    painter.drawText(rect(), Qt::AlignCenter,
                     QStringLiteral("Нет результатов расчёта: нажмите «Вычислить»."));
}

}  // namespace peskomer
