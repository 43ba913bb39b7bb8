// The report's section "Ситовый анализ": in the report's text and the PDF that Ctrl+E writes
// while the run's sample had its sheet attached, with the sheet's figures, the mass remark
// when there is one and the rows of the sheet's table, after the class contents; none for a
// run whose sheet was detached before it.
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "form1_fixture.h"
#include "poppler.h"
#include "report_tables.h"
#include "ui/output/report_text.h"

using namespace peskomer;
using namespace peskomer::testing;

// Drives the program's windows to check how sieve results reach the report. Sheet builds the
// input, TransferAndCompute moves it into the class table and runs the calculation, and
// ReportTables rebuilds the report from that last run and parses it into tables keyed by title.
// The data-driven test compares whole tables, another follows detaching and reattaching, and the
// last reads the exported PDF back as text. A transfer must precede the run, since the report is
// built from the run's snapshot.
Q_DECLARE_METATYPE(peskomer::TSieveTexts)

namespace {

// Titles double as exact map keys in ReportTables. This one is also the beginning of Lines, so a
// text search for it would match both.
const QString Figures = QStringLiteral("Ситовый анализ");
const QString Lines = QStringLiteral("Ситовый анализ: остатки на ситах");

// Masses stay as typed text, with a decimal comma, and an empty string is a blank field. Retained
// runs from the coarsest sieve, 200 mm, to 0,1 mm. Give all SieveCount entries: a shorter list
// would leave the finest ones as null pointers.
TSieveTexts Sheet(SievingMethod method, const char* sampleMass, const char* washedMass,
                  std::array<const char*, SieveCount> retained, const char* pan) {
    TSieveTexts sheet;
    sheet.Method = method;
    sheet.SampleMass = QString::fromUtf8(sampleMass);
    sheet.WashedMass = QString::fromUtf8(washedMass);
    for (int i = 0; i < SieveCount; ++i) {
        sheet.Retained[static_cast<std::size_t>(i)] = QString::fromUtf8(retained[i]);
    }
    sheet.Pan = QString::fromUtf8(pan);
    return sheet;
}

// The sheet through the window's "Перенести в таблицу", then "Вычислить".
void TransferAndCompute(TProgramFixture& f, const TSieveTexts& sheet) {
    f.windows.Sieve().ShowSheet(sheet);
    QTest::mouseClick(FindControl<QPushButton>(f.windows.Sieve(), "TransferSieve"), Qt::LeftButton);
    f.Compute();
    // No message may appear, and the snapshot must hold the sheet; otherwise the report checks
    // would say nothing about an attached sheet.
    QCOMPARE(f.watchdog.Texts(), QStringList());
    QVERIFY(f.windows.LastRun().Snapshot()->Texts.Sieve.has_value());
}

// Needs a completed run, because the snapshot is dereferenced without a check.
QMap<QString, TTextTable> ReportTables(TProgramFixture& f) {
    const TLastRun& run = f.windows.LastRun();
    return TablesOfText(ReportPlainText(
        BuildReport(*run.Snapshot(), run.Inverse(), f.windows.ReportHeader(), f.numbers)));
}

}  // namespace

class SieveReportTest : public QObject {
    Q_OBJECT

private slots:
    void sectionOfAnAttachedSheet_data();
    void sectionOfAnAttachedSheet();
    void noSectionOnceDetached();
    void pdfHoldsTheSection();
};

