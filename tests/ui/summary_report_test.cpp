// The register's summary report read back from its PDF through poppler: every row's identity,
// typed contents and figures (in the locale's form, to the main window's decimals) or its
// state, in the register's order, with nothing lost over several pages of bands; the heading
// row on every table page; the criteria's verdicts; the legend of the short forms used; "Страница n
// из N" on every page, over the sample reports too; a write that fails leaves the old file whole;
// the save dialog gives the path and the check box.
#include <sys/resource.h>
#include <QBuffer>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <csignal>

#include "form1_fixture.h"
#include "poppler.h"
#include "survey/row_calculation.h"
#include "tests/model/file_size_limit.h"
#include "ui/charts/overlaid_curves_plot.h"
#include "ui/output/report_pdf.h"
#include "ui/output/summary_pages.h"
#include "ui/output/summary_report.h"
#include "ui/output/summary_table.h"

using namespace peskomer;
using namespace peskomer::testing;

namespace {

// The pages' texts in the order the report draws them, each page's whitespace made single.
QStringList PageTexts(const QString& path) {
    QStringList pages = PopplerOutput(QStringLiteral("pdftotext"),
                                      {QStringLiteral("-raw"), path, QStringLiteral("-")})
                            .split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) {
        pages.removeLast();
    }
    for (QString& page : pages) {
        page = page.simplified();
    }
    return pages;
}

int PageCount(const QString& path) {
    const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return pages.match(PopplerOutput(QStringLiteral("pdfinfo"), {path})).captured(1).toInt();
}

// A word of a page as poppler boxes it, in points from the page's top.
struct TWord {
    double Top = 0;
    double Bottom = 0;
    QString Text;
};

