// The main window's results: the example in both grid modes and both separators, exact texts
// with their blanks; the figures of the row calculation for the same texts, bit for bit; runs
// that fail after a good one; "Пример" and "Очистить"; the two modal windows; the layout with
// its real texts.
#include <QFontInfo>
#include <QFontMetrics>
#include <QtTest>
#include <cstring>
#include <string>
#include <vector>

#include "form1_fixture.h"
#include "survey/input_layout.h"
#include "survey/result_fields.h"
#include "survey/row_calculation.h"

using namespace peskomer;
using namespace peskomer::testing;

namespace {

// What the main window shows after a run of the example, numbers written with a point:
// label, the text before the number, the number part.
struct TShown {
    const char* Label;
    // Kept apart from the number because these texts can hold points of their own: in
    // "Дисперсность, отн. ед. = " the two abbreviation points must stay points even under the
    // comma locale.
    const char* Before;
    // The padding is part of the expectation. Each figure is right-aligned in ten characters, so "
    // 0.040" carries five blanks while "1258.71287" fills the width. Verdict lines without a
    // figure leave this empty.
    const char* Number;
};

// One table serves both grid modes and both locales, since the two modes describe the same soil.
// The entries agree with each other: h = 24.69937 is above both 3 and 20, and 16.082 is above 5,
// so all three verdict texts appear. A change to the example data has to be carried through every
// entry.
const TShown ExampleShown[] = {
    {"Label32", "Грунт неоднороден, так как h>3", ""},
    {"Label40", "Грунт суффозио опасен, так как h>20", ""},
    {"Label5", "Средний диаметр зерен грунта, мм = ", "     0.040"},
    {"Label7", "Дисперсность, отн. ед. = ", "    16.082"},
    {"Label12", "", "   0.00910"},
    {"Label14", "", "   0.05426"},
    {"Label16", "", "   0.22472"},
    {"Label18", "Коэффициент неоднородности, отн. ед. h = ", "  24.69937"},
    {"Label20", "", "   0.05250"},
    {"Label22", "", "  16.50473"},
    {"Label30", "", "  25.17826"},
    {"Label34", "", "   1.45684"},
    {"Label36", "", " 968.24067"},
    {"Label38", "", "  32.73173"},
    {"Label39", "или м/сут  ", "1258.71287"},
    {"Label41", "Коэффициент фильтрации по Слихтеру, м/сут  ", "   0.00238"},
    {"Label42", "Коэффициент фильтрации по Козени,    м/сут  ", "   0.07293"},
    {"Label43", "Коэффициент фильтрации по Терцаги,  м/сут  ", "   0.08434 -   0.14623"},
    {"Label3", "Коэффициент фильтрации по Крюгеру,  м/сут  ", "   0.60811"},
    {"Label9", "Грунт сильно пучинистый D>5", ""},
};

// Only the number part gets the locale's separator. The replacement covers every point in it, so
// the range on Label43 becomes "   0,08434 -   0,14623" with both ends converted.
QString Shown(const TShown& shown, const QString& separator) {
    return QString::fromUtf8(shown.Before) +
           QString::fromLatin1(shown.Number).replace(QLatin1Char('.'), separator);
}

// A run that completes on the example, percent mode.
void GoodRun(TForm1Fixture& f) {
    // The mode is not set here: the example is loaded for whichever mode the window is in. QVERIFY
    // expands to a plain return on failure, which is why this helper returns void.
    f.Example();
    f.Compute();
    QVERIFY(f.watchdog.Boxes().isEmpty());
    QVERIFY(f.InverseVisible());
}

// Compares the whole object representation, any padding included, so it suits a check of an object
// against a copy taken earlier. Unlike a comparison field by field with QCOMPARE, it allows no
// rounding tolerance, and a field holding NaN still matches itself.
bool SameBytes(const TSoilSample& a, const TSoilSample& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}
bool SameBytes(const TSoilResults& a, const TSoilResults& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The same texts as one row of a table with the window's columns, computed by the row
// calculation under the window's number grammar.
survey::TRowOutcome RowOutcomeOf(const TSampleTexts& texts, const TNumberFormat& numbers) {
    // The column names and the cells are built in parallel and must stay in step: the position of
    // a name is the position of its cell. The order is the mode, then the classes from 1 to
    // ClassCount, then the parameters in the order of SampleParameters.
    std::vector<std::string> names = {"Mode"};
    std::vector<std::string> cells = {texts.Mode == CompositionMode::Percent ? "percent"
                                                                             : "cumulative"};
    for (int k = 1; k <= ClassCount; ++k) {
        names.push_back("Fraction" + std::to_string(k));
        cells.push_back(texts.Cell(k).toStdString());
    }
    for (int i = 0; i < ParameterCount; ++i) {
        names.emplace_back(SampleParameters[i].Name);
        cells.push_back(texts.Fields[static_cast<std::size_t>(i)].toStdString());
    }
    // The views point into the strings above, so they are made only once both vectors are
    // complete. A later push_back could reallocate a vector and leave its views dangling.
    const std::vector<std::string_view> nameViews(names.begin(), names.end());
    const std::vector<std::string_view> cellViews(cells.begin(), cells.end());
    const survey::THeaderResult header = survey::ReadHeader(nameViews);
    if (!header.Error.empty()) {
        // The header is put together by this function, so an error in it means the test itself no
        // longer matches the table's columns. That ends the whole test program; the QVERIFY macros
        // cannot be used here because the function returns a value.
        qFatal("%s", header.Error.c_str());
    }
    return survey::CalculateRow(header.Layout, cellViews, numbers.Reading());
}

// Stricter than ==, which takes 0.0 and -0.0 as equal, and than QCOMPARE, which lets doubles
// differ by a small relative amount. Two NaNs with the same bits count as the same.
bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot with the same name before it. Each test builds its own TForm1Fixture, so no texts, sample
// or results pass from one test or row to the next.
class Form1ResultsTest : public QObject {
    Q_OBJECT

private slots:
    void example_data();
    void example();
    void modeSwitchedAfterExample_data();
    void modeSwitchedAfterExample();
    void exampleTouchesOnlyInputs();
    void figuresAreTheRowCalculationsBitForBit_data();
    void figuresAreTheRowCalculationsBitForBit();
    void allCellsEmpty();

    void failedRunAfterGoodRun_data();
    void failedRunAfterGoodRun();

    void clearing();

    void aboutAndInverseWindows();
    void buttonsWithoutWindowsDoNothing();
    void closeEndsTheWindow();

    void layoutWithResults_data();
    void layoutWithResults();
};

void Form1ResultsTest::example_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("percent");
    QTest::newRow("percent, comma") << Comma << true;
    QTest::newRow("cumulative, comma") << Comma << false;
    QTest::newRow("percent, point") << Point << true;
    QTest::newRow("cumulative, point") << Point << false;
}

void Form1ResultsTest::example() {
    QFETCH(QLocale, locale);
    QFETCH(bool, percent);
    TForm1Fixture f(locale);
    const QString separator = locale.decimalPoint();
    // The mode has to be chosen before the example is loaded, because the example writes the grid
    // to suit the current mode.
    f.ChooseMode(percent);
    f.Example();
    // The second list is the running sum of the first: 12.2, then 12.2 + 3.6 = 15.8, then 15.8 +
    // 14.1 = 29.9, up to 90.9 + 9.1 = 100, which then repeats through the remaining classes.
    const QStringList cells =
        percent ? QStringList{"0", "12.2", "3.6", "14.1", "36.2", "24.8", "9.1", "0", "0", "0", "0"}
                : QStringList{"0",   "12.2", "15.8", "29.9", "66.1", "90.9",
                              "100", "100",  "100",  "100",  "100"};
    for (int col = 1; col <= ClassCount; ++col) {
        QCOMPARE(f.Cell(col), QString(cells[col - 1]).replace(QLatin1Char('.'), separator));
    }
    const QStringList fields = {"0.42", "90", "2.6", "0.9807", "1.3", "0.0176", "6.5"};
    for (int field = 1; field <= 7; ++field) {
        QCOMPARE(f.Field(field)->text(),
                 QString(fields[field - 1]).replace(QLatin1Char('.'), separator));
    }

    f.Compute();

    QVERIFY(f.watchdog.Boxes().isEmpty());
    for (const TShown& shown : ExampleShown) {
        QCOMPARE(f.Text(shown.Label), Shown(shown, separator));
    }
    QCOMPARE(f.sample.Viscosity, 0.0176);  // typed, so the temperature was not used
    QVERIFY(f.InverseVisible());
}

void Form1ResultsTest::modeSwitchedAfterExample_data() {
    QTest::addColumn<bool>("loadedPercent");
    QTest::addColumn<QString>("message");
    QTest::newRow("percent set read as a curve") << true << "Сумма по классам меньше 100%!";
    QTest::newRow("curve read as percentages") << false << "Сумма по классам больше 100%!";
}

void Form1ResultsTest::modeSwitchedAfterExample() {
    QFETCH(bool, loadedPercent);
    QFETCH(QString, message);
    TForm1Fixture f;
    f.ChooseMode(loadedPercent);
    f.Example();
    f.ChooseMode(!loadedPercent);
    // Class 7 tells the two sets apart, 9.1 as a percentage against 100 on the curve, so a grid
    // converted by the mode switch would show here.
    const QString cell7 = f.Cell(7);
    const auto labels = f.AllLabels();
    f.Compute();
    QCOMPARE(f.watchdog.Texts(), QStringList{message});
    QCOMPARE(f.watchdog.Boxes().front().Title, QStringLiteral("Error"));
    QCOMPARE(f.Cell(7), cell7);  // switching the mode does not rewrite the grid
    // Added up as percentages, the curve gives 12.2 + 15.8 + 29.9 + 66.1 + 90.9 + 5 * 100 = 714.9,
    // and this total is stored even though the run is refused. In the other direction no total is
    // stored and the field keeps its 0.0.
    QCOMPARE(f.results.FractionTotal, loadedPercent ? 0.0 : 714.9);
    QCOMPARE(f.AllLabels(), labels);
    QVERIFY(!f.InverseVisible());
}

void Form1ResultsTest::exampleTouchesOnlyInputs() {
    TForm1Fixture f;
    GoodRun(f);
    // Both the texts and the sample are moved away from the example's values first. The good run
    // has already left 0.42 in Porosity, so without the 0.3 the check below would pass even if the
    // example stored nothing.
    f.TypeIntoField(1, QStringLiteral("0,3"));
    f.TypeIntoCell(2, QStringLiteral("5"));
    f.sample.Fraction[2] = 99;
    f.sample.Porosity = 0.3;
    // Taken after the edits and before the example is loaded again, so that any difference found
    // below comes from the mode switch or the example.
    const TSoilResults results = f.results;
    const auto labels = f.AllLabels();
    f.ChooseMode(false);
    f.Example();
    QCOMPARE(f.sample.Porosity, 0.42);  // stored straight into the sample
    QCOMPARE(f.sample.FlowAngle, 90.0);
    QCOMPARE(f.sample.WaterUnitWeight, 0.9807);
    QCOMPARE(f.sample.WaterTemperature, 6.5);
    QCOMPARE(f.sample.Viscosity, 0.0176);
    QCOMPARE(f.sample.RockUnitWeight, 2.6);
    QCOMPARE(f.sample.FiltrationCoef, 1.3);
    // Each value in its own field, as the captions beside the fields name them.
    const QStringList fields = {"0,42", "90", "2,6", "0,9807", "1,3", "0,0176", "6,5"};
    for (int edit = 1; edit <= 7; ++edit) {
        QCOMPARE(f.Field(edit)->text(), fields[edit - 1]);
    }
    // The 99 planted above survives: loading the example fills the grid but leaves the sample's
    // contents alone, while the parameters go to both the fields and the sample.
    QCOMPARE(f.sample.Fraction[2], 99.0);  // the grid texts only
    const QStringList curve = {"0",   "12,2", "15,8", "29,9", "66,1", "90,9",
                               "100", "100",  "100",  "100",  "100"};
    for (int col = 1; col <= ClassCount; ++col) {
        QCOMPARE(f.Cell(col), curve[col - 1]);
    }
    QVERIFY(SameBytes(f.results, results));
    QCOMPARE(f.AllLabels(), labels);
    QVERIFY(f.InverseVisible());
    QVERIFY(f.Find<QRadioButton>("RadioButton2")->isChecked());
}

void Form1ResultsTest::figuresAreTheRowCalculationsBitForBit_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("percent");
    QTest::addColumn<QList<int>>("cells");  // typed over after "Пример"
    QTest::addColumn<QStringList>("cellKeys");
    QTest::addColumn<QList<int>>("fields");
    QTest::addColumn<QStringList>("fieldKeys");
    const QList<int> none;
    QTest::newRow("the example") << Comma << true << none << QStringList() << none << QStringList();
    QTest::newRow("the example's curve, point locale")
        << Point << false << none << QStringList() << none << QStringList();
    // Cells 8 to 11 are not typed over and keep the 100 of the example's curve, so the curve still
    // ends at 100 and the run completes.
    QTest::newRow("a curve of three decimals, empty cells at the fine end")
        << Comma << false << QList<int>{1, 2, 3, 4, 5, 6, 7}
        << QStringList{"", "", "12,345", "15,802", "29,917", "66,103", "90,911"} << none
        << QStringList();
    // Field 6 is the viscosity and field 7 the temperature. The viscosity must be emptied for the
    // temperature to count, since a typed viscosity takes precedence.
    QTest::newRow("the viscosity from the temperature")
        << Comma << true << none << QStringList() << QList<int>{6, 7} << QStringList{"", "17"};
    // The pair keeps the total at 100: -1 + 13.2 = 12.2, the same as the example's 0 + 12.2. The
    // run therefore gets past the check of the total with a negative class in it.
    QTest::newRow("a negative content")
        << Comma << true << QList<int>{1, 2} << QStringList{"-1", "13,2"} << none << QStringList();
}

