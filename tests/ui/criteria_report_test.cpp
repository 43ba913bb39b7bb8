// The internal-stability section of the report: the PDF that Ctrl+E writes holds its table with
// the engine's figures in the locale's form, both charts (their texts, and their shades on the
// rendered pages) and the criteria's publications, while the assessment keeps its "no remarks";
// "Копировать результаты" puts its table on the clipboard, cell by cell.
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "form1_fixture.h"
#include "poppler.h"
#include "report_tables.h"
#include "ui/charts/stability_charts.h"
#include "ui/model/criteria_rows.h"

using namespace peskomer;
using namespace peskomer::testing;

namespace {

// The one heading serves as the place in the PDF's text where the section starts, as the key of
// its table among the clipboard's tables and as a string the HTML must hold.
const QString Section = QStringLiteral("Внутренняя суффозионная устойчивость");

// A failed QCOMPARE returns from this helper only; by default the calling test goes on, already
// marked as failed.
void RunExample(TProgramFixture& f) {
    f.Example();
    f.Compute();
    QCOMPARE(f.watchdog.Texts(), QStringList());
}

// The key goes to whichever widget has the focus, as a user's would; the form takes it when
// focusWidget() is null.
void Press(TProgramFixture& f, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    f.Reactivate();
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : f.form, key, modifiers);
}

// Assesses the run's own sample and results anew, so the expected figures are not read back from
// the report. The snapshot is dereferenced unchecked: a run must have completed first.
TInternalStability EngineRecord(TProgramFixture& f) {
    const TRunSnapshot& run = *f.windows.LastRun().Snapshot();
    return AssessInternalStability(run.Sample, run.Results);
}

// The engine's figures of the example as the locale writes them.
QStringList EngineFigures(const TInternalStability& s, const TNumberFormat& n) {
    QStringList figures;
    for (const TStabilityFigure* figure :
         {&s.D5, &s.D15, &s.D20, &s.D30, &s.D85, &s.D90, &s.CurvatureCoef, &s.Kezdi.Ratio,
          &s.KenneyLau.MinRatio, &s.Burenkova.CoarseRatio, &s.Burenkova.FineRatio}) {
        figures << n.Fixed(figure->Value.value(), 0, 5);
    }
    figures << n.Fixed(s.KenneyLau.MinF.value(), 0, 5);
    figures << n.Fixed(s.KenneyLau.MinDiameter.value(), 0, 5);
    // The record holds the probability as a share and the report gives it in per cent: 0.25 is
    // formatted as 25.
    figures << n.Fixed(s.WanFell.Probability.Value.value() * 100, 0, 3);
    return figures;
}

// How many pixels of the PDF's pages, rendered, are near `colour`.
int PixelsNear(const QString& pdf, const QColor& colour, const QString& folder) {
    // Repeated calls for one PDF and folder write the same page names again, so pages are not
    // counted twice.
    const QString stem = folder + QStringLiteral("/page");
    if (!Poppler(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"), pdf, stem})) {
        // A negative count fails each "more than" check of the caller, so a failed rendering
        // cannot pass for a page.
        return -1;
    }
    int count = 0;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("page*.png")})) {
        const QImage image(folder + QLatin1Char('/') + name);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                const int distance = std::abs(pixel.red() - colour.red()) +
                                     std::abs(pixel.green() - colour.green()) +
                                     std::abs(pixel.blue() - colour.blue());
                // The three channel differences are summed: 4 + 4 + 3 = 11 still counts as near, 4
                // + 4 + 4 = 12 does not.
                count += distance < 12 ? 1 : 0;
            }
        }
    }
    return count;
}

}  // namespace

class CriteriaReportTest : public QObject {
    Q_OBJECT

private slots:
    void pdfHoldsTheSection_data();
    void pdfHoldsTheSection();
    void clipboardHoldsTheTable();
};

void CriteriaReportTest::pdfHoldsTheSection_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("comma locale") << Comma;
    QTest::newRow("point locale") << Point;
}