// Every page's words.
std::vector<std::vector<TWord>> PageWords(const QString& path) {
    static const QRegularExpression word(
        QStringLiteral("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">([^<]*)<"));
    std::vector<std::vector<TWord>> pages;
    const QString boxes = PopplerOutput(QStringLiteral("pdftotext"),
                                        {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    for (const QString& page : boxes.split(QStringLiteral("<page ")).mid(1)) {
        std::vector<TWord>& words = pages.emplace_back();
        for (const QRegularExpressionMatch& found : word.globalMatch(page)) {
            words.push_back(
                {found.captured(1).toDouble(), found.captured(2).toDouble(), found.captured(3)});
        }
    }
    return pages;
}

// The words of a page's footer, sorted: from the line of "Страница" (the page's lowest one)
// down; and whether every other word of the page ends 4 mm above that line or higher (the
// body ends 3 mm above the footer's rule, the rule is 1 mm above its first line).
struct TFooterWords {
    QStringList Words;
    bool BodyAbove = false;
};

TFooterWords FooterWords(const std::vector<TWord>& page) {
    double top = 0;
    for (const TWord& word : page) {
        if (word.Text == QStringLiteral("Страница")) {
            top = std::max(top, word.Top);
        }
    }
    TFooterWords footer{{}, true};
    for (const TWord& word : page) {
        if (word.Top >= top - 0.5) {
            footer.Words << word.Text;
        } else {
            footer.BodyAbove = footer.BodyAbove && word.Bottom <= top - 4 * 72 / 25.4;
        }
    }
    footer.Words.sort();
    return footer;
}

QStringList SortedWords(const QString& text) {
    QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    words.sort();
    return words;
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// One register row as typed, with a point for the decimal separator; the row is computed by
// the batch tool's row calculation with the locale's separator.
struct TTypedRow {
    const char* Borehole;
    const char* Depth;
    const char* SampleId;
    const char* Mode;  // "percent" or "cumulative"
    std::array<const char*, ClassCount> Cells;
    std::array<const char*, 7> Fields;  // Edit1..Edit7: n, angle, rock, water, Kf, v, t
    const char* Status;                 // nullptr: computed
};

// clang-format off
const TTypedRow KindsOfRows[] = {
    {"Скв. 1", "2.0", "П-1", "percent", {"0", "12.2", "3.6", "14.1", "36.2", "24.8", "9.1", "0", "0", "0", "0"},
     {"0.42", "90", "2.6", "0.9807", "1.3", "0.0176", ""}, nullptr},
    {"Скв. 2", "3.0", "П-2", "percent", {"1.5", "4.2", "10.8", "21.3", "30.9", "18.6", "8.4", "2.1", "1.2", "0.6", "0.4"},
     {"0.38", "0", "2.65", "1", "8.4", "", "8"}, nullptr},
    {"Скв. 3", "1.5", "П-3", "cumulative", {"0.8", "3.1", "12.6", "30.2", "58.9", "82.4", "95.1", "98.3", "99.5", "100", "100"},
     {"0.36", "180", "2.66", "1", "12.5", "0.0131", ""}, nullptr},
    {"Шурф 3а", "4.0", "П-4", "percent", {"0.5", "1.5", "3", "5", "10", "15", "20", "15", "20", "8", "2"},
     {"0.18", "90", "2.68", "1", "40", "0.0131", ""}, nullptr},
    {"Скв. 4", "6.0", "П-5", "percent", {"0", "5", "10", "20", "30", "20", "10", "5", "0", "0", "0"},
     {"0.4", "90", "2.65", "0", "3", "0.0131", ""}, "Floating point division by zero"},
    {"Скв. 4", "8.0", "П-6", "percent", {"0", "5", "10", "20", "30", "20", "10", "0", "0", "0", "0"},
     {"0.4", "90", "2.65", "1", "3", "0.0131", ""}, "Сумма по классам меньше 100%!"},
};
// clang-format on

QString Local(const char* text, const TNumberFormat& numbers) {
    return QString::fromUtf8(text).replace(QLatin1Char('.'), numbers.DecimalSeparator());
}

TSummaryRow MakeRow(const TTypedRow& typed, const TNumberFormat& numbers) {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (int k = 1; k <= ClassCount; ++k) {
            n.push_back("Fraction" + std::to_string(k));
        }
        for (const char* name : {"Porosity", "FlowAngle", "RockUnitWeight", "WaterUnitWeight",
                                 "FiltrationCoef", "Viscosity", "WaterTemperature", "Mode"}) {
            n.emplace_back(name);
        }
        return n;
    }();
    const std::vector<std::string_view> nameViews(names.begin(), names.end());
    const survey::THeaderResult header = survey::ReadHeader(nameViews);
    TSummaryRow row;
    TSampleTexts& texts = row.Texts;
    texts.Identity = {QString::fromUtf8(typed.Borehole), Local(typed.Depth, numbers),
                      QString::fromUtf8(typed.SampleId)};
    texts.Mode = std::string_view(typed.Mode) == "cumulative" ? CompositionMode::Cumulative
                                                              : CompositionMode::Percent;
    std::vector<std::string> fields;
    for (std::size_t k = 0; k < texts.Cells.size(); ++k) {
        texts.Cells[k] = Local(typed.Cells[k], numbers);
        fields.push_back(texts.Cells[k].toStdString());
    }
    for (std::size_t e = 0; e < texts.Fields.size(); ++e) {
        texts.Fields[e] = Local(typed.Fields[e], numbers);
        fields.push_back(texts.Fields[e].toStdString());
    }
    fields.emplace_back(typed.Mode);
    const std::vector<std::string_view> views(fields.begin(), fields.end());
    row.Outcome =
        survey::CalculateRow(header.Layout, views,
                             survey::TNumberReading{numbers.DecimalSeparator().front().toLatin1()});
    return row;
}

// The figures of a computed row as the main window shows them: "%.5f" with the locale's
// separator.
QStringList ExpectedFigures(const TSummaryRow& row, const TNumberFormat& numbers) {
    const TSoilResults& r = row.Outcome.Results;
    QStringList figures;
    for (double value : {r.D10, r.D60, r.NonUniformity, r.MaxCarriedDiameter, r.WashoutPercent,
                         r.CriticalGradient, r.CriticalVelocity}) {
        figures << QString::asprintf("%.5f", value)
                       .replace(QLatin1Char('.'), numbers.DecimalSeparator());
    }
    return figures;
}

// The register's identity start of a row in the table: its number and its identity cells.
QString IdentityCells(int number, const TSummaryRow& row) {
    return QStringLiteral("%1 %2 %3 %4")
        .arg(number)
        .arg(row.Texts.Identity.Borehole, row.Texts.Identity.Depth, row.Texts.Identity.SampleId);
}

// The text of each row across every page: from each start of its identity to the next row's
// (or the page's end), joined; also how many times it starts (once a band).
struct TRowTexts {
    QStringList Texts;
    std::vector<int> Starts;
};

TRowTexts RowTexts(const QStringList& pages, const std::vector<TSummaryRow>& rows) {
    TRowTexts found{QStringList(static_cast<qsizetype>(rows.size())),
                    std::vector<int>(rows.size(), 0)};
    for (const QString& page : pages) {
        std::vector<std::pair<qsizetype, std::size_t>> starts;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const QString start =
                IdentityCells(static_cast<int>(i + 1), rows[i]) + QLatin1Char(' ');
            for (qsizetype at = page.indexOf(start); at >= 0; at = page.indexOf(start, at + 1)) {
                starts.emplace_back(at, i);
                ++found.Starts[i];
            }
        }
        std::sort(starts.begin(), starts.end());
        for (std::size_t s = 0; s < starts.size(); ++s) {
            const qsizetype end = s + 1 < starts.size() ? starts[s + 1].first : page.size();
            found.Texts[starts[s].second] +=
                page.mid(starts[s].first, end - starts[s].first) + QLatin1Char(' ');
        }
    }
    return found;
}

const QRegularExpression FiveDecimals(QStringLiteral("\\d[.,]\\d{5}\\b"));

std::vector<TSummaryRow> ManyRows(int count, const TNumberFormat& numbers) {
    std::vector<TSummaryRow> rows;
    for (int i = 0; i < count; ++i) {
        TSummaryRow row = MakeRow(KindsOfRows[i % std::size(KindsOfRows)], numbers);
        row.Texts.Identity.Borehole = QStringLiteral("Скв. %1").arg(100 + i);
        rows.push_back(std::move(row));
    }
    return rows;
}

TReportHeader Header() {
    TReportHeader header;
    header.Object = QStringLiteral("Насосная станция на р. Оке");
    header.PerformedBy = QStringLiteral("Иванова А. П.");
    header.CheckedBy = QStringLiteral("Петров С. Н.");
    header.Date = QDate(2026, 12, 24);
    return header;
}

const QDateTime When(QDate(2026, 12, 24), QTime(15, 30));

}  // namespace

class SummaryReportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyRowWithItsFiguresOrState_data();
    void everyRowWithItsFiguresOrState();
    void legendOfTheShortFormsUsed();
    void gradientAndClayWarnings();
    void criteriaVerdictsAsShortForms();
    void emptyColumnsLeftOutBandsEven_data();
    void emptyColumnsLeftOutBandsEven();
    void textOverItsLimitOnOneLine();
    void emptyRegister();
    void longTableOnSeveralPages();
    void noTextUnderSevenPoints();
    void footersCountEveryPage();
    void publicationsOnceAtTheEnd_data();
    void publicationsOnceAtTheEnd();
    void longIdentityWholeInEveryFooter_data();
    void longIdentityWholeInEveryFooter();
    void failedWriteLeavesTheOldFile();
    void dialogGivesPathAndCheckBox();
    void thousandRows();
    void curvesEightToAPlot();
    void extraColumnsAfterTheIdentity();

private:
    QString Write(const std::vector<TSummaryRow>& rows, bool withSampleReports,
                  const TNumberFormat& numbers, const TReportHeader& header = Header());
    QString Keep(const QString& path);

    QTemporaryDir folder_;
    int written_ = 0;
};

void SummaryReportTest::initTestCase() {
    QVERIFY(folder_.isValid());
}

QString SummaryReportTest::Write(const std::vector<TSummaryRow>& rows, bool withSampleReports,
                                 const TNumberFormat& numbers, const TReportHeader& header) {
    const QString path = folder_.filePath(QStringLiteral("summary-%1.pdf").arg(++written_));
    const QByteArray pdf = SummaryPdf(header, rows, withSampleReports, numbers, When);
    const QString fault = WriteSummaryPdf(pdf, path);
    if (!fault.isEmpty()) {
        qWarning("%s", qPrintable(fault));
    }
    return Keep(path);
}

// To look at the pages: the files are copied into the folder PESKOMER_KEEP_SUMMARY names.
QString SummaryReportTest::Keep(const QString& path) {
    const QString keep = qEnvironmentVariable("PESKOMER_KEEP_SUMMARY");
    if (!keep.isEmpty()) {
        QFile::copy(path, QDir(keep).filePath(QFileInfo(path).fileName()));
    }
    return path;
}

void SummaryReportTest::everyRowWithItsFiguresOrState_data() {
    QTest::addColumn<QString>("separator");
    QTest::newRow("comma") << QStringLiteral(",");
    QTest::newRow("point") << QStringLiteral(".");
}

// Each row starts once in each band with its number and identity; a computed row's text holds
// its typed contents and its figures, a row not computed its state and no figure.
void SummaryReportTest::everyRowWithItsFiguresOrState() {
    QFETCH(QString, separator);
    const TNumberFormat numbers(separator);
    std::vector<TSummaryRow> rows;
    for (const TTypedRow& typed : KindsOfRows) {
        rows.push_back(MakeRow(typed, numbers));
        QCOMPARE(rows.back().Outcome.Ok, typed.Status == nullptr);
    }
    // The register's own state of a computed row goes into its state cell beside its figures.
    const QString duplicate = QStringLiteral("Такая же проба есть в журнале");
    rows[1].State = duplicate;
    const QStringList pages = PageTexts(Write(rows, false, numbers));
    const auto tablePages = std::count_if(pages.begin(), pages.end(), [](const QString& page) {
        return page.contains(QStringLiteral("Таблица, часть"));
    });
    QCOMPARE(tablePages, 2);  // one page of each band
    const TRowTexts found = RowTexts(pages, rows);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TSummaryRow& row = rows[i];
        const QString& text = found.Texts[static_cast<qsizetype>(i)];
        QVERIFY2(found.Starts[i] == 2, qPrintable(IdentityCells(int(i + 1), row)));
        QStringList cells(row.Texts.Cells.begin(), row.Texts.Cells.end());
        QVERIFY2(text.contains(cells.join(QLatin1Char(' '))), qPrintable(text));
        if (KindsOfRows[i].Status == nullptr) {
            for (const QString& figure : ExpectedFigures(row, numbers)) {
                QVERIFY2(text.contains(QLatin1Char(' ') + figure + QLatin1Char(' ')),
                         qPrintable(figure + QStringLiteral(" in ") + text));
            }
            QVERIFY2(text.contains(QString::fromUtf8(
                         SandNameText(ClassifySand(row.Outcome.Sample.Fraction)))),
                     qPrintable(text));
            QCOMPARE(text.contains(duplicate), i == 1);
        } else {
            QVERIFY2(text.contains(QString::fromUtf8(KindsOfRows[i].Status)), qPrintable(text));
            QVERIFY2(!FiveDecimals.match(text).hasMatch(), qPrintable(text));
        }
    }
    QVERIFY(pages.front().contains(QStringLiteral("Насосная станция на р. Оке")));
    QVERIFY(pages.front().contains(QStringLiteral("Иванова А. П.")));
    QVERIFY(pages.front().contains(QStringLiteral("Петров С. Н.")));
    QVERIFY(pages.front().contains(QStringLiteral("24.12.2026")));
}

