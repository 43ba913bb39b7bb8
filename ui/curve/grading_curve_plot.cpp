/*
 * Paints a grading curve, the content finer than d against the logarithm of d, with bars for the
 * class contents, marked diameters with their names, and a legend below. Paint takes all sizes
 * from the painter's font height, sets aside margins and legend space, and builds one TFrame
 * through which the helpers turn (d, %) into device points. Layers go from back to front: grid,
 * bars, curve, markers, then the frame and labels. Bars, curve and markers are clipped to the
 * axes, while the labels need the clip removed. Legend lines and the curve's markers share one
 * order, and Paint pairs them by index.
 */
#include "ui/curve/grading_curve_plot.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "ui/curve/label_placement.h"

namespace peskomer {

namespace {

const QColor CurveColour(0, 0, 0);
const QColor GridColour(205, 205, 205);
const QColor BarFill(222, 222, 222);
const QColor BarEdge(120, 120, 120);
const QColor DiameterColour(0, 0, 150);
const QColor CarriedColour(185, 0, 0);
const QColor InverseColour(0, 105, 0);

// Where the plot's axes stand inside the area, and the mapping of (d, %) onto them.
class TFrame {
public:
    // DiameterMin must be above zero and differ from DiameterMax: the logarithms of both are taken
    // here, and X divides by their difference.
    TFrame(const TGradingCurve& curve, const QRectF& axes)
        : curve_(curve),
          axes_(axes),
          logMin_(std::log10(curve.DiameterMin)),
          logMax_(std::log10(curve.DiameterMax)) {}

    const QRectF& Axes() const { return axes_; }
    // Equal ratios of diameter take equal widths. On an axis from 0.01 to 100 the logarithms run
    // from -2 to 2, so d = 1 falls at (0 + 2) / 4, the middle. A d outside the range maps outside
    // the axes, and d must be above zero.
    double X(double d) const {
        return axes_.left() + (std::log10(d) - logMin_) / (logMax_ - logMin_) * axes_.width();
    }
    // Device y grows downwards, so the percentage is measured up from the bottom edge: on a 0 to
    // 100 axis 200 units high, 25 % stands 50 units above the bottom.
    double Y(double percent) const {
        const double span = curve_.PercentMax - curve_.PercentMin;
        return axes_.bottom() - (percent - curve_.PercentMin) / span * axes_.height();
    }
    QPointF At(double d, double percent) const { return {X(d), Y(percent)}; }
    // A diameter inside the x range, clamped onto it.
    double Clamp(double d) const { return std::clamp(d, curve_.DiameterMin, curve_.DiameterMax); }

private:
    // A reference, not a copy: the curve must outlive the frame. Paint satisfies this with a local
    // frame over its own member.
    const TGradingCurve& curve_;
    QRectF axes_;
    double logMin_;
    double logMax_;
};

// Flat caps end a line exactly at its end point, where Qt's default square cap would carry it half
// a pen width further, past the axes or a bar's corner.
QPen Pen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine) {
    QPen pen(colour, width, style);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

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

// The switch has no default, so a compiler can warn when a new kind is added without a name.
// Inverse breaks out to the final return, which also gives the function a value on every path.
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
    painter.setPen(Pen(colour, lineWidth));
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
            // Device y grows downwards, so the apex is the point with the smaller y. For a size of
            // 10, r is 5: the apex is 5.75 above the centre, and the base is 4 below it and 11
            // wide.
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
            // This kind is white inside whatever `hollow` says, since the cross is drawn in the
            // marker's own colour and would vanish on a filled circle.
            painter.setBrush(QBrush(Qt::white));
            painter.drawEllipse(at, r * 1.1, r * 1.1);
            painter.drawLine(QPointF(at.x() - r, at.y()), QPointF(at.x() + r, at.y()));
            painter.drawLine(QPointF(at.x(), at.y() - r), QPointF(at.x(), at.y() + r));
            break;
    }
}

struct TMetrics {
    double Em;      // the font's line height on the device
    double Thin;    // grid and drop lines
    double Line;    // the curve
    double Symbol;  // a marker across
};

// Measuring the font against the painter's own device makes every size follow that device's
// resolution, so screen and print keep the same proportions. A line height of 14 gives thin lines
// of 1, a curve of about 2.3 and symbols of 8.4.
TMetrics MetricsOf(const QPainter& painter) {
    const double em = QFontMetricsF(painter.font(), painter.device()).height();
    return {em, em / 14, em / 6, em * 0.6};
}

