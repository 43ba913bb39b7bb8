// The look that all windows of the program share.
//
// MakeFixedDialogWindow(window, caption, clientSize): a fixed dialog frame (the client area
// cannot be resized, minimised or maximised; the title bar has only a close box), the button-
// face background, the program's font, and centring on the desktop each time the window is
// shown. Works for a QWidget window as for a QDialog; positions of children stay in pixels.
//
// ProgramFont(bold, pixelSize): Liberation Sans at 11 pixels stands in for "MS Sans Serif"
// 8 points; bold for nearly every control.
//
// MakeLabel / SetCaption: labels that size themselves to their text, as the forms' labels do:
// SetCaption sets the text and resizes the label at once (use it instead of setText).
//
// SetUpApplication: the application's name (the title of the default error display), Qt's own
// texts in Russian (InstallQtTranslation), its icon ":/icons/peskomer.png" when present, and
// the Fusion style so that every machine draws the same. Call it before any window is made.
//
// InstallQtTranslation: loads Qt's Russian translation compiled into the program (so nothing is
// read from disk) and installs it once; false when it cannot be loaded.
#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>

class QApplication;
class QLabel;
class QWidget;

namespace peskomer {

inline constexpr int ProgramFontPixels = 11;

QFont ProgramFont(bool bold = true, int pixelSize = ProgramFontPixels);

void MakeFixedDialogWindow(QWidget& window, const QString& caption, QSize clientSize);

// Moves a top-level window so that its client area is centred on the available desktop.
void CenterOnDesktop(QWidget& window);

// A self-sizing label at `topLeft` of `parent` named `name`; `color` invalid keeps the normal
// text colour.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QPoint topLeft,
                  QColor color = QColor());
void SetCaption(QLabel* label, const QString& text);

void SetUpApplication(QApplication& application);
bool InstallQtTranslation(QApplication& application);

}  // namespace peskomer
