/*
 * Fills the run results with a diameter for each class, then derives the mean grain diameter, the
 * void ratio and the dispersity, which ClassifyFrostHeave sorts into three classes.
 * ComputeMeanDiameterAndDispersity calls AssignClassDiameters itself, because its sum divides by
 * those diameters.
 */
#include "engine/grain_diameters.h"

#include "engine/arithmetic.h"

namespace peskomer {

namespace {

// The last class that can take a substitute diameter.
constexpr int LastSubstitutedClass = 7;

bool FinerClassesEmpty(const TClassValues& fraction, int k) {
    for (int i = 1; i < k; ++i) {
        if (fraction[i] != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

void AssignClassDiameters(const TSoilSample& sample, TSoilResults& results) {
    for (int k = ClassCount; k >= 1; --k) {
        results.ClassDiameter[k] =
            sample.Fraction[k] > 0 ? GrainClasses[k].RepresentativeDiameter : EmptyClassDiameter;
    }
    // Has to follow the loop above, whose choice it overwrites for empty and filled classes alike.
    // If class 4 is the first with any content, classes 2, 3 and 4 take their substitutes, while
    // class 5 and class 1 keep the values given above.
    for (int k = 2; k <= LastSubstitutedClass; ++k) {
        if (FinerClassesEmpty(sample.Fraction, k)) {
            results.ClassDiameter[k] = GrainClasses[k].SubstituteDiameter;
        }
    }
}

void ComputeMeanDiameterAndDispersity(const TSoilSample& sample, TSoilResults& results) {
    AssignClassDiameters(sample, results);

    double sum = 0;
    for (int i = 1; i <= ClassCount; ++i) {
        sum = Store(Ext(sample.Fraction[i]) / 100 / results.ClassDiameter[i] + sum);
    }
    results.MeanDiameter = Store(Ext(1) / sum);

    const Ext n = sample.Porosity;
    const Ext rock = sample.RockUnitWeight;
    results.VoidRatio = Store((n * rock) / (rock - n * rock));

    const Ext cm = Ext(results.MeanDiameter) / 10;
    results.Dispersity = Store((Ext(0.000185L) / (cm * cm)) / results.VoidRatio);
}

FrostHeaveClass ClassifyFrostHeave(double dispersity) {
    if (dispersity < 1) {
        return FrostHeaveClass::NonHeaving;
    }
    if (dispersity < 5) {
        return FrostHeaveClass::WeaklyHeaving;
    }
    return FrostHeaveClass::StronglyHeaving;
}

}  // namespace peskomer
