// The main window's input: its state when first shown, the key filter in its fields and cells,
// each kind of failed reading as the box the user sees, and the viscosity written back into
// Edit6. The reading's own rules (the order of the checks, what is stored, which texts are
// numbers) are tested without a window in tests/model/.
#include <QFontInfo>
#include <QtTest>
#include <cstring>

#include "form1_fixture.h"
#include "ui/model/sample_reading.h"

using namespace peskomer;
using namespace peskomer::testing;

namespace {

// Values that no input of these tests produces, to see which fields a failed reading stored.
constexpr double Untouched = -7.25;

// Overwrites the fractions and the seven parameters with Untouched. The tests call it after the
// input is typed and right before Compute, so a member that still equals Untouched afterwards was
// not stored by that run. A parameter missing from the list below would keep its earlier value,
// and a check on it would prove nothing.
void MarkSample(TSoilSample& sample) {
    // Classes are numbered from 1, as the grid's input columns are, so element 0 of Fraction is
    // not marked.
    for (int k = 1; k <= ClassCount; ++k) {
        sample.Fraction[k] = Untouched;
    }
    for (double* field :
         {&sample.Porosity, &sample.FlowAngle, &sample.RockUnitWeight, &sample.WaterUnitWeight,
          &sample.FiltrationCoef, &sample.Viscosity, &sample.WaterTemperature}) {
        *field = Untouched;
    }
}

// The caret column of arrowsWalkTheRow: at the end of the text, or the whole text selected.
constexpr int End = -1;
// Both marks are negative because a real caret position starts at 0 and could not be mistaken for
// them.
constexpr int Selected = -2;

// Puts `text` into field `number` through the clipboard (Shift+Insert), past the key filter.
void PasteIntoField(const TForm1Fixture& f, int number, const QString& text) {
    QApplication::clipboard()->setText(text);
    f.TypeIntoField(number, QString());
    QTest::keyClick(f.Field(number), Qt::Key_Insert, Qt::ShiftModifier);
}

// One failed reading of each kind, from the example: the change, the box it shows and the
// cells the change emptied.
struct TFailureRow {
    const char* Name;
    void (*Change)(const TForm1Fixture&);
    const char* Title;    // "Error": the error box; the program's name: the default error display
    const char* Message;  // UTF-8
    QList<int> EmptiedCells;
};

const TFailureRow FailureRows[] = {
    {"an empty field, before a cell that is no number",
     [](const TForm1Fixture& f) {
         f.TypeIntoField(1, QString());
         f.TypeIntoCell(3, QString());
         f.TypeIntoCell(11, QString());
         f.TypeIntoCell(5, QStringLiteral("1-2"));
     },
     "Error",
     "Заполните поле пористости!",
     {3, 11}},
    {"a cell that is no number, typed",
     [](const TForm1Fixture& f) {
         f.TypeIntoCell(3, QString());
         f.TypeIntoCell(4, QStringLiteral("1-2"));
     },
     "Peskomer",
     "'1-2' is not a valid floating point value.",
     {3}},
    {"a field that is no number, pasted in Cyrillic",
     [](const TForm1Fixture& f) { PasteIntoField(f, 5, QStringLiteral("1,3 м")); },
     "Peskomer",
     "'1,3 м' is not a valid floating point value.",
     {}},
    // Pasted: the key filter would drop "E".
    {"a cumulative step beyond a double",
     [](const TForm1Fixture& f) {
         f.ChooseMode(false);
         const QStringList curve = {"0",  "10", "20",  "30",     "40",   "50",
                                    "60", "70", "100", "-1E308", "1E308"};
         for (int col = 1; col <= ClassCount; ++col) {
             f.Grid()->SetCell(col, 1, curve[col - 1]);
         }
     },
     "Peskomer",
     "Floating point overflow.",
     {}},
    {"a temperature whose viscosity overflows",
     [](const TForm1Fixture& f) {
         f.TypeIntoField(6, QString());
         PasteIntoField(f, 7, QStringLiteral("1E6"));
     },
     "Peskomer",
     "Floating point overflow.",
     {}},
};

// The text of an outcome label before a successful run: five blanks between apostrophes.
const QString EmptySlot = QStringLiteral("'     '");
const char* const Slots[] = {"Label9",  "Label12", "Label14", "Label16", "Label20",
                             "Label22", "Label30", "Label32", "Label34", "Label36",
                             "Label38", "Label39", "Label40"};

}  // namespace

