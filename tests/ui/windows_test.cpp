// The program's windows as the entry point makes them: each command of the main window opens
// its own window, and every window works over the one sample and results record.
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

QTEST_MAIN(WindowsTest)
#include "windows_test.moc"
