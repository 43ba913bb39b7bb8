// The grading-curve window on a screen 1600 pixels wide, of the size where it used to open
// partly outside: wherever the main window stands, the curve window's whole frame (title bar
// and borders too) opens inside the screen's available area, beside the main window where
// there is room. The offscreen platform is given that screen by a configuration file.
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "form1_fixture.h"

using namespace peskomer;
using namespace peskomer::testing;

namespace {

const QRect Screen(0, 0, 1600, 900);

QString Describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

class CurveWindowScreenTest : public QObject {
    Q_OBJECT

private slots:
    void opensInsideTheScreen_data();
    void opensInsideTheScreen();
};

void CurveWindowScreenTest::opensInsideTheScreen_data() {
    QTest::addColumn<QPoint>("main");
    QTest::addColumn<bool>("beside");  // the room right of the main window takes it whole
    QTest::newRow("main window at the top left") << QPoint(0, 0) << false;
    QTest::newRow("main window low on the left") << QPoint(0, 180) << false;
    QTest::newRow("main window in the middle") << QPoint(380, 120) << false;
    QTest::newRow("main window on the right") << QPoint(749, 60) << false;
    QTest::newRow("main window pushed off the left edge") << QPoint(-400, 100) << true;
}

void CurveWindowScreenTest::opensInsideTheScreen() {
    QFETCH(QPoint, main);
    QFETCH(bool, beside);
    TProgramFixture f;
    QCOMPARE(f.form->screen()->availableGeometry(), Screen);
    f.form->move(main);
    f.Example();
    f.Compute();
    TGradingCurveWindow& curve = f.windows.Curve();
    curve.ShowBeside(*f.form);
    QVERIFY(QTest::qWaitForWindowExposed(&curve));
    const QRect frame = curve.frameGeometry();
    QVERIFY(frame != curve.geometry());  // the platform gives windows a frame
    QVERIFY2(Screen.contains(frame), qPrintable(Describe(frame)));
    QCOMPARE(curve.size(), QSize(760, 600));  // the screen has room for its first size
    QCOMPARE(!frame.intersects(f.form->frameGeometry()), beside);
}

// The offscreen platform reads its screens from a file named in the platform's argument.
int main(int argc, char** argv) {
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(R"({"screens": [{"name": "Screen1600", "x": 0, "y": 0, "width": 1600,
                      "height": 900, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0) {
        return 2;
    }
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    QApplication application(argc, argv);
    CurveWindowScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "curve_window_screen_test.moc"
