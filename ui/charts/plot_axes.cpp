/*
 * Maps diameters and percents to device positions and paints the grid, frame, tick labels and
 * titles around them. TPlotFrame holds the ranges and the rectangle, and the painting functions
 * place everything through it, so grid lines, labels and curves agree. Margins and line widths are
 * multiples of the font height, which lets one layout serve any device. The grid and the axes are
 * separate steps, so a caller can paint curves between them.
 */
#include "ui/charts/plot_axes.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

namespace peskomer {

namespace {

const QColor AxesColour(0, 0, 0);
const QColor GridColour(205, 205, 205);

// The tick labels under the x axis, in two staggered rows where neighbours would touch.
void PaintXLabels(QPainter& painter, const TPlotFrame& frame, const TNumberFormat& numbers,
                  const TPlotMetrics& m) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    // The right end of the last label in each row, starting far to the left so that the first
    // label fits. This works because ticks are expected in ascending order.
    double rowEnd[2] = {-1e300, -1e300};
    for (const double tick : frame.Ranges().Ticks) {
        const QString text = numbers.General(tick);
        const double width = metrics.horizontalAdvance(text);
        const double left = frame.X(tick) - width / 2;
        // With a font height of 10 and a label ending at 100, the next one stays in the upper row
        // if it starts beyond 103; otherwise it tries the lower row.
        const int row = left > rowEnd[0] + m.Em * 0.3 ? 0 : 1;
        if (row == 1 && left <= rowEnd[1] + m.Em * 0.3) {
            continue;  // no room in either row: the grid line stays unlabelled
        }
        rowEnd[row] = left + width;
        const double baseline = frame.Axes().bottom() + m.Em * (1.0 + row * 0.95);
        painter.drawText(QPointF(left, baseline), text);
    }
}

}  // namespace

// The logarithms are read from `ranges_` because `axes` has been moved from. Both diameters must
// be positive and different, or X has no finite scale.
TPlotFrame::TPlotFrame(TCurveAxes axes, const QRectF& area)
    : ranges_(std::move(axes)),
      area_(area),
      logMin_(std::log10(ranges_.DiameterMin)),
      logMax_(std::log10(ranges_.DiameterMax)) {}

// Linear in the logarithm: on axes from 0.001 to 10 that are 400 wide, 0.1 lies two of four
// decades in, 200 from the left. `d` must be above zero.
double TPlotFrame::X(double d) const {
    return area_.left() + (std::log10(d) - logMin_) / (logMax_ - logMin_) * area_.width();
}

// Subtracted from the bottom because device y grows downwards: on 0 to 100 % over a height of 300,
// 25 % lies 75 above the bottom.
double TPlotFrame::Y(double percent) const {
    const double span = ranges_.PercentMax - ranges_.PercentMin;
    return area_.bottom() - (percent - ranges_.PercentMin) / span * area_.height();
}

double TPlotFrame::Clamp(double d) const {
    return std::clamp(d, ranges_.DiameterMin, ranges_.DiameterMax);
}

TPlotMetrics PlotMetricsOf(const QPainter& painter) {
    // Measured for the painter's device, so the sizes follow its resolution.
    const double em = QFontMetricsF(painter.font(), painter.device()).height();
    return {em, em / 14, em / 6, em * 0.6};
}

// Leaves 4.2 font heights on the left, 0.8 above, 1.4 on the right and 3.6 plus the legend below.
// The offsets of the labels and titles in PaintPlotAxes must fit in these margins. A very small
// area gives a negative size.
QRectF AxesInside(const QRectF& area, double legendHeight, const TPlotMetrics& m) {
    return {area.left() + m.Em * 4.2, area.top() + m.Em * 0.8, area.width() - m.Em * 5.6,
            area.height() - m.Em * 4.4 - legendHeight};
}

QPen PlotPen(const QColor& colour, double width, Qt::PenStyle style) {
    QPen pen(colour, width, style);
    // Flat caps end a line exactly at its last point; Qt's default square cap would lengthen it
    // and each dash by half the pen's width.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void PaintPlotGrid(QPainter& painter, const TPlotFrame& frame, const TPlotMetrics& m) {
    painter.setPen(PlotPen(GridColour, m.Thin));
    const QRectF& axes = frame.Axes();
    const TCurveAxes& ranges = frame.Ranges();
    for (const double tick : ranges.Ticks) {
        painter.drawLine(QPointF(frame.X(tick), axes.top()), QPointF(frame.X(tick), axes.bottom()));
    }
    // The small allowance keeps the top line if the sum lands a hair above the maximum.
    // PaintPlotAxes steps the same way, so each label meets its line.
    for (double p = ranges.PercentMin; p <= ranges.PercentMax + 1e-9; p += 10) {
        painter.drawLine(QPointF(axes.left(), frame.Y(p)), QPointF(axes.right(), frame.Y(p)));
    }
}

void PaintPlotAxes(QPainter& painter, const TPlotFrame& frame, const TNumberFormat& numbers,
                   const TPlotMetrics& m) {
    const QRectF& axes = frame.Axes();
    const TCurveAxes& ranges = frame.Ranges();
    painter.setPen(PlotPen(AxesColour, m.Thin * 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(axes);
    PaintXLabels(painter, frame, numbers, m);
    const QFontMetricsF metrics(painter.font(), painter.device());
    for (double p = ranges.PercentMin; p <= ranges.PercentMax + 1e-9; p += 10) {
        const QString text = numbers.General(p);
        // Right-aligned against the axis; the baseline is lowered by 0.3 to centre the digits on
        // the grid line.
        painter.drawText(QPointF(axes.left() - m.Em * 0.3 - metrics.horizontalAdvance(text),
                                 frame.Y(p) + m.Em * 0.3),
                         text);
    }
    const QString xTitle = PlotXAxisTitle();
    // Clear of the lower row of tick labels, whose baseline is at 1.95 font heights.
    painter.drawText(QPointF(axes.center().x() - metrics.horizontalAdvance(xTitle) / 2,
                             axes.bottom() + m.Em * 3.0),
                     xTitle);
    // The origin is moved to the title's centre before turning, so the text reads upwards and is
    // centred on the axis. Restoring undoes both for later painting.
    painter.save();
    const QString yTitle = PlotYAxisTitle();
    painter.translate(axes.left() - m.Em * 2.9, axes.center().y());
    painter.rotate(-90);
    painter.drawText(QPointF(-metrics.horizontalAdvance(yTitle) / 2, 0), yTitle);
    painter.restore();
}

QString PlotXAxisTitle() {
    return QStringLiteral("Диаметр частиц d, мм");
}

QString PlotYAxisTitle() {
    return QStringLiteral("Содержание частиц мельче d, %");
}

TCurvePolylines CurvePolylines(const TPlotFrame& frame, const TGradingCurve& curve) {
    TCurvePolylines lines;
    for (const TCurvePoint& point : curve.Curve) {
        const QPointF at = frame.At(point.Diameter, point.Percent);
        if (point.Extrapolated) {
            // The first extrapolated point also takes over the last measured one, so the two lines
            // join without a gap: two measured and two extrapolated points give lines of two and
            // three points.
            if (lines.Extrapolated.isEmpty() && !lines.Measured.isEmpty()) {
                lines.Extrapolated << lines.Measured.back();
            }
            lines.Extrapolated << at;
        } else {
            lines.Measured << at;
        }
    }
    return lines;
}

}  // namespace peskomer
