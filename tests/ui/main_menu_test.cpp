// The main window's menu bar: its menus and entries in their order with their shortcuts; each
// entry reaching its command both through the menu (by the keyboard's Alt mnemonics) and by
// its shortcut; "Обратная задача…" following the button; failures from a menu entry shown as
// from a button; and the key filter still guarding the cells while shortcuts and the menu
// work; a row of a spreadsheet pasted into the grid and the fields.
#include <QAction>
#include <QClipboard>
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
    // The search covers all descendants of the form. A name that matches nothing aborts the whole
    // run, so callers may use the result without a null check.
    auto* action = f.form->findChild<QAction*>(name);
    if (action == nullptr) {
        qFatal("no action %s", qPrintable(name));
    }
    return action;
}

// A menu popup that is open, or null.
QMenu* OpenMenu() {
    // The cast also gives null when the open popup is not a menu, such as the list of a combo box.
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// The keyboard's way into an entry: Alt with the menu's mnemonic letter, then the entry's.
void ChooseByKeyboard(const TProgramFixture& f, QChar menu, QChar entry) {
    // The event goes to the widget with the focus, as a real key press would, or to the form when
    // nothing has it. The key code is built from the upper-case letter, so 'р' is sent as the key
    // U+0420 together with Alt.
    QTest::sendKeyEvent(QTest::Click,
                        QApplication::focusWidget() ? QApplication::focusWidget() : f.form,
                        Qt::Key(menu.toUpper().unicode()), QString(menu), Qt::AltModifier);
    // On a timeout this marks the test failed and returns from this helper only, so no key is sent
    // to a null menu; the calling test then goes on to its own checks.
    QVERIFY2(QTest::qWaitFor([] { return OpenMenu() != nullptr; }, 2000), "no menu opened");
    // An open menu finds its entry by the event's text, so the key code can stay unknown.
    QTest::sendKeyEvent(QTest::Click, OpenMenu(), Qt::Key_unknown, QString(entry), Qt::NoModifier);
}

// The grid's row 1 and then the fields Edit1..Edit7, as they stand.
QStringList Inputs(const TProgramFixture& f) {
    // The result has the grid's classes first and the seven fields after them, 18 texts in all, in
    // the same order as the "inputs" column of pasteTableRow_data.
    QStringList texts;
    for (int col = 1; col <= ClassCount; ++col) {
        texts << f.Cell(col);
    }
    for (int edit = 1; edit <= 7; ++edit) {
        texts << f.Field(edit)->text();
    }
    return texts;
}

// The way the paste command is given. The data table holds it as an int, and pasteTableRow casts
// it back.
enum class TPasteFrom { CellShortcut, FieldShortcut, Menu };

// What entryReachesItsCommand has to find after the entry is chosen. A menu row and a shortcut row
// of the same entry share one value and so pass the same checks. The enum is unscoped so that its
// values can label the cases of a switch over the int read from the table.
enum TEffect {
    ExampleLoaded,
    Computed,
    Cleared,
    InverseOpened,
    CurveShown,
    CriteriaShown,
    SieveShown,
    AboutOpened,
    Exited
};

}  // namespace

// Each test, and each row of a data-driven one, builds its own TProgramFixture, so no window state
// passes from one to the next.
class MainMenuTest : public QObject {
    Q_OBJECT

private slots:
    void menusAndEntries();
    void entryReachesItsCommand_data();
    void entryReachesItsCommand();
    void inverseEntryFollowsTheButton();
    void failureFromTheMenuShowsTheDefaultBox();
    void keyFilterGuardsCellsWhileShortcutsAndMenuWork();
    void pasteTableRow_data();
    void pasteTableRow();
};

