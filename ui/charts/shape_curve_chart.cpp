// The H–F chart of Kenney & Lau and Li & Fannin.
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "ui/charts/stability_charts.h"
#include "ui/model/criteria_rows.h"

namespace peskomer {

namespace {

const QColor CurveColour(0, 0, 0);
const QColor GuideColour(70, 70, 70);

constexpr double LiFanninF = 15;        // %, the split of Li & Fannin's two rules and their H
constexpr double RoomBeyondLimit = 10;  // %, of F shown past Fmax
constexpr double LeastHeight = 40;      // %, of H shown at least

// Only the first Count entries of Points are read, so entries past Count never influence the
// chart. An empty shape gives 0, which FrameIn then raises to LeastHeight.
double HighestH(const TShapeCurve& shape) {
    double highest = 0;
    for (int i = 0; i < shape.Count; ++i) {
        highest = std::max(highest, shape.Points[static_cast<std::size_t>(i)].H);
    }
    return highest;
}

// The unstable zones, F across to Fmax: under H = F for Kenney & Lau; under H = F up to 15 %,
// then under H = 15 %, for Li & Fannin.
void PaintZones(QPainter& painter, const TChartFrame& frame, double limitF) {
    const QPolygonF kenneyLau{frame.At(0, 0), frame.At(limitF, limitF), frame.At(limitF, 0)};
    // The split stops at Fmax when the limit is under 15 %. With limitF = 20 the darker zone is
    // (0,0), (15,15), (20,15), (20,0), and a light triangle remains between H = 15 % and H = F.
    // With limitF = 10 the split is 10, two corners coincide, and the darker zone covers the whole
    // Kenney & Lau triangle.
    const double split = std::min(LiFanninF, limitF);
    const QPolygonF both{frame.At(0, 0), frame.At(split, split), frame.At(limitF, split),
                         frame.At(limitF, 0)};
    painter.setPen(Qt::NoPen);
    painter.setBrush(ChartColours::KenneyLauOnly);
    painter.drawPolygon(kenneyLau);
    // Painted second on purpose: the colours are opaque and this polygon lies inside the first, so
    // in the other order the lighter shade would hide it.
    painter.setBrush(ChartColours::BothUnstable);
    painter.drawPolygon(both);
}

void PaintGuides(QPainter& painter, const TChartFrame& frame, double limitF,
                 const TNumberFormat& numbers, const TChartMetrics& m) {
    const TChartAxis& x = frame.XAxis();
    const double top = frame.YAxis().Max;
    // Both axes start at 0, so H = F leaves the chart at the smaller of the two maxima: with x up
    // to 30 and y up to 40 the line ends at (30, 30).
    const double end = std::min(x.Max, top);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(ChartPen(GuideColour, m.Thin * 2.5));
    painter.drawLine(frame.At(0, 0), frame.At(end, end));
    // The name is shifted left of the line's end because Paint clips to the axes, and text
    // starting at the end itself could be cut off at the right edge.
    painter.drawText(frame.At(end, end) + QPointF(-m.Em * 3.2, m.Em * 0.1),
                     QStringLiteral("H = F"));
    painter.setPen(ChartPen(GuideColour, m.Thin * 2.5, Qt::DashDotLine));
    painter.drawLine(frame.At(LiFanninF, LiFanninF), frame.At(limitF, LiFanninF));
    // Left of Fmax, above the boundary: the curve mostly crosses it near F = 15 %.
    const QString boundary = QStringLiteral("H = %1 %").arg(numbers.General(LiFanninF));
    const double width =
        QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(boundary);
    painter.drawText(frame.At(limitF, LiFanninF) + QPointF(-width - m.Em * 0.3, -m.Em * 0.3),
                     boundary);
    painter.setPen(ChartPen(GuideColour, m.Thin * 2.5, Qt::DashLine));
    painter.drawLine(frame.At(limitF, 0), frame.At(limitF, top));
    // Text is placed by its baseline, so 1.1 em down from the top keeps the letters inside the
    // clipped axes. The strip of RoomBeyondLimit to the right of the limit is what gives this
    // label its space.
    painter.drawText(frame.At(limitF, top) + QPointF(m.Em * 0.3, m.Em * 1.1),
                     QStringLiteral("Fmax = %1 %").arg(numbers.General(limitF)));
}

// The breakpoints joined by straight lines; a segment to an extrapolated point is dashed.
void PaintShape(QPainter& painter, const TChartFrame& frame, const TShapeCurve& shape,
                const TChartMetrics& m) {
    painter.setBrush(Qt::NoBrush);
    // Starts at 1 because each step joins a point to the one before it; a shape with no points or
    // a single one gets no segment.
    for (int i = 1; i < shape.Count; ++i) {
        const TShapePoint& a = shape.Points[static_cast<std::size_t>(i - 1)];
        const TShapePoint& b = shape.Points[static_cast<std::size_t>(i)];
        const bool dashed = a.Extrapolated || b.Extrapolated;
        painter.setPen(ChartPen(CurveColour, m.Line, dashed ? Qt::DashLine : Qt::SolidLine));
        painter.drawLine(frame.At(a.F, a.H), frame.At(b.F, b.H));
    }
    // The breakpoints come in a second pass so that their dots lie over the segments. They are
    // filled whether extrapolated or not; only the dashes tell the difference here.
    painter.setPen(ChartPen(CurveColour, m.Thin * 2));
    painter.setBrush(CurveColour);
    for (int i = 0; i < shape.Count; ++i) {
        const TShapePoint& p = shape.Points[static_cast<std::size_t>(i)];
        painter.drawEllipse(frame.At(p.F, p.H), m.Symbol / 5, m.Symbol / 5);
    }
}

// Marks the point of the least H/F and writes the ratio beside it. Both MinRatio.Value and MinF
// are dereferenced here, so both must be set; Paint tests the ratio before calling.
void PaintMinimum(QPainter& painter, const TChartFrame& frame, const TKenneyLauResult& kl,
                  const TNumberFormat& numbers, const TChartMetrics& m) {
    const double f = *kl.MinF;
    // The height is recovered from the ratio: (H/F)min = 0.8 at F = 10 % puts the point at H = 8
    // %.
    const double h = *kl.MinRatio.Value * f;
    const QPointF at = frame.At(f, h);
    painter.setPen(ChartPen(ChartColours::Sample, m.Thin * 2));
    // A hollow point means that the ratio rests on the extrapolated curve. The white fill also
    // covers the curve's line beneath it.
    painter.setBrush(kl.MinRatio.Extrapolated ? QBrush(Qt::white) : QBrush(ChartColours::Sample));
    painter.drawEllipse(at, m.Symbol / 2, m.Symbol / 2);
    const QString text =
        QStringLiteral("(H/F)min = %1").arg(ReadingText(*kl.MinRatio.Value, numbers));
    const double width = QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(text);
    // Right of the point, or left of it where it would stand out of the axes.
    const double left = at.x() + m.Symbol + width < frame.Axes().right()
                            ? at.x() + m.Symbol
                            : at.x() - m.Symbol - width;
    painter.drawText(QPointF(left, at.y() - m.Symbol * 0.6), text);
}

void PaintNote(QPainter& painter, const TChartFrame& frame, const QString& note) {
    painter.setPen(CurveColour);
    painter.drawText(frame.Axes(), Qt::AlignCenter, note);
}

}  // namespace

TShapeCurveChart::TShapeCurveChart(const TKenneyLauResult& kenneyLau, const TNumberFormat& numbers)
    : kenneyLau_(kenneyLau), numbers_(numbers) {}

QString TShapeCurveChart::Title() {
    return QStringLiteral("Кривая H–F (Кенни и Лау, Ли и Фаннин)");
}

// Both branches add one line, so there are three in either case. Paint reads them by index 0 to 2
// and pairs them with its colour keys, and FrameIn reserves height by their number, so a change of
// count or order here must be followed in Paint.
QStringList TShapeCurveChart::Legend() const {
    QStringList lines = {
        QStringLiteral("неустойчиво по Кенни и Лау и по Ли и Фаннину"),
        QStringLiteral("неустойчиво только по Кенни и Лау (H < F)"),
    };
    if (kenneyLau_.MinRatio.Value) {
        lines << QStringLiteral("кривая H–F пробы; (H/F)min = %1 при F = %2 %")
                     .arg(ReadingText(*kenneyLau_.MinRatio.Value, numbers_),
                          ReadingText(*kenneyLau_.MinF, numbers_));
    } else {
        lines << QStringLiteral("кривая H–F пробы не определяется");
    }
    return lines;
}

TChartFrame TShapeCurveChart::FrameIn(const QPainter& painter, const QRectF& area) const {
    const double limitF = kenneyLau_.LimitF.value_or(0);
    // With a limit of 20 % the axis runs to 30 %, leaving room for the Fmax label; without a limit
    // it also ends at 30 %, and the 0 held in limitF is not used.
    const double right = kenneyLau_.LimitF ? limitF + RoomBeyondLimit : 30;
    // Rounds the highest point up to a whole ten, then keeps it between 40 and 100: 43.2 gives 50,
    // 12 gives 20 and is raised to 40. An empty shape also gets 40.
    const double top =
        std::min(100.0, std::max(LeastHeight, std::ceil(HighestH(kenneyLau_.Shape) / 10) * 10));
    TChartAxis x{0, right, false, TicksEvery(0, right, 5), QStringLiteral("F = P(D), %")};
    TChartAxis y{0, top, false, TicksEvery(0, top, 10), QStringLiteral("H = P(4D) − P(D), %")};
    const TChartMetrics m = ChartMetricsOf(painter);
    return TChartFrame(std::move(x), std::move(y),
                       AxesInside(area, CriteriaAxesRoom,
                                  ChartLegendHeight(static_cast<int>(Legend().size()), m), m));
}

// Takes its geometry from FrameIn, so a caller asking FrameIn with the same painter font and area
// gets the frame actually drawn. The outer save and restore leave the painter's pen, brush and
// hints as the caller had them.
void TShapeCurveChart::Paint(QPainter& painter, const QRectF& area) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const TChartMetrics m = ChartMetricsOf(painter);
    const TChartFrame frame = FrameIn(painter, area);
    // When the area leaves less than about a text line for the axes, the plot is skipped, but the
    // legend below is still painted.
    if (frame.Axes().width() > m.Em && frame.Axes().height() > m.Em) {
        PaintChartGrid(painter, frame, m);
        painter.save();
        // Zones, guides and curve must not spill out of the axes. The clip is undone before
        // PaintChartAxes, because the tick labels and titles stand outside this rectangle.
        painter.setClipRect(frame.Axes());
        // Without a limit there is nothing to shade, so the guides go too, H = F and H = 15 %
        // included; the shape curve is drawn either way.
        if (kenneyLau_.LimitF) {
            PaintZones(painter, frame, *kenneyLau_.LimitF);
            PaintChartGrid(painter, frame, m);  // over the shades, still legible
            PaintGuides(painter, frame, *kenneyLau_.LimitF, numbers_, m);
        }
        PaintShape(painter, frame, kenneyLau_.Shape, m);
        if (kenneyLau_.MinRatio.Value) {
            PaintMinimum(painter, frame, kenneyLau_, numbers_, m);
        } else {
            PaintNote(painter, frame, QStringLiteral("Кривая H–F не определяется"));
        }
        painter.restore();
        PaintChartAxes(painter, frame, numbers_, CriteriaAxesRoom, m);
    }
    const QStringList legend = Legend();
    PaintChartLegend(painter, area,
                     {{TLegendKey::Fill, ChartColours::BothUnstable, legend[0]},
                      {TLegendKey::Fill, ChartColours::KenneyLauOnly, legend[1]},
                      {TLegendKey::Line, CurveColour, legend[2]}},
                     m);
    painter.restore();
}

}  // namespace peskomer