// The short forms in the table and, under it, the meaning of each one used and of no other.
void SummaryReportTest::legendOfTheShortFormsUsed() {
    const TNumberFormat numbers(QStringLiteral(","));
    const std::vector<TSummaryRow> rows = {MakeRow(KindsOfRows[0], numbers),
                                           MakeRow(KindsOfRows[3], numbers)};
    const QString all = PageTexts(Write(rows, false, numbers)).join(QLatin1Char(' '));
    const QString legend = all.mid(all.indexOf(QStringLiteral("Условные обозначения")));
    QVERIFY2(legend.size() > 20, qPrintable(all));
    // The gravelly sand: porosity 0.18 and Kf far above the estimates.
    QVERIFY2(all.contains(QStringLiteral(" З1 З3 ")), qPrintable(all));
    struct {
        const char* Entry;
        bool Used;
    } const entries[] = {
        {"проц. — процентный состав", true},
        {"интегр. —", false},
        {"неодн. — Грунт неоднороден, так как h>3", true},
        {"З1 — пористость вне обычных пределов", true},
        {"З3 — Кф более чем в 10 раз выше расчётных", true},
        {"П1 —", false},
        {"З2 —", false},
        {"неуст. — неустойчив", true},
        {"уст. — устойчив", true},
        {"н/о —", false},
    };
    for (const auto& entry : entries) {
        QVERIFY2(legend.contains(QString::fromUtf8(entry.Entry)) == entry.Used, entry.Entry);
    }
}

