// The status line under the main window's client area and the remarks window: the example's
// sand name without remarks, a coarse sample's warnings (also on its grading curve), the line
// through a refused run and after "Очистить", and the full list from a click and the menu.
#include <QAction>
#include <QTextEdit>
#include <QtTest>

#include "form1_fixture.h"
#include "ui/main_window/status_line.h"

using namespace peskomer;
using namespace peskomer::testing;

namespace {

TStatusLine* Line(const TProgramFixture& f) {
    return f.Find<TStatusLine>("StatusLine");
}

// 0,0001 % in "5-10" and 99,9999 % in "Более 10": every diameter comes from the curve
// extended past 10 mm.
void CoarseRun(TProgramFixture& f) {
    f.Example();
    for (int col = 1; col <= ClassCount; ++col) {
        f.TypeIntoCell(col, col == 10   ? QStringLiteral("0,0001")
                            : col == 11 ? QStringLiteral("99,9999")
                                        : QStringLiteral("0"));
    }
    f.Compute();
}

QString WarningOf(const char* start) {
    return QString::fromUtf8(start);
}

}  // namespace

class StatusLineTest : public QObject {
    Q_OBJECT

private slots:
    void exampleIsSiltySandWithoutRemarks();
    void coarseSampleWarns();
    void outOfDateWhileTheInputDiffers_data();
    void outOfDateWhileTheInputDiffers();
    void followsTheLabelsThroughRefusalAndClearing();
    void fullListFromTheLineAndTheMenu();
};

