// The constant table of grain-size classes and the two records as the program starts.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/engine/samples.h"

// A build asked to keep its assertions must have them: the sanitizer run relies on it.
#if defined(PESKOMER_ASSERTIONS_EXPECTED) && defined(NDEBUG)
#error "assertions were asked for, but NDEBUG is defined"
#endif

namespace peskomer {
namespace {

#ifndef NDEBUG
// TClassValues counts classes from 1, so 0 and ClassCount + 1 are the nearest indices outside it.
// EXPECT_DEATH runs each statement in a child process, which lets the test go on after the abort.
// Under NDEBUG there is no assertion to fail, hence the guard around the test.
TEST(ByClassDeathTest, IndexOutsideTheElevenClassesAborts) {
    TClassValues values;
    EXPECT_DEATH(values[0] = 1, "");
    EXPECT_DEATH(values[ClassCount + 1] = 1, "");
}
#endif

TEST(GrainClasses, TableOfTheElevenClasses) {
    const struct {
        const char* Caption;
        // Width is Upper - Lower, as in 0.25 - 0.1 = 0.15 for class 5. The L suffixes matter
        // because the comparisons are exact: a plain 0.005 would bring in double's rounding.
        long double Lower, Upper, Width;
        double Representative, Substitute;  // mm; substitute 0: none
        // The middle of the class, (0.05 + 0.1) / 2 = 0.075 for class 4; the open class 11 has its
        // lower bound, 10, instead.
        long double KruegerMid;
    } rows[ClassCount] = {
        {"Меньше 0,005", 0, 0.005L, 0.005L, 3.0 / 280, 0, 0.0025L},
        {"0,005-0,01", 0.005L, 0.01L, 0.005L, 0.007, 1.0 / 140, 0.0075L},
        {"0,01-0,05", 0.01L, 0.05L, 0.04L, 0.014, 1.0 / 28, 0.03L},
        {"0,05-0,1", 0.05L, 0.1L, 0.05L, 0.07, 1.0 / 14, 0.075L},
        {"0,1-0,25", 0.1L, 0.25L, 0.15L, 0.14, 5.0 / 28, 0.175L},
        {"0,25-0,5", 0.25L, 0.5L, 0.25L, 0.35, 5.0 / 14, 0.375L},
        {"0,5-1", 0.5L, 1, 0.5L, 0.7, 5.0 / 7, 0.75L},
        {"1-2", 1, 2, 1, 1.4, 0, 1.5L},
        {"2-5", 2, 5, 3, 2.8, 0, 3.5L},
        {"5-10", 5, 10, 5, 7, 0, 7.5L},
        {"Более 10", 10, 0, 0, 14, 0, 10},
    };
    for (int k = 1; k <= ClassCount; ++k) {
        SCOPED_TRACE(k);
        // The array starts at 0 and the classes at 1: class 11 is rows[10].
        const auto& row = rows[k - 1];
        EXPECT_STREQ(GrainClasses[k].GridCaption, row.Caption);
        EXPECT_EQ(GrainClasses[k].LowerBound, row.Lower);
        EXPECT_EQ(GrainClasses[k].RepresentativeDiameter, row.Representative);
        EXPECT_EQ(GrainClasses[k].KruegerMidDiameter, row.KruegerMid);
        // Class 11 has no upper bound, so the zeros in its row are fillers and are not compared.
        if (k < ClassCount) {
            EXPECT_EQ(GrainClasses[k].UpperBound, row.Upper);
            EXPECT_EQ(GrainClasses[k].ClassWidth, row.Width);
        }
        // Only classes 2 to 7 have a substitute diameter; the 0 in the other rows is not compared
        // either.
        if (k >= 2 && k <= 7) {
            EXPECT_EQ(GrainClasses[k].SubstituteDiameter, row.Substitute);
        }
    }
    EXPECT_EQ(EmptyClassDiameter, 1.0);
}

TEST(SoilRecords, StartAsZeros) {
    // Declared without an initialiser, so the zeros have to come from the record type itself.
    const TSoilSample sample;
    for (int k = 1; k <= ClassCount; ++k) {
        EXPECT_EQ(sample.Fraction[k], 0.0) << k;
    }
    // This list is kept by hand: a field added to TSoilSample is checked only once it is named
    // here.
    for (const double field :
         {sample.Porosity, sample.FlowAngle, sample.RockUnitWeight, sample.WaterUnitWeight,
          sample.FiltrationCoef, sample.Viscosity, sample.WaterTemperature}) {
        EXPECT_EQ(field, 0.0);
    }
    const TSoilResults results;
    for (const testing::TResultField& field : testing::ScalarResultFields) {
        EXPECT_EQ(results.*field.Member, 0.0) << field.Name;
    }
    // The class diameters are an array and so not among ScalarResultFields.
    for (int k = 1; k <= ClassCount; ++k) {
        EXPECT_EQ(results.ClassDiameter[k], 0.0) << k;
    }
}

}  // namespace
}  // namespace peskomer