// A fine sand whose critical gradient is below zero at n = 0.49, and the example with 22 %
// finer than 0.005 mm (whose d10 of 0.0023 mm puts the typed Kf far above the estimates): П8
// and П9 in their rows and in the legend.
void SummaryReportTest::gradientAndClayWarnings() {
    const TNumberFormat numbers(QStringLiteral(","));
    const TTypedRow fineSand = {
        "Скв. 5",
        "1.0",
        "П-7",
        "percent",
        {"3.1", "0.5", "1.1", "2.4", "73.5", "13.7", "2.7", "1", "0.5", "0.8", "0.7"},
        {"0.49", "90", "2.65", "1", "13.6", "", "10"},
        nullptr};
    TTypedRow clayey = KindsOfRows[0];
    clayey.SampleId = "П-8";
    clayey.Cells[0] = "22";
    clayey.Cells[1] = "0";
    clayey.Cells[3] = "4.3";
    const std::vector<TSummaryRow> rows = {MakeRow(fineSand, numbers), MakeRow(clayey, numbers)};
    QVERIFY(rows[0].Outcome.Ok && rows[1].Outcome.Ok);
    const QStringList pages = PageTexts(Write(rows, false, numbers));
    const TRowTexts found = RowTexts(pages, rows);
    QVERIFY2(found.Texts[0].contains(QStringLiteral(" П8")), qPrintable(found.Texts[0]));
    QVERIFY2(found.Texts[1].contains(QStringLiteral(" З3 П9")), qPrintable(found.Texts[1]));
    const QString all = pages.join(QLatin1Char(' '));
    const QString legend = all.mid(all.indexOf(QStringLiteral("Условные обозначения")));
    QVERIFY2(legend.contains(QStringLiteral("П8 — критический градиент не больше нуля")),
             qPrintable(legend));
    QVERIFY2(legend.contains(QStringLiteral("П9 — мельче 0,005 мм более 10 %")),
             qPrintable(legend));
}

// The four verdicts of internal stability (Kézdi, Kenney–Lau, Li–Fannin, Burenkova) after the
// run's two, at the head of the second band (no row has a state: the bands are even with them
// there): the example sample's, worked by hand, unstable by the first three and stable by
// Burenkova's; a negative content has none formed. The legend explains the three short forms
// in the order of their first use.
void SummaryReportTest::criteriaVerdictsAsShortForms() {
    const TNumberFormat numbers(QStringLiteral(","));
    TTypedRow negative = KindsOfRows[0];
    negative.SampleId = "П-9";
    negative.Cells[0] = "-1";
    negative.Cells[1] = "13.2";
    const std::vector<TSummaryRow> rows = {MakeRow(KindsOfRows[0], numbers),
                                           MakeRow(negative, numbers)};
    QVERIFY(rows[1].Outcome.Ok);
    const QStringList pages = PageTexts(Write(rows, false, numbers));
    const TRowTexts found = RowTexts(pages, rows);
    QCOMPARE(pages.size(), 4);  // two bands, the curves, the criteria's publications
    const QString headings = QStringLiteral(" Проба Кезди Кенни и Лау Ли и Фаннин Буренкова ");
    QVERIFY2(pages[1].contains(headings), qPrintable(pages[1]));
    QVERIFY2(found.Texts[0].contains(QStringLiteral(" неодн. СО ")), qPrintable(found.Texts[0]));
    QVERIFY2(found.Texts[0].contains(QStringLiteral(" П-1 неуст. неуст. неуст. уст. ")),
             qPrintable(found.Texts[0]));
    QVERIFY2(found.Texts[1].contains(QStringLiteral(" П-9 н/о н/о н/о н/о ")),
             qPrintable(found.Texts[1]));
    const QString all = pages.join(QLatin1Char(' '));
    QVERIFY2(all.contains(QStringLiteral("Внутренняя устойчивость: неуст. — неустойчив; "
                                         "уст. — устойчив; н/о — не определяется.")),
             qPrintable(all));
}

void SummaryReportTest::emptyColumnsLeftOutBandsEven_data() {
    QTest::addColumn<QList<int>>("kinds");  // of KindsOfRows
    QTest::addColumn<bool>("depths");
    QTest::addColumn<QStringList>("leftOut");
    QTest::addColumn<int>("bands");
    const QList<int> computed = {0, 1, 2, 3};
    QTest::newRow("every row computed") << computed << true << QStringList{"Состояние"} << 2;
    QTest::newRow("rows with a state")
        << QList<int>{0, 1, 2, 3, 4, 5} << true << QStringList{} << 2;
    QTest::newRow("no depth typed")
        << computed << false << QStringList{"Глубина, м", "Состояние"} << 2;
    QTest::newRow("no row computed") << QList<int>{4, 5} << true
                                     << QStringList{"d10, мм",
                                                    "d60, мм",
                                                    "h",
                                                    "Одно-родность",
                                                    "Суффо-зия",
                                                    "Кезди",
                                                    "Кенни и Лау",
                                                    "Ли и Фаннин",
                                                    "Буренкова",
                                                    "Выносимая частица d, мм",
                                                    "Вынос, %",
                                                    "Критический градиент",
                                                    "Критическая скорость, м/сут",
                                                    "Наименование грунта",
                                                    "Водопроницаемость",
                                                    "Замечания"}
                                     << 1;
}