// The window's run of its texts is the row calculation's run of the same texts, as the register
// and the batch tool compute them: the same doubles in every result field, bit for bit, from
// the same contents and viscosity.
void Form1ResultsTest::figuresAreTheRowCalculationsBitForBit() {
    QFETCH(QLocale, locale);
    QFETCH(bool, percent);
    QFETCH(QList<int>, cells);
    QFETCH(QStringList, cellKeys);
    QFETCH(QList<int>, fields);
    QFETCH(QStringList, fieldKeys);
    TForm1Fixture f(locale);
    f.ChooseMode(percent);
    f.Example();
    for (int i = 0; i < cells.size(); ++i) {
        f.TypeIntoCell(cells[i], cellKeys[i]);
    }
    for (int i = 0; i < fields.size(); ++i) {
        f.TypeIntoField(fields[i], fieldKeys[i]);
    }
    // Read before the run, because computing writes "0" into empty cells. Taken afterwards, the
    // texts would no longer hold the empty cells that one of the rows is about.
    const TSampleTexts texts = f.form->Texts();

    f.Compute();

    QVERIFY(f.watchdog.Boxes().isEmpty());
    const survey::TRowOutcome row = RowOutcomeOf(texts, f.numbers);
    QVERIFY2(row.Ok, row.Status.c_str());
    for (const survey::TResultField& field : survey::ResultFields) {
        QVERIFY2(SameBits(field.Get(f.results), field.Get(row.Results)), field.Name);
    }
    // The inputs are compared as well as the figures, so that equal results cannot hide a
    // different reading of the cells or a different viscosity.
    for (int k = 1; k <= ClassCount; ++k) {
        QVERIFY(SameBits(f.sample.Fraction[k], row.Sample.Fraction[k]));
    }
    QVERIFY(SameBits(f.sample.Viscosity, row.Sample.Viscosity));
}

