// The report document of the last completed run, read as its plain text: every figure of the
// example as the main window shows it, in both locales, with its caption and unit, in the
// window's order; the input as it was read in either mode, the viscosity's origin marked; the
// header lines that were filled in and none of the empty ones; the sand's name, the
// permeability class and every remark; the inverse solution while it counts.
#include <QLabel>
#include <QtTest>

#include "engine/assessment.h"
#include "form1_fixture.h"
#include "report_tables.h"
#include "ui/output/report_text.h"

using namespace peskomer;
using namespace peskomer::testing;

namespace {

// The titles serve as keys into the map ReportTables returns, so they must match the report's
// titles letter for letter. Looking up a title that is not there yields an empty table, not an
// error.
const QString Results = QStringLiteral("Вычисляемые данные");
const QString Coefficients = QStringLiteral("Коэффициенты фильтрации расчетные");
const QString Parameters = QStringLiteral("Исходные данные. Параметры");
const QString Header = QStringLiteral("Сведения о пробе");
const QString Assessment = QStringLiteral("Оценка грунта");
const QString Inverse = QStringLiteral("Обратная задача");

// One figure of the example: the label that shows it and, for a value slot, the caption label
// in front of it; the report's caption, figure (with a point) and unit; what the label shows
// of the number when the report's figure differs (Terzaghi's range, Bochkov's velocity with its
// m/day value of Label39 beside it).
struct TFigure {
    // Title of the report table that holds the row, in UTF-8; the test looks the table up by it.
    const char* Table;
    const char* ValueLabel;
    const char* CaptionLabel;  // nullptr: the value label's text begins with the caption
    const char* Caption;
    // Written with a point whatever the locale under test; InLocale puts in the locale's separator
    // before anything is compared.
    const char* Figure;
    const char* Unit;
    // Left null, the label has to end with Figure itself. When set, it is matched blank for blank,
    // so the three blanks after the hyphen in Terzaghi's range count.
    const char* Shown = nullptr;
};

// clang-format off
const TFigure ExampleFigures[] = {
    {"Вычисляемые данные", "Label5", nullptr, "Средний диаметр зерен грунта, мм =", "0.040", "мм"},
    {"Вычисляемые данные", "Label7", nullptr, "Дисперсность, отн. ед. =", "16.082", "отн. ед."},
    {"Вычисляемые данные", "Label12", "Label11", "d 10% =", "0.00910", "мм"},
    {"Вычисляемые данные", "Label14", "Label13", "d 17% =", "0.05426", "мм"},
    {"Вычисляемые данные", "Label16", "Label15", "d 60% =", "0.22472", "мм"},
    {"Вычисляемые данные", "Label18", nullptr, "Коэффициент неоднородности, отн. ед. h =", "24.69937", "отн. ед."},
    {"Вычисляемые данные", "Label20", "Label19", "Максимальный диаметр частиц, который может быть вынесен потоком, мм d =", "0.05250", "мм"},
    {"Вычисляемые данные", "Label22", "Label21", "Вероятный процент выноса частиц грунта, % =", "16.50473", "%"},
    {"Вычисляемые данные", "Label30", "Label29", "Критический градиент напора, при котором происходит вынос частиц грунта диаметром d и меньше, отн. ед. =", "25.17826", "отн. ед."},
    {"Вычисляемые данные", "Label38", "Label37", "Критическая скорость потока, при которой происходит вынос частиц грунта диаметром d и меньше, м/сут =", "32.73173", "м/сут"},
    {"Вычисляемые данные", "Label34", "Label33", "Критическая скорость потока по Н.М. Бочкову, см/с", "1.45684 (1258.71287)", "см/с (м/сут)", "1.45684"},
    {"Вычисляемые данные", "Label36", "Label35", "Критический градиент потока по Н.М. Бочкову, отн.ед.", "968.24067", "отн. ед."},
    {"Коэффициенты фильтрации расчетные", "Label41", nullptr, "Коэффициент фильтрации по Слихтеру, м/сут", "0.00238", "м/сут"},
    {"Коэффициенты фильтрации расчетные", "Label42", nullptr, "Коэффициент фильтрации по Козени, м/сут", "0.07293", "м/сут"},
    {"Коэффициенты фильтрации расчетные", "Label43", nullptr, "Коэффициент фильтрации по Терцаги, м/сут", "0.08434 – 0.14623", "м/сут", "0.08434 -   0.14623"},
    {"Коэффициенты фильтрации расчетные", "Label3", nullptr, "Коэффициент фильтрации по Крюгеру, м/сут", "0.60811", "м/сут"},
};
// clang-format on

QString InLocale(const char* figure, const TNumberFormat& numbers) {
    // Replaces every point in the text, so both ends of a range change: "0.08434 – 0.14623"
    // becomes "0,08434 – 0,14623" where the separator is a comma. A figure may therefore hold no
    // point other than a decimal one.
    return QString::fromUtf8(figure).replace(QLatin1Char('.'), numbers.DecimalSeparator());
}

// Builds the report afresh from the last run, the inverse solution and the header as they are at
// the moment of the call, so a test calls it again after changing any of them. A run must have
// been completed before, since the snapshot is dereferenced unchecked.
QMap<QString, TTextTable> ReportTables(TProgramFixture& f) {
    const TLastRun& run = f.windows.LastRun();
    const TReportDocument report =
        BuildReport(*run.Snapshot(), run.Inverse(), f.windows.ReportHeader(), f.numbers);
    // Rendering to text and parsing it back by title makes the tests cover the plain-text form as
    // well as the document's contents.
    return TablesOfText(ReportPlainText(report));
}

// Fills in the example and computes it; the empty list of texts shows that no message box
// interrupted the run.
void RunExample(TProgramFixture& f) {
    f.Example();
    f.Compute();
    QCOMPARE(f.watchdog.Texts(), QStringList());
}

}  // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// its namesake reads with QFETCH. Each test sets up a TProgramFixture of its own, so none relies
// on what another has typed or computed.
class ReportDocumentTest : public QObject {
    Q_OBJECT

private slots:
    void exampleFiguresAsTheWindowShowsThem_data();
    void exampleFiguresAsTheWindowShowsThem();
    void resultsInTheWindowsOrder();
    void inputAsRead_data();
    void inputAsRead();
    void headerLinesFilledIn_data();
    void headerLinesFilledIn();
    void assessment_data();
    void assessment();
    void inverseSolutionWhileItCounts();
};