class Form1InputTest : public QObject {
    Q_OBJECT

private slots:
    void firstShown();
    void coloursAndFonts();
    void tabOrder();
    void tabLeavesTheGrid();
    void arrowsWalkTheRow_data();
    void arrowsWalkTheRow();
    void typingOverASelectedCell();
    void startupHoldRunsOnCreation();

    void keyFilter_data();
    void keyFilter();
    void ctrlVPastesNothingShiftInsertPastesUnfiltered_data();
    void ctrlVPastesNothingShiftInsertPastesUnfiltered();

    void failureReachesTheUserAsItsBox_data();
    void failureReachesTheUserAsItsBox();
    void typedViscosityStaysAsTyped_data();
    void typedViscosityStaysAsTyped();

    void viscosityWriteBack_data();
    void viscosityWriteBack();
    void viscosityWrittenWithFourDecimals_data();
    void viscosityWrittenWithFourDecimals();
};

void Form1InputTest::firstShown() {
    TForm1Fixture f;
    QCOMPARE(f.form->windowTitle(),
             QStringLiteral("   Фильтрационная и морозная прочность песчаного грунта"));
    // Every control stands in the client area of 847 x 628; the one-line status area lies
    // below it, and the window is exactly as large as both.
    const QWidget* client = f.Find("ClientArea");
    const QWidget* status = f.Find("StatusArea");
    // The client area has fixed numbers, while the height of the status area is read from the
    // widget because it depends on the font. The window's expected height below is therefore 628
    // plus whatever that height is.
    QCOMPARE(client->size(), QSize(847, 628));
    QCOMPARE(client->pos(), QPoint(0, 0));
    QCOMPARE(status->geometry(), QRect(0, 628, 847, status->height()));
    QVERIFY(status->height() >= QFontMetrics(f.form->font()).height());
    QCOMPARE(f.form->size(), QSize(847, 628 + status->height()));
    QCOMPARE(f.form->minimumSize(), f.form->maximumSize());  // the frame cannot be resized
    QVERIFY(
        !(f.form->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(f.form->DecimalComma());

    TStringGrid* grid = f.Grid();
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(grid->columnCount(), 12);
    const QStringList captions = {"",         "Меньше 0,005", "0,005-0,01", "0,01-0,05",
                                  "0,05-0,1", "0,1-0,25",     "0,25-0,5",   "0,5-1",
                                  "1-2",      "2-5",          "5-10",       "Более 10"};
    // The widths add up to 821 pixels, less than the 847 of the client area.
    const int widths[] = {150, 110, 75, 64, 64, 64, 64, 40, 40, 40, 40, 70};
    for (int col = 0; col < 12; ++col) {
        QCOMPARE(grid->Cell(col, 0), captions[col]);
        QCOMPARE(grid->columnWidth(col), widths[col]);
        const bool editable = grid->item(1, col)->flags() & Qt::ItemIsEditable;
        QCOMPARE(editable, col > 0);
        // The masked flags are still a QFlags value, and QCOMPARE needs the same type on both
        // sides, hence the empty Qt::ItemFlags() and not a plain 0.
        QCOMPARE(grid->item(0, col)->flags() & Qt::ItemIsEditable, Qt::ItemFlags());
        if (col > 0) {
            QCOMPARE(f.Cell(col), QStringLiteral("0"));  // written by the first activation
        }
    }
    QCOMPARE(grid->Cell(0, 1), QStringLiteral("Содержание фракции, %"));
    QCOMPARE(grid->rowHeight(1), 24);

    // The fields Edit1 to Edit7 start empty, unlike the cells, which already hold 0. An untouched
    // window would thus fail the emptiness checks on its fields and not on its cells.
    for (int field = 1; field <= 7; ++field) {
        QVERIFY(f.Field(field)->text().isEmpty());
    }
    QVERIFY(f.Find<QRadioButton>("RadioButton1")->isChecked());
    QVERIFY(!f.Find<QRadioButton>("RadioButton2")->isChecked());
    for (const char* slot : Slots) {
        QCOMPARE(f.Text(slot), EmptySlot);
    }
    QCOMPARE(f.Text("Label5"), QStringLiteral("Средний диаметр зерен грунта, мм = "));
    QCOMPARE(f.Text("Label42"), QStringLiteral("Коэффициент фильтрации по Козени,   м/сут"));
    // The inverse button appears after a successful run; the tests of failed runs check that it is
    // still hidden.
    QVERIFY(!f.InverseVisible());
    // The focus may be on the grid or on a cell editor inside it. isAncestorOf is false for the
    // widget itself, so both cases are asked for.
    QVERIFY(grid->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == grid);
    QVERIFY(f.watchdog.Boxes().isEmpty());
}

// The main outcomes and verdicts in red, the two headings in blue at 19 pixels, every other
// label in the normal text colour; all in the bold stand-in face at 11 pixels.
void Form1InputTest::coloursAndFonts() {
    TForm1Fixture f;
    // The normal colour is taken from the form's palette and not written as a number, so the check
    // holds under whatever palette the application has.
    const QColor normal = f.form->palette().color(QPalette::WindowText);
    const QStringList red = {"Label9",  "Label20", "Label22", "Label30",
                             "Label32", "Label38", "Label40"};
    const QStringList headings = {"Label10", "Label2"};
    const QList<QLabel*> labels = f.form->findChildren<QLabel*>();
    QCOMPARE(labels.size(), 42);  // Label1 to Label44 without 27 and 28
    for (const QLabel* label : labels) {
        const QString name = label->objectName();
        const bool heading = headings.contains(name);
        // Red is looked up first, then the headings; a label in neither list must have the
        // palette's colour. A new outcome label in red has to be added to the list above.
        const QColor colour = red.contains(name) ? QColor(Qt::red)
                              : heading          ? QColor(Qt::blue)
                                                 : normal;
        QVERIFY2(label->palette().color(QPalette::WindowText) == colour, qPrintable(name));
        // QFontInfo describes the font really found on the machine, whereas QFont only repeats
        // what was asked for. The family check below therefore fails where Liberation Sans is not
        // installed.
        const QFontInfo font(label->font());
        QVERIFY2(font.pixelSize() == (heading ? 19 : 11), qPrintable(name));
        QVERIFY2(font.bold(), qPrintable(name));
        QVERIFY2(font.family() == QStringLiteral("Liberation Sans"), qPrintable(name));
    }
    QCOMPARE(f.Find("Panel2")->palette().color(QPalette::Window), QColor(Qt::blue));
}

// Follows the focus chain from the grid and notes the expected controls in the order they turn up.
// Other widgets in the chain, such as labels and containers, are passed over, so the test fixes
// the relative order of these nine and not their direct neighbourhood.
void Form1InputTest::tabOrder() {
    TForm1Fixture f;
    const QStringList expected = {"Edit5", "Edit4", "Edit3",        "Edit2",       "Edit1",
                                  "Edit6", "Edit7", "RadioButton1", "RadioButton2"};
    QStringList seen;
    QWidget* w = f.Grid()->nextInFocusChain();
    // The chain is a ring: without the comparison with the grid, a control missing from it would
    // keep the loop running for ever.
    while (w != f.Grid() && seen.size() < expected.size()) {
        if (expected.contains(w->objectName())) {
            seen << w->objectName();
        }
        w = w->nextInFocusChain();
    }
    QCOMPARE(seen, expected);
}

// Tab in a cell's editor goes on to the next field, as from any field, instead of walking the
// cells; Backtab comes back into the grid, to the cell that was left, with its editor open.
void Form1InputTest::tabLeavesTheGrid() {
    TForm1Fixture f;
    TStringGrid* grid = f.Grid();
    f.TypeIntoCell(3, QStringLiteral("5"));
    // The key goes to the widget with the focus, which is the open cell editor, and not to the
    // grid; that is where a user's Tab arrives.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.Field(5));
    QCOMPARE(f.Cell(3), QStringLiteral("5"));
    QCOMPARE(grid->currentColumn(), 3);

    QTest::keyClick(f.Field(5), Qt::Key_Backtab);
    // The wait lets pending events run, so the test does not depend on the editor being open the
    // moment the key click returns.
    QVERIFY(QTest::qWaitFor([&] { return grid->isAncestorOf(QApplication::focusWidget()); }));
    QCOMPARE(grid->currentColumn(), 3);
    QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr);

    // A second Backtab, now from the editor, must leave the grid backwards. The current column
    // stays 3, so it did not walk to column 2 either.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QWidget* before = QApplication::focusWidget();
    QVERIFY(before != grid && !grid->isAncestorOf(before));
    QCOMPARE(grid->currentColumn(), 3);
}

// Keys in a cell's editor, as "Key", "Ctrl+Key", "F2" or "Home"/"End" for the caret inside
// the text. The example's row: 0 12,2 3,6 14,1 36,2 24,8 9,1 0 0 0 0.
void Form1InputTest::arrowsWalkTheRow_data() {
    QTest::addColumn<int>("start");  // the cell clicked: its editor opens with the text selected
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("column");     // the current cell afterwards
    QTest::addColumn<int>("caret");      // the caret in its editor; End, or Selected: all of it
    QTest::addColumn<QString>("typed");  // typed afterwards: it lands in that cell at the caret
    QTest::addColumn<QString>("cell");   // that cell's text then
    // clang-format off
    QTest::newRow("a clicked cell is selected: typing replaces")
        << 3 << QStringList{} << 3 << Selected << "7" << "7";
    QTest::newRow("Right with the cell selected goes on, the next one selected")
        << 3 << QStringList{"Right"} << 4 << Selected << "6" << "6";
    QTest::newRow("Left with the cell selected goes back, selected")
        << 3 << QStringList{"Left"} << 2 << Selected << "5" << "5";
    QTest::newRow("a second Right goes on again")
        << 3 << QStringList{"Right", "Right"} << 5 << Selected << "" << "36,2";
    // Going right and back selects the 0 again, so typing 6 gives "6"; with a bare caret it would
    // give "06" or "60".
    QTest::newRow("over the row and back: a 0 is replaced, not added to")
        << 1 << QStringList{"Right", "Left"} << 1 << Selected << "6" << "6";
    QTest::newRow("Right at the end of the text goes on, selected")
        << 3 << QStringList{"End", "Right"} << 4 << Selected << "7" << "7";
    // Home puts the caret at 0 and Right moves it to 1, between "3" and ",6"; the typed 7 makes
    // "37,6".
    QTest::newRow("Right inside the text moves the caret")
        << 3 << QStringList{"Home", "Right"} << 3 << 1 << "7" << "37,6";
    QTest::newRow("Left at the start of the text goes back, selected")
        << 3 << QStringList{"Home", "Left"} << 2 << Selected << "5" << "5";
    QTest::newRow("F2 edits with the caret at the end")
        << 3 << QStringList{"F2"} << 3 << End << "5" << "3,65";
    // F2 puts the caret at 3, the end of "3,6". Left moves it to 2, so the typed 7 lands before
    // the 6: "3,76".
    QTest::newRow("after F2 Left moves the caret")
        << 3 << QStringList{"F2", "Left"} << 3 << 2 << "7" << "3,76";
    QTest::newRow("after F2 Right at the end goes on")
        << 3 << QStringList{"F2", "Right"} << 4 << Selected << "1" << "1";
    // The first three Lefts take the caret from 3 to 0 inside "3,6"; the fourth finds it at the
    // start and crosses into cell 2. Nothing is typed, so the cell still shows the example's 12,2.
    QTest::newRow("after F2 Left crosses at the start of the text")
        << 3 << QStringList{"F2", "Left", "Left", "Left", "Left"} << 2 << Selected << "" << "12,2";
    // Column 0 holds the row's caption and cannot be edited, so column 1 is the first stop. The
    // caret stays at 0 and the text is not selected again.
    QTest::newRow("Left in the first cell stays")
        << 1 << QStringList{"Home", "Left"} << 1 << 0 << "" << "0";
    QTest::newRow("Right in the last cell stays")
        << 11 << QStringList{"End", "Right"} << 11 << End << "" << "0";
    QTest::newRow("Ctrl+End goes to the last cell, selected")
        << 3 << QStringList{"Ctrl+End"} << 11 << Selected << "5" << "5";
    QTest::newRow("Ctrl+Home goes to the first cell, selected")
        << 7 << QStringList{"Ctrl+Home"} << 1 << Selected << "4" << "4";
    // There is no cell to move to, yet the caret that F2 left at the end must turn into a full
    // selection, so that 8 replaces the 0.
    QTest::newRow("Ctrl+Home in the first cell selects it again")
        << 1 << QStringList{"F2", "Ctrl+Home"} << 1 << Selected << "8" << "8";
    // Row 0 holds the captions and there is no row 2, so neither key may change the current row or
    // drop the selection.
    QTest::newRow("Up and Down stay in the row")
        << 5 << QStringList{"Up", "Down", "Down"} << 5 << Selected << "" << "36,2";
    // clang-format on
}

// Clicks the start cell, sends the keys one by one, then checks the current cell, the caret or
// selection, and at last what typing does there. An empty typed text leaves the cell alone, and
// the last comparison then shows that walking did not change it.
void Form1InputTest::arrowsWalkTheRow() {
    QFETCH(int, start);
    QFETCH(QStringList, keys);
    QFETCH(int, column);
    QFETCH(int, caret);
    QFETCH(QString, typed);
    QFETCH(QString, cell);
    TForm1Fixture f;
    f.Example();
    TStringGrid* grid = f.Grid();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualItemRect(grid->item(1, start)).center());
    for (const QString& key : keys) {
        // The editor is looked up again for each key, because moving to another cell opens another
        // editor and a pointer kept from the previous turn could be stale.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY2(editor != nullptr, "no cell editor has the focus");
        const bool control = key.startsWith(QLatin1String("Ctrl+"));
        const QString name = control ? key.mid(5) : key;
        // A name not listed here is sent as End, so a new data row with another key needs its own
        // branch first.
        const Qt::Key code = name == QLatin1String("Left")    ? Qt::Key_Left
                             : name == QLatin1String("Right") ? Qt::Key_Right
                             : name == QLatin1String("Up")    ? Qt::Key_Up
                             : name == QLatin1String("Down")  ? Qt::Key_Down
                             : name == QLatin1String("Home")  ? Qt::Key_Home
                             : name == QLatin1String("F2")    ? Qt::Key_F2
                                                              : Qt::Key_End;
        QTest::keyClick(editor, code, control ? Qt::ControlModifier : Qt::NoModifier);
    }
    QCOMPARE(grid->currentRow(), 1);
    QCOMPARE(grid->currentColumn(), column);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor != nullptr && grid->isAncestorOf(editor));
    // The two marks need separate checks: a selected text also has a cursor position, so comparing
    // positions alone could not tell Selected from End.
    if (caret == Selected) {
        QCOMPARE(editor->selectedText(), editor->text());
    } else {
        QVERIFY(!editor->hasSelectedText());
        QCOMPARE(editor->cursorPosition(), caret == End ? editor->text().length() : caret);
    }
    TypeCharacters(editor, typed);
    QCOMPARE(f.Cell(column), cell);
}