// A column empty in every row stands in no band, identity ones too; the others each in one
// band, in the table's order, after the identity that every band begins with; each band fits
// the page, and two bands carry widths of their columns beside the identity within a quarter
// of each other (the groups cut where it makes them most even: with the state left out, the
// criteria's verdicts go to the second band). The summary's pages show the state's heading
// only where a row has a state.
void SummaryReportTest::emptyColumnsLeftOutBandsEven() {
    QFETCH(QList<int>, kinds);
    QFETCH(bool, depths);
    QFETCH(QStringList, leftOut);
    QFETCH(int, bands);
    const TNumberFormat numbers(QStringLiteral(","));
    std::vector<TSummaryRow> rows;
    for (const int kind : kinds) {
        rows.push_back(MakeRow(KindsOfRows[kind], numbers));
        rows.back().Texts.Identity.Depth = depths ? rows.back().Texts.Identity.Depth : QString();
    }
    const TSummaryTable table = BuildSummaryTable(rows, numbers);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                     QMarginsF(15, 15, 15, 12), QPageLayout::Millimeter));
    const QSizeF page = writer.pageLayout().paintRectPixels(writer.logicalDpiX()).size();
    const TSummaryTablePages pages(table, writer, page, 0);
    QCOMPARE(pages.BandCount(), bands);
    std::vector<int> identity;
    std::vector<int> shown;      // the identity, then every band's other columns in turn
    std::vector<double> widths;  // of each band's columns beside the identity
    for (int b = 0; b < pages.BandCount(); ++b) {
        const std::vector<int>& columns = pages.BandColumns(b);
        const auto first = std::find_if(columns.begin(), columns.end(), [&](int c) {
            return table.Columns[c].Group != TSummaryGroup::Identity;
        });
        const std::vector<int> bandIdentity(columns.begin(), first);
        QVERIFY(b == 0 || bandIdentity == identity);
        identity = bandIdentity;
        shown.insert(shown.end(), b == 0 ? columns.begin() : first, columns.end());
        double band = 0;
        double beside = 0;
        for (auto c = columns.begin(); c != columns.end(); ++c) {
            band += pages.NaturalWidth(*c);
            beside += c < first ? 0 : pages.NaturalWidth(*c);
        }
        QVERIFY2(band <= page.width(), qPrintable(QString::number(b)));
        widths.push_back(beside);
    }
    std::vector<int> expected;
    for (int c = 0; c < static_cast<int>(table.Columns.size()); ++c) {
        if (!leftOut.contains(table.Columns[c].Heading)) {
            expected.push_back(c);
        }
    }
    QCOMPARE(shown, expected);
    if (bands == 2) {
        const double even = std::min(widths[0], widths[1]) / std::max(widths[0], widths[1]);
        QVERIFY2(even >= 0.75, qPrintable(QString::number(even)));
    }
    const QString all = PageTexts(Write(rows, false, numbers)).join(QLatin1Char(' '));
    QCOMPARE(all.contains(QStringLiteral("Состояние")), !leftOut.contains("Состояние"));
}

// "песок средней крупности" is a little wider than its column's limit: where its band has room
// beyond its columns, the column gets it first and the name stands on one line, every row of
// the table one line high.
void SummaryReportTest::textOverItsLimitOnOneLine() {
    const TNumberFormat numbers(QStringLiteral(","));
    TTypedRow medium = KindsOfRows[0];
    medium.SampleId = "П-10";
    medium.Cells = {"0", "1", "2", "5", "20", "45", "20", "5", "2", "0", "0"};
    std::vector<TSummaryRow> rows;
    for (const TTypedRow& typed : {KindsOfRows[0], KindsOfRows[1], medium, KindsOfRows[3]}) {
        rows.push_back(MakeRow(typed, numbers));
    }
    int names = 0;
    for (const std::vector<TWord>& page : PageWords(Write(rows, false, numbers))) {
        for (const TWord& word : page) {
            if (word.Text == QStringLiteral("крупности")) {
                ++names;
                QVERIFY(std::any_of(page.begin(), page.end(), [&word](const TWord& other) {
                    return other.Text == QStringLiteral("песок") && other.Top == word.Top;
                }));
            }
        }
    }
    QVERIFY(names > 0);
}

// No rows: one page of each band with the title, the header lines and the heading row, and
// no legend; the sample reports add nothing.
void SummaryReportTest::emptyRegister() {
    const TNumberFormat numbers(QStringLiteral(","));
    const QString path = Write({}, true, numbers);
    const QStringList pages = PageTexts(path);
    QCOMPARE(pages.size(), 2);
    QVERIFY(pages[0].contains(QStringLiteral("Проб: 0, рассчитано: 0.")));
    for (const QString& page : pages) {
        QVERIFY2(page.contains(QStringLiteral("№ Выработка Глубина, м Проба ")), qPrintable(page));
        QVERIFY(!page.contains(QStringLiteral("Условные обозначения")));
    }
    QVERIFY(pages[1].contains(QStringLiteral("Страница 2 из 2")));
}