void PaintGrid(QPainter& painter, const TFrame& frame, const TGradingCurve& curve,
               const TMetrics& m) {
    painter.setPen(Pen(GridColour, m.Thin));
    const QRectF& axes = frame.Axes();
    for (const double tick : curve.Ticks) {
        painter.drawLine(QPointF(frame.X(tick), axes.top()), QPointF(frame.X(tick), axes.bottom()));
    }
    // The small tolerance keeps the topmost line from being lost if repeated addition lands a hair
    // above PercentMax. Lines start at PercentMin, so they fall on whole tens only when it is one.
    // PaintAxes repeats this loop for its labels, and the two must stay in step.
    for (double p = curve.PercentMin; p <= curve.PercentMax + 1e-9; p += 10) {
        painter.drawLine(QPointF(axes.left(), frame.Y(p)), QPointF(axes.right(), frame.Y(p)));
    }
}

// Each class's content as a bar over its diameter range; class 1 and class 11 open towards
// the axis ends, so their outer edges are not drawn.
void PaintBars(QPainter& painter, const TFrame& frame, const TGradingCurve& curve,
               const TMetrics& m) {
    for (const TClassBar& bar : curve.Bars) {
        // An empty class would otherwise leave a flat line along the 0 % level.
        if (bar.Content == 0) {
            continue;
        }
        // An open class reaches to the end of the axis instead of its own bound. Clamping also
        // keeps a bound below DiameterMin, even zero, away from the logarithm in X.
        const double left = frame.X(frame.Clamp(bar.OpenBelow ? curve.DiameterMin : bar.From));
        const double right = frame.X(frame.Clamp(bar.OpenAbove ? curve.DiameterMax : bar.To));
        const double base = frame.Y(0);
        const double top = frame.Y(bar.Content);
        // On the device the top of a bar has the smaller y, so the corners are ordered by min and
        // max to give a rectangle with a positive height.
        painter.fillRect(
            QRectF(QPointF(left, std::min(base, top)), QPointF(right, std::max(base, top))),
            BarFill);
        painter.setPen(Pen(BarEdge, m.Thin * 1.5));
        painter.drawLine(QPointF(left, top), QPointF(right, top));
        if (!bar.OpenBelow) {
            painter.drawLine(QPointF(left, base), QPointF(left, top));
        }
        if (!bar.OpenAbove) {
            painter.drawLine(QPointF(right, base), QPointF(right, top));
        }
    }
}

// The curve as two polylines: measured (solid) and beyond 10 mm (dashed), with its label.
void PaintCurve(QPainter& painter, const TFrame& frame, const TGradingCurve& curve,
                const TMetrics& m) {
    QPolygonF measured;
    QPolygonF extrapolated;
    for (const TCurvePoint& point : curve.Curve) {
        const QPointF at = frame.At(point.Diameter, point.Percent);
        if (point.Extrapolated) {
            // The first extrapolated point is preceded by a copy of the last measured one, so the
            // dashed line begins where the solid one ends. This works only if the measured points
            // come first in the curve.
            if (extrapolated.isEmpty() && !measured.isEmpty()) {
                extrapolated << measured.back();
            }
            extrapolated << at;
        } else {
            measured << at;
        }
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Pen(CurveColour, m.Line));
    painter.drawPolyline(measured);
    // One point makes no line, so neither the dashes nor the caption is drawn for it.
    if (extrapolated.size() > 1) {
        painter.setPen(Pen(CurveColour, m.Line, Qt::DashLine));
        painter.drawPolyline(extrapolated);
        // The caption hangs on a middle vertex, not on the middle of the length: of 5 points it
        // takes index 2, and of 2 points the last.
        const QPointF middle = extrapolated[extrapolated.size() / 2];
        painter.drawText(QPointF(middle.x() + m.Em * 0.3, middle.y() - m.Em * 0.4),
                         QStringLiteral("экстраполяция"));
    }
    painter.setPen(Pen(CurveColour, m.Thin * 2));
    painter.setBrush(QBrush(CurveColour));
    for (const TCurvePoint& point : curve.ClassBounds) {
        painter.drawEllipse(frame.At(point.Diameter, point.Percent), m.Symbol / 4, m.Symbol / 4);
    }
}

// The curve's line on the device, measured and extrapolated parts together.
QPolygonF CurveLine(const TFrame& frame, const TGradingCurve& curve) {
    // Not drawn itself: PaintMarkers hands it to PlaceLabels together with the drop lines, so that
    // the placing knows where the curve runs.
    QPolygonF line;
    for (const TCurvePoint& point : curve.Curve) {
        line << frame.At(point.Diameter, point.Percent);
    }
    return line;
}

// A marker's dashed drop lines: down to the x axis and, for the effective diameters, left
// to the y axis.
QPolygonF DropLines(const TFrame& frame, const TCurveMarker& marker) {
    // The points run from the x axis up to the marker and then left to the y axis, so one polyline
    // makes both drop lines. The same polygon is painted and passed to the label placement.
    const QPointF at = frame.At(marker.Diameter, marker.Percent);
    QPolygonF drop{QPointF(at.x(), frame.Axes().bottom()), at};
    if (marker.Kind != CurveMarkerKind::Inverse && marker.Kind != CurveMarkerKind::MaxCarried) {
        drop << QPointF(frame.Axes().left(), at.y());
    }
    return drop;
}