// Empty cells count as zero, so the total is 0 and the run is refused. The zeros are nevertheless
// written into the grid, and they stay there after the message.
void Form1ResultsTest::allCellsEmpty() {
    TForm1Fixture f;
    f.Example();
    for (int col = 1; col <= ClassCount; ++col) {
        f.TypeIntoCell(col, QString());
    }
    f.Compute();
    QCOMPARE(f.watchdog.Texts(), QStringList{"Сумма по классам меньше 100%!"});
    for (int col = 1; col <= ClassCount; ++col) {
        QCOMPARE(f.Cell(col), QStringLiteral("0"));
    }
}

void Form1ResultsTest::failedRunAfterGoodRun_data() {
    QTest::addColumn<int>("field");  // 0: none
    QTest::addColumn<QString>("fieldKeys");
    QTest::addColumn<QList<int>>("cells");
    QTest::addColumn<QStringList>("cellKeys");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("resultsKept");  // no computing stage ran
    QTest::newRow("empty field") << 2 << "" << QList<int>{} << QStringList{}
                                 << "Заполните поле направления фильтрации!" << true;
    QTest::newRow("not a number in a cell") << 0 << "" << QList<int>{4} << QStringList{"1-2"}
                                            << "'1-2' is not a valid floating point value." << true;
    QTest::newRow("not a number in a field")
        << 5 << "1,3," << QList<int>{} << QStringList{}
        << "'1,3,' is not a valid floating point value." << true;
    // The example has 0 in class 1 and totals 100, so 5 there makes 105.
    QTest::newRow("total above 100")
        << 0 << "" << QList<int>{1} << QStringList{"5"} << "Сумма по классам больше 100%!" << true;
    // Class 6 goes from 24.8 to 24.79 and the total from 100 to 99.99: a shortfall of a hundredth
    // must already be refused.
    QTest::newRow("total below 100") << 0 << "" << QList<int>{6} << QStringList{"24,79"}
                                     << "Сумма по классам меньше 100%!" << true;
    // The total is still 100, because the classes not listed are already 0 in the example. The
    // input checks therefore pass and the failure arises in the computation itself, which is why
    // the results are not expected to be kept.
    QTest::newRow("everything in class 11") << 0 << "" << QList<int>{2, 3, 4, 5, 6, 7, 11}
                                            << QStringList{"0", "0", "0", "0", "0", "0", "100"}
                                            << "Floating point division by zero." << false;
    QTest::newRow("porosity 1") << 1 << "1" << QList<int>{} << QStringList{}
                                << "Floating point division by zero." << false;
    QTest::newRow("rock weight 0") << 3 << "0" << QList<int>{} << QStringList{}
                                   << "Invalid floating point operation." << false;
}

