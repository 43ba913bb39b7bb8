// What the two charts of the criteria share, painted as the grading-curve plot is: sizes taken
// from the painter's font, so that one routine paints the window, the PDF and the printed page
// at any size; the place of the axes inside the painted area; the mapping of the two
// quantities onto them, each axis linear or logarithmic; the light grid, the frame, the tick
// labels in the general number form with the locale's separator, and the axis titles.
//
//     const TChartMetrics m = ChartMetricsOf(painter);
//     const TChartFrame frame(x, y, ChartAxesInside(area, legendLines, m));
//     PaintChartGrid(painter, frame, m);  ...  PaintChartAxes(painter, frame, numbers, m);
#pragma once

#include <QColor>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

#include "ui/base/number_format.h"

class QPainter;

namespace peskomer {

struct TChartAxis {
    double Min = 0;
    double Max = 1;
    bool Log = false;           // a decimal logarithmic axis (Min > 0)
    std::vector<double> Ticks;  // grid lines with labels
    QString Title;
};

// The axes on the device and the mapping of (x, y) onto them.
class TChartFrame {
public:
    TChartFrame(TChartAxis x, TChartAxis y, const QRectF& axes);

    const TChartAxis& XAxis() const { return x_; }
    const TChartAxis& YAxis() const { return y_; }
    const QRectF& Axes() const { return axes_; }
    double X(double x) const;
    double Y(double y) const;
    QPointF At(double x, double y) const { return {X(x), Y(y)}; }

private:
    TChartAxis x_;
    TChartAxis y_;
    QRectF axes_;
};

struct TChartMetrics {
    double Em;      // the font's line height on the device
    double Thin;    // grid and guide lines
    double Line;    // the sample's curve and the bounds
    double Symbol;  // a marker across
};

TChartMetrics ChartMetricsOf(const QPainter& painter);

// The axes inside `area`, leaving room for the tick labels and titles left of and under them
// and for `legendLines` lines of legend at the bottom.
QRectF ChartAxesInside(const QRectF& area, int legendLines, const TChartMetrics& m);

// A pen with flat caps and round joins, as every line of the charts is drawn.
QPen ChartPen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine);

void PaintChartGrid(QPainter& painter, const TChartFrame& frame, const TChartMetrics& m);
void PaintChartAxes(QPainter& painter, const TChartFrame& frame, const TNumberFormat& numbers,
                    const TChartMetrics& m);

// `count` points of the function `y(x)` spread evenly over the x axis as it is drawn (evenly in
// lg x on a logarithmic one), mapped onto the frame.
// A line of the legend under the axes: its key (a shaded square, a line, a dashed line, a
// point) and its text.
enum class TLegendKey { Fill, Line, DashedLine, Point };
struct TLegendEntry {
    TLegendKey Key;
    QColor Colour;
    QString Text;
};

// The legend's lines under the axes that ChartAxesInside(area, entries.size(), m) leaves.
void PaintChartLegend(QPainter& painter, const QRectF& area,
                      const std::vector<TLegendEntry>& entries, const TChartMetrics& m);

// The multiples of `step` from `from` to `to`: the ticks of a linear axis.
std::vector<double> TicksEvery(double from, double to, double step);

std::vector<QPointF> SampledLine(const TChartFrame& frame, int count,
                                 const std::function<double(double)>& y);

}  // namespace peskomer
