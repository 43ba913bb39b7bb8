/*
 * Blocks the calling thread by polling an injected clock between short sleeps; an empty clock or
 * sleep function, as None() returns, ends Run at once with 0.
 */
#include "ui/platform/startup_hold.h"

#include <chrono>
#include <thread>

namespace peskomer {

TStartupHold TStartupHold::Real() {
    return {[] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                return static_cast<std::uint64_t>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
            },
            [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }};
}

TStartupHold TStartupHold::None() {
    return {};
}

int TStartupHold::Run() const {
    if (!NowMilliseconds || !SleepOneMillisecond) {
        return 0;
    }
    // Started at 5400 ms, s0 is 5 and the hold ends at 8000, after 2600 ms; started at 5999 it
    // ends after 2001.
    const std::uint64_t start = NowMilliseconds();
    const std::uint64_t s0 = start / 1000;
    int sleeps = 0;
    for (;;) {
        const std::uint64_t now = NowMilliseconds();
        // 3000 sleeps of at least 1 ms each are three seconds at the least.
        if (now / 1000 >= s0 + HoldSeconds || sleeps >= MaxSleeps) {
            break;
        }
        SleepOneMillisecond();
        ++sleeps;
    }
    return sleeps;
}

}  // namespace peskomer