// A cell clicked while a field has the focus is selected as well; what is typed over it goes
// into the cell at once, and arrows typed after it walk on from the new text's end.
void Form1InputTest::typingOverASelectedCell() {
    TForm1Fixture f;
    f.Example();
    // The focus starts outside the grid, so the click has to bring it in and select the cell's
    // text in one step.
    f.Field(3)->setFocus();
    TStringGrid* grid = f.Grid();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualItemRect(grid->item(1, 5)).center());
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor != nullptr && grid->isAncestorOf(editor));
    TypeCharacters(editor, QStringLiteral("36.1"));
    QCOMPARE(f.Cell(5), QStringLiteral("36,1"));  // written while the editor is still open
    // The text "36,1" has its caret at 4 after typing. Left moves it to 3, the first Right brings
    // it back to 4, and the second Right goes on to column 6.
    QTest::keyClick(editor, Qt::Key_Left);        // after typing: the caret moves in the text
    QCOMPARE(grid->currentColumn(), 5);
    QTest::keyClick(editor, Qt::Key_Right);
    QTest::keyClick(editor, Qt::Key_Right);  // at the end: on to the next cell, selected
    QCOMPARE(grid->currentColumn(), 6);
    // Column 6 has its own editor, so the old pointer must not be used from here on.
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    TypeCharacters(editor, QStringLiteral("24.9"));
    QCOMPARE(f.Cell(6), QStringLiteral("24,9"));
    QCOMPARE(f.Cell(5), QStringLiteral("36,1"));
}

