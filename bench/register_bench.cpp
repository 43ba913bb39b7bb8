// The register at scale: peskomer_make_table's laboratory tables of 10 000 and 100 000 rows, and
// of 560 897 rows (the 50 MB of a large survey), imported and computed; the same in the window,
// with the longest the event loop waits meanwhile (a 10 ms timer's longest gap, the counter
// "gap_ms"); the memory the rows add to the process ("MB_rows", and "KB_row" a row); a click on
// a header of every kind of column, its keys formed; the filter; a screenful of cells read as the
// view paints them; the survey file saved and opened.
//
//   QT_QPA_PLATFORM=offscreen build-bench/bench/peskomer_register_bench
//   ... --benchmark_filter=^Memory/560897   (one at a time: the memory counters are the
//                                           process's; WindowMemory the same in the window)
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <map>
#include <string>

#include "made_table.h"
#include "ui/documents/survey_file.h"
#include "ui/register/register_model.h"
#include "ui/register/register_proxy.h"
#include "ui/register/register_table.h"
#include "ui/windows/register/register_window.h"

using namespace peskomer;

namespace {

const QString Comma = QStringLiteral(",");

// peskomer_make_table's table of `rows` rows.
const std::string& Table(long rows) {
    static std::map<long, std::string> tables;
    std::string& table = tables[rows];
    if (table.empty()) {
        table = bench::MadeTable(static_cast<int>(rows)).toStdString();
    }
    return table;
}

void WaitUntilComputed(const TRegisterModel& model) {
    while (model.Computing()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
}

double ResidentMegabytes() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

std::unique_ptr<TRegisterModel> Filled(long rows) {
    auto model = std::make_unique<TRegisterModel>(TNumberFormat(Comma));
    model->Import(ImportTable(Table(rows)), TImportMode::Replace, QStringLiteral("Импорт"));
    WaitUntilComputed(*model);
    return model;
}

// The register of 100 000 rows that the sorts, the filter and the screenful share; let go
// before the application.
std::unique_ptr<TRegisterModel> shared;

TRegisterModel& Shared() {
    if (!shared) {
        shared = Filled(100000);
    }
    return *shared;
}

void Rows(benchmark::State& state, double before, double after) {
    const auto rows = static_cast<double>(state.range(0));
    state.counters["rows"] = rows;
    state.counters["MB_rows"] = after - before;
    state.counters["KB_row"] = (after - before) * 1000 / rows;
}

// The table read and every row computed, in the model alone.
void BM_RegisterImportAndCompute(benchmark::State& state) {
    Table(state.range(0));
    const double before = ResidentMegabytes();
    double after = 0;
    for (auto _ : state) {
        std::unique_ptr<TRegisterModel> model = Filled(state.range(0));
        after = after == 0 ? ResidentMegabytes() : after;  // the first fill's
        benchmark::DoNotOptimize(model->Row(0).Figures.get());
    }
    Rows(state, before, after);
}
BENCHMARK(BM_RegisterImportAndCompute)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_RegisterImportAndCompute)
    ->Name("Memory")
    ->Arg(100000)
    ->Arg(560897)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// "Импорт таблицы…" in the window, shown: from the command until the last row is computed,
// and the longest the event loop waited meanwhile.
void BM_RegisterWindowImport(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath("table.csv");
    QFile file(path);
    const std::string& table = Table(state.range(0));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(table.data(), static_cast<qint64>(table.size())) !=
            static_cast<qint64>(table.size())) {
        state.SkipWithError("cannot write the table");
        return;
    }
    file.close();
    double gap = 0;
    double before = 0;
    double after = 0;
    for (auto _ : state) {
        TReportHeader header;
        TRegisterWindow window({}, header, TNumberFormat(Comma));
        window.show();
        QCoreApplication::processEvents();
        before = before == 0 ? ResidentMegabytes() : before;
        QElapsedTimer clock;
        qint64 last = 0;
        qint64 longest = 0;
        QTimer beat;
        QObject::connect(&beat, &QTimer::timeout, [&] {
            longest = std::max(longest, clock.elapsed() - last);
            last = clock.elapsed();
        });
        clock.start();
        beat.start(10);
        window.ImportPath(path);
        while (window.Model().rowCount() == 0 || window.Model().Computing()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        QCoreApplication::processEvents();
        longest = std::max(longest, clock.elapsed() - last);
        gap = std::max(gap, static_cast<double>(longest));
        after = after == 0 ? ResidentMegabytes() : after;  // the first window's
        window.Model().UndoStack()->setClean();
    }
    state.counters["gap_ms"] = gap;
    Rows(state, before, after);
}
BENCHMARK(BM_RegisterWindowImport)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RegisterWindowImport)
    ->Name("WindowMemory")
    ->Arg(100000)
    ->Arg(560897)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// One click on a header of each kind of column, its keys formed anew (a click on "№" between
