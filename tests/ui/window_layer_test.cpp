// The window layer under every window: the key filter, the message boxes and the command guard,
// the string grid's live editor, the start-up hold, the window frame. The number texts it shows
// are tested without a window (tests/model/number_format_test.cpp).
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTranslator>
#include <QtTest>
#include <stdexcept>

#include "controls.h"
#include "engine/arithmetic.h"
#include "modal_watchdog.h"
#include "ui/base/number_format.h"
#include "ui/platform/key_filter.h"
#include "ui/platform/message_boxes.h"
#include "ui/platform/speed_button.h"
#include "ui/platform/startup_hold.h"
#include "ui/platform/string_grid.h"
#include "ui/platform/window_frame.h"

// A build asked to keep its assertions must have Qt's too: the sanitizer run relies on it.
#if defined(PESKOMER_ASSERTIONS_EXPECTED) && (defined(QT_NO_DEBUG) || defined(NDEBUG))
#error "assertions were asked for, but QT_NO_DEBUG or NDEBUG is defined"
#endif

using namespace peskomer;
using peskomer::testing::TModalWatchdog;

using peskomer::testing::TypeCharacters;

// Exercises the window layer on bare widgets and local objects instead of the program's own
// windows, so a failure points at one helper. Qt Test runs the private slots in declaration order
// within one application, calling a slot's "_data" partner first and then the slot once per row.
// Key tests send strokes to a real field under a TKeyFilter and read the field's text. Message
// tests need a TModalWatchdog alive before the box opens, because a modal box blocks its caller;
// the watchdog's record is then compared. Hold tests swap the clock and the sleep for lambdas, so
// they take no real time.
class WindowLayerTest : public QObject {
    Q_OBJECT

private slots:
    void keyTextTable_data();
    void keyTextTable();
    void keyFilterOnRealField_data();
    void keyFilterOnRealField();
    void keyFilterEveryCharacter_data();
    void keyFilterEveryCharacter();
    void keyFilterKeepsStrokesAndBlocksCtrlV();
    void keyFilterWatchesOnlyItsWindow();

    void runCommandShowsFailures_data();
    void runCommandShowsFailures();
    void errorBoxIsTitledError();
    void qtTextsInRussianButOkStays();

    void gridEditorWritesThroughAtOnce();
    void gridFixedCellsAreNotEditable();
    void gridFixedCellsNeverBecomeCurrent();

    void startupHold_data();
    void startupHold();
    void realHoldHasNoInjectedDelayInTests();

    void fixedDialogWindow();
    void speedButtonWithoutGlyph();
};

// Rows for the plain function, without any widget: an empty "delivered" means the stroke is
// dropped. The flag chooses the separator, so "." with true gives "," while "," with false gives
// ".".
void WindowLayerTest::keyTextTable_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("decimalComma");
    QTest::addColumn<QString>("delivered");
    QTest::newRow("digit") << "7" << true << "7";
    QTest::newRow("plus") << "+" << true << "+";
    QTest::newRow("minus") << "-" << false << "-";
    QTest::newRow("backspace") << "\b" << true << "\b";
    QTest::newRow("point to comma") << "." << true << ",";
    QTest::newRow("comma stays") << "," << true << ",";
    QTest::newRow("comma to point") << "," << false << ".";
    QTest::newRow("point stays") << "." << false << ".";
    QTest::newRow("letter") << "a" << true << "";
    QTest::newRow("Cyrillic letter") << QString(QChar(0x0431)) << true << "";
    QTest::newRow("blank") << " " << false << "";
    QTest::newRow("Enter") << "\r" << true << "";
    QTest::newRow("Escape") << "\x1b" << true << "";
    // Control codes count as text here, so a shortcut that arrives with its code is dropped like a
    // letter.
    QTest::newRow("Ctrl+V code") << "\x16" << true << "";
    QTest::newRow("Ctrl+C code") << "\x03" << false << "";
}

