// Every plot and page of the program written into a folder, for looking at them and for
// comparing them before and after a change of the drawing code (scripts/compare-pictures):
// the grading curve with an inverse solution marked and that of a coarse sample, the
// overlaid curves of five and of twelve samples, the two charts of the internal-stability
// criteria, each painted offscreen in the windows' font at a window's size; the report of a
// run with its inverse solution as a PDF; the summary of twelve rows with their sample
// reports, and the summary of a thousand rows that the summary benchmark times.
//
//   build-bench/bench/peskomer_chart_pictures FOLDER
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <functional>

#include "engine/internal_stability.h"
#include "engine/inverse_problem.h"
#include "made_table.h"
#include "ui/charts/grading_curve_plot.h"
#include "ui/charts/overlaid_curves_plot.h"
#include "ui/charts/stability_charts.h"
#include "ui/model/run_snapshot.h"
#include "ui/output/report_pdf.h"
#include "ui/platform/window_frame.h"

using namespace peskomer;

namespace {

const TNumberFormat Numbers(QStringLiteral(","));
const QDateTime When(QDate(2026, 12, 24), QTime(15, 30));

TReportHeader Header() {
    TReportHeader header;
    header.Object = QStringLiteral("Насосная станция на р. Оке");
    header.PerformedBy = QStringLiteral("Иванова А. П.");
    header.CheckedBy = QStringLiteral("Петров С. Н.");
    header.Date = QDate(2026, 12, 24);
    return header;
}

bool Save(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool Picture(const QString& path, QSize size,
             const std::function<void(QPainter&, const QRectF&)>& paint) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(ProgramFont(false));
    paint(painter, QRectF(0, 0, size.width(), size.height()));
    painter.end();
    return image.save(path);
}

TRunSnapshot RunOf(const TSummaryRow& row) {
    return {row.Outcome.Sample, row.Outcome.Results, row.Outcome.Reading, row.Texts, When};
}

// The inverse solution for half the run's critical velocity.
TInverseShown InverseOf(const TRunSnapshot& run) {
    TSoilResults results = run.Results;
    const double velocity = run.Results.CriticalVelocity / 2;
    return {velocity, SolveInverseProblem(run.Sample, results, velocity)};
}

std::vector<TCurveSample> Curves(const std::vector<TSummaryRow>& rows, std::size_t count) {
    std::vector<TCurveSample> curves;
    for (std::size_t i = 0; i < count; ++i) {
        curves.push_back(
            {CurveLegend(rows[i].Texts.Identity), rows[i].Outcome.Sample, rows[i].Outcome.Results});
    }
    return curves;
}

// A sample nearly all coarser than 10 mm: its curve runs on beyond the largest class bound.
TSummaryRow Coarse(TSummaryRow row) {
    for (QString& cell : row.Texts.Cells) {
        cell = QStringLiteral("0");
    }
    row.Texts.Cells[9] = QStringLiteral("0,0001");
    row.Texts.Cells[10] = QStringLiteral("99,9999");
    row.Outcome = ComputeSampleTexts(row.Texts);
    return row;
}

bool Pictures(const QDir& folder) {
    const std::vector<TSummaryRow> rows = bench::SummaryRows(12, Numbers.DecimalSeparator());
    const TRunSnapshot run = RunOf(rows.front());
    const TInverseShown inverse = InverseOf(run);
    const TGradingCurvePlot curve = PlotOfRun(run, &inverse, Numbers);
    const TGradingCurvePlot coarse = PlotOfRun(RunOf(Coarse(rows.front())), nullptr, Numbers);
    const TInternalStability stability = AssessInternalStability(run.Sample, run.Results);
    const TShapeCurveChart shape(stability.KenneyLau, Numbers);
    const TBurenkovaChart burenkova(stability.Burenkova, stability.WanFell, Numbers);
    const QSize window(760, 600);
    bool written = true;
    const auto picture = [&](const char* name, QSize size, auto&& paint) {
        written = Picture(folder.filePath(QString::fromUtf8(name)), size, paint) && written;
    };
    picture("grading-curve.png", window, [&](QPainter& p, const QRectF& r) { curve.Paint(p, r); });
    picture("grading-curve-large.png", QSize(1240, 860),
            [&](QPainter& p, const QRectF& r) { curve.Paint(p, r); });
    picture("grading-curve-coarse.png", window,
            [&](QPainter& p, const QRectF& r) { coarse.Paint(p, r); });
    for (const std::size_t count : {std::size_t{5}, MaxOverlaidCurves}) {
        const std::vector<TCurveSample> curves = Curves(rows, count);
        picture(count == 5 ? "curves-5.png" : "curves-12.png", QSize(900, 700),
                [&](QPainter& p, const QRectF& r) { PaintCurves(p, r, curves, Numbers); });
    }
    picture("shape-curve.png", window, [&](QPainter& p, const QRectF& r) { shape.Paint(p, r); });
    picture("burenkova.png", window, [&](QPainter& p, const QRectF& r) { burenkova.Paint(p, r); });

    written = Save(folder.filePath(QStringLiteral("report.pdf")),
                   PdfBytes(BuildReport(run, &inverse, Header(), Numbers))) &&
              written;
    written = Save(folder.filePath(QStringLiteral("summary-reports.pdf")),
                   SummaryPdf(Header(), rows, true, Numbers, When)) &&
              written;
    written = Save(folder.filePath(QStringLiteral("summary-1000.pdf")),
                   SummaryPdf(Header(), bench::SummaryRows(1000, Numbers.DecimalSeparator()), false,
                              Numbers, When)) &&
              written;
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: peskomer_chart_pictures FOLDER\n", stderr);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path()) || !Pictures(folder)) {
        std::fprintf(stderr, "peskomer_chart_pictures: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