void Form1InputTest::startupHoldRunsOnCreation() {
    std::uint64_t now = 41000;  // at the start of a second: the hold lasts three seconds
    int sleeps = 0;
    TSoilSample sample;
    TSoilResults results;
    TLastRun lastRun;
    TForm1 form(sample, results, lastRun, NumbersOfLocale(Comma),
                TStartupHold{[&] { return now; }, [&] { ++now, ++sleeps; }});
    QCOMPARE(sleeps, 3000);
    // isVisible is false for any child of a window that is not shown and would prove nothing.
    // isVisibleTo asks whether the button would appear if the form were shown.
    QVERIFY(!form.findChild<QToolButton*>(QStringLiteral("SpeedButton4"))->isVisibleTo(&form));
}

// Either separator key must come out as the separator of the locale. Blanks, letters and Enter
// vanish without ending the input, as in "2 a\r5", which leaves "25".
void Form1InputTest::keyFilter_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("inCell");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("field, comma locale, point key") << Comma << false << "1.5"
                                                    << "1,5";
    QTest::newRow("field, point locale, comma key") << Point << false << "1,5"
                                                    << "1.5";
    QTest::newRow("cell, comma locale, point key") << Comma << true << "12.2"
                                                   << "12,2";
    QTest::newRow("cell, point locale, comma key") << Point << true << "12,2"
                                                   << "12.2";
    QTest::newRow("field, letters blank Enter dropped") << Comma << false << "2 a\r5"
                                                        << "25";
    QTest::newRow("cell, letters blank Enter dropped") << Point << true << "3 x\r6"
                                                       << "36";
    QTest::newRow("cell, Cyrillic dropped")
        << Comma << true << QString("4") + QChar(0x0436) + QChar(0x042F) + "1"
        << "41";
    // The filter judges single characters, not the whole text, so signs pass in any place. Texts
    // such as "1-2" can therefore be typed and are caught later, when the text is converted.
    QTest::newRow("field, signs anywhere") << Comma << false << "1-2+"
                                           << "1-2+";
}