void WindowLayerTest::keyTextTable() {
    QFETCH(QString, typed);
    QFETCH(bool, decimalComma);
    QFETCH(QString, delivered);
    QCOMPARE(FilterKeyText(typed, decimalComma), delivered);
}

void WindowLayerTest::keyFilterOnRealField_data() {
    QTest::addColumn<bool>("decimalComma");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("comma locale, point key") << true << "1.5"
                                             << "1,5";
    QTest::newRow("point locale, comma key") << false << "1,5"
                                             << "1.5";
    QTest::newRow("letters and blanks dropped") << true << "1 a2\rb"
                                                << "12";
    // The filter judges single characters, not the number they build: signs in the middle and
    // repeated separators pass. Whether the text is a number is decided only when it is converted.
    QTest::newRow("signs anywhere") << false << "1-2+"
                                    << "1-2+";
    QTest::newRow("order kept over replacements") << true << "1.2.3"
                                                  << "1,2,3";
    QTest::newRow("Cyrillic dropped") << true << QString("4") + QChar(0x044E) + "2"
                                      << "42";
}

// The same rules seen through real key events: what the filter drops must never reach the field,
// and a replaced separator must land at the place where it was typed. The field is a child of the
// window and is deleted with it.
void WindowLayerTest::keyFilterOnRealField() {
    QFETCH(bool, decimalComma);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QWidget window;
    auto* field = new QLineEdit(&window);
    new TKeyFilter(&window, decimalComma);
    window.show();
    TypeCharacters(field, typed);
    QCOMPARE(field->text(), shown);
}

// Every printable ASCII character, some Cyrillic letters and control characters, typed into a
// real field after "1" under both locales: only the digits, "+", "-" and the two separators
// arrive, a separator as the locale's own, and Backspace deletes.
void WindowLayerTest::keyFilterEveryCharacter_data() {
    QTest::addColumn<bool>("decimalComma");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QList<QChar> characters;
    // 0x20 to 0x7e gives 95 characters; the 15 below make 110, and two locales make 220 rows.
    for (char16_t c = 0x20; c <= 0x7e; ++c) {
        characters << QChar(c);
    }
    // The codes \x03, \x16, \x18 and \x1a are what Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z type as text.
    for (const char16_t c : {u'а', u'Б', u'ё', u'Ю', u'я', u'Ф', u'\r', u'\n', u'\x1b', u'\x03',
                             u'\x16', u'\x18', u'\x1a', u'\0', u'\b'}) {
        characters << QChar(c);
    }
    for (const bool comma : {true, false}) {
        for (const QChar c : characters) {
            // The expected text is worked out here from the rule itself, not by calling
            // FilterKeyText, so an error in the filter can't hide in its own expectation. For "."
            // under the comma locale the row expects "1,", for "a" just "1".
            const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
            const bool separator = c == QLatin1Char(',') || c == QLatin1Char('.');
            QString shown = QStringLiteral("1");
            // Backspace alone removes something: it takes the "1" the field starts with, leaving
            // an empty text.
            if (c == QLatin1Char('\b')) {
                shown.clear();
            } else if (separator) {
                shown += comma ? QLatin1Char(',') : QLatin1Char('.');
            } else if (digit || c == QLatin1Char('+') || c == QLatin1Char('-')) {
                shown += c;
            }
            // Rows are named by code point, since the control and Cyrillic characters would not
            // survive as readable Latin-1 names. The locale is part of the name to keep the two
            // rows of one character apart.
            const QByteArray name =
                QStringLiteral("U+%1 %2 locale")
                    .arg(c.unicode(), 4, 16, QLatin1Char('0'))
                    .arg(comma ? QStringLiteral("comma") : QStringLiteral("point"))
                    .toLatin1();
            QTest::newRow(name.constData()) << comma << QString(c) << shown;
        }
    }
}