// two, unmeasured, drops them): 0 "№", 1 d10 (a figure), 2 the sample number (a text with
// numbers in it), 3 the porosity (a typed number), 4 the sand's name, 5 Kézdi's verdict, 6 the
// remarks.
void BM_RegisterSort(benchmark::State& state) {
    TRegisterModel* model = &Shared();
    TRegisterProxy proxy(*model);
    const auto result = [model](const char* key) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const char* own = model->Column(column).Key;
            if (own != nullptr && std::string_view(own) == key) {
                return column;
            }
        }
        return -1;
    };
    const int columns[] = {model->ColumnOf(TColumnKind::Number),
                           result("D10"),
                           model->ColumnOf(TColumnKind::Identity, 2),
                           model->ColumnOf(TColumnKind::Field, 0),
                           result("SandName"),
                           result("KezdiVerdict"),
                           result("Remarks")};
    const int column = columns[state.range(0)];
    Qt::SortOrder order = Qt::AscendingOrder;
    for (auto _ : state) {
        state.PauseTiming();
        proxy.sort(model->ColumnOf(TColumnKind::Number), Qt::AscendingOrder);
        state.ResumeTiming();
        proxy.sort(column, order);
        order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        benchmark::DoNotOptimize(proxy.index(0, 0).data());
    }
}
BENCHMARK(BM_RegisterSort)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

// The filter typed and cleared: every row's text columns looked into.
void BM_RegisterFilter(benchmark::State& state) {
    TRegisterProxy proxy(Shared());
    for (auto _ : state) {
        proxy.SetFilter(QStringLiteral("пылеват"));
        benchmark::DoNotOptimize(proxy.rowCount());
        proxy.SetFilter(QString());
    }
}
BENCHMARK(BM_RegisterFilter)->Unit(benchmark::kMillisecond);

// A screenful: forty rows of every column, display texts and alignment, as the view paints,
// each time rows not shown before.
void BM_RegisterScreenful(benchmark::State& state) {
    TRegisterModel* model = &Shared();
    TRegisterProxy proxy(*model);
    proxy.sort(model->ColumnOf(TColumnKind::Result, 0), Qt::DescendingOrder);
    int top = 0;
    for (auto _ : state) {
        for (int row = top; row < top + 40; ++row) {
            for (int column = 0; column < proxy.columnCount(); ++column) {
                const QModelIndex index = proxy.index(row, column);
                benchmark::DoNotOptimize(index.data(Qt::DisplayRole));
                benchmark::DoNotOptimize(index.data(Qt::TextAlignmentRole));
            }
        }
        top = (top + 400) % (100000 - 40);
    }
}
BENCHMARK(BM_RegisterScreenful)->Unit(benchmark::kMicrosecond);

void BM_SurveyFileSaveAndOpen(benchmark::State& state) {
    const std::unique_ptr<TRegisterModel> model = Filled(10000);
    TSurveyTexts survey;
    survey.DecimalSeparator = Comma;
    for (int place = 0; place < model->rowCount(); ++place) {
        survey.Samples.push_back(model->SampleTexts(place));
    }
    QTemporaryDir folder;
    const QString path = folder.filePath("survey.peskomer-survey");
    for (auto _ : state) {
        if (!WriteSurveyFile(path, survey).isEmpty()) {
            state.SkipWithError("cannot save");
        }
        const TSurveyReading reading = ReadSurveyFile(path, Comma);
        benchmark::DoNotOptimize(reading.Survey->Samples.size());
    }
    state.counters["bytes"] = static_cast<double>(QFile(path).size());
}
BENCHMARK(BM_SurveyFileSaveAndOpen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    shared.reset();
    return 0;
}
