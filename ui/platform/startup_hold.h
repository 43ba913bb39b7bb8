// The start-up hold: keeps the splash screen on view for more than 2 and at most 3 seconds.
//
// With s0 = whole seconds of the clock at the start, it sleeps 1 ms at a time while the whole
// seconds are below s0 + 3, so it ends when the second count has advanced by three. The clock
// is monotonic, so it cannot wrap; and the hold ends in any case: also when the clock stands
// still or runs backwards, after at most MaxSleeps sleeps (3000 ms worth).
// Nothing else happens meanwhile: no window events are processed.
//
// Tests inject a clock and a sleep; StartupHold::Real() uses std::chrono::steady_clock and
// std::this_thread::sleep_for.
#pragma once

#include <cstdint>
#include <functional>

namespace peskomer {

struct TStartupHold {
    std::function<std::uint64_t()> NowMilliseconds;
    std::function<void()> SleepOneMillisecond;

    static constexpr int HoldSeconds = 3;
    static constexpr int MaxSleeps = 3000;

    static TStartupHold Real();
    // A hold that returns at once, for windows built in tests.
    static TStartupHold None();

    // Runs the hold; returns the number of sleeps it took.
    int Run() const;
};

}  // namespace peskomer