void WindowLayerTest::keyFilterEveryCharacter() {
    QFETCH(bool, decimalComma);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QWidget window;
    auto* field = new QLineEdit(QStringLiteral("1"), &window);
    new TKeyFilter(&window, decimalComma);
    window.show();
    field->setFocus();
    // Puts the cursor behind the "1" with nothing selected. With a selection a typed "7" would
    // replace the text and give "7" instead of "17".
    field->end(false);
    if (typed == QLatin1String("\b")) {  // the Backspace key brings its own key code
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_Backspace, typed, Qt::NoModifier);
    } else {
        TypeCharacters(field, typed);
    }
    QCOMPARE(field->text(), shown);
}

// Follows one field through a chain of strokes, each check starting from the text the previous one
// left: "123", "13", "1", empty, "x9". A step inserted in the middle shifts all the expectations
// after it.
void WindowLayerTest::keyFilterKeepsStrokesAndBlocksCtrlV() {
    QWidget window;
    auto* field = new QLineEdit(&window);
    new TKeyFilter(&window, true);
    window.show();
    // The clipboard holds a letter the filter would drop and a digit it would let through, so a
    // paste is recognisable: whole as "x9", or filtered as "9".
    QApplication::clipboard()->setText(QStringLiteral("x9"));
    field->setText(QStringLiteral("123"));
    // With the cursor after the "1", Delete takes the "2" first and the "3" next.
    field->setCursorPosition(1);
    QTest::keyClick(field, Qt::Key_Delete);  // no text under QTest
    QCOMPARE(field->text(), QStringLiteral("13"));
    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_Delete, QStringLiteral("\x7f"),
                        Qt::NoModifier);  // as a real X server sends it
    QCOMPARE(field->text(), QStringLiteral("1"));
    // Ctrl+V is sent twice, once as QTest makes it and once with the \x16 text; a paste by either
    // would show as "1x9".
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_V, QStringLiteral("\x16"),
                        Qt::ControlModifier);
    QCOMPARE(field->text(), QStringLiteral("1"));
    // Ctrl+Backspace types a control character, not a backspace: it deletes nothing.
    QTest::keyClick(field, Qt::Key_Backspace, Qt::ControlModifier);
    QCOMPARE(field->text(), QStringLiteral("1"));
    // The plain stroke does delete, which shows that the "1" survived the Ctrl stroke because of
    // the modifier and not because the field was dead.
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->text(), QString());
    QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);  // pastes unfiltered
    QCOMPARE(field->text(), QStringLiteral("x9"));
}

// The field sits in a second window while a comma filter exists for the first. A filter acting on
// the whole application would turn "a.1" into ",1".
void WindowLayerTest::keyFilterWatchesOnlyItsWindow() {
    QWidget filtered;
    new TKeyFilter(&filtered, true);
    QWidget other;
    auto* field = new QLineEdit(&other);
    filtered.show();
    other.show();
    TypeCharacters(field, QStringLiteral("a.1"));
    QCOMPARE(field->text(), QStringLiteral("a.1"));
}

// The numbers 0 to 2 are cast to ArithmeticFault::Kind in the test, so these rows must stay in the
// order of that enumeration. The others select a branch of the command below. The expected texts
// end with a point, although the exception thrown in row 4 carries none.
void WindowLayerTest::runCommandShowsFailures_data() {
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("text");
    QTest::newRow("division by zero") << 0 << "Floating point division by zero.";
    QTest::newRow("invalid operation") << 1 << "Invalid floating point operation.";
    QTest::newRow("overflow") << 2 << "Floating point overflow.";
    QTest::newRow("not a number") << 3 << "'1,,2' is not a valid floating point value.";
    QTest::newRow("other standard exception") << 4 << "vector::_M_range_check.";
    QTest::newRow("not an exception class") << 5 << "Неизвестная ошибка.";
}