void Form1ResultsTest::failedRunAfterGoodRun() {
    QFETCH(int, field);
    QFETCH(QString, fieldKeys);
    QFETCH(QList<int>, cells);
    QFETCH(QStringList, cellKeys);
    QFETCH(QString, message);
    QFETCH(bool, resultsKept);
    TForm1Fixture f;
    GoodRun(f);
    // Both snapshots are taken after the good run and before the bad input is typed. The labels
    // must match theirs in every row, the results only in the rows where no computing stage ran.
    const auto labels = f.AllLabels();
    const TSoilResults before = f.results;
    if (field != 0) {
        f.TypeIntoField(field, fieldKeys);
    }
    for (int i = 0; i < cells.size(); ++i) {
        f.TypeIntoCell(cells[i], cellKeys[i]);
    }

    f.Compute();

    QCOMPARE(f.watchdog.Texts(), QStringList{message});
    // Holds even for the rows where the computation broke off halfway: the labels go on showing
    // the last complete run, whatever has happened to the results behind them.
    QCOMPARE(f.AllLabels(), labels);
    QVERIFY(f.InverseVisible());
    if (resultsKept) {
        QCOMPARE(f.results.MeanDiameter, before.MeanDiameter);
        QCOMPARE(f.results.D10, before.D10);
        QCOMPARE(f.results.KKrueger, before.KKrueger);
    }
    // The form goes on working: the example runs again.
    f.watchdog.Clear();
    GoodRun(f);
    QCOMPARE(f.AllLabels(), labels);
}