// ExampleFigures serves both rows; only the decimal separator differs between them.
void ReportDocumentTest::exampleFiguresAsTheWindowShowsThem_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("comma locale") << Comma;
    QTest::newRow("point locale") << Point;
}

// Checks each figure in two steps: first that the window shows the listed number and caption, then
// that the report's row has the same caption with the listed figure and unit. A mismatch thus
// tells whether the window or the report has moved.
void ReportDocumentTest::exampleFiguresAsTheWindowShowsThem() {
    QFETCH(QLocale, locale);
    TProgramFixture f(locale);
    RunExample(f);
    const QMap<QString, TTextTable> tables = ReportTables(f);
    for (const TFigure& figure : ExampleFigures) {
        const QString name = QString::fromLatin1(figure.ValueLabel);
        const QString shownText = f.Text(figure.ValueLabel);
        // For Label34 the label ends with 1.45684 alone, while the report's cell reads "1.45684
        // (1258.71287)": the same velocity in cm/s and, times 864, in m/day.
        const QString shown = InLocale(figure.Shown ? figure.Shown : figure.Figure, f.numbers);
        // Compares the end of the text because a label without a caption label carries its caption
        // in front of the number. This must hold before the next step cuts that many characters
        // off.
        QVERIFY2(shownText.endsWith(shown), qPrintable(name + ": " + shownText));
        const QString caption = QString::fromUtf8(figure.Caption);
        // Without a caption label, the caption is what remains once the number is cut off: Label5
        // loses the five characters of "0,040" and keeps the text up to the equals sign. Blanks
        // left at the end go with simplified().
        const QString windowCaption =
            figure.CaptionLabel ? f.Text(figure.CaptionLabel) : shownText.chopped(shown.size());
        QCOMPARE(windowCaption.simplified(), caption);

        // The row is found by its caption, so this test does not depend on the order of rows;
        // resultsInTheWindowsOrder checks that.
        const QStringList row = RowOf(tables.value(QString::fromUtf8(figure.Table)), caption);
        const QStringList expected = {caption, InLocale(figure.Figure, f.numbers),
                                      QString::fromUtf8(figure.Unit)};
        // Compares the whole row, so an extra or missing cell fails too, and the message shows the
        // cells that were found.
        QVERIFY2(row == expected, qPrintable(name + ": " + row.join(QLatin1Char('|'))));
    }
    // The verdicts, word for word.
    for (const char* verdict : {"Label9", "Label32", "Label40"}) {
        // A verdict is a row of a single cell, without figure or unit, where a value row has
        // three.
        QVERIFY2(RowOf(tables.value(Results), f.Text(verdict)).size() == 1, verdict);
    }
}