void WindowLayerTest::runCommandShowsFailures() {
    QFETCH(int, failure);
    QFETCH(QString, text);
    QCoreApplication::setApplicationName(QStringLiteral("Peskomer"));
    // Must exist before the command runs: the box is modal, and without something to close it
    // RunCommand would not return.
    TModalWatchdog watchdog;
    bool reachedEnd = false;
    const bool completed = RunCommand([&] {
        if (failure < 3) {
            RaiseFault(static_cast<ArithmeticFault::Kind>(failure));
        }
        if (failure == 4) {
            throw std::out_of_range("vector::_M_range_check");
        }
        if (failure == 5) {
            throw 42;  // anything else a handler may throw
        }
        // Reached only for row 3, where the text with two separators is refused. Should RaiseFault
        // ever return, rows 0 to 2 would also end up here and fail on the wrong message.
        TNumberFormat(QStringLiteral(",")).ToDouble(QStringLiteral("1,,2"));
        reachedEnd = true;
    });
    QVERIFY(!completed);
    QVERIFY(!reachedEnd);
    QCOMPARE(watchdog.Boxes().size(), 1);
    const auto& box = watchdog.Boxes().front();
    QCOMPARE(box.Title, QStringLiteral("Peskomer"));
    QCOMPARE(box.Text, text);
    QCOMPARE(box.Icon, QMessageBox::Critical);
    QCOMPARE(box.Buttons, QStringList{QStringLiteral("OK")});
    // A command that throws nothing reports true, and the count checked next is still 1, so
    // success opens no box.
    QVERIFY(RunCommand([] {}));
    QCOMPARE(watchdog.Boxes().size(), 1);
}

// The title is what sets this box apart from the default error display, which carries the
// application's name. The text arrives unchanged.
void WindowLayerTest::errorBoxIsTitledError() {
    TModalWatchdog watchdog;
    ShowErrorBox(QStringLiteral("Заполните поле пористости!"));
    QCOMPARE(watchdog.Boxes().size(), 1);
    QCOMPARE(watchdog.Boxes().front().Title, QStringLiteral("Error"));
    QCOMPARE(watchdog.Boxes().front().Text, QStringLiteral("Заполните поле пористости!"));
    QCOMPARE(watchdog.Boxes().front().Icon, QMessageBox::Critical);
    QCOMPARE(watchdog.Boxes().front().Buttons, QStringList{QStringLiteral("OK")});
}

// Qt's own texts are Russian once the application is set up (the program's translation is
// compiled in); the message boxes keep their one "OK" button all the same.
void WindowLayerTest::qtTextsInRussianButOkStays() {
    // Acts on the one application object that all slots share, so what is installed here is still
    // in place for the slots that run later.
    SetUpApplication(*qApp);
    SetUpApplication(*qApp);  // a second set-up installs nothing twice
    QCOMPARE(qApp->findChildren<QTranslator*>().size(), 1);
    QLineEdit field;
    // The caller owns the menu Qt returns. It is declared after the field, so it is destroyed
    // first.
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            // An action's text may carry a mnemonic mark and, after a tab, its shortcut:
            // "&Paste\tCtrl+V" is reduced to "Paste" before comparing.
            texts << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
        }
    }
    // The two positive checks come first in meaning: an empty list would also satisfy the later
    // check that "Paste" is absent.
    QVERIFY2(texts.contains(QStringLiteral("Вставить")), qPrintable(texts.join(u'|')));
    QVERIFY2(texts.contains(QStringLiteral("Копировать")), qPrintable(texts.join(u'|')));
    QVERIFY(!texts.contains(QStringLiteral("Paste")));

    TModalWatchdog watchdog;
    ShowErrorBox(QStringLiteral("Заполните поле пористости!"));
    ShowDefaultError(QStringLiteral("Floating point overflow"));
    QCOMPARE(watchdog.Boxes().size(), 2);
    for (const auto& box : watchdog.Boxes()) {
        QCOMPARE(box.Buttons, QStringList{QStringLiteral("OK")});
    }
}