void Form1InputTest::keyFilter() {
    QFETCH(QLocale, locale);
    QFETCH(bool, inCell);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    TForm1Fixture f(locale);
    if (inCell) {
        f.TypeIntoCell(4, keys);
        QCOMPARE(f.Cell(4), shown);
    } else {
        f.TypeIntoField(3, keys);
        QCOMPARE(f.Field(3)->text(), shown);
    }
}

void Form1InputTest::ctrlVPastesNothingShiftInsertPastesUnfiltered_data() {
    QTest::addColumn<bool>("inCell");
    QTest::newRow("field") << false;
    QTest::newRow("cell") << true;
}

void Form1InputTest::ctrlVPastesNothingShiftInsertPastesUnfiltered() {
    QFETCH(bool, inCell);
    TForm1Fixture f;
    f.Example();
    // The letter x would be dropped if typed, so finding it in the control later shows that the
    // paste went round the key filter.
    QApplication::clipboard()->setText(QStringLiteral("1x"));
    if (inCell) {
        f.TypeIntoCell(5, QStringLiteral("7"));
    } else {
        f.TypeIntoField(3, QStringLiteral("7"));
    }
    QWidget* target = QApplication::focusWidget();
    // Reads the control anew at each call, since the same text is compared before and after the
    // paste.
    const auto text = [&] { return inCell ? f.Cell(5) : f.Field(3)->text(); };
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);  // "v" with Control under QTest
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key_V, QStringLiteral("\x16"),
                        Qt::ControlModifier);  // the control code under X
    QCOMPARE(text(), QStringLiteral("7"));
    // The caret stands behind the typed 7, so pasting "1x" gives "71x". The run then fails at
    // conversion, with the program's name as the box title; a failed emptiness check has the title
    // "Error".
    QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(text(), QStringLiteral("71x"));
    f.Compute();
    QCOMPARE(f.watchdog.Texts(), QStringList{"'71x' is not a valid floating point value."});
    QCOMPARE(f.watchdog.Boxes().front().Title, QStringLiteral("Peskomer"));
}

