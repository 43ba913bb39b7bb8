// The last completed run as the main window shows it, kept once for everything that shows or
// exports a run: the grading curve, the report, the remarks. Its result rows
// (ui/result_rows.h) are made from its Results, as the main window's labels were.
//
// The records themselves drift away from what the labels show (a refused run clears Fraction,
// "Пример" writes into the sample, a fault leaves partial results, the inverse search
// overwrites CriticalGradient and CriticalVelocity), so the main window hands over a copy when
// it shows the results of a run: Take replaces the snapshot, and it stays through refused and
// faulting runs, which change no label either; "Очистить" drops it.
//
// The inverse-problem window reports each solution it shows. A solution counts for the
// snapshot only when the search ran over the snapshot's sample and gradient factor; a
// solution that does not count (the sample was changed after the run) removes the one before,
// since the inverse window no longer shows that one. Take and Drop remove it too.
//
// After the run the user may change the input: the main window hands every state of its input
// to FollowInput, and the run is out of date while the input differs from the texts the run
// read (its mode, cells and fields: TSampleTexts::SameInput), and current again once they are the
// same once more. The report still prints the inputs its run used.
//
// Changed() is emitted after every change (the out-of-date flag included), for the windows
// that redraw from the snapshot.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "engine/assessment.h"
#include "engine/grading_curve.h"
#include "engine/inverse_problem.h"
#include "engine/soil_model.h"
#include "ui/model/sample_texts.h"

namespace peskomer {

struct TRunSnapshot {
    TSoilSample Sample;
    TSoilResults Results;
    TRunReading Reading;  // the mode, the typed grid values, the viscosity's origin
    TSampleTexts Texts;   // the input as the run read it, with the sample's identity
    QDateTime Time;       // when the run completed
    // The attached sieve sheet's shares finer at 20 ... 200 mm, ascending (CoarseSievesOf),
    // which the grading curve beyond 10 mm is drawn through; empty without them.
    std::vector<TCurvePoint> CoarseSieves{};
};

// An inverse solution the inverse window showed: the velocity typed, m/day, and the answer.
struct TInverseShown {
    double TargetVelocity = 0;
    TInverseSolution Solution;
};

class TLastRun : public QObject {
    Q_OBJECT

public:
    // Null before the first completed run and after "Очистить".
    const TRunSnapshot* Snapshot() const { return snapshot_ ? &*snapshot_ : nullptr; }
    // The inverse solution that counts for the snapshot, or null.
    const TInverseShown* Inverse() const { return inverse_ ? &*inverse_ : nullptr; }

    // True while the input on screen is not the one the snapshot's run read; false without a
    // snapshot.
    bool OutOfDate() const { return outOfDate_; }

    void Take(TRunSnapshot snapshot);
    void Drop();
    // The main window's input as it stands now.
    void FollowInput(const TSampleTexts& input);
    // The identity of the sample on screen, given after the run (the header dialog): the
    // snapshot's texts take it, so that its report names the sample as it is named now.
    void FollowIdentity(const TSampleIdentity& identity);
    // A solution found over `sample` with `results` (whose GradientFactor the search used).
    void ReportInverse(const TSoilSample& sample, const TSoilResults& results, TInverseShown shown);

signals:
    void Changed();

private:
    std::optional<TRunSnapshot> snapshot_;
    std::optional<TInverseShown> inverse_;
    bool outOfDate_ = false;
};

// Whether two samples hold the same values, field for field.
bool SameSample(const TSoilSample& a, const TSoilSample& b);

}  // namespace peskomer
