// Timings of the engine on the worked example: one calculation run, and the inverse search for
// a small, a large and an unreachable velocity (the last one runs to the search limit).
#include <benchmark/benchmark.h>

#include "engine/engine.h"

namespace peskomer {
namespace {

TSoilSample ExampleSample() {
    TSoilSample sample;
    const double percent[ClassCount] = {0, 12.2, 3.6, 14.1, 36.2, 24.8, 9.1, 0, 0, 0, 0};
    for (int k = 1; k <= ClassCount; ++k) {
        sample.Fraction[k] = percent[k - 1];
    }
    sample.Porosity = 0.42;
    sample.FlowAngle = 90;
    sample.RockUnitWeight = 2.6;
    sample.WaterUnitWeight = 0.9807;
    sample.FiltrationCoef = 1.3;
    sample.Viscosity = 0.0176;
    sample.WaterTemperature = 6.5;
    return sample;
}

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
