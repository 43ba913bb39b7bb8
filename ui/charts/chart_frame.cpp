/*
 * Maps values onto the device and works out the sizes, pens and ticks that charts are drawn with.
 * A TChartFrame scales a value to a fraction of its axis and then to a place in the axes'
 * rectangle; SampledLine sends a function's points through it. The ticks are worked out in
 * floating point, so their limits carry small tolerances that keep a tick standing right at an
 * end.
 */
#include "ui/charts/chart_frame.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace peskomer {

namespace {

// The finest detail a printed page holds: a dot of a 1200 dpi printer.
constexpr double FinestDetailDpi = 1200;

}  // namespace

TChartFrame::TScale::TScale(const TChartAxis& axis)
    : Log(axis.Log),
      From(axis.Log ? std::log10(axis.Min) : axis.Min),
      To(axis.Log ? std::log10(axis.Max) : axis.Max) {}

// On a logarithmic axis from 0.01 to 100, a value of 1 gives (0 + 2) / 4 = 0.5. Min and Max must
// differ; a value outside them gives a result below 0 or above 1.
double TChartFrame::TScale::At(double value) const {
    return ((Log ? std::log10(value) : value) - From) / (To - From);
}

// The scales read the members, not the moved-from arguments, so x_ and y_ must stay declared
// before them.
TChartFrame::TChartFrame(TChartAxis x, TChartAxis y, const QRectF& axes)
    : x_(std::move(x)), y_(std::move(y)), axes_(axes), xScale_(x_), yScale_(y_) {}

double TChartFrame::X(double x) const {
    return axes_.left() + xScale_.At(x) * axes_.width();
}

double TChartFrame::Y(double y) const {
    return axes_.bottom() - yScale_.At(y) * axes_.height();
}

double TChartFrame::ClampX(double x) const {
    return std::clamp(x, x_.Min, x_.Max);
}

TChartMetrics ChartMetricsOf(const QPainter& painter) {
    const double em = QFontMetricsF(painter.font(), painter.device()).height();
    // A screen draws a curve through every point: it draws few, and a window's picture stays
    // the same pixel for pixel; a page draws thousands, through the points it resolves.
    const bool page = dynamic_cast<const QPagedPaintDevice*>(painter.device()) != nullptr;
    const double resolved = page ? painter.device()->logicalDpiX() / FinestDetailDpi : 0;
    return {em, em / 14, em / 6, em * 0.6, resolved};
}

QPen ChartPen(const QColor& colour, double width, Qt::PenStyle style) {
    QPen pen(colour, width, style);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

std::vector<double> TicksEvery(double from, double to, double step) {
    std::vector<double> ticks;
    for (double v = std::ceil(from / step - 1e-9) * step; v <= to + 1e-9; v += step) {
        ticks.push_back(v);
    }
    return ticks;
}

// From 0 to 35, steps of 0.5, 1 and 2 give 70, 35 and 17.5 intervals, so 5 is taken, with 7.
std::vector<double> RoundTicks(double from, double to) {
    double step = 0.5;
    for (const double round : {0.5, 1.0, 2.0, 5.0, 10.0, 20.0, 50.0}) {
        step = round;
        if ((to - from) / round <= 10) {
            break;
        }
    }
    return TicksEvery(from, to, step);
}

std::vector<double> LogTicks(double min, double max) {
    std::vector<double> ticks;
    const double last = max * (1 + 1e-9);
    for (double decade = std::pow(10.0, std::floor(std::log10(min) + 1e-9)); decade <= last;
         decade *= 10) {
        for (const double step : {1.0, 2.0, 5.0}) {
            // The first decade may begin below min, so its early steps are filtered out: 0.03 to 4
            // gives 0.05, 0.1, 0.2, 0.5, 1 and 2.
            if (decade * step >= min * (1 - 1e-9) && decade * step <= last) {
                ticks.push_back(decade * step);
            }
        }
    }
    return ticks;
}

std::vector<QPointF> SampledLine(const TChartFrame& frame, int count,
                                 const std::function<double(double)>& y) {
    const TChartAxis& axis = frame.XAxis();
    std::vector<QPointF> points;
    points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Takes a count of 2 or more, since count - 1 is the divisor; the first point falls on Min
        // and the last on Max.
        const double t = static_cast<double>(i) / (count - 1);
        const double x = axis.Log ? axis.Min * std::pow(axis.Max / axis.Min, t)
                                  : axis.Min + (axis.Max - axis.Min) * t;
        points.push_back(frame.At(x, y(x)));
    }
    return points;
}

}  // namespace peskomer
