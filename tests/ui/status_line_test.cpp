// The status line under the main window's client area and the remarks window: the example's
// sand name without remarks, a coarse sample's warnings (also on its grading curve), the line
// through a refused run and after "Очистить", and the full list from a click and the menu.
#include <QAction>
#include <QClipboard>
#include <QTextEdit>
#include <QtTest>

#include "form1_fixture.h"
#include "ui/windows/main_window/status_line.h"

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
    void classTotal_data();
    void classTotal();
    void classTotalComesBeforeTheRun();
};

void StatusLineTest::exampleIsSiltySandWithoutRemarks() {
    TProgramFixture f;
    f.Example();
    QCOMPARE(Line(f)->text(), QString());  // before the first run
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
    QVERIFY2(full.startsWith(WarningOf("Галечниковый грунт — Диаметр d10 больше 10 мм")),
             qPrintable(full));
    QVERIFY2(full.endsWith(QStringLiteral(" — ещё 6")), qPrintable(full));
    QCOMPARE(Line(f)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // The line fits its area: the remark gives way, the name and the count stay.
    const QString shown = Line(f)->text();
    QVERIFY(shown.contains(QChar(0x2026)));
    QVERIFY(shown.startsWith(QStringLiteral("Галечниковый грунт — ")));
    QVERIFY(shown.endsWith(QStringLiteral(" — ещё 6")));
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
    f.Clear();  // the run goes; the zeros of the grid are no sample of 100 %
    QCOMPARE(Line(f)->text(), QStringLiteral("Сумма по классам: 0 %"));
    f.Example();  // balanced again: no total to show, and no run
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
    QCOMPARE(lines.size(), 2 + 7);
    QCOMPARE(lines[0], QStringLiteral("Грунт по ГОСТ 25100: галечниковый грунт."));
    QCOMPARE(lines[1],
             QStringLiteral("По коэффициенту фильтрации Кф = 1,3 м/сут: водопроницаемый."));
    QVERIFY(lines[2].startsWith(QStringLiteral("Предупреждение: Диаметр d10 больше 10 мм")));
    QVERIFY(lines[6].startsWith(QStringLiteral("Замечание: Введённый коэффициент фильтрации")));
    QVERIFY(lines[7].startsWith(QStringLiteral("Предупреждение: Максимальный выносимый диаметр")));
    QVERIFY(lines[8].startsWith(QStringLiteral("Замечание: Более 50 % образца крупнее 10 мм")));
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

// The total as the run's test counts it, after the example in its mode and `keys` typed into
// cell `col`; an empty `shown` for no total on the line (there is no run either).
void StatusLineTest::classTotal_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("percent");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("percent, the example: 100") << Comma << true << 2 << "12,2" << "";
    QTest::newRow("percent, a lab sheet rounded to 0,1") << Comma << true << 2 << "12,1"
        << "Сумма по классам: 99,9 %";
    QTest::newRow("percent, point locale") << Point << true << 5 << "36.3"
        << "Сумма по классам: 100.1 %";
    QTest::newRow("percent, inside the test's tolerance")
        << Comma << true << 2 << "12,200009" << "";
    QTest::newRow("percent, just beyond it") << Comma << true << 2 << "12,20002"
        << "Сумма по классам: 100,00002 %";
    QTest::newRow("percent, an empty cell counts as 0") << Comma << true << 5 << ""
        << "Сумма по классам: 63,8 %";
    QTest::newRow("percent, not a number: nothing") << Comma << true << 5 << "1-2" << "";
    QTest::newRow("percent, a lone separator: nothing") << Point << true << 3 << "." << "";
    QTest::newRow("cumulative, the example: 100") << Comma << false << 11 << "100" << "";
    QTest::newRow("cumulative, the last value is the total") << Comma << false << 11 << "99,9"
        << "Сумма по классам: 99,9 %";
    QTest::newRow("cumulative, an inner value does not count") << Comma << false << 6 << "80"
        << "";
    QTest::newRow("cumulative, point locale") << Point << false << 11 << "101.5"
        << "Сумма по классам: 101.5 %";
    // clang-format on
}

void StatusLineTest::classTotal() {
    QFETCH(QLocale, locale);
    QFETCH(bool, percent);
    QFETCH(int, col);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    TProgramFixture f(locale);
    f.ChooseMode(percent);
    f.Example();
    QCOMPARE(Line(f)->text(), QString());
    f.TypeIntoCell(col, keys);
    QCOMPARE(Line(f)->text(), shown);
    QCOMPARE(Line(f)->toolTip(), shown);
    if (!shown.isEmpty()) {
        QCOMPARE(Line(f)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    }
    QCOMPARE(f.watchdog.Texts(), QStringList());
}

// One message at a time: the run out of date before the total, the total before the run's
// line (a remark or none); each gives the next one back once it no longer holds. The total
// follows the mode and comes from a paste as from typing.
void StatusLineTest::classTotalComesBeforeTheRun() {
    const QString outOfDate = QStringLiteral("Исходные данные изменены после расчёта");
    TProgramFixture f;
    QCOMPARE(Line(f)->text(), QStringLiteral("Сумма по классам: 0 %"));  // the zeros at start
    f.Example();
    f.Compute();
    const QString example = QStringLiteral("Песок пылеватый — замечаний нет");
    QCOMPARE(Line(f)->text(), example);
    f.ChooseMode(false);  // the percent set read as a curve ends at 0, and the run is old
    QCOMPARE(Line(f)->text(), outOfDate);
    f.ChooseMode(true);
    QCOMPARE(Line(f)->text(), example);
    QCOMPARE(Line(f)->palette().color(QPalette::WindowText), QColor(0, 0, 0));

    CoarseRun(f);  // a run with warnings
    const QString warned = Line(f)->FullText();
    QVERIFY(warned.startsWith(QStringLiteral("Галечниковый грунт — ")));
    f.TypeIntoCell(11, QStringLiteral("99,9"));
    QCOMPARE(Line(f)->text(), outOfDate);
    QTest::mouseClick(Line(f), Qt::LeftButton);  // the run's remarks are still there to list
    QCOMPARE(f.watchdog.Boxes().size(), 1);
    f.Reactivate();
    QApplication::clipboard()->setText(
        QStringLiteral("0\t0\t0\t0\t0\t0\t0\t0\t0\t0,0001\t99,9999"));
    f.form->findChild<QAction*>(QStringLiteral("ActionPasteTableRow"))->trigger();
    QCOMPARE(Line(f)->FullText(), warned);
    QCOMPARE(Line(f)->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    f.Clear();  // no run: the total shows alone
    QApplication::clipboard()->setText(
        QStringLiteral("0\t12,2\t3,6\t14,1\t36,2\t24,8\t9,2"
                       "\t0\t0\t0\t0"));
    f.form->findChild<QAction*>(QStringLiteral("ActionPasteTableRow"))->trigger();
    QCOMPARE(Line(f)->text(), QStringLiteral("Сумма по классам: 100,1 %"));
    QCOMPARE(Line(f)->toolTip(), Line(f)->text());
}

QTEST_MAIN(StatusLineTest)
#include "status_line_test.moc"
