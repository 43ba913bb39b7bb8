/*
 * Paints one grading curve with its class bars, markers and legend, and builds such a plot from a
 * run. Paint sizes the legend first, since its height decides what is left for the axes, then lays
 * grid, bars, curve and markers over one another and the axes' frame on top. Marker names are
 * written after the symbols, when the points and lines around them are known. The legend has one
 * line per marker in the order of curve_.Markers, and Paint pairs the two by index.
 */
#include "ui/charts/grading_curve_plot.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>

#include "ui/charts/chart_axes.h"
#include "ui/charts/curve_frame.h"
#include "ui/charts/label_placement.h"
#include "ui/model/run_snapshot.h"

namespace peskomer {

namespace {

const QColor CurveColour(0, 0, 0);
const QColor BarFill(222, 222, 222);
const QColor BarEdge(120, 120, 120);
const QColor DiameterColour(0, 0, 150);
const QColor CarriedColour(185, 0, 0);
const QColor InverseColour(0, 105, 0);

QColor MarkerColour(CurveMarkerKind kind) {
    switch (kind) {
        case CurveMarkerKind::MaxCarried:
            return CarriedColour;
        case CurveMarkerKind::Inverse:
            return InverseColour;
        default:
            return DiameterColour;
    }
}

QString MarkerName(CurveMarkerKind kind) {
    switch (kind) {
        case CurveMarkerKind::D10:
            return QStringLiteral("d10");
        case CurveMarkerKind::D17:
            return QStringLiteral("d17");
        case CurveMarkerKind::D60:
            return QStringLiteral("d60");
        case CurveMarkerKind::MaxCarried:
            return QStringLiteral("dmax");
        case CurveMarkerKind::Inverse:
            break;
    }
    return QStringLiteral("dV");
}

// The marker's symbol centred on `at`, `size` across: a circle, a square, a triangle, a
// diamond or a crossed circle, filled or hollow.
void PaintSymbol(QPainter& painter, CurveMarkerKind kind, QPointF at, double size, bool hollow,
                 double lineWidth) {
    const QColor colour = MarkerColour(kind);
    painter.setPen(ChartPen(colour, lineWidth));
    painter.setBrush(hollow ? QBrush(Qt::white) : QBrush(colour));
    const double r = size / 2;
    switch (kind) {
        case CurveMarkerKind::D10:
            painter.drawEllipse(at, r, r);
            break;
        case CurveMarkerKind::D17:
            painter.drawRect(QRectF(at.x() - r, at.y() - r, size, size));
            break;
        case CurveMarkerKind::D60:
            // Device y grows downwards, so the point with the minus sign is the apex.
            painter.drawPolygon(QPolygonF{{at.x(), at.y() - r * 1.15},
                                          {at.x() + r * 1.1, at.y() + r * 0.8},
                                          {at.x() - r * 1.1, at.y() + r * 0.8}});
            break;
        case CurveMarkerKind::MaxCarried:
            painter.drawPolygon(QPolygonF{{at.x(), at.y() - r * 1.25},
                                          {at.x() + r * 1.25, at.y()},
                                          {at.x(), at.y() + r * 1.25},
                                          {at.x() - r * 1.25, at.y()}});
            break;
        case CurveMarkerKind::Inverse:
            // Overrides the brush chosen above, because a filled circle would hide the cross drawn
            // in the same colour. This marker therefore looks the same whether `hollow` is set or
            // not.
            painter.setBrush(QBrush(Qt::white));
            painter.drawEllipse(at, r * 1.1, r * 1.1);
            painter.drawLine(QPointF(at.x() - r, at.y()), QPointF(at.x() + r, at.y()));
            painter.drawLine(QPointF(at.x(), at.y() - r), QPointF(at.x(), at.y() + r));
            break;
    }
}

// Each class's content as a bar over its diameter range; class 1 and class 11 open towards
// the axis ends, so their outer edges are not drawn.
void PaintBars(QPainter& painter, const TChartFrame& frame, const TGradingCurve& curve,
               const TChartMetrics& m) {
    for (const TClassBar& bar : curve.Bars) {
        // A class with no content would otherwise leave a flat edge on the base line.
        if (bar.Content == 0) {
            continue;
        }
        // ClampX holds a bound within the axis, so the bar does not run past its ends and a bound
        // of 0 does not reach the logarithm.
        const double left = frame.X(frame.ClampX(bar.OpenBelow ? curve.DiameterMin : bar.From));
        const double right = frame.X(frame.ClampX(bar.OpenAbove ? curve.DiameterMax : bar.To));
        const double base = frame.Y(0);
        const double top = frame.Y(bar.Content);
        painter.fillRect(
            QRectF(QPointF(left, std::min(base, top)), QPointF(right, std::max(base, top))),
            BarFill);
        painter.setPen(ChartPen(BarEdge, m.Thin * 1.5));
        painter.drawLine(QPointF(left, top), QPointF(right, top));
        if (!bar.OpenBelow) {
            painter.drawLine(QPointF(left, base), QPointF(left, top));
        }
        if (!bar.OpenAbove) {
            painter.drawLine(QPointF(right, base), QPointF(right, top));
        }
    }
}

// The middle of the part beyond 10 mm, by the engine's points (those the curve is drawn
// through depend on the device), where its label stands.
QPointF ExtrapolationMiddle(const TChartFrame& frame, const TGradingCurve& curve) {
    // PaintCurve asks for this only when the extrapolated line has two points or more, so a point
    // of that kind is found and the dereference below holds.
    const auto first = std::find_if(curve.Curve.begin(), curve.Curve.end(),
                                    [](const TCurvePoint& point) { return point.Extrapolated; });
    const auto from = first == curve.Curve.begin() ? first : first - 1;  // from the joint
    // Halfway by count, not by length: of five points from the joint on, the third is taken.
    const TCurvePoint& middle = *(from + (curve.Curve.end() - from) / 2);
    return frame.At(middle.Diameter, middle.Percent);
}

// The points the curve passes through as measured: the class bounds and the sieves coarser
// than 10 mm that a sieve analysis gave.
std::vector<TCurvePoint> MeasuredPoints(const TGradingCurve& curve) {
    std::vector<TCurvePoint> points = curve.ClassBounds;
    points.insert(points.end(), curve.CoarseSieves.begin(), curve.CoarseSieves.end());
    return points;
}

// The curve as two polylines: measured (solid) and beyond 10 mm (dashed), with its label.
void PaintCurve(QPainter& painter, const TChartFrame& frame, const TGradingCurve& curve,
                const TChartMetrics& m) {
    // On a screen m.Resolved is 0, which keeps every point; on a page, points that lie within that
    // detail of the line may be left out.
    const auto [measured, extrapolated] = CurvePolylines(frame, curve, m.Resolved);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(ChartPen(CurveColour, m.Line));
    painter.drawPolyline(measured);
    // One point makes no line, so neither the dashes nor the label are drawn for it.
    if (extrapolated.size() > 1) {
        painter.setPen(ChartPen(CurveColour, m.Line, Qt::DashLine));
        painter.drawPolyline(extrapolated);
        const QPointF middle = ExtrapolationMiddle(frame, curve);
        painter.drawText(QPointF(middle.x() + m.Em * 0.3, middle.y() - m.Em * 0.4),
                         QStringLiteral("экстраполяция"));
    }
    painter.setPen(ChartPen(CurveColour, m.Thin * 2));
    painter.setBrush(QBrush(CurveColour));
    for (const TCurvePoint& point : MeasuredPoints(curve)) {
        painter.drawEllipse(frame.At(point.Diameter, point.Percent), m.Symbol / 4, m.Symbol / 4);
    }
}

// The curve's line on the device, measured and extrapolated parts together.
QPolygonF CurveLine(const TChartFrame& frame, const TGradingCurve& curve) {
    QPolygonF line;
    for (const TCurvePoint& point : curve.Curve) {
        line << frame.At(point.Diameter, point.Percent);
    }
    return line;
}

// A marker's dashed drop lines: down to the x axis and, for the effective diameters, left
// to the y axis.
QPolygonF DropLines(const TChartFrame& frame, const TCurveMarker& marker) {
    const QPointF at = frame.At(marker.Diameter, marker.Percent);
    // One polyline that bends at the marker: the foot on the x axis, the marker, then the y axis
    // if the kind has that leg.
    QPolygonF drop{QPointF(at.x(), frame.Axes().bottom()), at};
    if (marker.Kind != CurveMarkerKind::Inverse && marker.Kind != CurveMarkerKind::MaxCarried) {
        drop << QPointF(frame.Axes().left(), at.y());
    }
    return drop;
}

QRectF Around(QPointF at, double across) {
    return {at.x() - across / 2, at.y() - across / 2, across, across};
}

// What a marker's name must not cover: the measured points and every drawn marker's symbol.
std::vector<QRectF> PointsOf(const TChartFrame& frame, const TGradingCurve& curve,
                             const TChartMetrics& m) {
    std::vector<QRectF> points;
    for (const TCurvePoint& point : MeasuredPoints(curve)) {
        // The painted dot is half a symbol across, so 0.6 leaves a narrow margin round it.
        points.push_back(Around(frame.At(point.Diameter, point.Percent), m.Symbol * 0.6));
    }
    for (const TCurveMarker& marker : curve.Markers) {
        if (marker.Drawn) {
            // The widest symbol, the diamond, is 1.25 times the symbol size across, so 1.3 takes
            // in each kind.
            points.push_back(Around(frame.At(marker.Diameter, marker.Percent), m.Symbol * 1.3));
        }
    }
    return points;
}

// Works in two passes. The first paints each drawn marker's lines and symbol and collects the
// labels and the lines; the second writes the names where PlaceLabels puts them. In a single pass
// a name could be covered by a marker painted after it.
void PaintMarkers(QPainter& painter, const TChartFrame& frame, const TGradingCurve& curve,
                  const TChartMetrics& m) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    std::vector<TLabelToPlace> labels;
    std::vector<const TCurveMarker*> named;
    // CurveLine takes all the curve's points, so the input for placing the names does not hang on
    // the thinning done for the device.
    std::vector<QPolygonF> lines{CurveLine(frame, curve)};
    for (const TCurveMarker& marker : curve.Markers) {
        if (!marker.Drawn) {
            continue;
        }
        const QPointF at = frame.At(marker.Diameter, marker.Percent);
        painter.setPen(ChartPen(MarkerColour(marker.Kind), m.Thin * 1.5, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        lines.push_back(DropLines(frame, marker));
        painter.drawPolyline(lines.back());
        PaintSymbol(painter, marker.Kind, at, m.Symbol, marker.Extrapolated, m.Thin * 2);
        labels.push_back({at, QSizeF(metrics.horizontalAdvance(MarkerName(marker.Kind)), m.Em)});
        // Pushed in step with labels, so that index i below means the same marker in both; the
        // pointers hold because curve is not changed here.
        named.push_back(&marker);
    }
    const std::vector<QRectF> places =
        PlaceLabels(labels, PointsOf(frame, curve, m), lines, frame.Axes(), m.Symbol * 0.8);
    for (std::size_t i = 0; i < places.size(); ++i) {
        painter.setPen(ChartPen(MarkerColour(named[i]->Kind), m.Thin));
        painter.drawText(places[i], Qt::AlignLeft | Qt::AlignVCenter, MarkerName(named[i]->Kind));
    }
}

}  // namespace

TGradingCurvePlot::TGradingCurvePlot(TGradingCurve curve, const TNumberFormat& numbers,
                                     std::optional<double> inverseVelocity)
    : curve_(std::move(curve)), numbers_(numbers), inverseVelocity_(inverseVelocity) {}

QString TGradingCurvePlot::MarkerText(const TCurveMarker& marker) const {
    const auto five = [this](double value) { return numbers_.Fixed(value, 0, 5); };
    QString text;
    switch (marker.Kind) {
        case CurveMarkerKind::D10:
        case CurveMarkerKind::D17:
        case CurveMarkerKind::D60:
            text = QStringLiteral("%1 = %2 мм").arg(MarkerName(marker.Kind), five(marker.Diameter));
            break;
        case CurveMarkerKind::MaxCarried:
            text = QStringLiteral("dmax = %1 мм — наибольшая выносимая частица, вынос %2 %")
                       .arg(five(marker.Diameter), five(marker.Percent));
            break;
        // PlotOfRun sets the inverse marker and its velocity together; with no velocity, V is
        // written as 0.
        case CurveMarkerKind::Inverse:
            text = QStringLiteral("dV = %1 мм, вынос %2 % — обратная задача, V = %3 м/сут")
                       .arg(five(marker.Diameter), five(marker.Percent),
                            numbers_.General(inverseVelocity_.value_or(0)));
            break;
    }
    // The two remarks are independent: a marker that is both extrapolated and not drawn gets both,
    // in this order.
    if (marker.Extrapolated) {
        text += QStringLiteral(" (на экстраполяции кривой)");
    }
    if (!marker.Drawn) {
        text += QStringLiteral(" (за пределами графика)");
    }
    return text;
}

// Markers that are not drawn get a line as well, which keeps the indices equal to those of
// curve_.Markers.
QStringList TGradingCurvePlot::Legend() const {
    QStringList lines;
    for (const TCurveMarker& marker : curve_.Markers) {
        lines << MarkerText(marker);
    }
    return lines;
}

void TGradingCurvePlot::Paint(QPainter& painter, const QRectF& area) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const TChartMetrics m = ChartMetricsOf(painter);
    const QStringList legend = Legend();
    const double legendHeight = (legend.size() + 0.5) * m.Em * 1.25;
    const QRectF axes = AxesInside(area, CurveAxesRoom, legendHeight, m);
    // When the area leaves no more than one Em either way, the plot is skipped but the legend is
    // still painted; the test also keeps a frame from being built on a negative size.
    if (axes.width() > m.Em && axes.height() > m.Em) {
        const TChartFrame frame = CurveFrame(AxesOf(curve_), axes);
        PaintChartGrid(painter, frame, m);
        painter.save();
        // Cuts bars, curve and markers off at the axes. The restore must come before
        // PaintChartAxes, whose labels and titles lie outside this rectangle and would be clipped
        // away.
        painter.setClipRect(axes);
        PaintBars(painter, frame, curve_, m);
        PaintCurve(painter, frame, curve_, m);
        PaintMarkers(painter, frame, curve_, m);
        painter.restore();
        PaintChartAxes(painter, frame, numbers_, CurveAxesRoom, m);
    }
    std::vector<TLegendLine> lines;
    for (int i = 0; i < legend.size(); ++i) {
        const TCurveMarker& marker = curve_.Markers[static_cast<std::size_t>(i)];
        // The references hold because the markers belong to this object and m to this call, and
        // PaintLegendLines has used the keys before Paint returns.
        const auto key = [&marker, &m](QPainter& p, QPointF at) {
            PaintSymbol(p, marker.Kind, at, m.Symbol, marker.Extrapolated, m.Thin * 2);
        };
        lines.push_back({key, legend[i]});
    }
    // With Em 10 and five markers the legend is 5.5 * 10 * 1.25 = 68.75 high; in an area ending at
    // 300 the first baseline is 242.25 and the fifth 292.25.
    PaintLegendLines(painter, area.left(), area.bottom() - legendHeight + m.Em * 1.1, lines, m);
    painter.restore();
}

TGradingCurvePlot PlotOfRun(const TRunSnapshot& run, const TInverseShown* inverse,
                            const TNumberFormat& numbers) {
    std::optional<TInverseMarker> marker;
    std::optional<double> velocity;
    // Both stay empty when `inverse` is null and both are filled otherwise, so a velocity is not
    // passed without its marker or the other way round.
    if (inverse != nullptr) {
        marker = TInverseMarker{inverse->Solution.Diameter, inverse->Solution.WashoutPercent};
        velocity = inverse->TargetVelocity;
    }
    return TGradingCurvePlot(GradingCurve(run.Sample, run.Results, marker, run.CoarseSieves),
                             numbers, velocity);
}

}  // namespace peskomer
