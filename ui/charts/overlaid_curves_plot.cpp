/*
 * Draws several grading curves on shared axes with a legend beneath. The constructor turns samples
 * into curves, legend texts and common axes, and Paint then only reads them. One index ties a
 * curve, its legend entry and its style together, so the lists must keep the same order and
 * length. The legend is laid out first, because its height decides how much of the area is left
 * for the axes. Sizes are taken from the painter's font, so the font has to be set before painting
 * or asking for the frame.
 */
#include "ui/charts/overlaid_curves_plot.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "ui/charts/chart_axes.h"

namespace peskomer {

namespace {

const QColor Ink(0, 0, 0);

// Every shape once, filled where a shape can be; the line styles in turn.
const std::array<TCurveStyle, MaxOverlaidCurves> Styles{{
    {Qt::SolidLine, CurvePointShape::Circle, true},
    {Qt::DotLine, CurvePointShape::Square, true},
    {Qt::DashDotLine, CurvePointShape::TriangleUp, true},
    {Qt::DashDotDotLine, CurvePointShape::Diamond, true},
    {Qt::SolidLine, CurvePointShape::TriangleDown, true},
    {Qt::DotLine, CurvePointShape::Circle, false},
    {Qt::DashDotLine, CurvePointShape::Square, false},
    {Qt::DashDotDotLine, CurvePointShape::TriangleUp, false},
    {Qt::SolidLine, CurvePointShape::Diamond, false},
    {Qt::DotLine, CurvePointShape::TriangleDown, false},
    {Qt::DashDotLine, CurvePointShape::Cross, false},
    {Qt::DashDotDotLine, CurvePointShape::Plus, false},
}};

// A point of the curve centred on `at`, `size` across.
void PaintPoint(QPainter& painter, const TCurveStyle& style, QPointF at, double size,
                double lineWidth) {
    painter.setPen(ChartPen(Ink, lineWidth));
    // Hollow shapes are filled with white rather than left open, so the curve beneath does not
    // show through them. The cross and the plus are plain lines and take no fill.
    painter.setBrush(style.Filled ? QBrush(Ink) : QBrush(Qt::white));
    const double r = size / 2;
    const double x = at.x();
    const double y = at.y();
    // The factors stretch each shape differently around the same `r`. For size 10, r is 5: the
    // circle is 10 across, the square 9, and the diamond 11 wide and 12.5 high.
    switch (style.Shape) {
        case CurvePointShape::Circle:
            painter.drawEllipse(at, r, r);
            break;
        case CurvePointShape::Square:
            painter.drawRect(QRectF(x - r * 0.9, y - r * 0.9, r * 1.8, r * 1.8));
            break;
        case CurvePointShape::TriangleUp:
            painter.drawPolygon(QPolygonF{
                {x, y - r * 1.15}, {x + r * 1.1, y + r * 0.8}, {x - r * 1.1, y + r * 0.8}});
            break;
        case CurvePointShape::TriangleDown:
            painter.drawPolygon(QPolygonF{
                {x, y + r * 1.15}, {x + r * 1.1, y - r * 0.8}, {x - r * 1.1, y - r * 0.8}});
            break;
        case CurvePointShape::Diamond:
            painter.drawPolygon(QPolygonF{
                {x, y - r * 1.25}, {x + r * 1.1, y}, {x, y + r * 1.25}, {x - r * 1.1, y}});
            break;
        case CurvePointShape::Cross:
            painter.drawLine(QPointF(x - r, y - r), QPointF(x + r, y + r));
            painter.drawLine(QPointF(x - r, y + r), QPointF(x + r, y - r));
            break;
        case CurvePointShape::Plus:
            painter.drawLine(QPointF(x - r * 1.2, y), QPointF(x + r * 1.2, y));
            painter.drawLine(QPointF(x, y - r * 1.2), QPointF(x, y + r * 1.2));
            break;
    }
}

void PaintStroke(QPainter& painter, const TChartFrame& frame, const TGradingCurve& curve,
                 const TCurveMarker& marker, const TChartMetrics& m) {
    painter.setPen(ChartPen(Ink, m.Thin * 2.5));
    painter.drawLine(StrokeAcross(frame, curve, marker, m.Em * 1.1));
}

// Paints from the back to the front: the lines, then the strokes, then the points, so that the
// points stay whole where a line or a stroke passes under them.
void PaintOneCurve(QPainter& painter, const TChartFrame& frame, const TGradingCurve& curve,
                   const TCurveStyle& style, const TChartMetrics& m) {
    const auto [measured, extrapolated] = CurvePolylines(frame, curve, m.Resolved);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(ChartPen(Ink, m.Line * 0.8, style.Line));
    painter.drawPolyline(measured);
    // A single point makes no line, so the dashed part needs at least two.
    if (extrapolated.size() > 1) {
        painter.setPen(ChartPen(Ink, m.Line * 0.8, Qt::DashLine));
        painter.drawPolyline(extrapolated);
    }
    for (const TCurveMarker& marker : curve.Markers) {
        const bool marked =
            marker.Kind == CurveMarkerKind::D10 || marker.Kind == CurveMarkerKind::D60;
        // The engine's Drawn flag is respected here: a d10 or d60 without it gets no stroke.
        if (marked && marker.Drawn) {
            PaintStroke(painter, frame, curve, marker, m);
        }
    }
    for (const TCurvePoint& point : curve.ClassBounds) {
        PaintPoint(painter, style, frame.At(point.Diameter, point.Percent), m.Symbol * 0.8,
                   m.Thin * 1.5);
    }
}

// The legend under the axes: entries in up to three columns, filled downwards, and the note.
struct TLegendLayout {
    int Rows = 0;
    // The line sample, the spacing and the widest text together, so every column is equally wide.
    double ColumnWidth = 0;
    // Entries, the note's line and half a line of spare room; the axes are shortened by this much.
    double Height = 0;
};

constexpr double LegendLine = 1.25;   // a legend line's height, in font heights
constexpr double SampleLength = 2.6;  // the line drawn before each entry, in font heights

// Measures the legend without painting. With a font height of 10 and a widest text of 152, a
// column takes 48 + 152 = 200; an area 610 wide then holds 600 / 200 = 3 columns. Eight entries
// need 3 rows, and the height is 4.5 * 10 * 1.25 = 56.25.
TLegendLayout LayoutLegend(const QStringList& legend, const QFontMetricsF& metrics,
                           const QRectF& area, const TChartMetrics& m) {
    double widest = 0;
    for (const QString& text : legend) {
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    TLegendLayout layout;
    layout.ColumnWidth = m.Em * (SampleLength + 2.2) + widest;
    // The lower limit of 1 keeps a column, and a valid divisor below, when the area is narrower
    // than one entry; the text then runs past the edge and Paint's clip cuts it.
    const int columns =
        std::clamp(static_cast<int>((area.width() - m.Em) / layout.ColumnWidth), 1, 3);
    // Integer division rounded up, so a partly filled last column still counts. An empty legend
    // gives 0 rows and leaves the note alone.
    layout.Rows = (static_cast<int>(legend.size()) + columns - 1) / columns;
    layout.Height = (layout.Rows + 1 + 0.5) * m.Em * LegendLine;
    return layout;
}

// `layout` must come from LayoutLegend for the same legend, area and metrics, since positions are
// counted back from the bottom of the area by its height.
void PaintLegend(QPainter& painter, const QRectF& area, const QStringList& legend,
                 const TLegendLayout& layout, const TChartMetrics& m) {
    const double top = area.bottom() - layout.Height + m.Em * 1.1;
    for (int i = 0; i < legend.size(); ++i) {
        // Entries run down a column before moving right: with 3 rows, entry 4 (counted from 0)
        // lands in column 1, row 1.
        const int column = layout.Rows > 0 ? i / layout.Rows : 0;
        const int row = layout.Rows > 0 ? i % layout.Rows : 0;
        const double left = area.left() + m.Em * 0.5 + column * layout.ColumnWidth;
        const double baseline = top + row * m.Em * LegendLine;
        // Text is placed by its baseline, so the sample line is raised by 0.3 of the font height
        // to run through the middle of the letters.
        const double middle = baseline - m.Em * 0.3;
        // The entry's index picks the style, just as Paint does for the curve, and the point is
        // drawn at the same size as on the curve, so the two look alike.
        const TCurveStyle style = CurveStyle(static_cast<std::size_t>(i));
        painter.setPen(ChartPen(Ink, m.Line * 0.8, style.Line));
        painter.drawLine(QPointF(left, middle), QPointF(left + m.Em * SampleLength, middle));
        PaintPoint(painter, style, QPointF(left + m.Em * SampleLength / 2, middle), m.Symbol * 0.8,
                   m.Thin * 1.5);
        painter.setPen(ChartPen(Ink, m.Thin));
        painter.drawText(QPointF(left + m.Em * (SampleLength + 0.6), baseline), legend[i]);
    }
    // Set again after the loop because with no entries the pen would still be whatever was used
    // before.
    painter.setPen(ChartPen(Ink, m.Thin));
    painter.drawText(QPointF(area.left() + m.Em * 0.5, top + layout.Rows * m.Em * LegendLine),
                     TOverlaidCurvesPlot::LegendNote());
}

}  // namespace

// The limit itself is accepted: 12 curves give nothing, 13 give the message. The constructor
// applies this same check, so a caller that asks first will not meet its exception for the count.
std::optional<QString> CurvesRefusal(std::size_t count) {
    if (count <= MaxOverlaidCurves) {
        return std::nullopt;
    }
    return QStringLiteral("Выбрано проб: %1. На одном графике — не больше %2 кривых.")
        .arg(count)
        .arg(MaxOverlaidCurves);
}

QString CurveLegend(const TSampleIdentity& identity) {
    QStringList place;
    // Parts are trimmed first, so one made of blanks counts as missing and leaves no stray comma.
    for (const QString& part : {identity.Borehole.trimmed(), identity.Depth.trimmed()}) {
        if (!part.isEmpty()) {
            place << part;
        }
    }
    const QString sample = identity.SampleId.trimmed();
    const QString where = place.join(QStringLiteral(", "));
    // With at most one side filled, joining them directly yields that side, or an empty text when
    // both are empty. No dash is added.
    if (sample.isEmpty() || where.isEmpty()) {
        return sample + where;
    }
    return sample + QStringLiteral(" — ") + where;
}

// Finds the piece of the curve that holds the marker's diameter and turns its direction by a right
// angle. A piece running (30, -40) on the device has length 50 and gives (0.8, 0.6) across; a
// stroke of length 11 then reaches 4.4 and 3.3 to either side of the marker. The points must be in
// ascending diameter for the piece to be found.
QLineF StrokeAcross(const TChartFrame& frame, const TGradingCurve& curve,
                    const TCurveMarker& marker, double length) {
    const QPointF at = frame.At(marker.Diameter, marker.Percent);
    // Stays horizontal if no piece holds the diameter, which makes the stroke vertical.
    QPointF along(1, 0);
    for (std::size_t i = 1; i < curve.Curve.size(); ++i) {
        const TCurvePoint& a = curve.Curve[i - 1];
        const TCurvePoint& b = curve.Curve[i];
        // Both ends are included, so a marker exactly on a shared point takes the direction of the
        // piece before it.
        if (marker.Diameter >= a.Diameter && marker.Diameter <= b.Diameter) {
            // The direction is taken between device positions, not from diameters and percents:
            // the axes scale differently, and an angle square in those values would not look
            // square on the plot.
            along = frame.At(b.Diameter, b.Percent) - frame.At(a.Diameter, a.Percent);
            break;
        }
    }
    const double size = std::hypot(along.x(), along.y());
    // Two points falling on one spot have no direction; dividing by their zero length is avoided
    // and the stroke is vertical.
    const QPointF across = size > 0 ? QPointF(-along.y(), along.x()) / size : QPointF(0, 1);
    return {at - across * length / 2, at + across * length / 2};
}

TCurveStyle CurveStyle(std::size_t index) {
    return Styles.at(index);
}

TOverlaidCurvesPlot::TOverlaidCurvesPlot(const std::vector<TCurveSample>& curves,
                                         const TNumberFormat& numbers)
    : numbers_(numbers) {
    // Checked before any curve is computed. Past this limit CurveStyle would throw in the middle
    // of painting.
    if (const std::optional<QString> refusal = CurvesRefusal(curves.size())) {
        throw std::length_error(refusal->toStdString());
    }
    for (const TCurveSample& sample : curves) {
        curves_.push_back(GradingCurve(sample.Sample, sample.Results));
        // The curve is already added at this point, so the size is its number counted from 1: an
        // unnamed first sample becomes "Кривая 1".
        legend_ << (sample.Legend.isEmpty() ? QStringLiteral("Кривая %1").arg(curves_.size())
                                            : sample.Legend);
    }
    // Has to wait until all curves are collected, as the axes are common to them.
    axes_ = CommonAxes(curves_);
}

QString TOverlaidCurvesPlot::LegendNote() {
    return QStringLiteral(
        "Штрихи поперёк кривых — d10 и d60; штриховая линия — часть кривой "
        "крупнее 10 мм (экстраполяция).");
}

// Repeats the steps by which Paint finds its frame. The two must be changed together, or positions
// computed from this frame will miss the painted curves.
TChartFrame TOverlaidCurvesPlot::FrameIn(const QPainter& painter, const QRectF& area) const {
    const TChartMetrics m = ChartMetricsOf(painter);
    const QFontMetricsF metrics(painter.font(), painter.device());
    const TLegendLayout legend = LayoutLegend(legend_, metrics, area, m);
    return CurveFrame(axes_, AxesInside(area, CurveAxesRoom, legend.Height, m));
}

void TOverlaidCurvesPlot::Paint(QPainter& painter, const QRectF& area) const {
    painter.save();
    // Intersecting keeps a clip the caller may have set, instead of replacing it.
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    const TChartMetrics m = ChartMetricsOf(painter);
    const QFontMetricsF metrics(painter.font(), painter.device());
    const TLegendLayout legend = LayoutLegend(legend_, metrics, area, m);
    const TChartFrame frame = CurveFrame(axes_, AxesInside(area, CurveAxesRoom, legend.Height, m));
    // In a small area the margins and the legend can use up the room, even giving a negative size.
    // Grid, curves and axes are then left out, while the legend is still painted.
    if (frame.Axes().width() > m.Em && frame.Axes().height() > m.Em) {
        PaintChartGrid(painter, frame, m);
        // An inner save, so that the narrower clip holds for the curves alone; it cuts off
        // whatever part of a curve runs outside the axes.
        painter.save();
        painter.setClipRect(frame.Axes(), Qt::IntersectClip);
        for (std::size_t i = 0; i < curves_.size(); ++i) {
            PaintOneCurve(painter, frame, curves_[i], CurveStyle(i), m);
        }
        // Must come before the axes are painted: it lifts the inner clip, which would cut anything
        // drawn outside the axes rectangle.
        painter.restore();
        PaintChartAxes(painter, frame, numbers_, CurveAxesRoom, m);
    }
    PaintLegend(painter, area, legend_, legend, m);
    painter.restore();
}

// The plot is built before painting starts, so too many curves raise std::length_error with the
// painter untouched.
void PaintCurves(QPainter& painter, const QRectF& area, const std::vector<TCurveSample>& curves,
                 const TNumberFormat& numbers) {
    TOverlaidCurvesPlot(curves, numbers).Paint(painter, area);
}

}  // namespace peskomer
