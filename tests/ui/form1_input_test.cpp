// The main window's input: its state when first shown, the key filter in its fields and cells,
// Read's emptiness checks, texts that are not numbers and the viscosity write-back.
#include <QFontInfo>
#include <QtTest>

#include "form1_fixture.h"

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

// The text of an outcome label before a successful run: five blanks between apostrophes.
const QString EmptySlot = QStringLiteral("'     '");
const char* const Slots[] = {"Label9",  "Label12", "Label14", "Label16", "Label20",
                             "Label22", "Label30", "Label32", "Label34", "Label36",
                             "Label38", "Label39", "Label40"};

}  // namespace

// Each slot builds its own window, sample and results, so typed input does not carry over from one
// data row to the next. The default locale is shared by the whole process, which is why it is set
// again whenever a window is made. Qt Test pairs a slot with the _data slot of the same name and
// runs it once per row; QFETCH must use the column names and types declared there.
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

    void emptyField_data();
    void emptyField();
    void filledViscosityMakesTemperatureIrrelevant_data();
    void filledViscosityMakesTemperatureIrrelevant();

    void notANumber_data();
    void notANumber();

    void cumulativeDifferenceBeyondDoubleOverflows();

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

// The list gives the order in which the fields are emptied, not the order of the checks. The row
// {2, 1} empties the direction first and still expects the message on porosity, so the checks must
// follow their own fixed order.
void Form1InputTest::emptyField_data() {
    QTest::addColumn<QList<int>>("emptied");
    QTest::addColumn<QString>("message");
    QTest::newRow("porosity") << QList<int>{1} << "Заполните поле пористости!";
    QTest::newRow("direction") << QList<int>{2} << "Заполните поле направления фильтрации!";
    QTest::newRow("rock") << QList<int>{3} << "Заполните поле плотности пород!";
    QTest::newRow("water") << QList<int>{4} << "Заполните поле плотности воды!";
    QTest::newRow("filtration coefficient")
        << QList<int>{5} << "Заполните поле коэффициента фильтрации, хотябы приблизительно!";
    // Both fields are emptied because the temperature is asked for only when there is no viscosity
    // to use.
    QTest::newRow("viscosity and temperature")
        << QList<int>{6, 7} << "Заполните поле температуры грунта!";
    QTest::newRow("porosity before direction") << QList<int>{2, 1} << "Заполните поле пористости!";
    QTest::newRow("rock before temperature")
        << QList<int>{7, 6, 3} << "Заполните поле плотности пород!";
    QTest::newRow("everything") << QList<int>{1, 2, 3, 4, 5, 6, 7} << "Заполните поле пористости!";
}

// Pins the order of Read's steps: empty cells are filled with 0, then the fields are checked, and
// only then are texts converted. The bad text in cell 5 would give another message if conversion
// came before the checks.
void Form1InputTest::emptyField() {
    QFETCH(QList<int>, emptied);
    QFETCH(QString, message);
    TForm1Fixture f;
    f.Example();
    for (const int field : emptied) {
        f.TypeIntoField(field, QString());
    }
    f.TypeIntoCell(3, QString());
    f.TypeIntoCell(11, QString());
    f.TypeIntoCell(5, QStringLiteral("1-2"));  // not a number: converted only after the checks
    QVERIFY(f.Cell(3).isEmpty());
    const auto labels = f.AllLabels();
    MarkSample(f.sample);

    f.Compute();

    QCOMPARE(f.watchdog.Texts(), QStringList{message});
    QCOMPARE(f.watchdog.Boxes().front().Title, QStringLiteral("Error"));
    QCOMPARE(f.watchdog.Boxes().front().Icon, QMessageBox::Critical);
    QCOMPARE(f.Cell(3), QStringLiteral("0"));  // empty cells were filled before the checks
    QCOMPARE(f.Cell(11), QStringLiteral("0"));
    QCOMPARE(f.Cell(2), QStringLiteral("12,2"));
    // Zeros and not Untouched: Fraction has been cleared by the time a check fails, while the
    // parameters below still hold their marks.
    for (int k = 1; k <= ClassCount; ++k) {
        QCOMPARE(f.sample.Fraction[k], 0.0);
    }
    QCOMPARE(f.sample.Porosity, Untouched);
    QCOMPARE(f.sample.Viscosity, Untouched);
    QCOMPARE(f.AllLabels(), labels);
    QVERIFY(!f.InverseVisible());
}