// The main window's order: the right column's mean diameter and dispersity with the frost
// verdict, the effective diameters, the non-uniformity with its two verdicts, then the lines
// below; the filtration coefficients as the window lists them.
void ReportDocumentTest::resultsInTheWindowsOrder() {
    TProgramFixture f;
    RunExample(f);
    const QMap<QString, TTextTable> tables = ReportTables(f);
    // FirstCells returns the heading row's cell too, so the list starts with that heading: 17
    // entries with the 16 labels below.
    QStringList expected = {QStringLiteral("Показатель")};
    for (const char* label :
         {"Label5", "Label7", "Label9", "Label4", "Label11", "Label13", "Label15", "Label18",
          "Label32", "Label40", "Label19", "Label21", "Label29", "Label37", "Label33", "Label35"}) {
        expected << f.Text(label);
    }
    QStringList cells = FirstCells(tables.value(Results));
    // Has to come before the loop, which indexes expected by the rows found; it also catches rows
    // missing at the end, which the loop would never reach.
    QCOMPARE(cells.size(), expected.size());
    for (qsizetype i = 0; i < cells.size(); ++i) {
        // A caption-and-value label: the caption is the text before its number.
        QVERIFY2(expected[i].simplified().startsWith(cells[i]),
                 qPrintable(cells[i] + " / " + expected[i]));
    }
    // The captions are written out here because the window's labels for these coefficients also
    // contain the numbers.
    QCOMPARE(FirstCells(tables.value(Coefficients)),
             QStringList({"Показатель", "Коэффициент фильтрации по Слихтеру, м/сут",
                          "Коэффициент фильтрации по Козени, м/сут",
                          "Коэффициент фильтрации по Терцаги, м/сут",
                          "Коэффициент фильтрации по Крюгеру, м/сут"}));
}

void ReportDocumentTest::inputAsRead_data() {
    QTest::addColumn<bool>("percent");
    QTest::addColumn<bool>("viscosityTyped");
    QTest::addColumn<QStringList>("cells");  // "column=text" typed over the example
    QTest::addColumn<QString>("classTitle");
    QTest::addColumn<QStringList>("typedRow");
    QTest::addColumn<QStringList>("contentRow");  // empty: the typed row is the contents
    QTest::addColumn<QString>("viscosityNote");
    // The shares of the eleven grain classes, finest first, as the example has them in percent
    // mode.
    const QStringList percent = {"0",   "12,2", "3,6", "14,1", "36,2", "24,8",
                                 "9,1", "0",    "0",   "0",    "0"};
    // Running totals of the shares above: 12.2, then 12.2 + 3.6 = 15.8, then 15.8 + 14.1 = 29.9,
    // up to 100, which the remaining empty classes repeat.
    const QStringList cumulative = {"0",   "12,2", "15,8", "29,9", "66,1", "90,9",
                                    "100", "100",  "100",  "100",  "100"};
    QTest::newRow("percent, viscosity typed")
        << true << true << QStringList()
        << "Исходные данные. Фракции грунта, мм (процентный состав)"
        << QStringList{"Содержание фракции, %"} + percent << QStringList()
        << "Вязкость задана; температура в расчёте не использована.";
    // The viscosity field is emptied for this row, so the run has to derive the value and the note
    // must name the temperature as its origin.
    QTest::newRow("cumulative, viscosity from the temperature")
        << false << false << QStringList()
        << "Исходные данные. Фракции грунта, мм (интегральный состав)"
        << QStringList{"Интегральный состав, %"} + cumulative
        << QStringList{"Содержание фракции, %"} + percent
        << "Вязкость вычислена по температуре воды.";
    // The contents to the typed values' decimals: 15.85 - 12.2 is 3.6499999999999986.
    QStringList finer = cumulative;
    // Index 2 here is cell 3 in the window, as cells count from 1. Changing one total alters two
    // shares: its own, 15.85 - 12.2 = 3.65, and the next, 29.9 - 15.85 = 14.05.
    finer[2] = QStringLiteral("15,85");
    QTest::newRow("cumulative, two decimals typed")
        << false << true << QStringList{"3=15,85"}
        << "Исходные данные. Фракции грунта, мм (интегральный состав)"
        << QStringList{"Интегральный состав, %"} + finer << QStringList{"Содержание фракции, %",
                                                                        "0",
                                                                        "12,2",
                                                                        "3,65",
                                                                        "14,05",
                                                                        "36,2",
                                                                        "24,8",
                                                                        "9,1",
                                                                        "0",
                                                                        "0",
                                                                        "0",
                                                                        "0"}
        << "Вязкость задана; температура в расчёте не использована.";
}

