// The worked example sample through the whole calculation run.
#include <gtest/gtest.h>

#include "engine/engine.h"

namespace peskomer {
namespace {

// Fills in the worked sample by hand and sends it through RunCalculation. Its contents add up to
// 100 on paper but to 99.99999999999999 in doubles, and the run must still find it Balanced.
TSoilSample ExampleSample() {
    TSoilSample sample;
    const double percent[] = {0, 12.2, 3.6, 14.1, 36.2, 24.8, 9.1, 0, 0, 0, 0};
    // Fraction counts classes from 1 and percent from 0, so 12.2 goes to class 2.
    for (int k = 1; k <= ClassCount; ++k) {
        sample.Fraction[k] = percent[k - 1];
    }
    sample.Porosity = 0.42;
    sample.FlowAngle = 90;
    sample.RockUnitWeight = 2.6;
    sample.WaterUnitWeight = 0.9807;
    sample.FiltrationCoef = 1.3;
    sample.Viscosity = 0.0176;
    return sample;
}

TEST(ExampleRun, TotalIsAcceptedJustBelow100) {
    TSoilResults results;
    EXPECT_EQ(RunCalculation(ExampleSample(), results), FractionCheck::Balanced);
    EXPECT_EQ(results.FractionTotal, 99.99999999999999);
    EXPECT_NEAR(results.MeanDiameter, 0.0398565, 5e-8);
    EXPECT_NEAR(results.KKrueger, 0.6081078, 5e-8);
}

}  // namespace
}  // namespace peskomer
