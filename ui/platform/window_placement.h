// Where the program's plot windows stand: beside the main window where the screen has room,
// their whole frame inside the screen's available area.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace peskomer {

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

}  // namespace peskomer