QRectF Around(QPointF at, double across) {
    return {at.x() - across / 2, at.y() - across / 2, across, across};
}

// What a marker's name must not cover: the class-bound points and every drawn marker's symbol.
std::vector<QRectF> PointsOf(const TFrame& frame, const TGradingCurve& curve, const TMetrics& m) {
    // The boxes are slightly larger than what is drawn: a class-bound dot is 0.5 of Symbol across
    // and gets 0.6, and the widest marker, the diamond, is 1.25 across and gets 1.3. If the
    // symbols grow, these factors must grow too.
    std::vector<QRectF> points;
    for (const TCurvePoint& point : curve.ClassBounds) {
        points.push_back(Around(frame.At(point.Diameter, point.Percent), m.Symbol * 0.6));
    }
    for (const TCurveMarker& marker : curve.Markers) {
        if (marker.Drawn) {
            points.push_back(Around(frame.At(marker.Diameter, marker.Percent), m.Symbol * 1.3));
        }
    }
    return points;
}

// Works in two passes: the first draws the drop lines and symbols and collects the names, the
// second writes the names. The places are sought only once the lines of all drawn markers are
// known, so a name can take account of markers that come after its own.
void PaintMarkers(QPainter& painter, const TFrame& frame, const TGradingCurve& curve,
                  const TMetrics& m) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    std::vector<TLabelToPlace> labels;
    std::vector<const TCurveMarker*> named;
    std::vector<QPolygonF> lines{CurveLine(frame, curve)};
    for (const TCurveMarker& marker : curve.Markers) {
        if (!marker.Drawn) {
            continue;
        }
        const QPointF at = frame.At(marker.Diameter, marker.Percent);
        painter.setPen(Pen(MarkerColour(marker.Kind), m.Thin * 1.5, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        lines.push_back(DropLines(frame, marker));
        painter.drawPolyline(lines.back());
        PaintSymbol(painter, marker.Kind, at, m.Symbol, marker.Extrapolated, m.Thin * 2);
        labels.push_back({at, QSizeF(metrics.horizontalAdvance(MarkerName(marker.Kind)), m.Em)});
        // Grows in step with `labels`, so that index i means the same marker in both; skipped
        // markers enter neither. The pointers lead into curve.Markers, which is not changed
        // meanwhile.
        named.push_back(&marker);
    }
    const std::vector<QRectF> places =
        PlaceLabels(labels, PointsOf(frame, curve, m), lines, frame.Axes(), m.Symbol * 0.8);
    // Reads places[i] as the place of named[i], so PlaceLabels has to return its rectangles in the
    // order of the labels given.
    for (std::size_t i = 0; i < places.size(); ++i) {
        painter.setPen(Pen(MarkerColour(named[i]->Kind), m.Thin));
        painter.drawText(places[i], Qt::AlignLeft | Qt::AlignVCenter, MarkerName(named[i]->Kind));
    }
}

// The tick labels under the x axis, in two staggered rows where neighbours would touch.
void PaintXLabels(QPainter& painter, const TFrame& frame, const TGradingCurve& curve,
                  const TNumberFormat& numbers, const TMetrics& m) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    // Ends far left of any label, so the first tick always goes into the upper row.
    double rowEnd[2] = {-1e300, -1e300};
    for (const double tick : curve.Ticks) {
        const QString text = numbers.General(tick);
        const double width = metrics.horizontalAdvance(text);
        const double left = frame.X(tick) - width / 2;
        // A label needs a gap of 0.3 em after the last one in its row. With an em of 10 and the
        // upper row ending at 50, a label starting at 54 stays there, while one starting at 52
        // drops to the lower row. Only the last end of each row is kept, so the ticks must come in
        // ascending order.
        const int row = left > rowEnd[0] + m.Em * 0.3 ? 0 : 1;
        if (row == 1 && left <= rowEnd[1] + m.Em * 0.3) {
            continue;  // no room in either row: the grid line stays unlabelled
        }
        rowEnd[row] = left + width;
        const double baseline = frame.Axes().bottom() + m.Em * (1.0 + row * 0.95);
        painter.drawText(QPointF(left, baseline), text);
    }
}

