/*
 * Shows the grading curve of the last run in a window of its own. The window listens to the last
 * run's Changed signal, rebuilds its plot from the snapshot each time, and paints either that plot
 * or a hint to calculate first. It is put beside the main window on the first showing only, so a
 * later move by the user is kept.
 */
#include "ui/curve/grading_curve_window.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "ui/platform/window_frame.h"

namespace peskomer {

namespace {

constexpr QSize FirstSize(760, 600);
constexpr int Gap = 8;  // pixels between the main window and this one

}  // namespace

// Tries the right side, then the left, then the screen's right edge over the main window.
// QRect::right() is left + width - 1, hence the added ones. For a main window spanning 100 to 899
// and a width of 760, x is 908; on a 1440 wide screen that overruns, the left side gives -668, and
// the result is 680.
QPoint PositionBeside(const QRect& main, QSize size, const QRect& screen) {
    QPoint at(main.right() + 1 + Gap, main.top());
    if (at.x() + size.width() > screen.right() + 1) {
        at.setX(main.left() - Gap - size.width());
    }
    if (at.x() < screen.left()) {
        at.setX(screen.right() + 1 - size.width());
    }
    at.setX(std::max(at.x(), screen.left()));
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires; a window taller than the screen is aligned to its top.
    at.setY(std::clamp(at.y(), screen.top(),
                       std::max(screen.top(), screen.bottom() + 1 - size.height())));
    return at;
}

TGradingCurvePlot PlotOfRun(const TLastRun& lastRun, const TNumberFormat& numbers) {
    // A snapshot must exist, as it is dereferenced at once; Redraw tests for that first.
    const TRunSnapshot& run = *lastRun.Snapshot();
    std::optional<TInverseMarker> inverse;
    std::optional<double> velocity;
    if (const TInverseShown* shown = lastRun.Inverse()) {
        inverse = TInverseMarker{shown->Solution.Diameter, shown->Solution.WashoutPercent};
        velocity = shown->TargetVelocity;
    }
    return TGradingCurvePlot(GradingCurve(run.Sample, run.Results, inverse), numbers, velocity);
}

TGradingCurveWindow::TGradingCurveWindow(const TLastRun& lastRun, const TNumberFormat& numbers,
                                         QWidget* parent)
    : QWidget(parent, Qt::Window), lastRun_(lastRun), numbers_(numbers) {
    setObjectName(QStringLiteral("GradingCurveWindow"));
    setWindowTitle(QStringLiteral("Кривая гранулометрического состава"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(ProgramFont(false));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    setMinimumSize(360, 300);
    resize(FirstSize);
    connect(&lastRun_, &TLastRun::Changed, this, &TGradingCurveWindow::Redraw);
    // A run may already be there when the window is created, and no signal would announce it.
    Redraw();
}

void TGradingCurveWindow::Redraw() {
    if (lastRun_.Snapshot() == nullptr) {
        plot_.reset();
    } else {
        plot_.emplace(PlotOfRun(lastRun_, numbers_));
    }
    update();
}

void TGradingCurveWindow::ShowBeside(const QWidget& mainWindow) {
    if (!placed_) {
        const QScreen* screen =
            mainWindow.screen() ? mainWindow.screen() : QGuiApplication::primaryScreen();
        if (screen != nullptr) {
            move(PositionBeside(mainWindow.frameGeometry(), frameGeometry().size(),
                                screen->availableGeometry()));
        }
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
}

void TGradingCurveWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (plot_) {
        plot_->Paint(painter, QRectF(rect()).adjusted(6, 6, -6, -6));
        return;
    }
    painter.drawText(rect(), Qt::AlignCenter,
                     QStringLiteral("Нет результатов расчёта: нажмите «Вычислить»."));
}

}  // namespace peskomer
