// The main window's menu bar: its menus and entries in their order with their shortcuts; each
// entry reaching its command both through the menu (by the keyboard's Alt mnemonics) and by
// its shortcut; "Обратная задача…" following the button; failures from a menu entry shown as
// from a button; and the key filter still guarding the cells while shortcuts and the menu
// work.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "form1_fixture.h"

using namespace peskomer;
using namespace peskomer::testing;

namespace {

QMenuBar* MenuBar(const TProgramFixture& f) {
    return f.Find<QMenuBar>("MenuBar");
}

QAction* Action(const TProgramFixture& f, const QString& name) {
    auto* action = f.form->findChild<QAction*>(name);
    if (action == nullptr) {
        qFatal("no action %s", qPrintable(name));
    }
    return action;
}

// A menu popup that is open, or null.
QMenu* OpenMenu() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// The keyboard's way into an entry: Alt with the menu's mnemonic letter, then the entry's.
void ChooseByKeyboard(const TProgramFixture& f, QChar menu, QChar entry) {
    QTest::sendKeyEvent(QTest::Click,
                        QApplication::focusWidget() ? QApplication::focusWidget() : f.form,
                        Qt::Key(menu.toUpper().unicode()), QString(menu), Qt::AltModifier);
    QVERIFY2(QTest::qWaitFor([] { return OpenMenu() != nullptr; }, 2000), "no menu opened");
    QTest::sendKeyEvent(QTest::Click, OpenMenu(), Qt::Key_unknown, QString(entry), Qt::NoModifier);
}

enum TEffect { ExampleLoaded, Computed, Cleared, InverseOpened, CurveShown, AboutOpened, Exited };

}  // namespace

class MainMenuTest : public QObject {
    Q_OBJECT

private slots:
    void menusAndEntries();
    void entryReachesItsCommand_data();
    void entryReachesItsCommand();
    void inverseEntryFollowsTheButton();
    void failureFromTheMenuShowsTheDefaultBox();
    void keyFilterGuardsCellsWhileShortcutsAndMenuWork();
};

void MainMenuTest::menusAndEntries() {
    TProgramFixture f;
    QStringList seen;
    for (QAction* menuAction : MenuBar(f)->actions()) {
        seen << "[" + menuAction->text() + "]";
        for (QAction* action : menuAction->menu()->actions()) {
            seen << (action->isSeparator()
                         ? QStringLiteral("-")
                         : action->text() + " " +
                               action->shortcut().toString(QKeySequence::PortableText));
        }
    }
    const QStringList expected = {
        "[&Файл]",
        "&Открыть пробу… Ctrl+O",
        "&Сохранить пробу Ctrl+S",
        "Сохранить пробу &как… Ctrl+Shift+S",
        "-",
        "&Журнал проб… Ctrl+J",
        "-",
        "&Данные для отчёта… ",
        "Сохранить отчёт в &PDF… Ctrl+E",
        "Предварительный п&росмотр… ",
        "&Печать… Ctrl+P",
        "-",
        "В&ыход Ctrl+Q",
        "[&Правка]",
        "&Копировать результаты Ctrl+Shift+C",
        "[&Расчёт]",
        "&Пример ",
        "&Вычислить F9",
        "&Очистить ",
        "-",
        "О&братная задача… ",
        "&Кривая гранулометрического состава… Ctrl+G",
        "&Замечания… ",
        "[&Справка]",
        "&О программе F1",
    };
    QCOMPARE(seen, expected);
    // The menu bar stands above the client area, which keeps every control at its place.
    QCOMPARE(MenuBar(f)->geometry().top(), 0);
    QCOMPARE(f.Find("ClientArea")->geometry().top(), MenuBar(f)->geometry().bottom() + 1);
    QCOMPARE(f.Find("ClientArea")->size(), QSize(847, 628));
    QCOMPARE(f.form->minimumSize(), f.form->maximumSize());
}