void Form1InputTest::failureReachesTheUserAsItsBox_data() {
    QTest::addColumn<int>("row");
    for (std::size_t row = 0; row < std::size(FailureRows); ++row) {
        QTest::newRow(FailureRows[row].Name) << static_cast<int>(row);
    }
}

// The reading's rules are the model's (tests/model/sample_reading_test.cpp); here each kind of
// failure reaches the user: its box with its text, the zeros the window wrote into the empty
// cells standing while the box is shown, the window's sample as the reading left it from the
// texts on screen, no viscosity written into Edit6 and no label changed.
void Form1InputTest::failureReachesTheUserAsItsBox() {
    QFETCH(int, row);
    const TFailureRow& failure = FailureRows[row];
    TForm1Fixture f;
    f.Example();
    failure.Change(f);
    QStringList cells;
    for (int col = 1; col <= ClassCount; ++col) {
        cells << f.Cell(col);
    }
    for (const int col : failure.EmptiedCells) {
        QVERIFY(cells[col - 1].isEmpty());
        cells[col - 1] = QStringLiteral("0");
    }
    const auto labels = f.AllLabels();
    const QString viscosity = f.Field(6)->text();
    MarkSample(f.sample);
    TSoilSample expected = f.sample;
    QStringList cellsWhileShown;
    f.watchdog.WhileShown([&] {
        for (int col = 1; col <= ClassCount; ++col) {
            cellsWhileShown << f.Cell(col);
        }
    });

    f.Compute();

    QCOMPARE(f.watchdog.Texts(), QStringList{QString::fromUtf8(failure.Message)});
    QCOMPARE(f.watchdog.Boxes().front().Title, QString::fromLatin1(failure.Title));
    QCOMPARE(f.watchdog.Boxes().front().Icon, QMessageBox::Critical);
    QCOMPARE(cellsWhileShown, cells);
    for (int col = 1; col <= ClassCount; ++col) {
        QCOMPARE(f.Cell(col), cells[col - 1]);  // and they stay
    }
    TRunReading reading;
    ReadSampleTexts(f.form->Texts(), f.numbers.Reading(), expected, reading);
    QVERIFY(std::memcmp(&f.sample, &expected, sizeof expected) == 0);
    QCOMPARE(f.Field(6)->text(), viscosity);
    QCOMPARE(f.AllLabels(), labels);
    QVERIFY(!f.InverseVisible());
}

