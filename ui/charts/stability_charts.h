// The two charts of the internal-stability criteria, painted with a QPainter as vectors from
// the engine's record, so that the same routines draw the window on screen, the figures of the
// PDF report and the printed page, at any size; the shapes, line styles and shades tell the
// elements apart without colour.
//
//     const TShapeCurveChart shape(stability.KenneyLau, numbers);
//     shape.Paint(painter, QRectF(0, 0, width, height));
//
// The H–F chart (Kenney & Lau, Li & Fannin): F = P(D) across, H = P(4D) - P(D) up, both in %.
// The sample's shape curve is the engine's breakpoints joined by straight lines (exact: F and H
// are straight in D between them), dashed where a point rests on the extrapolated curve; the
// line H = F; the limit F = Fmax; Li & Fannin's boundary H = 15 % for 15 % <= F <= Fmax; the
// unstable zones shaded, darker where both criteria call it unstable (under H = F for F < 15 %,
// under H = 15 % above), lighter where only Kenney & Lau do (between H = 15 % and H = F); the
// point of (H/F)min marked with its value.
//
// Burenkova's chart: h'' = d90 / d15 across on a logarithmic axis, h' = d90 / d60 up. Zone II
// (non-suffusive) shaded between its two bounds; Wan & Fell's lines of equal probability of
// internal instability, 5, 25, 50, 75 and 95 %, of the group the run's sample falls in; the
// sample's point, hollow when it rests on the extrapolated curve. The lines are the engine's
// functions (BurenkovaLowerBound, ..., WanFellCoarseRatioAt) sampled along the axis.
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>

#include "engine/internal_stability.h"
#include "ui/base/number_format.h"
#include "ui/charts/chart_axes.h"

class QPainter;

namespace peskomer {

namespace ChartColours {
inline const QColor BothUnstable(238, 170, 140);   // unstable by Kenney & Lau and Li & Fannin
inline const QColor KenneyLauOnly(250, 222, 205);  // unstable by Kenney & Lau alone
inline const QColor ZoneTwo(212, 234, 212);        // Burenkova's non-suffusive zone
inline const QColor Sample(185, 0, 0);             // the sample's point, (H/F)min
inline const QColor Probability(0, 0, 150);        // Wan & Fell's lines
}  // namespace ChartColours

class TShapeCurveChart {
public:
    TShapeCurveChart(const TKenneyLauResult& kenneyLau, const TNumberFormat& numbers);

    static QString Title();
    QStringList Legend() const;
    // The frame the chart is drawn in when painted into `area` in the painter's font.
    TChartFrame FrameIn(const QPainter& painter, const QRectF& area) const;
    void Paint(QPainter& painter, const QRectF& area) const;

private:
    TKenneyLauResult kenneyLau_;
    TNumberFormat numbers_;
};

class TBurenkovaChart {
public:
    TBurenkovaChart(const TBurenkovaResult& burenkova, const TWanFellResult& wanFell,
                    const TNumberFormat& numbers);

    static QString Title();
    // The probabilities whose lines are drawn, 0 ... 1.
    static const std::vector<double>& Probabilities();
    QStringList Legend() const;
    TChartFrame FrameIn(const QPainter& painter, const QRectF& area) const;
    void Paint(QPainter& painter, const QRectF& area) const;

private:
    TBurenkovaResult burenkova_;
    TWanFellResult wanFell_;
    TNumberFormat numbers_;
};

}  // namespace peskomer
