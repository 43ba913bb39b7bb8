// Rounding shares to whole units that add up to a total: the largest remainders first, ties
// to the larger share, then to the share listed first.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/largest_remainder.h"

namespace peskomer {
namespace {

std::vector<TUnitShare> Shares(const std::vector<long double>& values) {
    std::vector<TUnitShare> shares;
    for (const long double q : values) {
        shares.push_back(UnitShare(q));
    }
    return shares;
}

struct RoundingCase {
    const char* Name;
    std::vector<long double> Shares;
    std::int64_t Total;
    std::vector<std::int64_t> Units;
};

const RoundingCase RoundingCases[] = {
    {"WholeSharesStay", {2, 0, 8}, 10, {2, 0, 8}},
    {"OneUnitToTheLargestRemainder", {3.2L, 3.5L, 3.3L}, 10, {3, 4, 3}},
    {"TwoUnitsToTheTwoLargest", {1.7L, 1.2L, 1.6L, 5.5L}, 10, {2, 1, 2, 5}},
    // The larger share has the smaller remainder: the remainder decides.
    {"RemainderBeforeSize", {1.6L, 7.4L, 1.0L}, 10, {2, 7, 1}},
    {"TieToTheLargerShare", {1.5L, 2.5L, 6.0L}, 10, {1, 3, 6}},
    {"TieOfEqualSharesToTheFirstListed", {2.5L, 2.5L, 5.0L}, 10, {3, 2, 5}},
    {"TieToTheLargerShareListedLater", {0.25L, 5.25L, 1.25L, 3.25L}, 10, {0, 6, 1, 3}},
    {"NoShares", {}, 0, {}},
};

class LargestRemainder : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(LargestRemainder, AddsUpToTheTotal) {
    const RoundingCase& row = GetParam();
    EXPECT_EQ(RoundToTotal(Shares(row.Shares), row.Total), row.Units);
}

INSTANTIATE_TEST_SUITE_P(Shares, LargestRemainder, ::testing::ValuesIn(RoundingCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(LargestRemainder, RefusesSharesThatCannotAddUpToTheTotal) {
    // The floors already exceed the total, or fall short by more than one unit per share.
    EXPECT_THROW(RoundToTotal(Shares({6, 5}), 10), std::invalid_argument);
    EXPECT_THROW(RoundToTotal(Shares({3.5L, 3.5L}), 10), std::invalid_argument);
    // Short by exactly one unit per share still adds up.
    EXPECT_EQ(RoundToTotal(Shares({3.5L, 4.5L}), 9), (std::vector<std::int64_t>{4, 5}));
}

TEST(LargestRemainder, ShareSplitsAtItsWholeUnits) {
    const TUnitShare share = UnitShare(9999.75L);
    EXPECT_EQ(share.Whole, 9999);
    EXPECT_EQ(share.Remainder, 0.75L);
    EXPECT_EQ(UnitShare(0).Whole, 0);
    EXPECT_EQ(UnitShare(0).Remainder, 0);
}

}  // namespace
}  // namespace peskomer