// 200 rows: several stretches of pages, each page of a band with the heading row, every row
// there once a band in the register's order with its figures.
void SummaryReportTest::longTableOnSeveralPages() {
    const TNumberFormat numbers(QStringLiteral(","));
    const std::vector<TSummaryRow> rows = ManyRows(200, numbers);
    const QStringList pages = PageTexts(Write(rows, false, numbers));
    QVERIFY2(pages.size() >= 6, qPrintable(QString::number(pages.size())));
    const QString heading = QStringLiteral("№ Выработка Глубина, м Проба ");
    int bandOne = 0;
    int bandTwo = 0;
    for (const QString& page : pages) {
        const bool first = page.contains(QStringLiteral("Таблица, часть 1 из 2"));
        const bool second = page.contains(QStringLiteral("Таблица, часть 2 из 2"));
        QVERIFY2(!(first && second), qPrintable(page.left(300)));
        QVERIFY2(page.contains(heading) == (first || second), qPrintable(page.left(300)));
        bandOne += first;
        bandTwo += second;
    }
    QVERIFY(bandOne >= 3);
    QVERIFY(bandTwo == bandOne);
    const TRowTexts found = RowTexts(pages, rows);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QVERIFY2(found.Starts[i] == 2, qPrintable(IdentityCells(int(i + 1), rows[i])));
        if (rows[i].Outcome.Ok) {
            for (const QString& figure : ExpectedFigures(rows[i], numbers)) {
                QVERIFY2(found.Texts[qsizetype(i)].contains(figure), qPrintable(figure));
            }
        }
    }
}

