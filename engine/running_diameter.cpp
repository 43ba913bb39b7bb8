#include "engine/running_diameter.h"

#include <cmath>

namespace peskomer {

namespace {

// d = Start + i * Increment, exact inside the run (see the header).
double RunValue(const TDiameterRun& run, long i) {
    return run.Start + static_cast<double>(i) * run.Increment;
}

}  // namespace

double TRunningDiameter::At(long k) const {
    const std::span<const TDiameterRun> runs = Runs();
    // The last run that begins at or before k.
    const auto after =
        std::upper_bound(runs.begin(), runs.end(), k,
                         [](long index, const TDiameterRun& run) { return index < run.First; });
    const TDiameterRun& run = *(after - 1);
    return RunValue(run, k - run.First);
}

long TRunningDiameter::FirstAtLeast(long double x) const {
    const std::span<const TDiameterRun> runs = Runs();
    // The values never fall, so the first run whose last value reaches x holds the answer.
    const auto run = std::partition_point(runs.begin(), runs.end(), [x](const TDiameterRun& r) {
        return RunValue(r, r.Count - 1) < x;
    });
    if (run == runs.end()) {
        return count_;
    }
    if (!(RunValue(*run, 0) < x)) {
        return run->First;
    }
    // Here Start < x <= the last value, so Count >= 2 and Increment > 0: an estimate of i,
    // kept inside the run and then made exact.
    const long double estimate = std::ceil((x - run->Start) / run->Increment);
    long i = static_cast<long>(std::clamp<long double>(estimate, 1, run->Count - 1));
    while (i > 1 && RunValue(*run, i - 1) >= x) {
        --i;
    }
    while (RunValue(*run, i) < x) {
        ++i;
    }
    return run->First + i;
}

}  // namespace peskomer