void PaintAxes(QPainter& painter, const TFrame& frame, const TGradingCurve& curve,
               const TNumberFormat& numbers, const TMetrics& m) {
    const QRectF& axes = frame.Axes();
    painter.setPen(Pen(CurveColour, m.Thin * 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(axes);
    PaintXLabels(painter, frame, curve, numbers, m);
    const QFontMetricsF metrics(painter.font(), painter.device());
    for (double p = curve.PercentMin; p <= curve.PercentMax + 1e-9; p += 10) {
        const QString text = numbers.General(p);
        // The label is right-aligned, ending 0.3 em left of the axis. Its baseline is set 0.3 em
        // under the grid line, which brings the digits roughly level with it.
        painter.drawText(QPointF(axes.left() - m.Em * 0.3 - metrics.horizontalAdvance(text),
                                 frame.Y(p) + m.Em * 0.3),
                         text);
    }
    const QString xTitle = TGradingCurvePlot::XAxisTitle();
    // The lower row of tick labels has its baseline at 1.95 em, so 3.0 em clears both rows and
    // still fits the 3.6 em that Paint leaves under the axes.
    painter.drawText(QPointF(axes.center().x() - metrics.horizontalAdvance(xTitle) / 2,
                             axes.bottom() + m.Em * 3.0),
                     xTitle);
    painter.save();
    const QString yTitle = TGradingCurvePlot::YAxisTitle();
    // The origin moves before the turn. After rotating by -90 degrees the text's x direction
    // points up the page, so starting at minus half the width centres the title on the axis.
    painter.translate(axes.left() - m.Em * 2.9, axes.center().y());
    painter.rotate(-90);
    painter.drawText(QPointF(-metrics.horizontalAdvance(yTitle) / 2, 0), yTitle);
    painter.restore();
}

}  // namespace

TGradingCurvePlot::TGradingCurvePlot(TGradingCurve curve, const TNumberFormat& numbers,
                                     std::optional<double> inverseVelocity)
    : curve_(std::move(curve)), numbers_(numbers), inverseVelocity_(inverseVelocity) {}

QString TGradingCurvePlot::XAxisTitle() {
    return QStringLiteral("Диаметр частиц d, мм");
}

QString TGradingCurvePlot::YAxisTitle() {
    return QStringLiteral("Содержание частиц мельче d, %");
}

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
        case CurveMarkerKind::Inverse:
            // The velocity is not part of the marker: it comes from the constructor, and only this
            // text uses it.
            text = QStringLiteral("dV = %1 мм, вынос %2 % — обратная задача, V = %3 м/сут")
                       .arg(five(marker.Diameter), five(marker.Percent),
                            numbers_.General(inverseVelocity_.value_or(0)));
            break;
    }
    if (marker.Extrapolated) {
        text += QStringLiteral(" (на экстраполяции кривой)");
    }
    // A marker outside the plot is still described in words, so its value is not lost when it has
    // no symbol on the curve.
    if (!marker.Drawn) {
        text += QStringLiteral(" (за пределами графика)");
    }
    return text;
}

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
    const TMetrics m = MetricsOf(painter);
    const QStringList legend = Legend();
    // Rows are 1.25 em apart with half a row to spare: 3 markers at an em of 10 need 3.5 × 12.5 =
    // 43.75.
    const double legendHeight = (legend.size() + 0.5) * m.Em * 1.25;
    // The left margin of 4.2 em holds the tick labels and the turned title, whose baseline is 2.9
    // em from the axis. Of the 4.4 em taken from the height, 0.8 is above the axes and 3.6 below;
    // the helpers' offsets depend on these figures.
    const QRectF axes(area.left() + m.Em * 4.2, area.top() + m.Em * 0.8, area.width() - m.Em * 5.6,
                      area.height() - m.Em * 4.4 - legendHeight);
    // In a very small area the axes could have a negative size; the plot is then left out, and
    // only the legend is painted.
    if (axes.width() > m.Em && axes.height() > m.Em) {
        const TFrame frame(curve_, axes);
        PaintGrid(painter, frame, curve_, m);
        painter.save();
        painter.setClipRect(axes);
        PaintBars(painter, frame, curve_, m);
        PaintCurve(painter, frame, curve_, m);
        PaintMarkers(painter, frame, curve_, m);
        painter.restore();
        PaintAxes(painter, frame, curve_, numbers_, m);
    }
    double baseline = area.bottom() - legendHeight + m.Em * 1.1;
    for (int i = 0; i < legend.size(); ++i, baseline += m.Em * 1.25) {
        const TCurveMarker& marker = curve_.Markers[static_cast<std::size_t>(i)];
        // The same symbol, colour and filling as on the curve, which is how a reader matches a row
        // to its point. It is raised 0.3 em from the baseline to stand level with the text.
        PaintSymbol(painter, marker.Kind, QPointF(area.left() + m.Em, baseline - m.Em * 0.3),
                    m.Symbol, marker.Extrapolated, m.Thin * 2);
        painter.setPen(Pen(CurveColour, m.Thin));
        painter.drawText(QPointF(area.left() + m.Em * 2, baseline), legend[i]);
    }
    painter.restore();
}

}  // namespace peskomer