// Every word of the table's pages at 7 pt or more: poppler's box of a word is the font's
// ascent and descent high, 1.117 em in Liberation Sans (for upright text only: a plot's
// rotated axis title has a box as high as the word is long, so pages of plots are left out).
void SummaryReportTest::noTextUnderSevenPoints() {
    const TNumberFormat numbers(QStringLiteral(","));
    const QString path = Write(ManyRows(60, numbers), false, numbers);
    QString boxes;
    for (const QString& page : PopplerOutput(QStringLiteral("pdftotext"),
                                             {QStringLiteral("-bbox"), path, QStringLiteral("-")})
                                   .split(QStringLiteral("<page "))) {
        if (page.contains(QStringLiteral(">Таблица,<"))) {
            boxes += page;
        }
    }
    const QRegularExpression word(
        QStringLiteral("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">([^<]*)<"));
    int words = 0;
    for (auto match = word.globalMatch(boxes); match.hasNext(); ++words) {
        const QRegularExpressionMatch found = match.next();
        const double points = (found.captured(2).toDouble() - found.captured(1).toDouble()) / 1.117;
        QVERIFY2(points >= 6.99,
                 qPrintable(found.captured(3) + QStringLiteral(" at ") + QString::number(points)));
    }
    QVERIFY(words > 1000);
}

// "Страница n из N" on every page, counted over the summary and the sample reports after it;
// a sample report for each computed row, with the row's identity.
void SummaryReportTest::footersCountEveryPage() {
    const TNumberFormat numbers(QStringLiteral(","));
    std::vector<TSummaryRow> rows;
    for (const TTypedRow& typed : KindsOfRows) {
        rows.push_back(MakeRow(typed, numbers));
    }
    for (const bool withReports : {false, true}) {
        const QString path = Write(rows, withReports, numbers);
        const QStringList pages = PageTexts(path);
        const int count = PageCount(path);
        QCOMPARE(pages.size(), count);
        for (int p = 0; p < count; ++p) {
            const QString footer = QStringLiteral("Страница %1 из %2").arg(p + 1).arg(count);
            QVERIFY2(pages[p].contains(footer),
                     qPrintable(footer + QStringLiteral(": ") + pages[p]));
        }
        const QString reportTitle = QStringLiteral("Фильтрационная и морозная прочность");
        const auto reports = std::count_if(pages.begin(), pages.end(), [&](const QString& page) {
            return page.contains(reportTitle);
        });
        QCOMPARE(reports, withReports ? 4 : 0);  // the four computed rows, a report each
        if (withReports) {
            QVERIFY(pages.join(QLatin1Char(' '))
                        .contains(QStringLiteral("Скв. 3, гл. 1,5 м, проба П-3")));
            QVERIFY(!pages.join(QLatin1Char(' ')).contains(QStringLiteral("проба П-6")));
        }
    }
}

void SummaryReportTest::publicationsOnceAtTheEnd_data() {
    QTest::addColumn<int>("computed");
    QTest::addColumn<int>("failed");  // rows not computed
    QTest::addColumn<bool>("withReports");
    QTest::newRow("30 samples with their reports") << 30 << 0 << true;
    QTest::newRow("without the reports") << 4 << 2 << false;
    QTest::newRow("no row computed") << 0 << 2 << true;
}

// The criteria's publications stand once in the summary, on its last page, when a row was
// computed (the table holds its verdicts), with or without the sample reports, which leave
// them out of their own pages; not at all when no row was computed.
void SummaryReportTest::publicationsOnceAtTheEnd() {
    QFETCH(int, computed);
    QFETCH(int, failed);
    QFETCH(bool, withReports);
    const TNumberFormat numbers(QStringLiteral(","));
    std::vector<TSummaryRow> rows;
    for (const TSummaryRow& row : ManyRows(6 * (computed + failed), numbers)) {
        int& wanted = row.Outcome.Ok ? computed : failed;
        if (wanted > 0) {
            rows.push_back(row);
            --wanted;
        }
    }
    QCOMPARE(computed + failed, 0);
    const QStringList pages = PageTexts(Write(rows, withReports, numbers));
    const QString title = QStringLiteral("Источники критериев внутренней устойчивости");
    const QString all = pages.join(QLatin1Char(' '));
    const bool shown = std::any_of(rows.begin(), rows.end(),
                                   [](const TSummaryRow& row) { return row.Outcome.Ok; });
    QCOMPARE(all.count(title), shown ? 1 : 0);
    QCOMPARE(all.count(QStringLiteral("Wan C. F., Fell R.")), shown ? 1 : 0);
    QCOMPARE(pages.back().contains(title), shown);
    const auto reports = all.count(QStringLiteral("Фильтрационная и морозная прочность"));
    QCOMPARE(reports, withReports && shown ? qsizetype(rows.size()) : 0);
}

void SummaryReportTest::longIdentityWholeInEveryFooter_data() {
    QTest::addColumn<bool>("summary");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("longIdentities");  // and, in a summary, their reports
    QTest::newRow("single report") << false << 1 << true;
    QTest::newRow("summary with the sample reports") << true << 40 << true;
    // Rows of one line: the table's pages filled down to their body's end.
    QTest::newRow("summary's own pages filled") << true << 200 << false;
}

// A sample's identity of 60 characters a part, and an object of 82: each whole in the footer
// of every page it is the footer's middle on, under the program and the page's number, with
// nothing of the page's body reaching down to the footer; in the single report and in the
// summary (its own pages and its sample reports) alike.
void SummaryReportTest::longIdentityWholeInEveryFooter() {
    QFETCH(bool, summary);
    QFETCH(int, rows);
    QFETCH(bool, longIdentities);
    const TNumberFormat numbers(QStringLiteral(","));
    TReportHeader header = Header();
    header.Object = QStringLiteral(
        "Насосная станция второго подъёма на р. Оке у д. Луковицы, реконструкция водозабора");
    const TSampleIdentity identity{
        QStringLiteral("Скважина К38038 на левом берегу у насосной станции, куст 12а"),
        QStringLiteral("2,0–2,5 по журналу бурения, интервал уточнён 12.03.2026 года"),
        QStringLiteral("К38038-П17-повторная, взятая взамен пробы, утерянной в пути.")};
    std::vector<TSummaryRow> summaryRows = ManyRows(rows, numbers);
    for (TSummaryRow& row : summaryRows) {
        row.Texts.Identity = longIdentities ? identity : row.Texts.Identity;
    }
    QString path;
    if (summary) {
        path = Write(summaryRows, longIdentities, numbers, header);
    } else {
        const TSummaryRow& row = summaryRows.front();
        const TRunSnapshot run{row.Outcome.Sample, row.Outcome.Results, row.Outcome.Reading,
                               row.Texts, When};
        path = folder_.filePath(QStringLiteral("long-identity.pdf"));
        QVERIFY(WritePdf(BuildReport(run, nullptr, header, numbers), path).Written);
        Keep(path);
    }
    const QString creator = QRegularExpression(QStringLiteral("Creator:\\s+([^\\n]+)"))
                                .match(PopplerOutput(QStringLiteral("pdfinfo"), {path}))
                                .captured(1);
    QVERIFY(creator.startsWith(QStringLiteral("Peskomer ")));
    const QStringList pages = PageTexts(path);
    const std::vector<std::vector<TWord>> words = PageWords(path);
    QCOMPARE(words.size(), std::size_t(pages.size()));
    int reportPages = 0;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const bool report = pages[p].contains(QStringLiteral("расчёт от 24.12.2026 15:30"));
        reportPages += report;
        const QString middle = report ? IdentityLine(identity) : header.Object;
        const QString footer =
            QStringLiteral("%1, %2 от 24.12.2026 15:30 %3 Страница %4 из %5")
                .arg(creator, report ? QStringLiteral("расчёт") : QStringLiteral("отчёт"), middle)
                .arg(p + 1)
                .arg(pages.size());
        const TFooterWords found = FooterWords(words[std::size_t(p)]);
        QVERIFY2(pages[p].contains(middle), qPrintable(pages[p]));
        QCOMPARE(found.Words, SortedWords(footer));
        QVERIFY2(found.BodyAbove, qPrintable(QStringLiteral("page %1").arg(p + 1)));
    }
    QCOMPARE(reportPages > 0, longIdentities);
    QCOMPARE(reportPages < pages.size(), summary);
}

// A write that stops one byte short of the whole file leaves the old file's bytes, no other
// file and the fault under its lead sentence, naming the file and the reason; pages that could
// not be painted are said so; a write after it replaces the file whole.
void SummaryReportTest::failedWriteLeavesTheOldFile() {
    const TNumberFormat numbers(QStringLiteral(","));
    const std::vector<TSummaryRow> rows = ManyRows(20, numbers);
    const QByteArray pdf = SummaryPdf(Header(), rows, false, numbers, When);
    QVERIFY(pdf.startsWith("%PDF-"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("сводка.pdf"));
    const QByteArray old = "%PDF-1.4 an older summary\n";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    QString fault;
    {
        const testing::TFileSizeLimit limit(static_cast<rlim_t>(pdf.size() - 1));
        fault = WriteSummaryPdf(pdf, path);
    }
    QCOMPARE(fault, QStringLiteral("Не удалось сохранить сводный отчёт: не удаётся записать «%1»: "
                                   "File too large")
                        .arg(path));
    QCOMPARE(Bytes(path), old);
    QCOMPARE(FilesIn(folder.path()), QStringList{"сводка.pdf"});
    QCOMPARE(WriteSummaryPdf({}, path),
             QStringLiteral("Не удалось сохранить сводный отчёт: страницы отчёта для «%1» не "
                            "удалось нарисовать")
                 .arg(path));
    QCOMPARE(Bytes(path), old);

    QCOMPARE(WriteSummaryPdf(pdf, path), QString());
    QCOMPARE(Bytes(path), pdf);
    QVERIFY(PageTexts(path).join(QLatin1Char(' ')).contains(QStringLiteral("Скв. 119")));
}

// The dialog opens on the suggested name with the check box off; a name typed without the
// suffix gets it, and the check box's state comes back with it; a cancel gives no path.
void SummaryReportTest::dialogGivesPathAndCheckBox() {
    QWidget parent;
    const TSummaryTargetAsker ask = SummaryPdfDialog(&parent);
    for (const bool check : {false, true}) {
        bool seen = false;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            QCOMPARE(dialog->objectName(), QStringLiteral("SummaryPdfDialog"));
            auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("WithSampleReports"));
            QVERIFY(box != nullptr);
            QCOMPARE(box->text(), QStringLiteral("С отчётами по пробам"));
            QVERIFY(!box->isChecked());
            QVERIFY(box->isVisible());
            box->setChecked(check);
            const QString keep = qEnvironmentVariable("PESKOMER_KEEP_SUMMARY");
            if (!keep.isEmpty()) {
                dialog->grab().save(QDir(keep).filePath(QStringLiteral("dialog.png")));
            }
            dialog->setDirectory(folder_.path());
            dialog->selectFile(QStringLiteral("сводка"));
            seen = true;
            static_cast<QDialog*>(dialog)->accept();
        });
        const TSummaryTarget target = ask(QStringLiteral("объект-2026-12-24.pdf"));
        QVERIFY(seen);
        QCOMPARE(target.Path, QDir(folder_.path()).filePath(QStringLiteral("сводка.pdf")));
        QCOMPARE(target.WithSampleReports, check);
    }
    QTimer::singleShot(0, this, [] { QApplication::activeModalWidget()->close(); });
    QCOMPARE(ask(QStringLiteral("x.pdf")).Path, QString());
    QCOMPARE(SuggestedSummaryName(Header()), QStringLiteral("Насосная станция на р. Оке.pdf"));
}

