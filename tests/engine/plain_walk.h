// The inverse search walked pass by pass: d = 0.0001, then d + 0.0001 rounded to a double
// after every pass, both formulas evaluated in full in each; the fast search is held against
// it bit for bit.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>
#include <vector>

#include "engine/engine.h"

namespace peskomer::testing {

// How a search ended for one target: its outcome, or the fault that ended it, with everything
// it returned and what CriticalGradient and CriticalVelocity held then.
struct TSearchEnd {
    std::optional<ArithmeticFault::Kind> Fault;
    InverseOutcome Outcome = InverseOutcome::Found;
    double Diameter = 0;
    double WashoutPercent = 0;
    double CriticalGradient = 0;
    double CriticalVelocity = 0;
    long Passes = 0;           // of the walk
    double LastEvaluated = 0;  // by the walk, mm
};

// The walk: CriticalVelocity = 0 and d = 0.0001; while the target is above the stored
// CriticalVelocity and fewer than InverseSearchLimit passes are done, store the gradient and
// then the velocity of d, both formulas in full, and set d = double(d + 0.0001L); at the end
// WashoutForDiameter at d. A fault ends it with what it had stored. The passes do not depend on
// the target, so one walk answers a list of them, each where a walk for it alone would stop.
inline std::vector<TSearchEnd> PlainWalk(const TSoilSample& sample, TSoilResults results,
                                         const std::vector<double>& targets) {
    std::vector<std::size_t> order(targets.size());
    std::iota(order.begin(), order.end(), 0);
    // Ascending, NaN first: like 0, it is not above the first stored velocity.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::isnan(targets[a]) ? !std::isnan(targets[b]) : targets[a] < targets[b];
    });
    std::vector<TSearchEnd> ends(targets.size());
    std::size_t next = 0;
    double d = 0.0001;
    double last = 0;
    long passes = 0;
    const auto answer = [&](TSearchEnd end) {
        end.CriticalGradient = results.CriticalGradient;
        end.CriticalVelocity = results.CriticalVelocity;
        end.Passes = passes;
        end.LastEvaluated = last;
        ends[order[next++]] = end;
    };
    results.CriticalVelocity = 0;
    try {
        while (next < order.size()) {
            if (!(targets[order[next]] > results.CriticalVelocity)) {
                TSearchEnd found;
                found.Diameter = d;
                found.WashoutPercent = WashoutForDiameter(sample.Fraction, d);
                answer(found);
            } else if (passes == InverseSearchLimit) {
                TSearchEnd beyond;
                beyond.Outcome = InverseOutcome::BeyondSearchLimit;
                answer(beyond);
            } else {
                results.CriticalGradient = CriticalGradientForDiameter(sample, results, d);
                results.CriticalVelocity = CriticalVelocityForDiameter(sample, results, d);
                last = d;
                d = static_cast<double>(d + 0.0001L);
                ++passes;
            }
        }
    } catch (const ArithmeticFault& fault) {
        TSearchEnd faulted;
        faulted.Fault = fault.kind();
        while (next < order.size()) {
            answer(faulted);
        }
    }
    return ends;
}

inline TSearchEnd PlainWalk(const TSoilSample& sample, const TSoilResults& results, double target) {
    return PlainWalk(sample, results, std::vector<double>{target})[0];
}

// What a search returned, with the two fields it stores.
inline TSearchEnd EndOf(const TInverseSolution& solution, const TSoilResults& results) {
    TSearchEnd end;
    end.Outcome = solution.Outcome;
    end.Diameter = solution.Diameter;
    end.WashoutPercent = solution.WashoutPercent;
    end.CriticalGradient = results.CriticalGradient;
    end.CriticalVelocity = results.CriticalVelocity;
    return end;
}

// The fast search for one target, ended the same way; `results` is changed as it changes it.
inline TSearchEnd Search(const TSoilSample& sample, TSoilResults& results, double target) {
    try {
        const TInverseSolution solution = SolveInverseProblem(sample, results, target);
        return EndOf(solution, results);
    } catch (const ArithmeticFault& fault) {
        TSearchEnd end = EndOf({}, results);
        end.Fault = fault.kind();
        return end;
    }
}

inline std::uint64_t Bits(double x) {
    return std::bit_cast<std::uint64_t>(x);
}

// The search ended as the walk did, every double bit for bit.
inline void ExpectAsTheWalk(const TSearchEnd& search, const TSearchEnd& walk) {
    EXPECT_EQ(search.Fault, walk.Fault);
    EXPECT_EQ(search.Outcome, walk.Outcome);
    const struct {
        const char* Name;
        double Search, Walk;
    } values[] = {
        {"Diameter", search.Diameter, walk.Diameter},
        {"WashoutPercent", search.WashoutPercent, walk.WashoutPercent},
        {"CriticalGradient", search.CriticalGradient, walk.CriticalGradient},
        {"CriticalVelocity", search.CriticalVelocity, walk.CriticalVelocity},
    };
    for (const auto& value : values) {
        EXPECT_EQ(Bits(value.Search), Bits(value.Walk))
            << value.Name << ": " << value.Search << " instead of " << value.Walk << " (after "
            << walk.Passes << " passes)";
    }
}

}  // namespace peskomer::testing