// Checks both directions between a cell and its open editor: typing reaches Cell() without leaving
// the editor, and SetCell() reaches the editor's text.
void WindowLayerTest::gridEditorWritesThroughAtOnce() {
    QWidget window;
    new TKeyFilter(&window, true);
    auto* grid = new TStringGrid(&window, QStringLiteral("Grid"));
    // The grid's own calls take the column first, here 3 columns by 2 rows, while Qt's item()
    // takes the row first. So Cell(2, 1) and item(1, 2) are the same cell.
    grid->SetSize(3, 2);
    grid->SetEditable(1, 1, true);
    grid->SetEditable(2, 1, true);
    grid->SetCell(1, 1, QStringLiteral("0"));
    window.show();
    grid->setFocus();
    // The editor is the grid's live QLineEdit, found through the keyboard focus; the wait allows
    // for an editor that opens only once events are processed.
    QVERIFY(QTest::qWaitFor([] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QCOMPARE(editor->text(), QStringLiteral("0"));
    TypeCharacters(editor, QStringLiteral("12.5"));      // replaces the selected "0"
    QCOMPARE(grid->Cell(1, 1), QStringLiteral("12,5"));  // no commit needed
    grid->SetCell(1, 1, QStringLiteral("7"));
    QCOMPARE(editor->text(), QStringLiteral("7"));
    // visualItemRect() answers in viewport coordinates, so the click has to go to the viewport and
    // not to the grid.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualItemRect(grid->item(1, 2)).center());
    QCOMPARE(grid->currentColumn(), 2);
    QVERIFY(QTest::qWaitFor([] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }));
    // Asks for the focused widget again instead of using the earlier pointer, which belongs to the
    // editor of the cell just left.
    TypeCharacters(QApplication::focusWidget(), QStringLiteral("3"));
    QCOMPARE(grid->Cell(2, 1), QStringLiteral("3"));
    QCOMPARE(grid->Cell(1, 1), QStringLiteral("7"));
}

// Row 0 and column 0 are the fixed ones, and a request to make their cells editable has no effect.
// Cell (1, 1) was never requested and must be read-only too, although a fresh QTableWidgetItem is
// editable by default.
void WindowLayerTest::gridFixedCellsAreNotEditable() {
    TStringGrid grid(nullptr, QStringLiteral("Grid"));
    grid.SetSize(3, 2);
    grid.SetEditable(0, 1, true);  // fixed column: refused
    grid.SetEditable(1, 0, true);  // fixed row: refused
    grid.SetEditable(2, 1, true);
    QVERIFY(!(grid.item(1, 0)->flags() & Qt::ItemIsEditable));
    QVERIFY(!(grid.item(0, 1)->flags() & Qt::ItemIsEditable));
    QVERIFY(!(grid.item(1, 1)->flags() & Qt::ItemIsEditable));
    QVERIFY(grid.item(1, 2)->flags() & Qt::ItemIsEditable);
}

// Clicking a caption or pressing Up in the editor leaves the current cell where it was, with
// its editor open: typing goes on into that cell.
void WindowLayerTest::gridFixedCellsNeverBecomeCurrent() {
    QWidget window;
    new TKeyFilter(&window, true);
    auto* grid = new TStringGrid(&window, QStringLiteral("Grid"));
    grid->SetSize(3, 2);
    grid->SetEditable(1, 1, true);
    grid->SetEditable(2, 1, true);
    window.show();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualItemRect(grid->item(1, 2)).center());
    QVERIFY(QTest::qWaitFor([] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }));
    // The current cell is in row 1, so Up would lead into the fixed row 0.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    // Each point is (column, row): the caption above the current cell, the caption of its row, and
    // the corner.
    for (const QPoint fixed : {QPoint(2, 0), QPoint(0, 1), QPoint(0, 0)}) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualItemRect(grid->item(fixed.y(), fixed.x())).center());
    }
    QCOMPARE(grid->currentRow(), 1);
    QCOMPARE(grid->currentColumn(), 2);
    QVERIFY(QTest::qWaitFor([] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }));
    TypeCharacters(QApplication::focusWidget(), QStringLiteral("4"));
    QCOMPARE(grid->Cell(2, 1), QStringLiteral("4"));
}