// The scale: 1 000 rows, the time printed (the measure, not a test of it), every row there.
void SummaryReportTest::thousandRows() {
    const TNumberFormat numbers(QStringLiteral(","));
    const std::vector<TSummaryRow> rows = ManyRows(1000, numbers);
    QElapsedTimer timer;
    timer.start();
    const QByteArray pdf = SummaryPdf(Header(), rows, false, numbers, When);
    qInfo("summary PDF of 1000 rows: %lld ms, %lld bytes", timer.elapsed(),
          static_cast<long long>(pdf.size()));
    const QString path = folder_.filePath(QStringLiteral("thousand.pdf"));
    QCOMPARE(WriteSummaryPdf(pdf, path), QString());
    const TRowTexts found = RowTexts(PageTexts(path), rows);
    QVERIFY(std::all_of(found.Starts.begin(), found.Starts.end(), [](int n) { return n == 2; }));
}

// The computed rows' curves, eight to a plot in the register's order, each legend naming only
// its own plot's rows.
void SummaryReportTest::curvesEightToAPlot() {
    const TNumberFormat numbers(QStringLiteral(","));
    const std::vector<TSummaryRow> rows = ManyRows(30, numbers);  // 20 of them computed
    QStringList plots;
    for (const QString& page : PageTexts(Write(rows, false, numbers))) {
        if (page.contains(QStringLiteral("Кривые гранулометрического состава, пробы"))) {
            plots << page;
        }
    }
    QCOMPARE(plots.size(), 3);
    QVERIFY(plots[2].contains(QStringLiteral("пробы 17–20")));
    int computed = 0;
    for (const TSummaryRow& row : rows) {
        if (!row.Outcome.Ok) {
            continue;
        }
        const QString legend = CurveLegend(row.Texts.Identity) + QLatin1Char(' ');
        for (qsizetype plot = 0; plot < plots.size(); ++plot) {
            QVERIFY2(plots[plot].contains(legend) == (plot == computed / 8), qPrintable(legend));
        }
        ++computed;
    }
    QCOMPARE(computed, 20);
}

// The extra columns of the register's table come after the identity, in the first band, each
// row's texts under their headings.
void SummaryReportTest::extraColumnsAfterTheIdentity() {
    const TNumberFormat numbers(QStringLiteral(","));
    std::vector<TSummaryRow> rows = ManyRows(3, numbers);
    const QString intervals[] = {"1,5-1,9", "4,0-4,4", ""};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].Extra = {{QStringLiteral("Интервал, м"), intervals[i]},
                         {QStringLiteral("Описание грунта"), QStringLiteral("Песок пылеватый")}};
    }
    const TSummaryTable table = BuildSummaryTable(rows, numbers);
    QCOMPARE(table.Columns[4].Heading, QStringLiteral("Интервал, м"));
    QCOMPARE(table.Columns[5].Group, TSummaryGroup::Extra);
    QCOMPARE(table.Columns[6].Heading, QStringLiteral("Состав"));
    QCOMPARE(table.Rows[1][4], QStringLiteral("4,0-4,4"));
    QCOMPARE(table.Rows[2][5], QStringLiteral("Песок пылеватый"));
    const QStringList pages = PageTexts(Write(rows, false, numbers));
    const TRowTexts found = RowTexts(pages, rows);
    QVERIFY2(found.Texts[0].startsWith(IdentityCells(1, rows[0]) + QStringLiteral(" 1,5-1,9 ")),
             qPrintable(found.Texts[0]));
    QVERIFY(pages.front().contains(QStringLiteral("Интервал")));
}

QTEST_MAIN(SummaryReportTest)
#include "summary_report_test.moc"
