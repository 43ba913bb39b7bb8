#include "ui/charts/chart_frame.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace peskomer {

namespace {

const QColor GridColour(205, 205, 205);
const QColor AxisColour(0, 0, 0);

double Scaled(const TChartAxis& axis, double value) {
    if (axis.Log) {
        return (std::log10(value) - std::log10(axis.Min)) /
               (std::log10(axis.Max) - std::log10(axis.Min));
    }
    return (value - axis.Min) / (axis.Max - axis.Min);
}

// Lines for the title under the x axis and the tick labels above it.
constexpr double BelowAxes = 3.4;
constexpr double LeftOfAxes = 4.0;
constexpr double LegendLine = 1.25;

}  // namespace

TChartFrame::TChartFrame(TChartAxis x, TChartAxis y, const QRectF& axes)
    : x_(std::move(x)), y_(std::move(y)), axes_(axes) {}

double TChartFrame::X(double x) const {
    return axes_.left() + Scaled(x_, x) * axes_.width();
}

double TChartFrame::Y(double y) const {
    return axes_.bottom() - Scaled(y_, y) * axes_.height();
}

TChartMetrics ChartMetricsOf(const QPainter& painter) {
    const double em = QFontMetricsF(painter.font(), painter.device()).height();
    return {em, em / 14, em / 6, em * 0.6};
}

QRectF ChartAxesInside(const QRectF& area, int legendLines, const TChartMetrics& m) {
    const double legend = legendLines > 0 ? (legendLines + 0.3) * m.Em * LegendLine : 0;
    return {area.left() + m.Em * LeftOfAxes, area.top() + m.Em * 0.8,
            area.width() - m.Em * (LeftOfAxes + 1.2),
            area.height() - m.Em * (0.8 + BelowAxes) - legend};
}

QPen ChartPen(const QColor& colour, double width, Qt::PenStyle style) {
    QPen pen(colour, width, style);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void PaintChartGrid(QPainter& painter, const TChartFrame& frame, const TChartMetrics& m) {
    painter.setPen(ChartPen(GridColour, m.Thin));
    const QRectF& axes = frame.Axes();
    for (const double tick : frame.XAxis().Ticks) {
        painter.drawLine(QPointF(frame.X(tick), axes.top()), QPointF(frame.X(tick), axes.bottom()));
    }
    for (const double tick : frame.YAxis().Ticks) {
        painter.drawLine(QPointF(axes.left(), frame.Y(tick)), QPointF(axes.right(), frame.Y(tick)));
    }
}

void PaintChartAxes(QPainter& painter, const TChartFrame& frame, const TNumberFormat& numbers,
                    const TChartMetrics& m) {
    const QRectF& axes = frame.Axes();
    painter.setPen(ChartPen(AxisColour, m.Thin * 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(axes);
    const QFontMetricsF metrics(painter.font(), painter.device());
    for (const double tick : frame.XAxis().Ticks) {
        const QString text = numbers.General(tick);
        painter.drawText(
            QPointF(frame.X(tick) - metrics.horizontalAdvance(text) / 2, axes.bottom() + m.Em),
            text);
    }
    for (const double tick : frame.YAxis().Ticks) {
        const QString text = numbers.General(tick);
        painter.drawText(QPointF(axes.left() - m.Em * 0.3 - metrics.horizontalAdvance(text),
                                 frame.Y(tick) + m.Em * 0.3),
                         text);
    }
    const QString& xTitle = frame.XAxis().Title;
    painter.drawText(QPointF(axes.center().x() - metrics.horizontalAdvance(xTitle) / 2,
                             axes.bottom() + m.Em * 2.2),
                     xTitle);
    painter.save();
    const QString& yTitle = frame.YAxis().Title;
    painter.translate(axes.left() - m.Em * 2.7, axes.center().y());
    painter.rotate(-90);
    painter.drawText(QPointF(-metrics.horizontalAdvance(yTitle) / 2, 0), yTitle);
    painter.restore();
}

void PaintChartLegend(QPainter& painter, const QRectF& area,
                      const std::vector<TLegendEntry>& entries, const TChartMetrics& m) {
    const int lines = static_cast<int>(entries.size());
    double baseline = ChartAxesInside(area, lines, m).bottom() + m.Em * (BelowAxes + 0.9);
    for (const TLegendEntry& entry : entries) {
        const QPointF key(area.left() + m.Em, baseline - m.Em * 0.3);
        const QRectF square(key.x() - m.Em * 0.4, key.y() - m.Em * 0.3, m.Em * 0.8, m.Em * 0.6);
        switch (entry.Key) {
            case TLegendKey::Fill:
                painter.fillRect(square, entry.Colour);
                break;
            case TLegendKey::Line:
            case TLegendKey::DashedLine:
                painter.setPen(
                    ChartPen(entry.Colour, m.Line * 0.8,
                             entry.Key == TLegendKey::Line ? Qt::SolidLine : Qt::DashLine));
                painter.drawLine(QPointF(square.left(), key.y()), QPointF(square.right(), key.y()));
                break;
            case TLegendKey::Point:
                painter.setPen(ChartPen(entry.Colour, m.Thin * 2));
                painter.setBrush(entry.Colour);
                painter.drawRect(
                    QRectF(key.x() - m.Symbol / 2, key.y() - m.Symbol / 2, m.Symbol, m.Symbol));
                break;
        }
        painter.setPen(ChartPen(AxisColour, m.Thin));
        painter.drawText(QPointF(area.left() + m.Em * 2, baseline), entry.Text);
        baseline += m.Em * LegendLine;
    }
}

std::vector<double> TicksEvery(double from, double to, double step) {
    std::vector<double> ticks;
    for (double v = std::ceil(from / step - 1e-9) * step; v <= to + 1e-9; v += step) {
        ticks.push_back(v);
    }
    return ticks;
}

std::vector<QPointF> SampledLine(const TChartFrame& frame, int count,
                                 const std::function<double(double)>& y) {
    const TChartAxis& axis = frame.XAxis();
    std::vector<QPointF> points;
    points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / (count - 1);
        const double x = axis.Log ? axis.Min * std::pow(axis.Max / axis.Min, t)
                                  : axis.Min + (axis.Max - axis.Min) * t;
        points.push_back(frame.At(x, y(x)));
    }
    return points;
}

}  // namespace peskomer
