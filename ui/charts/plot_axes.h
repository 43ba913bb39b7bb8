// What the grading-curve plots share: the place of the axes inside the painted area, the
// mapping of (d, %) onto them on a logarithmic diameter axis, the sizes taken from the
// painter's font, the pens, and the grid, the frame, the tick labels and the axis titles.
//
//     const TPlotMetrics m = PlotMetricsOf(painter);
//     const TPlotFrame frame(axes, AxesInside(area, legendHeight, m));
//     PaintPlotGrid(painter, frame, m);  ...  PaintPlotAxes(painter, frame, numbers, m);
#pragma once

#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include "engine/grading_curve.h"
#include "ui/base/number_format.h"

class QPainter;

namespace peskomer {

// The plot's axes on the device and the mapping of (d, %) onto them.
class TPlotFrame {
public:
    TPlotFrame(TCurveAxes axes, const QRectF& area);

    const TCurveAxes& Ranges() const { return ranges_; }
    const QRectF& Axes() const { return area_; }
    double X(double d) const;        // d in mm, on the logarithmic axis
    double Y(double percent) const;  // %, linear
    QPointF At(double d, double percent) const { return {X(d), Y(percent)}; }
    // A diameter inside the x range, clamped onto it.
    double Clamp(double d) const;

private:
    TCurveAxes ranges_;
    QRectF area_;
    double logMin_;
    double logMax_;
};

// A curve on the device as two polylines: the measured part, and the part beyond 10 mm that
// continues it from its last measured point (empty when the curve has none).
struct TCurvePolylines {
    QPolygonF Measured;
    QPolygonF Extrapolated;
};
TCurvePolylines CurvePolylines(const TPlotFrame& frame, const TGradingCurve& curve);

struct TPlotMetrics {
    double Em;      // the font's line height on the device
    double Thin;    // grid and drop lines
    double Line;    // the curve
    double Symbol;  // a marker across
};

TPlotMetrics PlotMetricsOf(const QPainter& painter);

// The axes inside `area`, leaving room for the tick labels and titles left of and under them
// and for a legend of `legendHeight` at the bottom.
QRectF AxesInside(const QRectF& area, double legendHeight, const TPlotMetrics& m);

// A pen with flat caps and round joins, as every line of the plots is drawn.
QPen PlotPen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine);

// The light grid at the ticks and at every ten per cent.
void PaintPlotGrid(QPainter& painter, const TPlotFrame& frame, const TPlotMetrics& m);
// The axes' frame, the tick labels (in the general number form) and the two titles.
void PaintPlotAxes(QPainter& painter, const TPlotFrame& frame, const TNumberFormat& numbers,
                   const TPlotMetrics& m);

QString PlotXAxisTitle();
QString PlotYAxisTitle();

}  // namespace peskomer
