// The register's summary report of a thousand rows written as a PDF into memory: the table on
// its landscape pages with the legend, then every row's curve, eight to a plot. Its pages and
// its size in bytes are the counters "pages" and "bytes". Seven repetitions, their median:
//
//   build-bench/bench/peskomer_summary_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QRegularExpression>

#include "made_table.h"

using namespace peskomer;

namespace {

constexpr int Rows = 1000;
const TNumberFormat Numbers(QStringLiteral(","));

// The pages of a PDF by its page objects: "/Type /Page" not followed by "s".
int PageObjects(const QByteArray& pdf) {
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    int pages = 0;
    for (auto match = page.globalMatch(QString::fromLatin1(pdf)); match.hasNext(); match.next()) {
        ++pages;
    }
    return pages;
}

void BM_SummaryPdf(benchmark::State& state) {
    TReportHeader header;
    header.Object = QStringLiteral("Насосная станция на р. Оке");
    header.Date = QDate(2026, 12, 24);
    const QDateTime when(header.Date, QTime(15, 30));
    const std::vector<TSummaryRow> rows = bench::SummaryRows(Rows, Numbers.DecimalSeparator());
    QByteArray pdf;
    for (auto _ : state) {
        pdf = SummaryPdf(header, rows, false, Numbers, when);
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["rows"] = Rows;
    state.counters["pages"] = PageObjects(pdf);
    state.counters["bytes"] = static_cast<double>(pdf.size());
}
// The sections are painted on threads of their own: the time is the wall clock's, the CPU the
// whole process's.
BENCHMARK(BM_SummaryPdf)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