void Form1InputTest::filledViscosityMakesTemperatureIrrelevant_data() {
    QTest::addColumn<QString>("temperature");
    QTest::newRow("temperature empty") << "";
    QTest::newRow("temperature not a number") << "--";
}

// With a viscosity present the temperature field is neither demanded nor converted. Even "--"
// raises no message, and the marked WaterTemperature shows that nothing was stored in it.
void Form1InputTest::filledViscosityMakesTemperatureIrrelevant() {
    QFETCH(QString, temperature);
    TForm1Fixture f;
    f.Example();
    f.TypeIntoField(7, temperature);
    f.sample.WaterTemperature = Untouched;
    f.Compute();
    QVERIFY(f.watchdog.Boxes().isEmpty());
    QCOMPARE(f.sample.Viscosity, 0.0176);
    QCOMPARE(f.sample.WaterTemperature, Untouched);
    QCOMPARE(f.Field(6)->text(), QStringLiteral("0,0176"));
    QVERIFY(f.InverseVisible());
}

void Form1InputTest::notANumber_data() {
    QTest::addColumn<int>("cell");   // 0: none
    QTest::addColumn<int>("field");  // 0: none
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("pasted");  // put in through the clipboard, unfiltered
    QTest::addColumn<bool>("emptyViscosity");
    QTest::addColumn<bool>("fractionStored");
    // The number of parameters stored before the fault. A fault in Edit3 leaves two, Porosity and
    // FlowAngle; one in Edit6 or Edit7 leaves the five that come before the viscosity.
    QTest::addColumn<int>("scalarsStored");  // Porosity, FlowAngle, ... in Read's order
    // cells
    QTest::newRow("cell 3: minus inside") << 3 << 0 << "1-2" << false << false << false << 0;
    // The ten cells before this one are good, yet no fraction is expected in the sample: the
    // fractions are stored only when the whole row has been converted.
    QTest::newRow("cell 11: two signs") << 11 << 0 << "--" << false << false << false << 0;
    QTest::newRow("cell 1: two separators") << 1 << 0 << "0,,1" << false << false << false << 0;
    QTest::newRow("cell 6: lone separator") << 6 << 0 << "," << false << false << false << 0;
    // fields
    QTest::newRow("porosity: two separators") << 0 << 1 << "0,4,2" << false << false << true << 0;
    // The key filter drops a blank, so it can only come from the clipboard. The field is then not
    // empty, passes the emptiness check and fails at conversion.
    QTest::newRow("porosity: one blank") << 0 << 1 << " " << true << false << true << 0;
    QTest::newRow("rock: lone plus") << 0 << 3 << "+" << false << false << true << 2;
    QTest::newRow("filtration: letters pasted") << 0 << 5 << "1,3 м" << true << false << true << 4;
    QTest::newRow("viscosity: lone minus") << 0 << 6 << "-" << false << false << true << 5;
    // The viscosity must be empty here, or the temperature would not be read and its bad text
    // would go unnoticed.
    QTest::newRow("temperature with empty viscosity")
        << 0 << 7 << "6,5-" << false << true << true << 5;
}