// Sets up the input in the row's mode, runs it and compares the grain table and the parameter
// table with what the fields hold.
void ReportDocumentTest::inputAsRead() {
    QFETCH(bool, percent);
    QFETCH(bool, viscosityTyped);
    QFETCH(QStringList, cells);
    QFETCH(QString, classTitle);
    QFETCH(QStringList, typedRow);
    QFETCH(QStringList, contentRow);
    QFETCH(QString, viscosityNote);
    TProgramFixture f;
    // The mode is chosen before the example is filled in: the same Example() call is expected to
    // leave shares in one mode and running totals in the other.
    f.ChooseMode(percent);
    f.Example();
    if (!viscosityTyped) {
        // The example brings a viscosity of its own, so a "typed" row needs no action here, while
        // the other has to remove it.
        f.TypeIntoField(6, QString());
    }
    for (const QString& cell : cells) {
        // Splits "3=15,85" at the equals sign into cell 3 and the text "15,85"; the decimal comma
        // stays in the text, as a user would type it.
        f.TypeIntoCell(cell.section(QLatin1Char('='), 0, 0).toInt(),
                       cell.section(QLatin1Char('='), 1));
    }
    f.Compute();
    QCOMPARE(f.watchdog.Texts(), QStringList());
    const QMap<QString, TTextTable> tables = ReportTables(f);

    // Checked first because value() would turn a wrong title into an empty table; the message
    // lists the titles the report does have.
    QVERIFY2(tables.contains(classTitle), qPrintable(tables.keys().join(QLatin1Char('|'))));
    const TTextTable classes = tables.value(classTitle);
    // The first cell is the row's own caption, so it is skipped; the eleven class limits are then
    // compared as one string.
    QCOMPARE(classes.value(0).mid(1).join(QLatin1Char('|')),
             QStringLiteral("Меньше 0,005|0,005-0,01|0,01-0,05|0,05-0,1|0,1-0,25|0,25-0,5|"
                            "0,5-1|1-2|2-5|5-10|Более 10"));
    QCOMPARE(classes.value(1), typedRow);
    // The heading and the typed row, plus a row of derived shares when running totals were typed.
    QCOMPARE(classes.size(), contentRow.isEmpty() ? 2 : 3);
    if (!contentRow.isEmpty()) {
        QCOMPARE(classes.value(2), contentRow);
    }

    // Each field as it was read, beside the label in front of it; the viscosity the run
    // computed is the text Read wrote into its field.
    const TTextTable parameters = tables.value(Parameters);
    // Pairs each label with the number of its field, in the report's order, which is not the order
    // of the field numbers: field 2 comes first and the viscosity, field 6, last.
    const std::pair<const char*, int> fields[] = {{"Label23", 2}, {"Label25", 3}, {"Label1", 1},
                                                  {"Label26", 4}, {"Label31", 5}, {"Label17", 7},
                                                  {"Label6", 6}};
    // The heading, seven fields and the closing note on the viscosity.
    QCOMPARE(parameters.size(), 1 + 7 + 1);
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        const auto& [label, edit] = fields[i];
        const QStringList row = parameters.value(static_cast<qsizetype>(i + 1));
        QCOMPARE(row.value(0), f.Text(label).simplified());
        // The field is read after the run, so a computed viscosity is compared with the text the
        // run put there.
        QCOMPARE(row.value(1), f.Field(edit)->text());
    }
    // Were the viscosity blank in both the field and the report, the loop above would still pass;
    // this rules that out.
    QVERIFY(!f.Field(6)->text().isEmpty());
    QCOMPARE(parameters.back(), QStringList{viscosityNote});
}