void Form1ResultsTest::clearing() {
    TForm1Fixture f;
    GoodRun(f);
    const TSoilSample sample = f.sample;
    const TSoilResults results = f.results;
    // Switched to the cumulative mode on purpose, so that the check of RadioButton2 below can show
    // that clearing leaves the mode alone.
    f.ChooseMode(false);

    f.Clear();

    for (int col = 1; col <= ClassCount; ++col) {
        QCOMPARE(f.Cell(col), QStringLiteral("0"));
    }
    for (int field = 1; field <= 7; ++field) {
        QVERIFY(f.Field(field)->text().isEmpty());
    }
    // These labels and the captions below are together the same labels that ExampleShown lists. A
    // label added to the results belongs there and in one of these two groups.
    for (const char* slot :
         {"Label12", "Label14", "Label16", "Label32", "Label40", "Label20", "Label22", "Label30",
          "Label38", "Label34", "Label39", "Label36", "Label9"}) {
        QVERIFY2(f.Text(slot).isEmpty(), slot);
    }
    // The captions are not simply the result texts with the number removed. Label7 and Label18
    // lose the blank after the equals sign, and Label42 has three blanks before the unit instead
    // of four, so they are spelled out here and compared exactly.
    const std::pair<const char*, const char*> captions[] = {
        {"Label5", "Средний диаметр зерен грунта, мм = "},
        {"Label7", "Дисперсность, отн. ед. ="},
        {"Label18", "Коэффициент неоднородности, отн. ед. h ="},
        {"Label41", "Коэффициент фильтрации по Слихтеру, м/сут"},
        {"Label42", "Коэффициент фильтрации по Козени,   м/сут"},
        {"Label43", "Коэффициент фильтрации по Терцаги,  м/сут"},
        {"Label3", "Коэффициент фильтрации по Крюгеру,  м/сут"},
    };
    for (const auto& [label, caption] : captions) {
        QCOMPARE(f.Text(label), QString::fromUtf8(caption));
    }
    QVERIFY(!f.InverseVisible());
    QVERIFY(SameBytes(f.sample, sample));
    QVERIFY(SameBytes(f.results, results));
    QVERIFY(f.Find<QRadioButton>("RadioButton2")->isChecked());

    // The cleared grid totals 0, which would be refused too, but only the porosity message comes:
    // an empty field is reported before the total is checked.
    f.Compute();
    QCOMPARE(f.watchdog.Texts(), QStringList{"Заполните поле пористости!"});
}

