// Timings of the engine on the worked example: one calculation run, the same with its numbers
// written as peskomer-batch writes them, and the inverse search for a small, a large and an
// unreachable velocity (the last one runs to the search limit).
#include <benchmark/benchmark.h>

#include <string>

#include "batch/number_text.h"
#include "batch/result_fields.h"
#include "engine/engine.h"
#include "tests/example_sample.h"

namespace peskomer {
namespace {

using testing::ExampleSample;

void BM_RunCalculation(benchmark::State& state) {
    const TSoilSample sample = ExampleSample();
    TSoilResults results;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RunCalculation(sample, results));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RunCalculation);

// The least a row of peskomer-batch costs: the run, and every result field and verdict written
// as text with the decimal comma and ';' between the cells.
void BM_RunCalculationAndFormat(benchmark::State& state) {
    const TSoilSample sample = ExampleSample();
    TSoilResults results;
    std::string line;
    for (auto _ : state) {
        line.clear();
        RunCalculation(sample, results);
        for (const batch::TResultField& field : batch::ResultFields) {
            batch::AppendNumber(line, field.Get(results), ',');
            line += ';';
        }
        line += VerdictText(ClassifyHomogeneity(results.NonUniformity));
        line += VerdictText(ClassifySuffosionDanger(results.NonUniformity));
        line += VerdictText(ClassifyFrostHeave(results.Dispersity));
        benchmark::DoNotOptimize(line.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RunCalculationAndFormat);

// targetVelocity in m/day; `expected` guards against timing a search that ended otherwise.
void BM_SolveInverseProblem(benchmark::State& state, double targetVelocity,
                            InverseOutcome expected) {
    const TSoilSample sample = ExampleSample();
    TSoilResults results;
    RunCalculation(sample, results);
    for (auto _ : state) {
        const TInverseSolution solution = SolveInverseProblem(sample, results, targetVelocity);
        benchmark::DoNotOptimize(solution);
        if (solution.Outcome != expected) {
            state.SkipWithError("unexpected outcome of the search");
            break;
        }
    }
}
BENCHMARK_CAPTURE(BM_SolveInverseProblem, 3_2_m_per_day, 3.2, InverseOutcome::Found)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SolveInverseProblem, 100000_m_per_day, 100000.0, InverseOutcome::Found)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SolveInverseProblem, search_limit, 1e12, InverseOutcome::BeyondSearchLimit)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace peskomer

BENCHMARK_MAIN();