void StatusLineTest::exampleIsSiltySandWithoutRemarks() {
    TProgramFixture f;
    QCOMPARE(Line(f)->text(), QString());  // before the first run
    f.Example();
    f.Compute();
    QCOMPARE(Line(f)->text(), QStringLiteral("Песок пылеватый — замечаний нет"));
    QCOMPARE(Line(f)->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    QVERIFY(f.Find("StatusArea")->isAncestorOf(Line(f)));
    QVERIFY(Line(f)->geometry().intersects(f.Find("StatusArea")->rect()));
}

void StatusLineTest::coarseSampleWarns() {
    TProgramFixture f;
    CoarseRun(f);
    QCOMPARE(f.watchdog.Texts(), QStringList());
    const QString full = Line(f)->FullText();
    QVERIFY2(full.startsWith(WarningOf("Крупнообломочный грунт — Диаметр d10 больше 10 мм")),
             qPrintable(full));
    QVERIFY2(full.endsWith(QStringLiteral(" — ещё 5")), qPrintable(full));
    QCOMPARE(Line(f)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // The line fits its area: the remark gives way, the name and the count stay.
    const QString shown = Line(f)->text();
    QVERIFY(shown.contains(QChar(0x2026)));
    QVERIFY(shown.startsWith(QStringLiteral("Крупнообломочный грунт — ")));
    QVERIFY(shown.endsWith(QStringLiteral(" — ещё 5")));
    QVERIFY(QFontMetrics(Line(f)->font()).horizontalAdvance(shown) <=
            Line(f)->contentsRect().width());
    QCOMPARE(Line(f)->toolTip(), full);

    // On the curve the markers beyond 10 mm are on the extrapolation, or beyond the axis.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
    const QStringList legend = f.windows.Curve().Plot()->Legend();
    QCOMPARE(legend.size(), 4);
    for (const QString& line : legend) {
        QVERIFY2(line.contains(QStringLiteral("(на экстраполяции кривой)")), qPrintable(line));
    }
    QVERIFY(legend[0].endsWith(QStringLiteral("(за пределами графика)")));  // d10 = 999999,99997
}

void StatusLineTest::outOfDateWhileTheInputDiffers_data() {
    QTest::addColumn<QString>("change");  // what is changed after the run, then changed back
    QTest::newRow("a cell") << "cell";
    QTest::newRow("a field") << "field";
    QTest::newRow("the mode") << "mode";
}

// Any change of the input after a run puts it out of date, in the warning colour and alone on
// the line; the change undone, the line is the run's again.
void StatusLineTest::outOfDateWhileTheInputDiffers() {
    QFETCH(QString, change);
    TProgramFixture f;
    f.Example();
    f.Compute();
    const QString example = Line(f)->text();
    const QColor black(0, 0, 0);
    QCOMPARE(Line(f)->palette().color(QPalette::WindowText), black);
    const auto set = [&](bool changed) {
        if (change == QStringLiteral("cell")) {
            f.TypeIntoCell(4, changed ? QStringLiteral("14,2") : QStringLiteral("14,1"));
        } else if (change == QStringLiteral("field")) {
            f.TypeIntoField(1, changed ? QStringLiteral("0,43") : QStringLiteral("0,42"));
        } else {
            f.ChooseMode(!changed);
        }
    };
    set(true);
    QCOMPARE(Line(f)->text(), QStringLiteral("Исходные данные изменены после расчёта"));
    QCOMPARE(Line(f)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QVERIFY(f.windows.LastRun().OutOfDate());
    set(false);
    QCOMPARE(Line(f)->text(), example);
    QCOMPARE(Line(f)->palette().color(QPalette::WindowText), black);
    QVERIFY(!f.windows.LastRun().OutOfDate());
}

void StatusLineTest::followsTheLabelsThroughRefusalAndClearing() {
    TProgramFixture f;
    f.Example();
    f.Compute();
    const QString example = Line(f)->text();
    f.TypeIntoCell(2, QStringLiteral("50"));
    f.Compute();  // refused: the classes add up to more than 100 %
    QCOMPARE(f.watchdog.Texts(), QStringList{"Сумма по классам больше 100%!"});
    QCOMPARE(Line(f)->text(), QStringLiteral("Исходные данные изменены после расчёта"));
    f.TypeIntoCell(2, QStringLiteral("12,2"));
    QCOMPARE(Line(f)->text(), example);
    f.Clear();
    QCOMPARE(Line(f)->text(), QString());
    QCOMPARE(Line(f)->toolTip(), QString());
}

void StatusLineTest::fullListFromTheLineAndTheMenu() {
    TProgramFixture f;
    QAction* menuEntry = f.form->findChild<QAction*>(QStringLiteral("ActionRemarks"));
    QVERIFY(!menuEntry->isEnabled());
    QTest::mouseClick(Line(f), Qt::LeftButton);  // no run: nothing to list
    QCOMPARE(f.watchdog.Boxes().size(), 0);

    CoarseRun(f);
    QVERIFY(menuEntry->isEnabled());
    QTest::mouseClick(Line(f), Qt::LeftButton);
    QCOMPARE(f.watchdog.Boxes().size(), 1);
    QCOMPARE(f.watchdog.Boxes().front().ObjectName, QStringLiteral("RemarksWindow"));
    const QStringList lines = f.windows.Remarks().Lines();
    QCOMPARE(lines.size(), 2 + 6);
    QCOMPARE(lines[0], QStringLiteral("Грунт по ГОСТ 25100: крупнообломочный грунт."));
    QCOMPARE(lines[1],
             QStringLiteral("По коэффициенту фильтрации Кф = 1,3 м/сут: водопроницаемый."));
    QVERIFY(lines[2].startsWith(QStringLiteral("Предупреждение: Диаметр d10 больше 10 мм")));
    QVERIFY(lines[6].startsWith(QStringLiteral("Замечание: Введённый коэффициент фильтрации")));
    QVERIFY(lines[7].startsWith(QStringLiteral("Предупреждение: Максимальный выносимый диаметр")));
    QCOMPARE(f.windows.Remarks().findChild<QTextEdit*>()->toPlainText(),
             lines.join(QStringLiteral("\n\n")));

    f.Example();
    f.Compute();
    f.Reactivate();
    menuEntry->trigger();
    QCOMPARE(f.watchdog.Boxes().size(), 2);
    QCOMPARE(f.windows.Remarks().Lines(),
             (QStringList{"Грунт по ГОСТ 25100: песок пылеватый.",
                          "По коэффициенту фильтрации Кф = 1,3 м/сут: водопроницаемый.",
                          "Замечаний нет."}));
}

QTEST_MAIN(StatusLineTest)
#include "status_line_test.moc"
