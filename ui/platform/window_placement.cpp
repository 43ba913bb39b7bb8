/*
 * Works out where a plot window stands next to another window and gives it its common look.
 * PlaceBeside measures the frame margins, and FrameBeside turns them and the client size into an
 * outer rectangle with PositionBeside's help. The margins are then taken off again for the resize,
 * since Qt resizes the client area but moves the frame.
 */
#include "ui/platform/window_placement.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "ui/platform/window_frame.h"

namespace peskomer {

namespace {

constexpr int Gap = 8;  // pixels between the main window and this one

}  // namespace

// On a screen 1920 wide with `main` at x 100 to 899, a width of 600 starts at 908; a width of 1100
// fits on neither side and starts at 820.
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
    // requires; a window taller than the screen starts at its top.
    at.setY(std::clamp(at.y(), screen.top(),
                       std::max(screen.top(), screen.bottom() + 1 - size.height())));
    return at;
}

QRect FrameBeside(const QRect& main, QSize size, const QMargins& frame, QSize minimum,
                  const QRect& screen) {
    const QSize room = screen.size().shrunkBy(frame);
    // The minimum is applied last and so wins over the room, even if the frame then overruns the
    // screen.
    const QSize client = size.boundedTo(room).expandedTo(minimum);
    const QSize outer = client.grownBy(frame);
    return {PositionBeside(main, outer, screen), outer};
}

QMargins FrameMarginsOf(const QWidget& window, const QWidget& decorated) {
    const QWidget& shown = window.isVisible() ? window : decorated;
    const QRect outer = shown.frameGeometry();
    const QRect inner = shown.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

void PlaceBeside(QWidget& window, const QWidget& beside) {
    const QScreen* screen = beside.screen() ? beside.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QMargins frame = FrameMarginsOf(window, beside);
    const QRect outer = FrameBeside(beside.frameGeometry(), window.size(), frame,
                                    window.minimumSize(), screen->availableGeometry());
    window.resize(outer.size().shrunkBy(frame));
    window.move(outer.topLeft());  // a window's position is its frame's
}

void SetUpPlotWindow(QWidget& window, const QString& objectName, const QString& title,
                     QSize minimum, QSize first) {
    window.setObjectName(objectName);
    window.setWindowTitle(title);
    window.setAttribute(Qt::WA_QuitOnClose, false);
    window.setFont(ProgramFont(false));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.setMinimumSize(minimum);
    window.resize(first);
}

}  // namespace peskomer
