// Правка → "Привести сумму к 100 %" through the menu, as the keyboard chooses it: the cells'
// new texts, the status line's notice (it cannot be undone, and it goes with the next change),
// the error box for a total outside 99 to 101 %, nothing done at 100 % already, the entry off
// in cumulative mode.
#include <QAction>
#include <QMenu>
#include <QtTest>

#include "form1_fixture.h"
#include "ui/windows/main_window/status_line.h"

using namespace peskomer;
using namespace peskomer::testing;

namespace {

// Alt+П, then П: "Правка" → "Привести сумму к 100 %".
void ChooseBringSum(const TProgramFixture& f) {
    if (!f.form->isActiveWindow()) {
        f.Reactivate();  // as a window system does when the menu before has closed
    }
    QWidget* focus = QApplication::focusWidget();
    QTest::sendKeyEvent(QTest::Click, focus, Qt::Key(QChar(u'П').unicode()), QStringLiteral("п"),
                        Qt::AltModifier);
    QVERIFY2(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000),
             "no menu opened");
    QTest::sendKeyEvent(QTest::Click, QApplication::activePopupWidget(), Qt::Key_unknown,
                        QStringLiteral("п"), Qt::NoModifier);
    QTest::qWait(20);  // the watchdog's turn
}

QStringList Cells(const TProgramFixture& f) {
    QStringList cells;
    for (int col = 1; col <= ClassCount; ++col) {
        cells << f.Cell(col);
    }
    return cells;
}

QString StatusText(const TProgramFixture& f) {
    return f.Find<TStatusLine>("StatusLine")->FullText();
}

}  // namespace

class BringSumTest : public QObject {
    Q_OBJECT

private slots:
    void throughTheMenu_data();
    void throughTheMenu();
    void offInCumulativeMode();
};

void BringSumTest::throughTheMenu_data() {
    QTest::addColumn<QString>("cell7");  // "0,5-1" of the example, which makes its total
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("box");
    const QStringList example{"0",   "12,2", "3,6", "14,1", "36,2", "24,8",
                              "9,1", "0",    "0",   "0",    "0"};
    const auto with = [&example](const char* cell7) {
        QStringList cells = example;
        cells[6] = QString::fromUtf8(cell7);
        return cells;
    };
    const QString tail = QStringLiteral(" — отменить нельзя");
    QTest::newRow("99,0") << "8,1" << QStringList{"0,0", "12,3", "3,6", "14,2", "36,6", "25,1",
                                                  "8,2", "0,0",  "0,0", "0,0",  "0,0"}
                          << "Сумма приведена к 100 % (было 99,0 %)" + tail << QString();
    QTest::newRow("99,9") << "9" << QStringList{"0,0", "12,2", "3,6", "14,1", "36,3", "24,8",
                                                "9,0", "0,0",  "0,0", "0,0",  "0,0"}
                          << "Сумма приведена к 100 % (было 99,9 %)" + tail << QString();
    QTest::newRow("101,0") << "10,1" << QStringList{"0,0",  "12,1", "3,6", "14,0", "35,8", "24,5",
                                                    "10,0", "0,0",  "0,0", "0,0",  "0,0"}
                           << "Сумма приведена к 100 % (было 101,0 %)" + tail << QString();
    QTest::newRow("100 already") << "9,1" << example
                                 << QStringLiteral("Сумма уже равна 100 %: приводить нечего")
                                 << QString();
    QTest::newRow("98,9") << "8" << with("8") << QString()
                          << "Сумма 98,9 % отличается от 100 % больше чем на 1 %: привести её к "
                             "100 % нельзя";
    QTest::newRow("101,1") << "10,2" << with("10,2") << QString()
                           << "Сумма 101,1 % отличается от 100 % больше чем на 1 %: привести её "
                              "к 100 % нельзя";
}

void BringSumTest::throughTheMenu() {
    QFETCH(QString, cell7);
    QFETCH(QStringList, cells);
    QFETCH(QString, status);
    QFETCH(QString, box);
    TProgramFixture f;
    f.Example();
    f.TypeIntoCell(7, cell7);
    const QString before = StatusText(f);
    ChooseBringSum(f);
    QCOMPARE(f.watchdog.Texts(), box.isEmpty() ? QStringList() : QStringList{box});
    if (!box.isEmpty()) {
        QCOMPARE(f.watchdog.Boxes().front().Title, QStringLiteral("Error"));
        QCOMPARE(StatusText(f), before);  // the class total, as it was
    } else {
        QCOMPARE(StatusText(f), status);
        QCOMPARE(f.Find<TStatusLine>("StatusLine")->palette().color(QPalette::WindowText),
                 QColor(0, 0, 0));
    }
    QCOMPARE(Cells(f), cells);
    if (box.isEmpty()) {
        f.Compute();  // the cells read as they stand: 100 % now
        QCOMPARE(f.watchdog.Texts(), QStringList());
        QCOMPARE(StatusText(f), QStringLiteral("Песок пылеватый — замечаний нет"));
        // After the next change the line is the input's again.
        ChooseBringSum(f);
        QCOMPARE(StatusText(f), QStringLiteral("Сумма уже равна 100 %: приводить нечего"));
        f.TypeIntoField(1, QStringLiteral("0,43"));
        QCOMPARE(StatusText(f), QStringLiteral("Исходные данные изменены после расчёта"));
    }
}

void BringSumTest::offInCumulativeMode() {
    TProgramFixture f;
    auto* entry = f.form->findChild<QAction*>(QStringLiteral("ActionBringSum"));
    QVERIFY(entry->isEnabled());
    f.ChooseMode(false);
    QVERIFY(!entry->isEnabled());
    f.Example();
    const QStringList cells = Cells(f);
    f.form->BringSumTo100();  // not from the menu either: a cumulative grid is left alone
    QCOMPARE(Cells(f), cells);
    QCOMPARE(f.watchdog.Texts(), QStringList());
    f.ChooseMode(true);
    QVERIFY(entry->isEnabled());
}

QTEST_MAIN(BringSumTest)
#include "bring_sum_test.moc"
