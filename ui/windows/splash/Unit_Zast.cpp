#include "ui/windows/splash/Unit_Zast.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QThread>
#include <QWindow>
#include <memory>

#include "resources/pictures.h"
#include "ui/platform/window_frame.h"

namespace peskomer {

namespace {

constexpr QSize ClientSize(460, 324);
constexpr int PanelBevel = 5;

}  // namespace

TForm_Zast::TForm_Zast(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("Form_Zast"));
    setWindowTitle(QStringLiteral("Form_Zast"));
    setFixedSize(ClientSize);
    setFocusPolicy(Qt::NoFocus);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);
    setAutoFillBackground(true);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(QRect(QPoint(0, 0), ClientSize));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(PanelBevel);

    auto* image = new QLabel(panel);
    image->setObjectName(QStringLiteral("Image1"));
    const QPixmap picture(QString::fromLatin1(pictures::kSplash));
    image->setPixmap(picture);
    image->setGeometry(QRect(QPoint(PanelBevel, PanelBevel), picture.size()));
}

void TForm_Zast::ShowAndPaint() {
    CenterOnDesktop(*this);
    show();
    // The window system maps the window and sends its expose event asynchronously.
    QElapsedTimer waited;
    waited.start();
    while ((windowHandle() == nullptr || !windowHandle()->isExposed()) &&
           waited.elapsed() < ExposeWaitMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(1);
    }
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The program ends the splash by hiding and destroying it, never by closing it; so every close
// request is the user's (the window manager's close, Alt+F4) and is refused.
void TForm_Zast::closeEvent(QCloseEvent* event) {
    event->ignore();
}

void CreateWindowsBehindSplash(const std::function<void()>& createWindows) {
    auto splash = std::make_unique<TForm_Zast>();
    try {
        splash->ShowAndPaint();
        createWindows();
    } catch (...) {
        splash.reset();
        throw;
    }
    splash->hide();
}

}  // namespace peskomer
