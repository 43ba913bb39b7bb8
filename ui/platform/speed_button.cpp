/*
 * Sets up a tool button in its constructor; whether the picture loads decides the style, so a
 * missing glyph gives text only, whatever the place.
 */
#include "ui/platform/speed_button.h"

#include <QPixmap>

namespace peskomer {

TSpeedButton::TSpeedButton(QWidget* parent, const QString& name, const QString& caption,
                           const QString& glyphPath, QRect geometry, TGlyphPlace place)
    : QToolButton(parent) {
    setObjectName(name);
    setText(caption);
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(false);
    setGeometry(geometry);
    const QPixmap glyph(glyphPath);
    if (glyph.isNull()) {
        setToolButtonStyle(Qt::ToolButtonTextOnly);
        return;
    }
    setIcon(QIcon(glyph));
    // Without this the style's default icon size would scale larger pictures down.
    setIconSize(glyph.size());
    setToolButtonStyle(place == TGlyphPlace::AboveCaption ? Qt::ToolButtonTextUnderIcon
                                                          : Qt::ToolButtonTextBesideIcon);
}

}  // namespace peskomer
