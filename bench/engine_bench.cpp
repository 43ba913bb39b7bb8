// Timings of the engine on the worked example: one calculation run, the same with its numbers
// written as peskomer-batch writes them, its result fields' texts by WriteNumber and by
// std::to_chars, the internal-stability criteria, and the inverse search
// for small and large velocities, one beyond the search limit (also on several threads at once, as
// a batch of rows runs), one reached in the last pass, and two samples changed after the run:
// one whose gradient overflows part-way, and one whose subnormal velocities put the answer far
// from its first estimate.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/example_sample.h"
#include "engine/number_text.h"
#include "engine/number_writer.h"
#include "survey/result_fields.h"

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

// The least a row of peskomer-batch costs: the run, and every result field and verdict written
// as text with the decimal comma and ';' between the cells.
void BM_RunCalculationAndFormat(benchmark::State& state) {
    const TSoilSample sample = ExampleSample();
    TSoilResults results;
    std::string line;
    for (auto _ : state) {
        line.clear();
        RunCalculation(sample, results);
        for (const survey::TResultField& field : survey::ResultFields) {
            AppendNumber(line, field.Get(results), ',');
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

// The example run's 34 result fields as texts: by WriteNumber, as the batch tool writes them,
// and by std::to_chars, whose texts they are.
template <typename TWrite>
void BM_NumberTexts(benchmark::State& state, TWrite write) {
    const TSoilSample sample = ExampleSample();
    TSoilResults results;
    RunCalculation(sample, results);
    char text[64];
    for (auto _ : state) {
        for (const survey::TResultField& field : survey::ResultFields) {
            benchmark::DoNotOptimize(write(text, field.Get(results)));
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(BM_NumberTexts, WriteNumber,
                  [](char* text, double value) { return WriteNumber(text, value, ','); });
BENCHMARK_CAPTURE(BM_NumberTexts, to_chars, [](char* text, double value) {
    return std::to_chars(text, text + 64, value).ptr;
});

// The internal-stability criteria of a completed run, with their remark codes, as the batch
// tool asks for them on every row: the worked example, and a sample spread over all eleven
// classes, whose curve has a split at every bound.
void BM_AssessInternalStability(benchmark::State& state, const TClassValues& fraction) {
    const TSoilSample sample = ExampleParametersWith(fraction);
    TSoilResults results;
    RunCalculation(sample, results);
    std::string codes;
    for (auto _ : state) {
        codes.clear();
        const TInternalStability stability = AssessInternalStability(sample, results);
        AppendCriteriaRemarkCodes(stability, codes);
        benchmark::DoNotOptimize(stability);
        benchmark::DoNotOptimize(codes.data());
    }
}
BENCHMARK_CAPTURE(BM_AssessInternalStability, example, ExamplePercent);
BENCHMARK_CAPTURE(BM_AssessInternalStability, all_classes,
                  TClassValues{{3, 7, 5, 10, 15, 10, 20, 5, 10, 10, 5}});

// The velocity stored after a search beyond the limit: that of its last pass.
double LastPassVelocity(const TSoilSample& sample, TSoilResults results) {
    SolveInverseProblem(sample, results, 1e12);
    return results.CriticalVelocity;
}

struct TInverseBench {
    double TargetVelocity;  // m/day; NAN: the run's own CriticalVelocity; -1: the last pass's
    InverseOutcome Expected;
    std::function<void(TSoilSample&)> AfterRun = [](TSoilSample&) {};
};

// `expected` guards against timing a search that ended otherwise.
void BM_SolveInverseProblem(benchmark::State& state, const TInverseBench& bench) {
    TSoilSample sample = ExampleSample();
    TSoilResults results;
    RunCalculation(sample, results);
    bench.AfterRun(sample);
    double target = bench.TargetVelocity;
    if (std::isnan(target)) {
        target = results.CriticalVelocity;
    } else if (target == -1) {
        target = LastPassVelocity(sample, results);
    }
    for (auto _ : state) {
        const TInverseSolution solution = SolveInverseProblem(sample, results, target);
        benchmark::DoNotOptimize(solution);
        if (solution.Outcome != bench.Expected) {
            state.SkipWithError("unexpected outcome of the search");
            break;
        }
    }
}

// A search that ends with an ArithmeticFault part-way, near 20 mm.
void BM_SolveInverseProblemOverflowing(benchmark::State& state) {
    TSoilSample sample = ExampleSample();
    TSoilResults results;
    RunCalculation(sample, results);
    sample.Viscosity = 1e-308;
    sample.FiltrationCoef = 6.5e-303;
    for (auto _ : state) {
        try {
            SolveInverseProblem(sample, results, 1e12);
            state.SkipWithError("the search did not overflow");
            break;
        } catch (const ArithmeticFault&) {
            benchmark::ClobberMemory();
        }
    }
}

const auto Found = InverseOutcome::Found;
const auto Beyond = InverseOutcome::BeyondSearchLimit;

BENCHMARK_CAPTURE(BM_SolveInverseProblem, 3_2_m_per_day, TInverseBench{3.2, Found})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SolveInverseProblem, runs_own_velocity, TInverseBench{NAN, Found})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SolveInverseProblem, 100000_m_per_day, TInverseBench{100000.0, Found})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SolveInverseProblem, last_pass, TInverseBench{-1, Found})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SolveInverseProblem, beyond_limit_1e12, TInverseBench{1e12, Beyond})
    ->Unit(benchmark::kMicrosecond)
    ->Threads(1)
    ->Threads(6);
BENCHMARK_CAPTURE(BM_SolveInverseProblem, subnormal_velocities,
                  TInverseBench{1e-323, Found,
                                [](TSoilSample& s) {
                                    s.Porosity = 1e-300;
                                    s.FiltrationCoef = 5e-45;
                                    s.Viscosity = 1e308;
                                }})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SolveInverseProblemOverflowing)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace peskomer

BENCHMARK_MAIN();