void CriteriaReportTest::pdfHoldsTheSection() {
    QFETCH(QLocale, locale);
    TProgramFixture f(locale);
    RunExample(f);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    // The path is supplied here before Ctrl+E is pressed; the lambda refers to the local `path`,
    // which must outlive the export.
    f.windows.Report().SetAskPath([&](const QString&) { return path; });
    Press(f, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(f.watchdog.Texts(), QStringList());
    QString text;
    QVERIFY(Poppler(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}, &text));

    const qsizetype section = text.indexOf(Section);
    // indexOf gives -1 for a missing text, and -1 exceeds no other result of indexOf, so this also
    // fails when the section is absent.
    QVERIFY(section > text.indexOf(QStringLiteral("Кривая гранулометрического состава")));
    // Figures are sought from the heading onwards, so equal digits earlier in the report cannot
    // satisfy the checks.
    const QString after = text.mid(section);
    const TInternalStability s = EngineRecord(f);
    for (const QString& figure : EngineFigures(s, f.numbers)) {
        QVERIFY2(after.contains(figure), qPrintable(figure));
    }
    // The expected figures above come from the engine and the program's own number format; this
    // literal pins one value and its decimal separator independently of both.
    QVERIFY(
        after.contains(locale == Comma ? QStringLiteral("9,07418") : QStringLiteral("9.07418")));
    for (const char* piece :
         {"Неустойчив по 3 из 4 критериев", "неустойчив", "устойчив",
          "Кривая H–F (Кенни и Лау, Ли и Фаннин)",
          "График Буренковой с линиями вероятности Ван и Фелла",
          "Источники критериев внутренней устойчивости", "Kézdi Á. Soil Physics",
          "Kenney T. C., Lau D.", "Li M., Fannin R. J.", "Burenkova V. V.", "Wan C. F., Fell R."}) {
        QVERIFY2(after.contains(QString::fromUtf8(piece)), piece);
    }
    // The charts' own texts: the minimum's label and the sample's legend line.
    const QString minimum = "(H/F)min = " + f.numbers.Fixed(*s.KenneyLau.MinRatio.Value, 0, 5);
    QVERIFY2(after.count(minimum) >= 2, qPrintable(minimum));  // in the chart and its legend
    QVERIFY(after.contains("проба: h″ = " + f.numbers.Fixed(*s.Burenkova.FineRatio.Value, 0, 5)));
    // The existing remarks stay as they were.
    QVERIFY(text.contains(QStringLiteral("Замечаний к исходным данным и результатам нет.")));

    // The shades of both charts on the rendered pages.
    QVERIFY(PixelsNear(path, ChartColours::BothUnstable, folder.path()) > 200);
    // In the example's chart this shade is a thin strip just under H = F, hence the lower count.
    QVERIFY(PixelsNear(path, ChartColours::KenneyLauOnly, folder.path()) > 20);
    QVERIFY(PixelsNear(path, ChartColours::ZoneTwo, folder.path()) > 200);
}

void CriteriaReportTest::clipboardHoldsTheTable() {
    TProgramFixture f;
    RunExample(f);
    // Emptied first, so that what is read below can only come from this key press.
    QGuiApplication::clipboard()->clear();
    Press(f, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data != nullptr);
    // A missing table comes back as an empty one, which the comparison of the column headings then
    // fails.
    const TTextTable table = TablesOfText(data->text()).value(Section);
    QCOMPARE(table.value(0), CriteriaColumns());
    QVERIFY(table.value(1).value(0).startsWith(QStringLiteral("Неустойчив по 3 из 4")));
    const std::vector<TCriteriaRow> rows = CriteriaRows(EngineRecord(f), f.numbers);
    // The column headings and the summing-up line come before the criteria: six criteria rows make
    // a table of 8.
    QCOMPARE(table.size(), 2 + static_cast<qsizetype>(rows.size()));
    for (const TCriteriaRow& row : rows) {
        // Rows are looked up by the criterion's name and compared whole, so this loop does not
        // check their order.
        QCOMPARE(RowOf(table, row.Criterion),
                 (QStringList{row.Criterion, FiguresText(row), row.Verdict, row.Remarks}));
    }
    // A literal verdict, since the loop above takes its expectations from CriteriaRows.
    QCOMPARE(RowOf(table, QStringLiteral("Кезди")).value(2), QStringLiteral("неустойчив"));
    const TTextTable sources =
        TablesOfText(data->text())
            .value(QStringLiteral("Источники критериев внутренней устойчивости"));
    QCOMPARE(sources.size(), 1 + StabilityCriterionCount);
    QVERIFY(data->html().contains(Section));
    // The accented letters must stand in the HTML as characters; entities in their place would not
    // match.
    QVERIFY(data->html().contains(QStringLiteral("Kézdi Á. Soil Physics")));
}

QTEST_MAIN(CriteriaReportTest)
#include "criteria_report_test.moc"
