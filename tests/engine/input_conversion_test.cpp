// Grid values into class contents, and the viscosity of water from its temperature.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/engine/samples.h"

namespace peskomer {
namespace {

using testing::Classes;

TEST(ConvertComposition, PercentKeepsTheValues) {
    const TClassValues values = Classes({0, 12.2, 3.6, 14.1, 36.2, 24.8, 9.1, 0, 0, 0, -3});
    EXPECT_EQ(ConvertComposition(values, CompositionMode::Percent), values);
}

TEST(ConvertComposition, CumulativeExampleGivesTheClassContents) {
    const TClassValues fraction =
        ConvertComposition(ExampleCumulative, CompositionMode::Cumulative);
    // 15.8 - 12.2 as doubles is 3.6000000000000014; the other differences are the contents.
    const double expected[ClassCount] = {0, 12.2, 3.6000000000000014, 14.1, 36.2, 24.8, 9.1, 0, 0,
                                         0, 0};
    for (int k = 1; k <= ClassCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(fraction[k], expected[k - 1], 5e-14);
    }
    EXPECT_EQ(fraction[3], 3.6000000000000014);
    EXPECT_EQ(fraction[8], 0.0);
    // Added up by the run, the eleven contents give exactly 100.
    TSoilSample sample;
    sample.Fraction = fraction;
    TSoilResults results;
    EXPECT_EQ(CheckFractionTotal(sample, results), FractionCheck::Balanced);
    EXPECT_EQ(results.FractionTotal, 100.0);
}

TEST(ConvertComposition, CurveEndingAt95IsRefusedAsTooLittle) {
    TSoilSample sample;
    sample.Fraction = ConvertComposition(Classes({0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 95}),
                                         CompositionMode::Cumulative);
    TSoilResults results;
    EXPECT_EQ(CheckFractionTotal(sample, results), FractionCheck::Below100);
    EXPECT_EQ(results.FractionTotal, 95.0);
}

TEST(ConvertComposition, FallingCurveGivesNegativeContent) {
    const TClassValues fraction = ConvertComposition(
        Classes({10, 40, 30, 50, 100, 100, 100, 100, 100, 100, 100}), CompositionMode::Cumulative);
    EXPECT_EQ(fraction, Classes({10, 30, -10, 20, 50, 0, 0, 0, 0, 0, 0}));
}

TEST(ConvertComposition, DifferenceBeyondTheLargestDoubleOverflows) {
    const TClassValues curve = Classes({0, 10, 20, 30, 40, 50, 60, 70, 100, -1e308, 1e308});
    EXPECT_TRUE(testing::FaultsWith(ArithmeticFault::Overflow, [&] {
        ConvertComposition(curve, CompositionMode::Cumulative);
    }));
    // The same values as class contents are taken as they are.
    EXPECT_EQ(ConvertComposition(curve, CompositionMode::Percent), curve);
    // The largest difference that still fits is kept.
    const TClassValues fits = Classes({0, 0, 0, 0, 0, 0, 0, 0, 0, -8e307, 8e307});
    EXPECT_EQ(ConvertComposition(fits, CompositionMode::Cumulative)[11], 1.6e308);
}

TEST(ViscosityFromTemperature, TableOfTemperatures) {
    const struct {
        double Temperature;  // degrees Celsius
        double Viscosity;    // stokes, four decimals
    } rows[] = {
        {-5, 0.0202}, {0, 0.0174},  {4, 0.0155},  {6.5, 0.0145}, {10, 0.0132},
        {15, 0.0116}, {20, 0.0102}, {25, 0.0091}, {30, 0.0081},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Temperature);
        // Exactly the double that "%6.4f" shows and reading the text back gives.
        EXPECT_EQ(ViscosityFromTemperature(row.Temperature), row.Viscosity);
    }
}

TEST(ViscosityFromTemperature, OverflowsOnlyFarOutsideLiquidWater) {
    // 10^e exceeds the largest double above about 2619 and below about -2367 degrees.
    for (const double t : {2620.0, 3000.0, -2368.0, -1e6}) {
        SCOPED_TRACE(t);
        EXPECT_TRUE(
            testing::FaultsWith(ArithmeticFault::Overflow, [&] { ViscosityFromTemperature(t); }));
    }
    for (const double t : {2618.0, -2366.0}) {
        SCOPED_TRACE(t);
        EXPECT_GT(ViscosityFromTemperature(t), 1e300);
    }
    // Very cold or hot water computes by the same formula.
    EXPECT_EQ(ViscosityFromTemperature(100), 0.0030);
    EXPECT_EQ(ViscosityFromTemperature(-40), 0.0668);
}

}  // namespace
}  // namespace peskomer