// Flattens the menu bar into one list of strings, so that a single comparison covers order, texts,
// separators and shortcuts. A menu's title stands in brackets and a separator is "-".
void MainMenuTest::menusAndEntries() {
    TProgramFixture f;
    QStringList seen;
    for (QAction* menuAction : MenuBar(f)->actions()) {
        seen << "[" + menuAction->text() + "]";
        // Relies on every action of the bar carrying a menu; a plain action placed there would
        // give a null menu here.
        for (QAction* action : menuAction->menu()->actions()) {
            // The space is added even when the shortcut is empty, which is why an expected entry
            // such as "&Пример " ends in one. PortableText keeps the spelling "Ctrl+O" independent
            // of platform and language.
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
        "&Вставить строку таблицы Ctrl+Shift+V",
        "&Привести сумму к 100 % ",
        "[&Расчёт]",
        "&Пример ",
        "&Вычислить F9",
        "&Очистить ",
        "-",
        "Си&товый анализ… Ctrl+L",
        "-",
        "О&братная задача… ",
        "&Кривая гранулометрического состава… Ctrl+G",
        "Критерии внутренней у&стойчивости… Ctrl+K",
        "&Замечания… ",
        "[&Справка]",
        "&О программе F1",
    };
    // The ampersands are compared too: the letters after them are the ones the other tests send
    // through ChooseByKeyboard, so a changed mnemonic has to be changed in both places.
    QCOMPARE(seen, expected);
    // The menu bar stands above the client area, which keeps every control at its place.
    QCOMPARE(MenuBar(f)->geometry().top(), 0);
    // QRect::bottom() is top + height - 1, so the first row below the bar is one more: a bar 22
    // pixels high has its bottom at 21, and the client area starts at 22.
    QCOMPARE(f.Find("ClientArea")->geometry().top(), MenuBar(f)->geometry().bottom() + 1);
    QCOMPARE(f.Find("ClientArea")->size(), QSize(847, 628));
    // Equal minimum and maximum sizes mean that the window cannot be resized.
    QCOMPARE(f.form->minimumSize(), f.form->maximumSize());
}

// A row fills only the columns its way needs: a menu row has the two letters and no key, a
// shortcut row has the key and empty letters. For example "р" then "т" opens "&Расчёт" and picks
// "Си&товый анализ…".
void MainMenuTest::entryReachesItsCommand_data() {
    QTest::addColumn<bool>("byShortcut");
    QTest::addColumn<QString>("menu");   // the menu's mnemonic letter
    QTest::addColumn<QString>("entry");  // the entry's mnemonic letter
    QTest::addColumn<int>("key");        // its shortcut, when it has one
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("afterRun");  // a completed run of the example first
    QTest::addColumn<int>("effect");
    // Zero serves both for no key and for no modifiers, as Qt::NoModifier is 0.
    const int none = 0;
    const int ctrl = Qt::ControlModifier;
    // clang-format off
    QTest::newRow("menu Пример") << false << "р" << "п" << none << none << false << int(ExampleLoaded);
    QTest::newRow("menu Вычислить") << false << "р" << "в" << none << none << false << int(Computed);
    QTest::newRow("F9 Вычислить") << true << "" << "" << int(Qt::Key_F9) << none << false << int(Computed);
    QTest::newRow("menu Очистить") << false << "р" << "о" << none << none << true << int(Cleared);
    // The run must come first here, because the entry is disabled until one has completed.
    QTest::newRow("menu Обратная задача") << false << "р" << "б" << none << none << true << int(InverseOpened);
    QTest::newRow("menu Кривая") << false << "р" << "к" << none << none << true << int(CurveShown);
    QTest::newRow("Ctrl+G Кривая") << true << "" << "" << int(Qt::Key_G) << ctrl << true << int(CurveShown);
    QTest::newRow("menu Критерии") << false << "р" << "с" << none << none << true << int(CriteriaShown);
    QTest::newRow("Ctrl+K Критерии") << true << "" << "" << int(Qt::Key_K) << ctrl << true << int(CriteriaShown);
    QTest::newRow("menu Ситовый анализ") << false << "р" << "т" << none << none << false << int(SieveShown);
    QTest::newRow("Ctrl+L Ситовый анализ") << true << "" << "" << int(Qt::Key_L) << ctrl << false << int(SieveShown);
    // The entry's letter counts only within its menu: "о" means "О программе" here but "Очистить"
    // after "р".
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
    // A Computed row gets the example's inputs but no run, so the result checked below comes from
    // the entry itself.
    if (afterRun || effect == Computed) {
        f.Example();
    }
    if (afterRun) {
        f.Compute();
    }
    // Drops whatever the preparation may have recorded, so that the boxes checked below belong to
    // the entry alone.
    f.watchdog.Clear();
    if (byShortcut) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
    } else {
        // front() needs a non-empty string, so each menu row has to give both letters.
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
            // The label's leading spaces are part of the expected text.
            QCOMPARE(f.Text("Label12"), QStringLiteral("   0,00910"));
            break;
        case Cleared:
            // The run made beforehand filled this field and showed the button, so both checks see
            // a change made by the entry.
            QVERIFY(f.Field(1)->text().isEmpty());
            QVERIFY(!f.InverseVisible());
            break;
        case InverseOpened:
        case AboutOpened:
            // Both windows are modal: the watchdog has recorded and closed them by now, and only
            // the recorded object name tells which one was opened.
            QCOMPARE(f.watchdog.Boxes().size(), 1);
            QCOMPARE(f.watchdog.Boxes().front().ObjectName,
                     effect == InverseOpened ? QStringLiteral("Form3") : QStringLiteral("Form2"));
            break;
        case CurveShown:
            QVERIFY(f.windows.Curve().isVisible());
            QVERIFY(f.windows.Curve().Plot() != nullptr);
            break;
        case CriteriaShown:
            QVERIFY(f.windows.Criteria().isVisible());
            QVERIFY(f.windows.Criteria().Stability() != nullptr);
            break;
        case SieveShown:
            // This window must stay open beside the main one. The watchdog looks only at modal
            // widgets, so the window itself is asked instead of the recorded boxes.
            QVERIFY(f.windows.Sieve().isVisible());
            QVERIFY(!f.windows.Sieve().isModal());
            break;
        case Exited:
            QVERIFY(!f.form->isVisible());
            break;
    }
    // A letter that matched no entry would have left its menu open.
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
    // An empty porosity field makes the next run refuse, while the results of the first run stay
    // valid for the inverse task.
    f.TypeIntoField(1, QString());
    f.Compute();  // refused: "Заполните поле пористости!"
    // The list holds this one text only, which also shows that loading the example and the first
    // run opened no box.
    QCOMPARE(f.watchdog.Texts(), QStringList{"Заполните поле пористости!"});
    QVERIFY(f.InverseVisible());
    QVERIFY(inverse->isEnabled());
    f.Clear();
    QVERIFY(!f.InverseVisible());
    QVERIFY(!inverse->isEnabled());
}