void MainMenuTest::entryReachesItsCommand_data() {
    QTest::addColumn<bool>("byShortcut");
    QTest::addColumn<QString>("menu");   // the menu's mnemonic letter
    QTest::addColumn<QString>("entry");  // the entry's mnemonic letter
    QTest::addColumn<int>("key");        // its shortcut, when it has one
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("afterRun");  // a completed run of the example first
    QTest::addColumn<int>("effect");
    const int none = 0;
    const int ctrl = Qt::ControlModifier;
    // clang-format off
    QTest::newRow("menu Пример") << false << "р" << "п" << none << none << false << int(ExampleLoaded);
    QTest::newRow("menu Вычислить") << false << "р" << "в" << none << none << false << int(Computed);
    QTest::newRow("F9 Вычислить") << true << "" << "" << int(Qt::Key_F9) << none << false << int(Computed);
    QTest::newRow("menu Очистить") << false << "р" << "о" << none << none << true << int(Cleared);
    QTest::newRow("menu Обратная задача") << false << "р" << "б" << none << none << true << int(InverseOpened);
    QTest::newRow("menu Кривая") << false << "р" << "к" << none << none << true << int(CurveShown);
    QTest::newRow("Ctrl+G Кривая") << true << "" << "" << int(Qt::Key_G) << ctrl << true << int(CurveShown);
    QTest::newRow("menu О программе") << false << "с" << "о" << none << none << false << int(AboutOpened);
    QTest::newRow("F1 О программе") << true << "" << "" << int(Qt::Key_F1) << none << false << int(AboutOpened);
    QTest::newRow("menu Выход") << false << "ф" << "ы" << none << none << false << int(Exited);
    QTest::newRow("Ctrl+Q Выход") << true << "" << "" << int(Qt::Key_Q) << ctrl << false << int(Exited);
    // clang-format on
}

void MainMenuTest::entryReachesItsCommand() {
    QFETCH(bool, byShortcut);
    QFETCH(QString, menu);
    QFETCH(QString, entry);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, afterRun);
    QFETCH(int, effect);
    TProgramFixture f;
    if (afterRun || effect == Computed) {
        f.Example();
    }
    if (afterRun) {
        f.Compute();
    }
    f.watchdog.Clear();
    if (byShortcut) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
    } else {
        ChooseByKeyboard(f, menu.front(), entry.front());
    }
    QTest::qWait(20);  // the watchdog's turn
    const QStringList boxes = f.watchdog.Texts();
    switch (effect) {
        case ExampleLoaded:
            QCOMPARE(f.Field(1)->text(), QStringLiteral("0,42"));
            QCOMPARE(f.Cell(2), QStringLiteral("12,2"));
            break;
        case Computed:
            QCOMPARE(boxes, QStringList());
            QCOMPARE(f.Text("Label12"), QStringLiteral("   0,00910"));
            break;
        case Cleared:
            QVERIFY(f.Field(1)->text().isEmpty());
            QVERIFY(!f.InverseVisible());
            break;
        case InverseOpened:
        case AboutOpened:
            QCOMPARE(f.watchdog.Boxes().size(), 1);
            QCOMPARE(f.watchdog.Boxes().front().ObjectName,
                     effect == InverseOpened ? QStringLiteral("Form3") : QStringLiteral("Form2"));
            break;
        case CurveShown:
            QVERIFY(f.windows.Curve().isVisible());
            QVERIFY(f.windows.Curve().Plot() != nullptr);
            break;
        case Exited:
            QVERIFY(!f.form->isVisible());
            break;
    }
    QVERIFY(OpenMenu() == nullptr);
}

