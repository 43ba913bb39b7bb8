/*
 * Gives windows, labels and the application one shared look. SetUpApplication comes first and sets
 * the name, Qt's translation, the style and the icon; MakeFixedDialogWindow then dresses a window
 * and hangs an event filter on it that calls CenterOnDesktop on show. MakeLabel ends in
 * SetCaption, which sizes the label by its current font, so the parent needs its font before its
 * labels are made.
 */
#include "ui/platform/window_frame.h"

#include "resources/pictures.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <QStyleFactory>
#include <QTranslator>
#include <QWidget>

namespace peskomer {

namespace {

// Centres its window every time the window is about to appear.
class TCenterOnShow : public QObject {
public:
    explicit TCenterOnShow(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == parent()) {
            CenterOnDesktop(*static_cast<QWidget*>(watched));
        }
        return false;
    }
};

}  // namespace

QFont ProgramFont(bool bold, int pixelSize) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void MakeFixedDialogWindow(QWidget& window, const QString& caption, QSize clientSize) {
    const Qt::WindowFlags type = window.windowType() == Qt::Dialog ? Qt::Dialog : Qt::Window;
    // CustomizeWindowHint switches off the default title bar buttons, so just the listed ones
    // remain. Setting flags hides a visible window, so this has to run before it is shown.
    window.setWindowFlags(type | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window.setWindowTitle(caption);
    window.setFixedSize(clientSize);
    window.setFont(ProgramFont());
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    new TCenterOnShow(&window);
}

void CenterOnDesktop(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    // For an available area of 1920 x 1040 at the origin, center() is (959, 519), and a 600 x 400
    // window moves to (659, 319).
    const QRect desktop = screen->availableGeometry();
    const QSize size = window.size();
    window.move(desktop.center() - QPoint(size.width() / 2, size.height() / 2));
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QPoint topLeft,
                  QColor color) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Otherwise a text that looks like HTML would be shown as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (color.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, color);
        label->setPalette(palette);
    }
    label->move(topLeft);
    SetCaption(label, text);
    return label;
}

void SetCaption(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

void SetUpApplication(QApplication& application) {
    QApplication::setApplicationName(QStringLiteral("Peskomer"));
    InstallQtTranslation(application);
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(fusion);
    }
    const QIcon icon(QStringLiteral(":/icons/peskomer.png"));
    // An icon made from a missing file need not be null, so its sizes tell whether a picture was
    // found.
    if (!icon.availableSizes().isEmpty()) {
        application.setWindowIcon(icon);
    }
}

bool InstallQtTranslation(QApplication& application) {
    const QString name = QStringLiteral("QtRussian");
    if (application.findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly) != nullptr) {
        return true;  // installed once for the application's life
    }
    auto* translator = new QTranslator(&application);
    translator->setObjectName(name);
    // Deleting the translator after a failed load also removes its name, so a later call tries
    // again instead of reporting it installed.
    if (!translator->load(QString::fromLatin1(pictures::kQtRussian))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace peskomer