// The two windows open modally; coming back from them, or from a message box, activates the
// main window again without writing the start-up zeros into the grid a second time.
void Form1ResultsTest::aboutAndInverseWindows() {
    TForm1Fixture f;
    QDialog about;
    about.setObjectName(QStringLiteral("Form2"));
    QDialog inverse;
    inverse.setObjectName(QStringLiteral("Form3"));
    // The callbacks hold references to the two local dialogs, so the dialogs must exist for as
    // long as the buttons are clicked. exec() returns only when its dialog is closed, and each
    // dialog then counts as one recorded box, known by its object name.
    f.form->SetDialogs({[&] { about.exec(); }, [&] { inverse.exec(); }});
    f.Example();
    f.Click("SpeedButton2");
    f.Reactivate();
    QCOMPARE(f.watchdog.Boxes().size(), 1);
    QCOMPARE(f.watchdog.Boxes().back().ObjectName, QStringLiteral("Form2"));
    // Class 5 is 36.2 in the example, so a second writing of the start-up zeros would turn this
    // cell into "0".
    QCOMPARE(f.Cell(5), QStringLiteral("36,2"));  // the grid is as it was

    f.Compute();
    f.Click("SpeedButton4");
    f.Reactivate();
    // Two boxes, one for each dialog, also means that the run in between raised no message.
    QCOMPARE(f.watchdog.Boxes().size(), 2);
    QCOMPARE(f.watchdog.Boxes().back().ObjectName, QStringLiteral("Form3"));
    QCOMPARE(f.Cell(5), QStringLiteral("36,2"));

    f.TypeIntoField(1, QString());
    f.Compute();
    f.Reactivate();
    QCOMPARE(f.watchdog.Texts().back(), QStringLiteral("Заполните поле пористости!"));
    QCOMPARE(f.Cell(5), QStringLiteral("36,2"));
}