void ReportDocumentTest::headerLinesFilledIn_data() {
    // object, borehole, depth, sample number, performed by, checked by
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QDate>("date");
    // An empty list means that the report has no header table at all. A valid date adds a row of
    // its own, after the others.
    QTest::addColumn<QStringList>("rows");  // the header table's first cells
    QTest::addColumn<QString>("footer");    // the identity's line at the foot of every page
    QTest::newRow("nothing filled in, no date")
        << QStringList{"", "", "", "", "", ""} << QDate() << QStringList() << "";
    // The date still yields a table with one row, while the footer stays empty, as it draws on the
    // borehole, depth and sample number alone.
    QTest::newRow("blanks only count as empty") << QStringList{"  ", "\t", "", " ", "", " "}
                                                << QDate(2024, 5, 17) << QStringList{"Дата"} << "";
    QTest::newRow("object, sample number and checked by")
        << QStringList{"Насосная станция №2", "", "", "П-17", "", "Петрова А. В."}
        << QDate(2024, 5, 17) << QStringList{"Объект (проект)", "Номер пробы", "Проверил", "Дата"}
        << "проба П-17";
    // The footer joins the three identity parts with commas: the borehole as typed, the depth
    // "2,5" as "гл. 2,5 м" and the sample number "П-4" as "проба П-4".
    QTest::newRow("every line") << QStringList{"Дамба", "Скв. 3",       "2,5",
                                               "П-4",   "Иванов И. И.", "Петрова А. В."}
                                << QDate(2024, 12, 1)
                                << QStringList{"Объект (проект)",
                                               "Выработка (скважина, шурф)",
                                               "Глубина отбора, м",
                                               "Номер пробы",
                                               "Выполнил",
                                               "Проверил",
                                               "Дата"}
                                << "Скв. 3, гл. 2,5 м, проба П-4";
}

// The header is filled in after the run and without a new one, so this also shows that the report
// takes its header lines when it is built, not when the run is computed.
void ReportDocumentTest::headerLinesFilledIn() {
    QFETCH(QStringList, lines);
    QFETCH(QDate, date);
    QFETCH(QStringList, rows);
    QFETCH(QString, footer);
    TProgramFixture f;
    RunExample(f);
    TReportHeader& header = f.windows.ReportHeader();
    // The six lines live in two places: object, performed by and checked by go with the date into
    // the session's header, while borehole, depth and sample number belong to the main form's
    // identity. The reference makes this assignment change the header the report is built from.
    header = {lines[0], lines[4], lines[5], date};
    f.form->SetIdentity({lines[1], lines[2], lines[3]});
    const QMap<QString, TTextTable> tables = ReportTables(f);
    QCOMPARE(tables.contains(Header), !rows.isEmpty());
    const TTextTable table = tables.value(Header);
    QCOMPARE(FirstCells(table), rows);
    // Looks the expected text up by caption, so the loop below can check whichever rows are
    // present; for an absent table it has nothing to do.
    const QMap<QString, QString> typed = {{"Объект (проект)", lines[0]},
                                          {"Выработка (скважина, шурф)", lines[1]},
                                          {"Глубина отбора, м", lines[2]},
                                          {"Номер пробы", lines[3]},
                                          {"Выполнил", lines[4]},
                                          {"Проверил", lines[5]},
                                          {"Дата", date.toString(QStringLiteral("dd.MM.yyyy"))}};
    for (const QStringList& row : table) {
        QCOMPARE(row, QStringList({row[0], typed.value(row[0])}));
    }
    // The footer is not among the parsed tables, so it is taken from the document the program
    // itself builds.
    QCOMPARE(f.windows.Report().Document().Sample, footer);
}

void ReportDocumentTest::assessment_data() {
    QTest::addColumn<QString>("porosity");
    QTest::addColumn<QString>("filtration");
    QTest::addColumn<QString>("permeability");
    QTest::addColumn<QStringList>("codes");  // the remarks the run gets
    // The same packing term as in the next row stays positive here: with n = 0.42 and h = 24.69937
    // it is 0.82 - 0.756 + 0.122 = 0.186, so no remark on the critical gradient arises.
    QTest::newRow("example: no remarks") << "0,42"
                                         << "1,3"
                                         << "водопроницаемый" << QStringList();
    // So loose that the packing term of the critical gradient, 0.82 - 1.8 n + 0.0062 (h - 5),
    // is negative: -0.228.
    QTest::newRow("loose and far more permeable than estimated")
        << "0,65"
        << "100"
        << "очень сильноводопроницаемый"
        << QStringList{"porosity-range", "kf-above-computed", "critical-gradient-not-positive"};
}