// Provokes two kinds of failure: a text that cannot be read as a number, by F9, and a division by
// zero during the calculation, through the menu.
void MainMenuTest::failureFromTheMenuShowsTheDefaultBox() {
    TProgramFixture f;
    f.Example();
    f.TypeIntoField(1, QStringLiteral("0,4,2"));
    // Taken before the failing run, to show below that a run stopped by an unreadable number
    // changes no label.
    const auto labels = f.AllLabels();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
    QCOMPARE(f.watchdog.Texts(), QStringList{"'0,4,2' is not a valid floating point value."});
    QCOMPARE(f.watchdog.Boxes().front().Title, QStringLiteral("Peskomer"));
    QCOMPARE(f.watchdog.Boxes().front().Icon, QMessageBox::Critical);
    QCOMPARE(f.AllLabels(), labels);

    f.watchdog.Clear();
    // The first field is made valid again, so that the second failure can come only from the zero
    // in the fourth.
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
    // The focus must be in the editor inside the grid, not on the grid itself, since isAncestorOf
    // is false for the widget itself.
    QVERIFY(f.Grid()->isAncestorOf(editor));
    // A Latin letter, a Cyrillic one, the exponent's E and a space: none of the four may reach the
    // cell.
    TypeCharacters(editor, QStringLiteral("aфE "));
    QCOMPARE(f.Cell(3), QStringLiteral("3,6"));

    // The same kind of key that is refused as text must still work as a shortcut when Ctrl is
    // held.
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
    // The first Escape closes only the popup; the focus then rests on the menu bar, where a letter
    // works without Alt.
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
    // Of "b5" only the digit passes the filter, and it replaces the former "3,6".
    QCOMPARE(f.Cell(3), QStringLiteral("5"));
}

// The generated code needs only the class declaration above, so the slots defined below this point
// still belong to the test.
QTEST_MAIN(MainMenuTest)
#include "main_menu_test.moc"

