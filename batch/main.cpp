// peskomer-batch: every row of a laboratory table computed as the main window computes one.
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <exception>
#include <optional>
#include <span>
#include <thread>

#include "batch/files.h"
#include "batch/options.h"
#include "batch/progress.h"
#include "survey/element_values.h"
#include "survey/encoding.h"
#include "survey/statistics_table.h"
#include "survey/table_run.h"

namespace {

using namespace peskomer::batch;
using namespace peskomer::survey;

constexpr int ExitAllOk = 0;
constexpr int ExitSomeRowFailed = 1;
constexpr int ExitNoTable = 2;

// A table this large shows a progress bar on a terminal.
constexpr std::size_t ProgressFromBytes = std::size_t{8} << 20;
// Rows that could not be read are listed on the terminal up to this many.
constexpr std::size_t ProblemsListed = 20;

std::string NameOf(const std::string& path) {
    return path == "-" ? "стандартный ввод" : path;
}

// The input's encoding, unless the command line names another (survey::OutputEncoding).
TextEncoding EncodingOf(TOutputEncoding wanted, TextEncoding input) {
    switch (wanted) {
        case TOutputEncoding::Utf8:
            return OutputEncoding(TextEncoding::Utf8, input);
        case TOutputEncoding::Windows1251:
            return OutputEncoding(TextEncoding::Windows1251, input);
        case TOutputEncoding::AsInput:
            break;
    }
    return input;
}

// A process limit may leave fewer threads than asked for: the rows were computed all the same.
void ReportThreads(unsigned jobs, const TTableSummary& summary) {
    if (jobs <= 1 || summary.Threads == jobs || !summary.HeaderError.empty()) {
        return;
    }
    if (summary.Threads == 0) {
        std::fprintf(stderr,
                     "peskomer-batch: потоки расчёта не запускаются (потоков: 0 из %u); "
                     "строки рассчитаны в одном основном потоке\n",
                     jobs);
    } else {
        std::fprintf(stderr,
                     "peskomer-batch: запущено потоков расчёта: %u из %u; строки рассчитаны "
                     "на них\n",
                     summary.Threads, jobs);
    }
}

void ReportProblems(const std::string& input, const TTableSummary& summary) {
    for (std::size_t i = 0; i < summary.Problems.size() && i < ProblemsListed; ++i) {
        std::fprintf(stderr, "peskomer-batch: %s: %s\n", NameOf(input).c_str(),
                     summary.Problems[i].c_str());
    }
    if (summary.Problems.size() > ProblemsListed) {
        std::fprintf(stderr, "peskomer-batch: %s: и ещё %zu таких строк\n", NameOf(input).c_str(),
                     summary.Problems.size() - ProblemsListed);
    }
    if (summary.Failed > 0) {
        std::fprintf(stderr, "peskomer-batch: %s: не рассчитано строк: %zu из %zu (см. Status)\n",
                     NameOf(input).c_str(), summary.Failed, summary.Rows);
    }
}

int Run(const TOptions& options) {
    TInput input = ReadInput(options.Input);
    TOutputFile output(options.Output, NameOf(options.Input), input);
    // Opened before the rows are computed, so that a file it cannot be is told at once.
    std::optional<TOutputFile> statistics;
    if (!options.Statistics.empty()) {
        RefuseSameOutput(options.Statistics, options.Output);
        statistics.emplace(options.Statistics, NameOf(options.Input), input);
    }
    const TDecodedText decoded = DecodeText(std::move(input.Bytes));

    TTableOptions table;
    table.Jobs =
        options.Jobs != 0 ? options.Jobs : std::max(1U, std::thread::hardware_concurrency());
    table.Encoding = EncodingOf(options.Encoding, decoded.Encoding);
    TElementValues elements;
    table.Elements = statistics ? &elements : nullptr;
    TProgress progress(stderr, isatty(2) == 1 && decoded.Text().size() >= ProgressFromBytes,
                       decoded.Text().size());
    const TTableSummary summary = RunTable(
        decoded.Text(), table, output, [&progress](std::size_t done) { progress.Update(done); });
    progress.Finish();
    ReportThreads(table.Jobs, summary);
    if (!summary.HeaderError.empty()) {
        std::fprintf(stderr, "peskomer-batch: %s: %s\n", NameOf(options.Input).c_str(),
                     summary.HeaderError.c_str());
        return ExitNoTable;
    }
    if (statistics) {
        statistics->Write(ElementStatisticsTable(
            elements, summary.Format, table.Encoding == TextEncoding::Utf8WithBom, table.Jobs));
    }
    output.Commit();
    if (statistics) {
        statistics->Commit();
    }
    ReportProblems(options.Input, summary);
    return summary.Failed == 0 ? ExitAllOk : ExitSomeRowFailed;
}

}  // namespace

int main(int argc, char** argv) {
    // The system's reasons (strerror) in the user's language. The table's numbers never go
    // through the C library's locale (std::to_chars and the program's own reading), and
    // LC_NUMERIC stays "C" all the same, so that no printf of a number could ever write a comma.
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
    const TOptionsResult parsed =
        ParseOptions(std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1)));
    if (!parsed.Error.empty()) {
        std::fprintf(stderr, "peskomer-batch: %s\nСправка: peskomer-batch --help\n",
                     parsed.Error.c_str());
        return ExitNoTable;
    }
    if (parsed.Options.Help) {
        std::fputs(UsageText(), stdout);
        return ExitAllOk;
    }
    if (parsed.Options.Version) {
        std::fputs(VersionText(), stdout);
        return ExitAllOk;
    }
    try {
        return Run(parsed.Options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "peskomer-batch: %s\n", error.what());
    }
    return ExitNoTable;
}
