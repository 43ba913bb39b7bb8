// The program's windows as the entry point makes them: each command of the main window opens
// its own window, and every window works over the one sample and results record.
#include <QApplication>
#include <QLabel>
#include <QToolButton>
#include <QtTest>

#include "form1_fixture.h"

using namespace peskomer;
using namespace peskomer::testing;

class WindowsTest : public QObject {
    Q_OBJECT

private slots:
    void eachCommandOpensItsOwnWindow_data();
    void eachCommandOpensItsOwnWindow();
    void windowsShareTheOneSampleAndResults();
    void laterWindowsAreMadeWhenFirstOpened();
};

void WindowsTest::eachCommandOpensItsOwnWindow_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::newRow("О программе") << "SpeedButton2"
                                 << "Form2"
                                 << "  О программе и авторе";
    QTest::newRow("Обратная задача") << "SpeedButton4"
                                     << "Form3"
                                     << "   Нахождение диаметра частиц от скорости потока";
}

void WindowsTest::eachCommandOpensItsOwnWindow() {
    QFETCH(QString, button);
    QFETCH(QString, window);
    QFETCH(QString, title);
    TProgramFixture program;
    program.Example();  // then "Вычислить": "Обратная задача" appears
    program.Compute();
    QVERIFY(program.watchdog.Boxes().isEmpty());
    program.Click(button.toLatin1().constData());
    QCOMPARE(program.watchdog.Boxes().size(), 1);
    QCOMPARE(program.watchdog.Boxes().front().ObjectName, window);
    QCOMPARE(program.watchdog.Boxes().front().Title, title);
    // Each window has the main window as its parent, so it stands over it and ends with it.
    QWidget* opened = program.form->findChild<QWidget*>(window);
    QVERIFY(opened != nullptr);
    QVERIFY(opened->isWindow());
}

void WindowsTest::windowsShareTheOneSampleAndResults() {
    TProgramFixture program;
    program.Example();
    program.Compute();
    // The main window's run stored into the program's records...
    QCOMPARE(program.sample.Porosity, 0.42);
    QVERIFY(program.results.GradientFactor > 0);
    // ...and the inverse-problem window searches over the same ones: its answer for "3,2" is
    // the example's, and its working values land in the program's results.
    TForm3& inverse = program.windows.Inverse();
    inverse.SpeedButton2Click();
    QCOMPARE(FindControl<QLabel>(inverse, "Label3")->text(), QStringLiteral("   0,00530"));
    QCOMPARE(FindControl<QLabel>(inverse, "Label5")->text(), QStringLiteral("   0,73200"));
    QCOMPARE(program.results.CriticalVelocity,
             CriticalVelocityForDiameter(program.sample, program.results, 0.0052));
}

namespace {

// The object names of the application's widgets among `names`.
QStringList Existing(const QStringList& names) {
    QStringList found;
    for (const QWidget* widget : QApplication::allWidgets()) {
        if (names.contains(widget->objectName())) {
            found << widget->objectName();
        }
    }
    found.sort();
    return found;
}

}  // namespace

// Start-up makes the main window, About and the inverse problem only; the windows it does not
// show come with their first command, the register's Ctrl+J here, and closing the main window
// closes what was made.
void WindowsTest::laterWindowsAreMadeWhenFirstOpened() {
    const QStringList later = {"GradingCurveWindow", "OverlaidCurvesWindow", "CriteriaWindow",
                               "RemarksWindow", "RegisterWindow"};
    TProgramFixture program;
    QCOMPARE(Existing({"Form1", "Form2", "Form3"}), QStringList({"Form1", "Form2", "Form3"}));
    QCOMPARE(Existing(later), QStringList());
    QTest::keyClick(program.form, Qt::Key_J, Qt::ControlModifier);
    QCOMPARE(Existing(later), QStringList{"RegisterWindow"});
    QVERIFY(program.windows.Register().isVisible());
    QVERIFY(program.form->close());
    QVERIFY(!program.windows.Register().isVisible());
}

QTEST_MAIN(WindowsTest)
#include "windows_test.moc"