void MainMenuTest::pasteTableRow_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("inputs");  // after the paste; empty: as before it
    QTest::addColumn<QString>("message");     // the error box's, or empty
    // Tabs between the values, a line break at the end and both decimal signs in one row. The
    // expected inputs show "10.5" and "4,5" both written with the locale's own sign.
    const QString row11 = QStringLiteral("0\t10.5\t4,5\t15\t36.2\t24.8\t9\t0\t0\t0\t0\r\n");
    // Here semicolons separate the values, so the comma in "0,5" stays a decimal sign. The 17th
    // value is empty and must empty Edit6.
    const QString row18 = QStringLiteral("1;2;3;4;5;6;7;8;9;10;11;0.4;0;2.65;1;0,5;;12.5");
    const QString refused = QStringLiteral(
        "В строке буфера обмена значений: %1. Строка таблицы должна содержать 11 значений "
        "(содержание классов) или 18 (классы и семь параметров пробы).");
    const int cell = int(TPasteFrom::CellShortcut);
    const int field = int(TPasteFrom::FieldShortcut);
    const int menu = int(TPasteFrom::Menu);
    // clang-format off
    QTest::newRow("11 classes, comma locale, Ctrl+Shift+V in a cell") << Comma << cell << row11
        << QStringList{"0", "10,5", "4,5", "15", "36,2", "24,8", "9", "0", "0", "0", "0",
                       "0,42", "90", "2,6", "0,9807", "1,3", "0,0176", "6,5"} << "";
    // A row of 11 values changes the grid only: the last seven expected texts are the example's
    // own.
    QTest::newRow("11 classes, point locale, from the menu") << Point << menu << row11
        << QStringList{"0", "10.5", "4.5", "15", "36.2", "24.8", "9", "0", "0", "0", "0",
                       "0.42", "90", "2.6", "0.9807", "1.3", "0.0176", "6.5"} << "";
    QTest::newRow("18 values, comma locale, Ctrl+Shift+V in a field") << Comma << field << row18
        << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11",
                       "0,4", "0", "2,65", "1", "0,5", "", "12,5"} << "";
    QTest::newRow("18 values, point locale, Ctrl+Shift+V in a cell") << Point << cell << row18
        << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11",
                       "0.4", "0", "2.65", "1", "0.5", "", "12.5"} << "";
    // Ten tabs make 11 values, of which only the third is not empty.
    QTest::newRow("empty values empty their cells") << Comma << cell
        << QStringLiteral("\t\t3\t\t\t\t\t\t\t\t")
        << QStringList{"", "", "3", "", "", "", "", "", "", "", "",
                       "0,42", "90", "2,6", "0,9807", "1,3", "0,0176", "6,5"} << "";
    QTest::newRow("10 values refused") << Comma << cell << QStringLiteral("1\t2\t3\t4\t5\t6\t7\t8\t9\t10")
        << QStringList{} << refused.arg(10);
    // trimmed() removes the line break, and the added tab then opens a twelfth, empty value, which
    // is counted like the others.
    QTest::newRow("12 values refused (a trailing tab)") << Point << menu << row11.trimmed() + "\t"
        << QStringList{} << refused.arg(12);
    QTest::newRow("19 values refused") << Comma << field << row18 + ";1" << QStringList{}
        << refused.arg(19);
    // Nothing on the clipboard counts as 0 values, not as one empty value.
    QTest::newRow("an empty clipboard refused") << Comma << cell << QString() << QStringList{}
        << refused.arg(0);
    // clang-format on
}

// The row goes in through the shortcut from a cell's editor or a field (the menu's shortcut
// comes before the editors' keys) or through the menu; Ctrl+V still pastes nothing.
void MainMenuTest::pasteTableRow() {
    QFETCH(QLocale, locale);
    QFETCH(int, from);
    QFETCH(QString, clipboard);
    QFETCH(QStringList, inputs);
    QFETCH(QString, message);
    TProgramFixture f(locale);
    f.Example();
    const QStringList before = Inputs(f);
    QApplication::clipboard()->setText(clipboard);
    if (TPasteFrom(from) == TPasteFrom::FieldShortcut) {
        f.Field(3)->setFocus();
    } else {
        // Typing the cell's own text opens its editor without changing the inputs. The menu rows
        // start from here too.
        f.TypeIntoCell(4, f.Cell(4));
    }
    QWidget* target = QApplication::focusWidget();
    // The clipboard already holds the row at this point, so unchanged inputs show that plain
    // Ctrl+V is kept out of the editor or field.
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Inputs(f), before);
    if (TPasteFrom(from) == TPasteFrom::Menu) {
        ChooseByKeyboard(f, u'п', u'в');
    } else {
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    }
    if (message.isEmpty()) {
        QCOMPARE(f.watchdog.Texts(), QStringList());
        QCOMPARE(Inputs(f), inputs);
    } else {
        QCOMPARE(f.watchdog.Texts(), QStringList{message});
        QCOMPARE(f.watchdog.Boxes().front().Title, QStringLiteral("Error"));
        // A refused row must leave every cell and field as it was; no part of it may be written.
        QCOMPARE(Inputs(f), before);
    }
    QVERIFY(f.Find<QRadioButton>("RadioButton1")->isChecked());  // the mode stays
}