// SetDialogs is not called here, so the buttons have nothing to open. A click must then leave the
// window and its results as they are.
void Form1ResultsTest::buttonsWithoutWindowsDoNothing() {
    TForm1Fixture f;
    GoodRun(f);
    const auto labels = f.AllLabels();
    f.Click("SpeedButton2");
    f.Click("SpeedButton4");
    QVERIFY(f.watchdog.Boxes().isEmpty());
    QCOMPARE(f.AllLabels(), labels);
    QVERIFY(f.form->isVisible());
}

void Form1ResultsTest::closeEndsTheWindow() {
    TForm1Fixture f;
    QVERIFY(f.form->isVisible());
    f.Click("SpeedButton1");
    QVERIFY(!f.form->isVisible());
    QVERIFY(f.watchdog.Boxes().isEmpty());
}

void Form1ResultsTest::layoutWithResults_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("comma") << Comma;
    QTest::newRow("point") << Point;
}

// With the example's results on screen no text is cut and no two controls of the same
// container overlap; every control stays inside the window.
void Form1ResultsTest::layoutWithResults() {
    QFETCH(QLocale, locale);
    TForm1Fixture f(locale);
    GoodRun(f);
    // The widths measured below depend on the font. Checking the family first makes a machine with
    // a substituted font fail here, and not on a label that seems to be cut.
    QCOMPARE(QFontInfo(f.Find<QLabel>("Label29")->font()).family(),
             QStringLiteral("Liberation Sans"));
    for (const QWidget* container :
         {static_cast<QWidget*>(f.form), f.Find("Panel1"), f.Find("GroupBox1")}) {
        QList<const QWidget*> children;
        // Only direct children are taken, because their geometry is relative to this container and
        // can be compared with its rect and with each other. Hidden controls and children without
        // an object name are left out.
        for (const QObject* child : container->children()) {
            const auto* w = qobject_cast<const QWidget*>(child);
            if (w != nullptr && w->isVisibleTo(f.form) && !w->objectName().isEmpty()) {
                children << w;
            }
        }
        for (const QWidget* w : children) {
            if (const auto* label = qobject_cast<const QLabel*>(w)) {
                const int textWidth = QFontMetrics(label->font()).horizontalAdvance(label->text());
                QVERIFY2(label->width() >= textWidth, qPrintable(label->objectName() + " is cut"));
            }
            // The grid is excused only from staying inside its container; it still takes part in
            // the overlap check below.
            if (w->objectName() != QStringLiteral("StringGrid1")) {  // wider than the window
                QVERIFY2(container->rect().contains(w->geometry()),
                         qPrintable(w->objectName() + " leaves its container"));
            }
            // Controls may touch: rectangles that merely share a border do not intersect. Overlap
            // with the container itself is not tested, since only siblings are compared.
            for (const QWidget* other : children) {
                if (other != w && w->geometry().intersects(other->geometry())) {
                    QFAIL(qPrintable(w->objectName() + " overlaps " + other->objectName()));
                }
            }
        }
    }
}

// Supplies main() with the application object that the widgets need. The generated moc file is
// included after it because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(Form1ResultsTest)
#include "form1_results_test.moc"
