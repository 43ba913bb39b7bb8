// The running diameter of the inverse search, rebuilt from runs of a constant increment, against
// the sum added up step by step.
#include "engine/running_diameter.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/inverse_problem.h"

namespace peskomer {
namespace {

// The sum added up step by step: first, first + step, ...
std::vector<double> AddedUp(double first, long double step, long count) {
    std::vector<double> values{first};
    while (static_cast<long>(values.size()) < count) {
        values.push_back(static_cast<double>(values.back() + step));
    }
    return values;
}

std::uint64_t Bits(double x) {
    return std::bit_cast<std::uint64_t>(x);
}

// 2^-20 + 2^-63: rounded to 64 bits in the binade [2^-10, 2^-9) it stays as it is, and it ends
// exactly half a double's last place (2^-62) above a multiple of it, a tie in every step there.
constexpr long double TieStep = 0x1p-20L + 0x1p-63L;

struct RunningCase {
    const char* Name;
    double First;
    long double Step;
    long Count;
};

void PrintTo(const RunningCase& row, std::ostream* os) {
    *os << row.Name;
}

const RunningCase RunningCases[] = {
    {"SearchDiameters", InverseFirstDiameter, InverseDiameterStep, InverseSearchLimit + 1},
    {"SearchStepFromAnotherStart", 0.37, InverseDiameterStep, 200'000},
    {"TieBinadeEnteredOdd", 0x1p-10 + 0x1p-62, TieStep, 4000},
    {"TieBinadeEnteredEven", 0x1p-10, TieStep, 4000},
    {"TieBinadeEnteredFromBelow", 0x1p-11 + 0x1p-63, TieStep, 6000},
    {"TenthsOfAMillimetre", 0.1, 0.1L, 100'000},
    {"StepWiderThanTheFirstBinades", 1, 3.0L, 300},
    {"StepLostToRounding", 1, 0x1p-60L, 1000},
};

class RunningDiameter : public ::testing::TestWithParam<RunningCase> {};

TEST_P(RunningDiameter, EqualsTheSumAddedUpStepByStep) {
    const RunningCase& row = GetParam();
    const TRunningDiameter diameter(row.First, row.Step, row.Count);
    ASSERT_EQ(diameter.Count(), row.Count);

    // Every value through the runs, which tile 0 .. Count - 1, beside the sum added up; At and
    // FirstAtLeast at each run's two first and two last values and every `stride`-th one.
    const long stride = row.Count > 10'000 ? 997 : 1;
    double previous = 0;
    double value = row.First;
    long k = 0;
    for (const TDiameterRun& run : diameter.Runs()) {
        ASSERT_EQ(run.First, k);
        for (long i = 0; i < run.Count; ++i, ++k) {
            if (Bits(run.Start + static_cast<double>(i) * run.Increment) != Bits(value)) {
                FAIL() << "k = " << k << ": " << run.Start + static_cast<double>(i) * run.Increment
                       << " instead of " << value;
            }
            if (i < 2 || i >= run.Count - 2 || k % stride == 0) {
                SCOPED_TRACE(k);
                ASSERT_EQ(Bits(diameter.At(k)), Bits(value));
                const bool repeated = k > 0 && previous == value;
                if (!repeated) {
                    EXPECT_EQ(diameter.FirstAtLeast(value), k);
                }
                const double justBelow = std::nextafter(value, 0.0);
                if (k == 0 || previous < justBelow) {
                    EXPECT_EQ(diameter.FirstAtLeast(justBelow), k);
                }
            }
            previous = value;
            value = static_cast<double>(value + row.Step);
        }
    }
    ASSERT_EQ(k, row.Count);
    EXPECT_EQ(diameter.FirstAtLeast(0), 0);
    EXPECT_EQ(diameter.FirstAtLeast(std::nextafter(previous, INFINITY)), row.Count);
    EXPECT_EQ(diameter.FirstAtLeast(INFINITY), row.Count);
}

INSTANTIATE_TEST_SUITE_P(Sums, RunningDiameter, ::testing::ValuesIn(RunningCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The search's diameters come from the compiler: its rounding must be that of the processor.
TEST(RunningDiameterTable, BuiltAtCompileTimeAsAtRunTime) {
    constexpr TRunningDiameter compiled(InverseFirstDiameter, InverseDiameterStep,
                                        InverseSearchLimit + 1);
    const TRunningDiameter atRunTime(InverseFirstDiameter, InverseDiameterStep,
                                     InverseSearchLimit + 1);
    ASSERT_EQ(compiled.Runs().size(), atRunTime.Runs().size());
    for (std::size_t j = 0; j < compiled.Runs().size(); ++j) {
        const TDiameterRun& a = compiled.Runs()[j];
        const TDiameterRun& b = atRunTime.Runs()[j];
        EXPECT_EQ(a.First, b.First);
        EXPECT_EQ(a.Count, b.Count);
        EXPECT_EQ(Bits(a.Start), Bits(b.Start));
        EXPECT_EQ(Bits(a.Increment), Bits(b.Increment));
    }
    // One run for every binade from 2^-14 to 2^9: no binade needs single steps.
    EXPECT_EQ(compiled.Runs().size(), 24u);
}

// In a binade where every step is a tie, an odd value that enters it takes the larger increment
// once, to an even value, and from there the increment never changes: the binade is one run
// after its first value.
TEST(RunningDiameterTable, TieBinadeIsArithmeticAfterOneStep) {
    const double first = 0x1p-10 + 0x1p-62;  // odd: one last place above 2^-10
    const std::vector<double> walk = AddedUp(first, TieStep, 1024);
    ASSERT_LT(walk.back(), 0x1p-9);
    EXPECT_EQ(walk[1] - walk[0], 0x1p-20 + 0x1p-62);
    for (std::size_t k = 2; k < walk.size(); ++k) {
        ASSERT_EQ(walk[k] - walk[k - 1], 0x1p-20) << k;
    }
    const TRunningDiameter diameter(first, TieStep, 1024);
    // The first two values make one run, the rest of the binade the other.
    ASSERT_EQ(diameter.Runs().size(), 2u);
    EXPECT_EQ(diameter.Runs()[1].First, 2);
    EXPECT_EQ(diameter.Runs()[1].Increment, 0x1p-20);
}

TEST(RunningDiameterTable, RefusesWhatItCannotRepresent) {
    EXPECT_THROW(TRunningDiameter(0, InverseDiameterStep, 10), std::invalid_argument);
    EXPECT_THROW(TRunningDiameter(1, 0, 10), std::invalid_argument);
    EXPECT_THROW(TRunningDiameter(1, InverseDiameterStep, 0), std::invalid_argument);
    EXPECT_THROW(TRunningDiameter(0x1p-1000, InverseDiameterStep, 10), std::invalid_argument);
    EXPECT_THROW(TRunningDiameter(1, 0x1p990L, 1L << 20), std::invalid_argument);
}

}  // namespace
}  // namespace peskomer
