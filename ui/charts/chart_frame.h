// The chart kit that every plot of the program is drawn with (the grading curve, the overlaid
// curves, the two charts of the criteria): the two axes, each linear or decimal logarithmic,
// and the mapping of (x, y) onto their place on the device; the sizes taken from the painter's
// font, so that one routine paints a window, a PDF page or a printed page at any size; the pen
// every line is drawn with; the ticks of a linear and of a logarithmic axis. chart_axes.h
// places the axes in a chart's area and paints the grid, the frame, the labels and the legend.
//
//     const TChartMetrics m = ChartMetricsOf(painter);
//     const TChartFrame frame(x, y, AxesInside(area, CriteriaAxesRoom, legendHeight, m));
//     PaintChartGrid(painter, frame, m);  ...  PaintChartAxes(painter, frame, numbers, room, m);
#pragma once

#include <QColor>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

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
    // `x` clamped onto the x axis' range.
    double ClampX(double x) const;

private:
    // Where a value stands along an axis, 0 at its Min and 1 at its Max: linear in the value,
    // or in its decimal logarithm, whose ends are worked out once.
    struct TScale {
        explicit TScale(const TChartAxis& axis);
        double At(double value) const;
        bool Log;
        double From;
        double To;
    };

    TChartAxis x_;
    TChartAxis y_;
    QRectF axes_;
    TScale xScale_;
    TScale yScale_;
};

struct TChartMetrics {
    double Em;        // the font's line height on the device
    double Thin;      // grid, guide and drop lines
    double Line;      // a curve, a bound
    double Symbol;    // a marker across
    double Resolved;  // on a page 1/1200 inch, the finest detail it holds; 0 on a screen
};

TChartMetrics ChartMetricsOf(const QPainter& painter);

// A pen with flat caps and round joins, as every line of the charts is drawn.
QPen ChartPen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine);

// The multiples of `step` from `from` to `to`: the ticks of a linear axis.
std::vector<double> TicksEvery(double from, double to, double step);
// Ticks at the multiples of the first round step (0.5, 1, 2, 5, 10, 20, 50) that gives at
// most ten intervals from `from` to `to` (50 when none does).
std::vector<double> RoundTicks(double from, double to);
// The ticks of a logarithmic axis: 1, 2 and 5 times each power of ten from the one at or
// below `min`, those from `min` to `max`.
std::vector<double> LogTicks(double min, double max);

// `count` points of the function `y(x)` spread evenly over the x axis as it is drawn (evenly in
// lg x on a logarithmic one), mapped onto the frame.
std::vector<QPointF> SampledLine(const TChartFrame& frame, int count,
                                 const std::function<double(double)>& y);

}  // namespace peskomer