// Assesses the run's snapshot directly and requires the report to carry exactly those remarks in
// the same order. The codes are compared with the data row, the texts with the report.
void ReportDocumentTest::assessment() {
    QFETCH(QString, porosity);
    QFETCH(QString, filtration);
    QFETCH(QString, permeability);
    QFETCH(QStringList, codes);
    TProgramFixture f;
    f.Example();
    // Typed after Example(), which fills these fields itself: field 1 is the porosity, field 5 the
    // filtration coefficient.
    f.TypeIntoField(1, porosity);
    f.TypeIntoField(5, filtration);
    f.Compute();
    QCOMPARE(f.watchdog.Texts(), QStringList());
    const TRunSnapshot& run = *f.windows.LastRun().Snapshot();
    const std::vector<TRemark> remarks = AssessSample(run.Sample, run.Results, run.Reading);
    QStringList seen;
    QStringList expectedLines;
    for (const TRemark& remark : remarks) {
        seen << QString::fromStdString(remark.Code);
        // The severity appears in the report as a word in front of the text; whatever is not a
        // warning is introduced as a plain remark.
        expectedLines << (remark.Severity == TRemarkSeverity::Warning
                              ? QStringLiteral("Предупреждение: ")
                              : QStringLiteral("Замечание: ")) +
                             QString::fromStdString(remark.Text);
    }
    QCOMPARE(seen, codes);
    // A run without remarks gets one sentence saying so, not an empty section. It is added after
    // the codes were compared, since it has no code.
    if (expectedLines.isEmpty()) {
        expectedLines << QStringLiteral("Замечаний к исходным данным и результатам нет.");
    }

    const TTextTable table = ReportTables(f).value(Assessment);
    // The sand's name is the same for both data rows because they change neither the grain classes
    // nor the mode.
    QCOMPARE(table.value(0),
             QStringList({"Наименование по гранулометрическому составу", "песок пылеватый"}));
    // The caption repeats the coefficient as it was typed, for instance "1,3", and the class
    // stands in the second cell.
    QCOMPARE(table.value(1),
             QStringList({"Водопроницаемость при Кф = " + filtration + " м/сут", permeability}));
    QStringList lines;
    for (const QStringList& row : table.mid(2)) {
        // Joining the cells with a tab makes a remark that was split over several cells fail the
        // comparison instead of losing its tail.
        lines << row.join(QLatin1Char('\t'));
    }
    QCOMPARE(lines, expectedLines);
}

// The inverse window's solution while it counts for the run, as that window shows it; a new
// run starts without one.
void ReportDocumentTest::inverseSolutionWhileItCounts() {
    TProgramFixture f;
    RunExample(f);
    // Without this check before the solution exists, the table found later would not prove that
    // the solution brought it.
    QVERIFY(!ReportTables(f).contains(Inverse));
    TForm3& inverse = f.windows.Inverse();
    inverse.SpeedButton2Click();  // 3,2 m/day
    const TTextTable table = ReportTables(f).value(Inverse);
    // The heading, the given velocity, the diameter and the washout percentage; the size is
    // checked first because the rows are then indexed directly.
    QCOMPARE(table.size(), 4);
    QCOMPARE(table[1], QStringList({"Заданная скорость потока воды V =", "3,2", "м/сут"}));
    const QString diameter = FindControl<QLabel>(inverse, "Label3")->text().trimmed();
    const QString washout = FindControl<QLabel>(inverse, "Label5")->text().trimmed();
    // A fixed number, so that the label and the report cannot agree merely by both being empty or
    // wrong in the same way.
    QCOMPARE(diameter, QStringLiteral("0,00530"));
    // The caption comes from the main window's label and the figure from the inverse window's;
    // both windows have a Label5, so it matters which one is asked.
    QCOMPARE(table[2], QStringList({f.Text("Label19").simplified(), diameter, "мм"}));
    QCOMPARE(table[3], QStringList({f.Text("Label21").simplified(), washout, "%"}));

    // The input is unchanged, yet the new run alone is enough to drop the solution from the
    // report.
    f.Compute();
    QVERIFY(!ReportTables(f).contains(Inverse));
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// below it; without that include its meta-object code would be missing at link time.
QTEST_MAIN(ReportDocumentTest)
#include "report_document_test.moc"
