// Rounding shares to whole units whose sum is a given total, by the largest remainder: a sieve
// sheet's contents to hundredths of a percent that add up to exactly 100, a typed composition
// brought to 100 % at its typed precision, the mean grading of several samples.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace peskomer {

// A share q >= 0 in units (a hundredth of a percent, say), split at its whole units.
struct TUnitShare {
    std::int64_t Whole = 0;     // floor(q)
    long double Remainder = 0;  // q - floor(q), 0 <= Remainder < 1
};

// q split into its floor and remainder; q >= 0 and below 2^63. The subtraction is exact.
TUnitShare UnitShare(long double q);

// The whole units k_1 .. k_n of the shares q_1 .. q_n (listed finest class first) with
// k_1 + ... + k_n = total exactly: every k_i = floor(q_i), then one unit more to each of the
// D = total - sum(floor(q_i)) largest remainders in turn. Of equal remainders the larger share
// goes first, then the one listed first. Shares that add up to the total leave 0 <= D < n, and a
// remainder of zero then never gets a unit. Throws std::invalid_argument when D < 0 or D > n:
// shares that cannot add up to the total.
std::vector<std::int64_t> RoundToTotal(std::span<const TUnitShare> shares, std::int64_t total);

}  // namespace peskomer