// The hold ends when the clock's whole seconds have grown by 3, or after 3000 sleeps at the
// latest. From 5999 (second 5) it takes 2001 steps of 1 ms to reach 8000 (second 8); from 5500 in
// steps of 10 it takes 250. The start values are cast to quint64 because a row's types must match
// its columns exactly.
void WindowLayerTest::startupHold_data() {
    QTest::addColumn<quint64>("start");
    QTest::addColumn<int>("step");  // ms the clock advances per sleep
    QTest::addColumn<int>("sleeps");
    QTest::newRow("start of a second: 3 s") << quint64(5000) << 1 << 3000;
    QTest::newRow("end of a second: just over 2 s") << quint64(5999) << 1 << 2001;
    QTest::newRow("coarse clock") << quint64(5500) << 10 << 250;
    QTest::newRow("clock stands still: ends anyway") << quint64(5000) << 0 << 3000;
    QTest::newRow("clock runs backwards: ends anyway") << quint64(5000) << -1 << 3000;
    // The counter wraps to 0 after 2501 steps, before the third new second begins, so the limit of
    // 3000 sleeps ends the hold.
    QTest::newRow("near the end of the counter") << quint64(~0ULL - 2500) << 1 << 3000;
}

void WindowLayerTest::startupHold() {
    QFETCH(quint64, start);
    QFETCH(int, step);
    QFETCH(int, sleeps);
    std::uint64_t now = start;
    // Sleeping is what moves this clock. A step of -1 becomes the largest 64-bit value, and adding
    // it wraps round to one less: 5000, 4999 and so on.
    const TStartupHold hold{[&] { return now; }, [&] { now += static_cast<std::uint64_t>(step); }};
    QCOMPARE(hold.Run(), sleeps);
}

// None() must not sleep at all. The real hold is not run, as it would take over two seconds; only
// its two functions are tried.
void WindowLayerTest::realHoldHasNoInjectedDelayInTests() {
    QCOMPARE(TStartupHold::None().Run(), 0);
    // One real millisecond sleep moves the real clock forward.
    const TStartupHold real = TStartupHold::Real();
    const auto before = real.NowMilliseconds();
    real.SleepOneMillisecond();
    QVERIFY(real.NowMilliseconds() >= before + 1);
}

void WindowLayerTest::fixedDialogWindow() {
    QWidget window;
    MakeFixedDialogWindow(window, QStringLiteral("   Окно"), QSize(300, 200));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("   Окно"));
    QCOMPARE(window.size(), QSize(300, 200));
    // Equal limits are what keep the user from resizing the window.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(!(window.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
    const QPoint desktopCentre = window.screen()->availableGeometry().center();
    const QPoint windowCentre = window.geometry().center();
    // The tolerance is for the sum of the horizontal and vertical distances. geometry() leaves out
    // the window manager's frame, so a title bar can shift this centre from that of the whole
    // window.
    QVERIFY2((desktopCentre - windowCentre).manhattanLength() <= 40, "not centred");
    QCOMPARE(window.font().family(), QStringLiteral("Liberation Sans"));
    QVERIFY(window.font().bold());
}

// A picture path that leads nowhere must still give a usable button, with its name, caption and
// place, and no icon.
void WindowLayerTest::speedButtonWithoutGlyph() {
    TSpeedButton button(nullptr, QStringLiteral("SpeedButton9"), QStringLiteral("Закрыть"),
                        QStringLiteral(":/glyphs/not-there.png"), QRect(1, 2, 100, 40));
    QCOMPARE(button.objectName(), QStringLiteral("SpeedButton9"));
    QCOMPARE(button.text(), QStringLiteral("Закрыть"));
    QCOMPARE(button.focusPolicy(), Qt::NoFocus);
    QCOMPARE(button.geometry(), QRect(1, 2, 100, 40));
    QVERIFY(button.icon().isNull());
}

// Supplies main() with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(WindowLayerTest)
#include "window_layer_test.moc"
