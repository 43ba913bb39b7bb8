// The register with ten thousand samples: a laboratory table imported and computed on every
// core, sorted by a figure, by a text and back to the input order, a screenful of cells read
// as the view reads them, and the rows kept in a survey file and opened again. The memory of
// the process with the register full is the counter "MB" of the import, what the rows added to
// it "MB_rows".
//
//   build-bench/bench/peskomer_register_bench
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "ui/documents/survey_file.h"
#include "ui/register/register_model.h"
#include "ui/register/register_proxy.h"
#include "ui/register/register_table.h"

using namespace peskomer;

namespace {

constexpr int Rows = 10000;
const QString Comma = QStringLiteral(",");

// peskomer_make_table's table, its sample column read as the samples' numbers.
const QByteArray& Table() {
    static const QByteArray table = [] {
        const std::string command = std::string(PESKOMER_MAKE_TABLE) + " " + std::to_string(Rows);
        FILE* pipe = popen(command.c_str(), "r");
        QByteArray bytes;
        char buffer[65536];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
            bytes.append(buffer, static_cast<qsizetype>(got));
        }
        pclose(pipe);
        return bytes.replace(0, 6, "SampleId");
    }();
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

// The register of the table, every row computed.
std::unique_ptr<TRegisterModel> Filled() {
    auto model = std::make_unique<TRegisterModel>(TNumberFormat(Comma));
    model->Import(ImportTable(Table().toStdString()), TImportMode::Replace, QStringLiteral("Импорт"));
    WaitUntilComputed(*model);
    return model;
}

void BM_RegisterImportAndCompute(benchmark::State& state) {
    Table();
    const double before = ResidentMegabytes();
    double resident = 0;
    for (auto _ : state) {
        std::unique_ptr<TRegisterModel> model = Filled();
        resident = ResidentMegabytes();
        benchmark::DoNotOptimize(model->Row(Rows - 1).Figures.get());
    }
    state.counters["rows"] = Rows;
    state.counters["MB"] = resident;                // the whole process, the register full
    state.counters["MB_rows"] = resident - before;  // what the rows added
}
BENCHMARK(BM_RegisterImportAndCompute)->Unit(benchmark::kMillisecond)->Iterations(5);

// One click on a header: the column's keys read once, the rows sorted.
void BM_RegisterSort(benchmark::State& state) {
    const std::unique_ptr<TRegisterModel> model = Filled();
    TRegisterProxy proxy(*model);
    const int columns[] = {
        model->ColumnOf(TColumnKind::Result, 0), model->ColumnOf(TColumnKind::Identity, 2),
        model->ColumnOf(TColumnKind::Field, 0), model->ColumnOf(TColumnKind::Number)};
    const int column = columns[state.range(0)];
    Qt::SortOrder order = Qt::AscendingOrder;
    for (auto _ : state) {
        proxy.sort(column, order);
        order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        benchmark::DoNotOptimize(proxy.index(0, 0).data());
    }
}
// 0: d10 (a figure), 1: the sample number (Russian collation), 2: porosity (a text read as a
// number), 3: "№" (back to the input order).
BENCHMARK(BM_RegisterSort)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// A screenful: forty rows of every column, display texts and alignment, as the view paints.
void BM_RegisterScreenful(benchmark::State& state) {
    const std::unique_ptr<TRegisterModel> model = Filled();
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
        top = (top + 400) % (Rows - 40);
    }
}
BENCHMARK(BM_RegisterScreenful)->Unit(benchmark::kMicrosecond);

void BM_SurveyFileSaveAndOpen(benchmark::State& state) {
    const std::unique_ptr<TRegisterModel> model = Filled();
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
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