void Form1InputTest::typedViscosityStaysAsTyped_data() {
    QTest::addColumn<QString>("temperature");
    QTest::newRow("temperature empty") << "";
    QTest::newRow("temperature not a number") << "--";
}

// A typed viscosity is read and left in Edit6 as typed, whatever the temperature holds; only
// one worked out from the temperature is written there.
void Form1InputTest::typedViscosityStaysAsTyped() {
    QFETCH(QString, temperature);
    TForm1Fixture f;
    f.Example();
    f.TypeIntoField(6, QStringLiteral("0,01760"));
    f.TypeIntoField(7, temperature);
    f.Compute();
    QVERIFY(f.watchdog.Boxes().isEmpty());
    QCOMPARE(f.Field(6)->text(), QStringLiteral("0,01760"));
    QCOMPARE(f.Field(7)->text(), temperature);
    QCOMPARE(f.sample.Viscosity, 0.0176);
    QVERIFY(f.InverseVisible());
}

void Form1InputTest::viscosityWriteBack_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("at6_5");
    QTest::addColumn<QString>("at20");
    QTest::newRow("comma locale") << Comma << "0,0145"
                                  << "0,0102";
    QTest::newRow("point locale") << Point << "0.0145"
                                  << "0.0102";
}

// Three runs on one window: the first works out the viscosity from 6.5 degrees and writes it into
// the field, the second takes it from there, and the third works it out anew because the field was
// emptied again.
void Form1InputTest::viscosityWriteBack() {
    QFETCH(QLocale, locale);
    QFETCH(QString, at6_5);
    QFETCH(QString, at20);
    TForm1Fixture f(locale);
    f.Example();
    f.TypeIntoField(6, QString());
    f.Compute();
    QCOMPARE(f.Field(6)->text(), at6_5);
    // QCOMPARE allows doubles only a tiny relative difference, so the sample must hold 0.0145
    // itself, the value shown in the field, and not a longer number that rounds to it.
    QCOMPARE(f.sample.Viscosity, 0.0145);
    QCOMPARE(f.sample.WaterTemperature, 6.5);
    QVERIFY(f.InverseVisible());

    // The written viscosity stays and is used again: the new temperature is not read.
    f.TypeIntoField(7, QStringLiteral("20"));
    // Kept for two comparisons: the critical velocity must stay the same while the old viscosity
    // is in use, and change once the viscosity belongs to 20 degrees.
    const QString criticalVelocity = f.Text("Label38");
    f.Compute();
    QCOMPARE(f.Field(6)->text(), at6_5);
    QCOMPARE(f.sample.Viscosity, 0.0145);
    QCOMPARE(f.sample.WaterTemperature, 6.5);
    QCOMPARE(f.Text("Label38"), criticalVelocity);

    f.TypeIntoField(6, QString());
    f.Compute();
    QCOMPARE(f.Field(6)->text(), at20);
    QCOMPARE(f.sample.Viscosity, 0.0102);
    QCOMPARE(f.sample.WaterTemperature, 20.0);
    QVERIFY(f.Text("Label38") != criticalVelocity);
    QVERIFY(f.watchdog.Boxes().isEmpty());
}

void Form1InputTest::viscosityWrittenWithFourDecimals_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("shown");
    // At 17 degrees the viscosity is 0.0110: the trailing zero stays, as "%6.4f" writes it.
    QTest::newRow("comma locale") << Comma << "0,0110";
    QTest::newRow("point locale") << Point << "0.0110";
}

// The trailing zero matters in the text alone: the field shows four decimals, and the sample holds
// the same number, 0.011.
void Form1InputTest::viscosityWrittenWithFourDecimals() {
    QFETCH(QLocale, locale);
    QFETCH(QString, shown);
    TForm1Fixture f(locale);
    f.Example();
    f.TypeIntoField(6, QString());
    f.TypeIntoField(7, QStringLiteral("17"));
    f.Compute();
    QVERIFY(f.watchdog.Boxes().isEmpty());
    QCOMPARE(f.Field(6)->text(), shown);
    QCOMPARE(f.sample.Viscosity, 0.011);
    QCOMPARE(f.sample.WaterTemperature, 17.0);
}

// The test class is declared in a .cpp file, so its moc output has to be included at the end of
// this file; without it the Q_OBJECT members would have no definitions when linking.
QTEST_MAIN(Form1InputTest)
#include "form1_input_test.moc"
