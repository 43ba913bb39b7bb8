// Timings of the engine on the worked example: one calculation run, and the inverse search for
// a small, a large and an unreachable velocity (the last one runs to the search limit).
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/example_sample.h"

namespace peskomer {
namespace {


void BM_RunCalculation(benchmark::State& state) {
    const TSoilSample sample = ExampleSample();
    TSoilResults results;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RunCalculation(sample, results));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RunCalculation);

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
