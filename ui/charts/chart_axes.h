// The axes of a chart inside the area it is painted into, and what stands round them: the
// light grid at the ticks, the frame, the tick labels in the general number form with the
// locale's separator, the axis titles, and a legend of lines under them. The sizes are the
// painter's font's (chart_frame.h), so the same routines paint a window and a PDF page.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

#include "ui/base/number_format.h"
#include "ui/charts/chart_frame.h"

class QPainter;

namespace peskomer {

// The room round the axes inside a chart's area, in font heights: the y labels and title left
// of the axes, the x labels and title under them, above the legend.
struct TAxesRoom {
    double Left;
    double Right;
    double Top;
    double Bottom;       // from the axes down to the legend
    double XTitleBelow;  // the x title's baseline under the axes
    double YTitleLeft;   // the y title's baseline (turned upright) left of the axes
    // 1: a tick label that would touch the one before it is left out; 2: it goes into a
    // second row under the first, and only one that touches in both rows is left out.
    int XLabelRows;
};

// The grading curves: the diameters' labels, close together at the class bounds, in two rows.
inline constexpr TAxesRoom CurveAxesRoom{4.2, 1.4, 0.8, 3.6, 3.0, 2.9, 2};
// The charts of the criteria: one row of labels.
inline constexpr TAxesRoom CriteriaAxesRoom{4.0, 1.2, 0.8, 3.4, 2.2, 2.7, 1};

// The axes inside `area`, with `room` round them and a legend `legendHeight` high at the bottom.
QRectF AxesInside(const QRectF& area, const TAxesRoom& room, double legendHeight,
                  const TChartMetrics& m);

// The light grid at every tick of both axes.
void PaintChartGrid(QPainter& painter, const TChartFrame& frame, const TChartMetrics& m);
// The axes' frame, the tick labels and the two titles.
void PaintChartAxes(QPainter& painter, const TChartFrame& frame, const TNumberFormat& numbers,
                    const TAxesRoom& room, const TChartMetrics& m);

// One line of a legend: its key, painted centred on the point given, and its text.
struct TLegendLine {
    std::function<void(QPainter&, QPointF)> Key;
    QString Text;
};

// The lines one under the other, the first on `baseline`, each key a font height right of
// `left` and its text two font heights right of it, in black.
void PaintLegendLines(QPainter& painter, double left, double baseline,
                      const std::vector<TLegendLine>& lines, const TChartMetrics& m);

// The criteria charts' legend keys: a shaded square, a line, a dashed line, a point.
enum class TLegendKey { Fill, Line, DashedLine, Point };
struct TLegendEntry {
    TLegendKey Key;
    QColor Colour;
    QString Text;
};

// The height of a criteria chart's legend of `lines` lines under its axes.
double ChartLegendHeight(int lines, const TChartMetrics& m);
// The legend's lines under the axes that AxesInside(area, CriteriaAxesRoom,
// ChartLegendHeight(entries.size(), m), m) leaves.
void PaintChartLegend(QPainter& painter, const QRectF& area,
                      const std::vector<TLegendEntry>& entries, const TChartMetrics& m);

}  // namespace peskomer