void SieveReportTest::sectionOfAnAttachedSheet_data() {
    QTest::addColumn<TSieveTexts>("sheet");
    QTest::addColumn<TTextTable>("figures");
    QTest::addColumn<QStringList>("sieves");  // the first cells of the table's rows
    QTest::addColumn<QStringList>("row");     // one row of it
    const QString g = QStringLiteral("г");
    // The masses add up to 2496,6 g, so 3,4 g of 2500 is lost, or 0,14 %. Percentages are of the
    // sum, not the sample: 150 g stays on 10 mm and coarser, 6,01 %, leaving 93,99 % passing;
    // dividing by 2500 would give 94,00. The blank 200 and 100 mm sieves still get rows.
    QTest::newRow("dry, coarse sieves")
        << Sheet(
               SievingMethod::Dry, "2500", "",
               {"", "", "12,5", "40", "61,5", "36", "220,5", "310", "402,3", "515", "480,2", "290"},
               "128,6")
        << TTextTable{{"Показатель", "Значение", "Ед. изм."},
                      {"Способ рассева", "без промывки", ""},
                      {"Масса средней пробы m", "2500", g},
                      {"Обломки крупнее 2 мм", "окатанные", ""},
                      {"Сумма масс фракций", "2496,60", g},
                      {"Потеря массы при просеивании", "3,40 (0,14 %)", g}}
        << QStringList{"Сито, мм", "200", "100", "60",  "40",   "20",  "10",
                       "5",        "2",   "1",   "0,5", "0,25", "0,1", "Поддон"}
        << QStringList{"10", "36", "1,44", "93,99"};
    // 10,03 % coarser than 2 mm: the usual mass is 1000 g.
    QTest::newRow("washed, a small sample")
        << Sheet(SievingMethod::Washed, "400", "310",
                 {"", "", "", "", "", "", "", "40", "60", "80", "70", "55"}, "4")
        << TTextTable{{"Показатель", "Значение", "Ед. изм."},
                      {"Способ рассева", "с промывкой", ""},
                      {"Масса средней пробы m", "400", g},
                      {"Масса после промывки и высушивания", "310", g},
                      {"Обломки крупнее 2 мм", "окатанные", ""},
                      {"Сумма масс фракций", "399,00", g},
                      {"Потеря массы при просеивании", "1,00 (0,25 %)", g},
                      {"Предупреждение: Масса средней пробы меньше обычной для грунта с "
                       "частицами крупнее 2 мм до 20 %: 1000 г"}}
        << QStringList{"Сито, мм", "10", "5", "2", "1", "0,5", "0,25", "0,1", "Поддон"}
        << QStringList{"Поддон", "4", "23,56", ""};
}

void SieveReportTest::sectionOfAnAttachedSheet() {
    QFETCH(TSieveTexts, sheet);
    QFETCH(TTextTable, figures);
    QFETCH(QStringList, sieves);
    QFETCH(QStringList, row);
    TProgramFixture f;
    f.Example();
    TransferAndCompute(f, sheet);
    const QMap<QString, TTextTable> tables = ReportTables(f);
    QCOMPARE(tables.value(Figures), figures);
    // A missing table yields an empty value and fails here, before front() below is called on it.
    QCOMPARE(FirstCells(tables.value(Lines)), sieves);
    // The expected row's first cell also selects which row to look up.
    QCOMPARE(RowOf(tables.value(Lines), row.front()), row);
    QCOMPARE(tables.value(Lines).front(),
             (QStringList{"Сито, мм", "Масса, г", "Частный остаток, %", "Полный проход, %"}));
}

// A run after the sheet was detached prints none; the sheet attached again, the next run does.
void SieveReportTest::noSectionOnceDetached() {
    TProgramFixture f;
    f.Example();
    const TSieveTexts sheet =
        Sheet(SievingMethod::Dry, "1000", "",
              {"", "", "", "", "", "", "", "", "", "91", "248", "362"}, "299");
    TransferAndCompute(f, sheet);
    QVERIFY(ReportTables(f).contains(Lines));
    // Retyping a cell's own value is enough to detach the sheet, even though the number is
    // unchanged.
    f.TypeIntoCell(5, f.Cell(5));
    f.Compute();
    QVERIFY(!ReportTables(f).contains(Figures));
    QVERIFY(!ReportTables(f).contains(Lines));
    TransferAndCompute(f, sheet);
    QVERIFY(ReportTables(f).contains(Figures));
}

// In the PDF the section stands after the class contents and before the parameters.
void SieveReportTest::pdfHoldsTheSection() {
    TProgramFixture f;
    f.Example();
    TransferAndCompute(f, Sheet(SievingMethod::Dry, "2500", "",
                                {"", "", "12,5", "40", "61,5", "36", "220,5", "310", "402,3", "515",
                                 "480,2", "290"},
                                "128,6"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    // Supplies the path in place of asking for one. The lambda holds a reference, so path must
    // outlive the export.
    f.windows.Report().SetAskPath([&](const QString&) { return path; });
    f.Reactivate();
    // The shortcut goes to whichever widget has focus, so the window is reactivated first.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(f.watchdog.Texts(), QStringList());
    QString text;
    // The dash sends the extracted text to standard output, which is collected in text.
    QVERIFY(Poppler(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}, &text));
    const qsizetype section = text.indexOf(Lines);
    // A missing section gives -1, which cannot exceed any index, so this check also proves it is
    // present.
    QVERIFY(section > text.indexOf(QStringLiteral("Фракции грунта, мм")));
    QVERIFY(section < text.indexOf(QStringLiteral("Исходные данные. Параметры")));
    for (const char* piece : {"Способ рассева", "без промывки", "2496,60", "3,40 (0,14 %)",
                              "Поддон", "93,99", "128,6"}) {
        QVERIFY2(text.contains(QString::fromUtf8(piece)), piece);
    }
}

QTEST_MAIN(SieveReportTest)
#include "sieve_report_test.moc"
