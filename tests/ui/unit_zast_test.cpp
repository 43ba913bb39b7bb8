// The splash window: its frame, panel and picture, painted by ShowAndPaint without the event
// loop, and deaf to the user's clicks, keys and close requests.
#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QWindow>
#include <QtTest>
#include <stdexcept>

#include "controls.h"
#include "resources/pictures.h"
#include "ui/windows/splash/Unit_Zast.h"

using namespace peskomer;

using peskomer::testing::FindControl;

namespace {

// The splash window among the application's windows, or null.
const QWidget* Splash() {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("Form_Zast")) {
            return window;
        }
    }
    return nullptr;
}

}  // namespace

class UnitZastTest : public QObject {
    Q_OBJECT

private slots:
    void frameAndPicture();
    void paintedWithoutTheEventLoop();
    void userCannotEndIt_data();
    void userCannotEndIt();
    void onViewOnlyWhileWindowsAreCreated_data();
    void onViewOnlyWhileWindowsAreCreated();
};

void UnitZastTest::frameAndPicture() {
    TForm_Zast splash;
    QCOMPARE(splash.windowTitle(), QStringLiteral("Form_Zast"));
    QCOMPARE(splash.size(), QSize(460, 324));
    QCOMPARE(splash.minimumSize(), splash.maximumSize());
    QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(splash.windowType(), Qt::SplashScreen);
    QVERIFY(splash.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));

    const auto* panel = FindControl<QFrame>(splash, "Panel1");
    QCOMPARE(panel->geometry(), QRect(0, 0, 460, 324));
    QCOMPARE(panel->frameShape(), QFrame::Panel);
    QCOMPARE(panel->frameShadow(), QFrame::Raised);
    QCOMPARE(panel->lineWidth(), 5);
    const auto* image = FindControl<QLabel>(splash, "Image1");
    QCOMPARE(image->parentWidget(), panel);
    QCOMPARE(image->pixmap().size(), QSize(450, 314));
    QCOMPARE(image->geometry(), QRect(5, 5, 450, 314));
}

// The start-up hold blocks the event loop right after ShowAndPaint, so the picture must be on
// screen when it returns: the screen's copy of the window holds it already.
void UnitZastTest::paintedWithoutTheEventLoop() {
    TForm_Zast splash;
    splash.ShowAndPaint();
    QVERIFY(splash.isVisible());
    QVERIFY(splash.windowHandle()->isExposed());
    const QPoint centre = splash.screen()->availableGeometry().center();
    QVERIFY2((centre - splash.geometry().center()).manhattanLength() <= 2, "not centred");

    const QImage onScreen = splash.screen()->grabWindow(splash.winId()).toImage();
    const QImage picture(QString::fromLatin1(pictures::kSplash));
    QVERIFY(!picture.isNull());
    QCOMPARE(onScreen.size(), QSize(460, 324));
    for (const QPoint at : {QPoint(40, 40), QPoint(225, 157), QPoint(400, 280)}) {
        QCOMPARE(QColor(onScreen.pixel(at + QPoint(5, 5))), QColor(picture.pixel(at)));
    }
}

void UnitZastTest::userCannotEndIt_data() {
    QTest::addColumn<QString>("action");
    QTest::newRow("click on the picture") << "click";
    QTest::newRow("double click") << "double click";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("Alt+F4") << "alt+f4";
    QTest::newRow("close request of the window system") << "close request";
}

void UnitZastTest::userCannotEndIt() {
    QFETCH(QString, action);
    TForm_Zast splash;
    splash.ShowAndPaint();
    QWidget* image = FindControl(splash, "Image1");
    if (action == QLatin1String("click")) {
        QTest::mouseClick(image, Qt::LeftButton);
    } else if (action == QLatin1String("double click")) {
        QTest::mouseDClick(image, Qt::LeftButton);
    } else if (action == QLatin1String("escape")) {
        QTest::keyClick(&splash, Qt::Key_Escape);
    } else if (action == QLatin1String("alt+f4")) {
        QTest::keyClick(&splash, Qt::Key_F4, Qt::AltModifier);
    } else {
        // What the window manager's close button or Alt+F4 turn into.
        splash.windowHandle()->close();
    }
    QTest::qWait(20);
    QVERIFY(splash.isVisible());
}

void UnitZastTest::onViewOnlyWhileWindowsAreCreated_data() {
    QTest::addColumn<bool>("creationThrows");
    QTest::newRow("windows created") << false;
    QTest::newRow("creating a window throws") << true;
}

// While the windows are created (the start-up hold among them) the splash is already on
// screen; when the creation ends, normally or by an exception, the splash no longer exists.
void UnitZastTest::onViewOnlyWhileWindowsAreCreated() {
    QFETCH(bool, creationThrows);
    QVERIFY(Splash() == nullptr);
    bool created = false;
    bool onView = false;
    const auto createWindows = [&] {
        const QWidget* splash = Splash();
        onView = splash != nullptr && splash->isVisible() && splash->windowHandle()->isExposed();
        if (creationThrows) {
            throw std::runtime_error("no window");
        }
        created = true;
    };
    if (creationThrows) {
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, CreateWindowsBehindSplash(createWindows));
    } else {
        CreateWindowsBehindSplash(createWindows);
    }
    QVERIFY(onView);
    QCOMPARE(created, !creationThrows);
    QVERIFY(Splash() == nullptr);
}

QTEST_MAIN(UnitZastTest)
#include "unit_zast_test.moc"
