/*
 * Splits shares into floors and remainders, then hands the units that the floors leave short of
 * the total to the shares ranked first by remainder.
 */
#include "engine/largest_remainder.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace peskomer {

TUnitShare UnitShare(long double q) {
    const long double whole = std::floor(q);
    return {static_cast<std::int64_t>(whole), q - whole};
}

std::vector<std::int64_t> RoundToTotal(std::span<const TUnitShare> shares, std::int64_t total) {
    std::vector<std::int64_t> units(shares.size());
    std::int64_t shortfall = total;
    for (std::size_t i = 0; i < shares.size(); ++i) {
        units[i] = shares[i].Whole;
        shortfall -= shares[i].Whole;
    }
    // The upper bound also keeps the last loop inside `order`, since each share can receive at
    // most one extra unit.
    if (shortfall < 0 || static_cast<std::uint64_t>(shortfall) > shares.size()) {
        throw std::invalid_argument("the shares do not add up to the total");
    }
    std::vector<std::size_t> order(shares.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Stable: of equal remainders and equal wholes the one listed first stays first.
    std::stable_sort(order.begin(), order.end(), [&shares](std::size_t a, std::size_t b) {
        if (shares[a].Remainder != shares[b].Remainder) {
            return shares[a].Remainder > shares[b].Remainder;
        }
        return shares[a].Whole > shares[b].Whole;
    });
    // Three shares of 3333.33 and a total of 10000 have floors adding up to 9999, so one unit is
    // left; all tie, and the first becomes 3334.
    for (std::int64_t i = 0; i < shortfall; ++i) {
        ++units[order[static_cast<std::size_t>(i)]];
    }
    return units;
}

}  // namespace peskomer