void Form1InputTest::notANumber() {
    QFETCH(int, cell);
    QFETCH(int, field);
    QFETCH(QString, keys);
    QFETCH(bool, pasted);
    QFETCH(bool, emptyViscosity);
    QFETCH(bool, fractionStored);
    QFETCH(int, scalarsStored);
    TForm1Fixture f;
    f.Example();
    if (emptyViscosity) {
        f.TypeIntoField(6, QString());
    }
    if (cell != 0) {
        f.TypeIntoCell(cell, keys);
        QCOMPARE(f.Cell(cell), keys);
    } else if (pasted) {
        QApplication::clipboard()->setText(keys);
        f.TypeIntoField(field, QString());
        QTest::keyClick(f.Field(field), Qt::Key_Insert, Qt::ShiftModifier);
    } else {
        f.TypeIntoField(field, keys);
    }
    // Makes sure the bad text really reached the control; had the filter changed it, the run would
    // test some other input.
    QCOMPARE(field == 0 ? f.Cell(cell) : f.Field(field)->text(), keys);
    const auto labels = f.AllLabels();
    MarkSample(f.sample);

    f.Compute();

    QCOMPARE(f.watchdog.Texts(),
             QStringList{"'" + keys + "' is not a valid floating point value."});
    QCOMPARE(f.watchdog.Boxes().front().Title, QStringLiteral("Peskomer"));
    QCOMPARE(f.watchdog.Boxes().front().Icon, QMessageBox::Critical);
    // The array counts from 0 and Fraction from 1, hence example[k - 1] in the loop.
    const double example[ClassCount] = {0, 12.2, 3.6, 14.1, 36.2, 24.8, 9.1, 0, 0, 0, 0};
    for (int k = 1; k <= ClassCount; ++k) {
        QCOMPARE(f.sample.Fraction[k], fractionStored ? example[k - 1] : 0.0);
    }
    const double* scalars[] = {&f.sample.Porosity, &f.sample.FlowAngle, &f.sample.RockUnitWeight,
                               &f.sample.WaterUnitWeight, &f.sample.FiltrationCoef};
    const double typed[] = {0.42, 90, 2.6, 0.9807, 1.3};
    // Parameters before the fault must hold the example's values and the later ones their marks.
    // With scalarsStored = 2, the values 0.42 and 90 are stored and the other three are still
    // Untouched.
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(*scalars[i], i < scalarsStored ? typed[i] : Untouched);
    }
    QCOMPARE(f.sample.WaterTemperature, Untouched);
    QCOMPARE(f.sample.Viscosity, Untouched);
    // A failed run must not write a viscosity into an emptied field.
    QCOMPARE(f.Field(6)->text().isEmpty(), emptyViscosity);
    QCOMPARE(f.AllLabels(), labels);
    QVERIFY(!f.InverseVisible());
}

// A pasted curve that steps from -1E308 to 1E308: the difference of the last class is beyond
// the largest double. The run ends at the conversion with the overflow fault, before anything
// infinite reaches the sample: Fraction stays as the reading cleared it, the parameters keep
// their values, no label changes.
void Form1InputTest::cumulativeDifferenceBeyondDoubleOverflows() {
    TForm1Fixture f;
    f.Example();
    // In this mode the cells hold a cumulative curve, and the fractions are the differences of
    // neighbouring cells.
    f.ChooseMode(false);
    // The step from 100 to -1E308 still fits a double. The last one, 1E308 - (-1E308) = 2E308,
    // does not, as the largest double is about 1.8E308.
    const QStringList curve = {"0",  "10", "20",  "30",     "40",   "50",
                               "60", "70", "100", "-1E308", "1E308"};
    for (int col = 1; col <= ClassCount; ++col) {
        f.Grid()->SetCell(col, 1, curve[col - 1]);  // as pasted: the key filter would drop "E"
    }
    const auto labels = f.AllLabels();
    MarkSample(f.sample);

    f.Compute();

    QCOMPARE(f.watchdog.Texts(), QStringList{"Floating point overflow."});
    QCOMPARE(f.watchdog.Boxes().front().Title, QStringLiteral("Peskomer"));
    for (int k = 1; k <= ClassCount; ++k) {
        QCOMPARE(f.sample.Fraction[k], 0.0);
    }
    for (const double value :
         {f.sample.Porosity, f.sample.FlowAngle, f.sample.RockUnitWeight, f.sample.WaterUnitWeight,
          f.sample.FiltrationCoef, f.sample.Viscosity, f.sample.WaterTemperature}) {
        QCOMPARE(value, Untouched);
    }
    QCOMPARE(f.AllLabels(), labels);
    QVERIFY(!f.InverseVisible());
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
