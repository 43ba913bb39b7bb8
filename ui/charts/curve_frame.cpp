/*
 * Sets up the grading curve's logarithmic diameter axis and linear percentage axis, and thins a
 * curve to the points worth drawing. DevicePoints maps the curve onto the frame first, so the
 * tolerance is judged in device units; Resolved marks the points that must stay and lets
 * KeepCorners add others between each neighbouring pair. CurvePolylines then splits what is kept
 * into a measured and an extrapolated part. The flags and the device points share the indices of
 * curve.Curve throughout.
 */
#include "ui/charts/curve_frame.h"

#include <algorithm>
#include <cmath>

namespace peskomer {

TChartFrame CurveFrame(const TCurveAxes& axes, const QRectF& area) {
    TChartAxis x{axes.DiameterMin, axes.DiameterMax, true, axes.Ticks,
                 QStringLiteral("Диаметр частиц d, мм")};
    TChartAxis y{axes.PercentMin, axes.PercentMax, false,
                 TicksEvery(axes.PercentMin, axes.PercentMax, 10),
                 QStringLiteral("Содержание частиц мельче d, %")};
    return TChartFrame(std::move(x), std::move(y), area);
}

namespace {

// The square of the distance of `p` from the segment a-b.
double SquaredDistanceToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    // Clamped so that a point past either end is measured to that end; when a and b coincide, t is
    // 0 and the distance is the one to a.
    const double t =
        length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    const QPointF off = p - (a + ab * t);
    return QPointF::dotProduct(off, off);
}

// Douglas and Peucker's simplification between two points that stay: the point between them
// farthest from the straight line that joins them stays when it is farther than `tolerance`,
// and the two pieces on either side of it are simplified the same way.
void KeepCorners(const std::vector<QPointF>& points, std::size_t from, std::size_t to,
                 double tolerance, std::vector<char>& keep) {
    // Distances are compared squared, which spares the square root. With tolerance 1, a point 3
    // units off the line has 9 > 1 and stays; if none exceeds the limit, `at` remains `from` and
    // the recursion ends.
    double farthest = tolerance * tolerance;
    std::size_t at = from;
    for (std::size_t i = from + 1; i < to; ++i) {
        const double distance = SquaredDistanceToSegment(points[i], points[from], points[to]);
        if (distance > farthest) {
            farthest = distance;
            at = i;
        }
    }
    if (at != from) {
        keep[at] = true;
        KeepCorners(points, from, at, tolerance, keep);
        KeepCorners(points, at, to, tolerance, keep);
    }
}

std::vector<QPointF> DevicePoints(const TChartFrame& frame, const TGradingCurve& curve) {
    std::vector<QPointF> points;
    points.reserve(curve.Curve.size());
    for (const TCurvePoint& point : curve.Curve) {
        points.push_back(frame.At(point.Diameter, point.Percent));
    }
    return points;
}

std::vector<char> Resolved(const std::vector<QPointF>& points, const TGradingCurve& curve,
                           double tolerance) {
    std::vector<char> keep(curve.Curve.size(), false);
    for (std::size_t i = 0; i < curve.Curve.size(); ++i) {
        const TCurvePoint& point = curve.Curve[i];
        // The diameters must match exactly, so a class bound is held by this test only if the
        // curve carries the very same value.
        const auto at = [&point](const TCurvePoint& b) { return b.Diameter == point.Diameter; };
        const bool bound = std::any_of(curve.ClassBounds.begin(), curve.ClassBounds.end(), at) ||
                           std::any_of(curve.CoarseSieves.begin(), curve.CoarseSieves.end(), at);
        const bool joint = i > 0 && point.Extrapolated != curve.Curve[i - 1].Extrapolated;
        keep[i] = tolerance <= 0 || bound || joint || i == 0 || i + 1 == curve.Curve.size();
        // The point before the step stays as well: CurvePolylines begins the extrapolated part
        // from it.
        if (joint) {
            keep[i - 1] = true;
        }
    }
    // The first and last points are already kept, so the spans cover the whole curve. KeepCorners
    // marks points only inside the span just closed, which this loop has passed.
    std::size_t from = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (keep[i]) {
            KeepCorners(points, from, i, tolerance, keep);
            from = i;
        }
    }
    return keep;
}

}  // namespace

std::vector<bool> ResolvedPoints(const TChartFrame& frame, const TGradingCurve& curve,
                                 double tolerance) {
    const std::vector<char> keep = Resolved(DevicePoints(frame, curve), curve, tolerance);
    return std::vector<bool>(keep.begin(), keep.end());
}

TCurvePolylines CurvePolylines(const TChartFrame& frame, const TGradingCurve& curve,
                               double tolerance) {
    const std::vector<QPointF> points = DevicePoints(frame, curve);
    const std::vector<char> keep = Resolved(points, curve, tolerance);
    TCurvePolylines lines;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!keep[i]) {
            continue;
        }
        if (curve.Curve[i].Extrapolated) {
            if (lines.Extrapolated.isEmpty() && !lines.Measured.isEmpty()) {
                lines.Extrapolated << lines.Measured.back();
            }
            lines.Extrapolated << points[i];
        } else {
            lines.Measured << points[i];
        }
    }
    return lines;
}

}  // namespace peskomer