// Enabled exactly while "Обратная задача" is on view: after a completed run, through a refused
// one, and not before the first run or after "Очистить".
void MainMenuTest::inverseEntryFollowsTheButton() {
    TProgramFixture f;
    QAction* inverse = Action(f, QStringLiteral("ActionInverse"));
    QVERIFY(!inverse->isEnabled());
    f.Example();
    f.Compute();
    QVERIFY(f.InverseVisible());
    QVERIFY(inverse->isEnabled());
    f.TypeIntoField(1, QString());
    f.Compute();  // refused: "Заполните поле пористости!"
    QCOMPARE(f.watchdog.Texts(), QStringList{"Заполните поле пористости!"});
    QVERIFY(f.InverseVisible());
    QVERIFY(inverse->isEnabled());
    f.Clear();
    QVERIFY(!f.InverseVisible());
    QVERIFY(!inverse->isEnabled());
}

void MainMenuTest::failureFromTheMenuShowsTheDefaultBox() {
    TProgramFixture f;
    f.Example();
    f.TypeIntoField(1, QStringLiteral("0,4,2"));
    const auto labels = f.AllLabels();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
    QCOMPARE(f.watchdog.Texts(), QStringList{"'0,4,2' is not a valid floating point value."});
    QCOMPARE(f.watchdog.Boxes().front().Title, QStringLiteral("Peskomer"));
    QCOMPARE(f.watchdog.Boxes().front().Icon, QMessageBox::Critical);
    QCOMPARE(f.AllLabels(), labels);

    f.watchdog.Clear();
    f.TypeIntoField(1, QStringLiteral("0,42"));
    f.TypeIntoField(4, QStringLiteral("0"));  // water weight 0: a zero divisor in the run
    f.Reactivate();
    ChooseByKeyboard(f, QChar(u'р'), QChar(u'в'));
    QTest::qWait(20);
    QCOMPARE(f.watchdog.Texts(), QStringList{"Floating point division by zero."});
}

void MainMenuTest::keyFilterGuardsCellsWhileShortcutsAndMenuWork() {
    TProgramFixture f;
    f.Example();
    f.Compute();
    f.TypeIntoCell(3, QStringLiteral("3,6"));
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(f.Grid()->isAncestorOf(editor));
    TypeCharacters(editor, QStringLiteral("aфE "));
    QCOMPARE(f.Cell(3), QStringLiteral("3,6"));

    QTest::keyClick(editor, Qt::Key_G, Qt::ControlModifier);
    QVERIFY(f.windows.Curve().isVisible());
    f.Reactivate();
    QVERIFY(f.Grid()->isAncestorOf(QApplication::focusWidget()));

    // Alt with a letter opens its menu; Escape leaves the menu bar with the keyboard, where a
    // letter, not filtered there, opens another menu.
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(QChar(u'Р').unicode()),
                        QStringLiteral("р"), Qt::AltModifier);
    QVERIFY(QTest::qWaitFor([] { return OpenMenu() != nullptr; }, 2000));
    QCOMPARE(OpenMenu()->title(), QStringLiteral("&Расчёт"));
    QTest::keyClick(OpenMenu(), Qt::Key_Escape);
    QVERIFY(QTest::qWaitFor([] { return OpenMenu() == nullptr; }, 2000));
    QCOMPARE(QApplication::focusWidget(), MenuBar(f));
    QTest::sendKeyEvent(QTest::Click, MenuBar(f), Qt::Key(QChar(u'С').unicode()),
                        QStringLiteral("с"), Qt::NoModifier);
    QVERIFY(QTest::qWaitFor([] { return OpenMenu() != nullptr; }, 2000));
    QCOMPARE(OpenMenu()->title(), QStringLiteral("&Справка"));
    QTest::keyClick(OpenMenu(), Qt::Key_Escape);
    QTest::keyClick(MenuBar(f), Qt::Key_Escape);

    // Back in a cell, letters are still kept out.
    f.TypeIntoCell(3, QStringLiteral("b5"));
    QCOMPARE(f.Cell(3), QStringLiteral("5"));
}

QTEST_MAIN(MainMenuTest)
#include "main_menu_test.moc"
