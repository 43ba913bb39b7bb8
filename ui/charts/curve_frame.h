// The frame of the grading-curve plots, on the chart kit (chart_frame.h, chart_axes.h): the
// diameter d, mm, across on a logarithmic axis with the engine's ticks (the decades and the
// class bounds), the percentage finer than d up on a linear one with a tick every ten per
// cent; and a curve as the polylines drawn on it.
//
//     const TChartFrame frame = CurveFrame(AxesOf(curve), AxesInside(area, CurveAxesRoom, ...));
#pragma once

#include <QPolygonF>
#include <QRectF>
#include <vector>

#include "engine/grading_curve.h"
#include "ui/charts/chart_frame.h"

namespace peskomer {

TChartFrame CurveFrame(const TCurveAxes& axes, const QRectF& area);

// Which of the curve's points (TGradingCurve::Curve, a few dozen a class) the curve is drawn
// through on the device: every class bound and measured coarse sieve, both ends and the two
// points either side of the step to the part beyond 10 mm; of the points between two of those, as
// many as keep the line drawn through them within `tolerance` (device units) of every point left
// out (Douglas and Peucker's simplification). A point left out is one the device cannot tell from
// the line. A `tolerance` of 0 or less keeps every point.
std::vector<bool> ResolvedPoints(const TChartFrame& frame, const TGradingCurve& curve,
                                 double tolerance);

// A curve on the device as two polylines through its resolved points: the measured part, and
// the part beyond 10 mm that continues it from its last measured point (empty when the curve
// has none).
struct TCurvePolylines {
    QPolygonF Measured;
    QPolygonF Extrapolated;
};
TCurvePolylines CurvePolylines(const TChartFrame& frame, const TGradingCurve& curve,
                               double tolerance);

}  // namespace peskomer
