/*
 * Works out the room for a chart's axes and paints the grid, the frame with its labels and titles,
 * and a legend. AxesInside comes first, since a TChartFrame is built on the rectangle it returns,
 * and it needs the legend's height beforehand. As the grid and the axes are separate calls, a
 * curve can be drawn between them, over the grid and under the frame. The painting routines leave
 * their pen on the painter, so whatever is painted next has to set its own.
 */
#include "ui/charts/chart_axes.h"

#include <QFontMetricsF>
#include <QPainter>

namespace peskomer {

namespace {

const QColor AxisColour(0, 0, 0);
const QColor GridColour(205, 205, 205);

constexpr double LegendLine = 1.25;  // a legend line's height, in font heights
constexpr double LabelRowStep = 0.95;

// The tick labels under the x axis, centred under their ticks; a label that would come within
// 0.3 font heights of the one before it goes into the next row, or is left out.
void PaintXLabels(QPainter& painter, const TChartFrame& frame, const TNumberFormat& numbers,
                  int rows, const TChartMetrics& m) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    // The right end of the last label in each row, so far left at first that the first label finds
    // room. The ticks are expected to run from left to right.
    double rowEnd[2] = {-1e300, -1e300};
    for (const double tick : frame.XAxis().Ticks) {
        const QString text = numbers.General(tick);
        const double width = metrics.horizontalAdvance(text);
        const double left = frame.X(tick) - width / 2;
        // With Em 10 and a first row that ends at 100, a label starting at 104 stays in row 0 and
        // one starting at 102 tries row 1.
        const int row = left > rowEnd[0] + m.Em * 0.3 ? 0 : 1;
        // With one row, a label that misses row 0 is dropped here. It leaves rowEnd as it was, so
        // the next label is measured against the last one painted.
        if (row >= rows || (row == 1 && left <= rowEnd[1] + m.Em * 0.3)) {
            continue;  // no room: the grid line stays unlabelled
        }
        rowEnd[row] = left + width;
        const double baseline = frame.Axes().bottom() + m.Em * (1.0 + row * LabelRowStep);
        painter.drawText(QPointF(left, baseline), text);
    }
}

void PaintYLabels(QPainter& painter, const TChartFrame& frame, const TNumberFormat& numbers,
                  const TChartMetrics& m) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    for (const double tick : frame.YAxis().Ticks) {
        const QString text = numbers.General(tick);
        painter.drawText(QPointF(frame.Axes().left() - m.Em * 0.3 - metrics.horizontalAdvance(text),
                                 frame.Y(tick) + m.Em * 0.3),
                         text);
    }
}

void PaintTitles(QPainter& painter, const TChartFrame& frame, const TAxesRoom& room,
                 const TChartMetrics& m) {
    const QRectF& axes = frame.Axes();
    const QFontMetricsF metrics(painter.font(), painter.device());
    const QString& xTitle = frame.XAxis().Title;
    painter.drawText(QPointF(axes.center().x() - metrics.horizontalAdvance(xTitle) / 2,
                             axes.bottom() + m.Em * room.XTitleBelow),
                     xTitle);
    painter.save();
    const QString& yTitle = frame.YAxis().Title;
    // Shifting the origin before turning it makes the text run upwards along the axis, centred on
    // its middle; without the restore, later painting would be turned too.
    painter.translate(axes.left() - m.Em * room.YTitleLeft, axes.center().y());
    painter.rotate(-90);
    painter.drawText(QPointF(-metrics.horizontalAdvance(yTitle) / 2, 0), yTitle);
    painter.restore();
}

std::function<void(QPainter&, QPointF)> LegendKey(const TLegendEntry& entry,
                                                  const TChartMetrics& m) {
    // Captures copies, because the function is stored in a TLegendLine and called after LegendKey
    // has returned.
    return [entry, m](QPainter& painter, QPointF key) {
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
    };
}

}  // namespace

// With Em 10, CriteriaAxesRoom and no legend, an area of 400 by 300 at the origin leaves axes of
// 348 by 258 at (40, 8). An area smaller than the room gives a negative size, so test it before
// building a frame on it.
QRectF AxesInside(const QRectF& area, const TAxesRoom& room, double legendHeight,
                  const TChartMetrics& m) {
    return {area.left() + m.Em * room.Left, area.top() + m.Em * room.Top,
            area.width() - m.Em * (room.Left + room.Right),
            area.height() - m.Em * (room.Top + room.Bottom) - legendHeight};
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
                    const TAxesRoom& room, const TChartMetrics& m) {
    // The labels and titles are drawn with this pen too, as their helpers set none.
    painter.setPen(ChartPen(AxisColour, m.Thin * 1.5));
    // Without this, a brush left by the curves would fill the frame and cover them.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame.Axes());
    PaintXLabels(painter, frame, numbers, room.XLabelRows, m);
    PaintYLabels(painter, frame, numbers, m);
    PaintTitles(painter, frame, room, m);
}

void PaintLegendLines(QPainter& painter, double left, double baseline,
                      const std::vector<TLegendLine>& lines, const TChartMetrics& m) {
    for (const TLegendLine& line : lines) {
        line.Key(painter, QPointF(left + m.Em, baseline - m.Em * 0.3));
        // Set again on each line, because the key before it may have changed the pen.
        painter.setPen(ChartPen(AxisColour, m.Thin));
        painter.drawText(QPointF(left + m.Em * 2, baseline), line.Text);
        baseline += m.Em * LegendLine;
    }
}

double ChartLegendHeight(int lines, const TChartMetrics& m) {
    return lines > 0 ? (lines + 0.3) * m.Em * LegendLine : 0;
}

void PaintChartLegend(QPainter& painter, const QRectF& area,
                      const std::vector<TLegendEntry>& entries, const TChartMetrics& m) {
    const double height = ChartLegendHeight(static_cast<int>(entries.size()), m);
    // AxesInside took Bottom and the legend's height off the area, so adding Bottom back gives the
    // legend's top edge, and 0.9 Em more its first baseline.
    const double baseline = AxesInside(area, CriteriaAxesRoom, height, m).bottom() +
                            m.Em * (CriteriaAxesRoom.Bottom + 0.9);
    std::vector<TLegendLine> lines;
    for (const TLegendEntry& entry : entries) {
        lines.push_back({LegendKey(entry, m), entry.Text});
    }
    PaintLegendLines(painter, area.left(), baseline, lines, m);
}

}  // namespace peskomer
