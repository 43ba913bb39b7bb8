/*
 * Holds the last run's snapshot together with what depends on it: the inverse solution and the
 * out-of-date flag. A new or dropped snapshot resets both before Changed is emitted, so listeners
 * never see them paired with the wrong run.
 */
#include "ui/model/run_snapshot.h"

namespace peskomer {

// Numbers are compared exactly, without a tolerance.
bool SameSample(const TSoilSample& a, const TSoilSample& b) {
    return a.Fraction == b.Fraction && a.Porosity == b.Porosity && a.FlowAngle == b.FlowAngle &&
           a.RockUnitWeight == b.RockUnitWeight && a.WaterUnitWeight == b.WaterUnitWeight &&
           a.FiltrationCoef == b.FiltrationCoef && a.Viscosity == b.Viscosity &&
           a.WaterTemperature == b.WaterTemperature;
}

void TLastRun::Take(TRunSnapshot snapshot) {
    snapshot_ = std::move(snapshot);
    inverse_.reset();
    outOfDate_ = false;
    emit Changed();
}

void TLastRun::Drop() {
    snapshot_.reset();
    inverse_.reset();
    outOfDate_ = false;
    emit Changed();
}

void TLastRun::FollowInput(const TSampleTexts& input) {
    // Without a snapshot this is false.
    const bool outOfDate = snapshot_ && !input.SameInput(snapshot_->Texts);
    // Emits only when the flag flips, not for each edit.
    if (outOfDate != outOfDate_) {
        outOfDate_ = outOfDate;
        emit Changed();
    }
}

void TLastRun::FollowIdentity(const TSampleIdentity& identity) {
    if (snapshot_) {
        snapshot_->Texts.Identity = identity;
    }
}

void TLastRun::ReportInverse(const TSoilSample& sample, const TSoilResults& results,
                             TInverseShown shown) {
    // GradientFactor is compared apart because it belongs to the results, not the sample.
    const bool counts = snapshot_ && SameSample(sample, snapshot_->Sample) &&
                        results.GradientFactor == snapshot_->Results.GradientFactor &&
                        shown.Solution.Outcome == InverseOutcome::Found;
    if (counts) {
        inverse_ = shown;
    } else if (!inverse_) {
        return;  // nothing counted before, nothing changes
    } else {
        inverse_.reset();
    }
    emit Changed();
}

}  // namespace peskomer
