// A command button with a picture beside (or above) its caption that never takes the
// keyboard focus and has no keyboard shortcut: commands are given with the mouse.
//
//     auto* b = new TSpeedButton(parent, "SpeedButton3", "Вычислить", ":/glyphs/calculator.png",
//                                QRect(448, 8, 209, 57));
//     connect(b, &QAbstractButton::clicked, ...);
//
// The picture is shown at its own size. A resource that does not exist (yet) leaves a button
// with its caption only.
#pragma once

#include <QRect>
#include <QString>
#include <QToolButton>

namespace peskomer {

enum class TGlyphPlace { BesideCaption, AboveCaption };

class TSpeedButton : public QToolButton {
public:
    TSpeedButton(QWidget* parent, const QString& name, const QString& caption,
                 const QString& glyphPath, QRect geometry,
                 TGlyphPlace place = TGlyphPlace::BesideCaption);
};

}  // namespace peskomer
