// Burenkova's chart with Wan & Fell's lines of equal probability.
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "ui/charts/stability_charts.h"
#include "ui/model/criteria_rows.h"

namespace peskomer {

namespace {

const QColor BoundColour(0, 90, 0);
const QColor TextColour(0, 0, 0);

constexpr int LinePoints = 64;          // along the h'' axis; the lines are straight in lg h''
constexpr double LeastFineRatio = 100;  // h'' shown at least up to
constexpr double LeastCoarseRatio = 5;  // h' shown at least up to

double Slope(long double slope) {
    return static_cast<double>(slope);
}

QPolygonF Polygon(const std::vector<QPointF>& points) {
    return QPolygonF(QList<QPointF>(points.begin(), points.end()));
}

void PaintZoneTwo(QPainter& painter, const TChartFrame& frame, const TNumberFormat& numbers,
                  const TChartMetrics& m) {
    const std::vector<QPointF> lower = SampledLine(frame, LinePoints, BurenkovaLowerBound);
    const std::vector<QPointF> upper = SampledLine(frame, LinePoints, BurenkovaUpperBound);
    QPolygonF zone = Polygon(lower);
    zone << QPolygonF(QList<QPointF>(upper.rbegin(), upper.rend()));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ChartColours::ZoneTwo);
    painter.drawPolygon(zone);
    PaintChartGrid(painter, frame, m);  // over the shade, still legible
    painter.setBrush(Qt::NoBrush);
    painter.setPen(ChartPen(BoundColour, m.Line));
    painter.drawPolyline(Polygon(lower));
    painter.drawPolyline(Polygon(upper));
    // The bounds' formulas: the upper one above its line towards the right, the lower one
    // under its line towards the left, where the probability lines' labels are not.
    painter.setPen(ChartPen(BoundColour, m.Thin));
    const double upperAt = frame.XAxis().Max / 3;
    painter.drawText(
        frame.At(upperAt, BurenkovaUpperBound(upperAt)) + QPointF(-m.Em * 6, -m.Em * 0.3),
        QStringLiteral("h′ = %1 lg h″ + 1").arg(numbers.General(Slope(BurenkovaUpperSlope))));
    const double lowerAt = std::pow(frame.XAxis().Max, 0.2);
    painter.drawText(
        frame.At(lowerAt, BurenkovaLowerBound(lowerAt)) + QPointF(0, m.Em * 1.0),
        QStringLiteral("h′ = %1 lg h″ + 1").arg(numbers.General(Slope(BurenkovaLowerSlope))));
    const double middle = std::sqrt(frame.XAxis().Max);
    painter.drawText(
        frame.At(middle, (BurenkovaLowerBound(middle) + BurenkovaUpperBound(middle)) / 2) +
            QPointF(0, m.Em * 0.3),
        QStringLiteral("II"));
}

void PaintProbabilityLines(QPainter& painter, const TChartFrame& frame, WanFellGroup group,
                           const TNumberFormat& numbers, const TChartMetrics& m) {
    painter.setBrush(Qt::NoBrush);
    const double labelAt = frame.XAxis().Max / 1.5;
    for (const double p : TBurenkovaChart::Probabilities()) {
        const auto line = [group, p](double fine) { return WanFellCoarseRatioAt(group, p, fine); };
        painter.setPen(ChartPen(ChartColours::Probability, m.Thin * 2, Qt::DashLine));
        painter.drawPolyline(Polygon(SampledLine(frame, LinePoints, line)));
        painter.setPen(ChartPen(ChartColours::Probability, m.Thin));
        painter.drawText(frame.At(labelAt, line(labelAt)) + QPointF(0, -m.Em * 0.25),
                         QStringLiteral("%1 %").arg(numbers.General(p * 100)));
    }
}

void PaintSample(QPainter& painter, const TChartFrame& frame, const TBurenkovaResult& b,
                 const TChartMetrics& m) {
    const QPointF at = frame.At(*b.FineRatio.Value, *b.CoarseRatio.Value);
    const bool hollow = b.FineRatio.Extrapolated || b.CoarseRatio.Extrapolated;
    const double r = m.Symbol / 2;
    painter.setPen(ChartPen(ChartColours::Sample, m.Thin * 2));
    painter.setBrush(hollow ? QBrush(Qt::white) : QBrush(ChartColours::Sample));
    painter.drawRect(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r));
    // Above right of the point, below it where the axes' top is near.
    const double em = QFontMetricsF(painter.font(), painter.device()).height();
    const double up = at.y() - r * 1.2 - em > frame.Axes().top() ? -r * 1.2 : r * 1.2 + em * 0.8;
    painter.drawText(at + QPointF(r * 1.6, up), QStringLiteral("проба"));
}

}  // namespace

TBurenkovaChart::TBurenkovaChart(const TBurenkovaResult& burenkova, const TWanFellResult& wanFell,
                                 const TNumberFormat& numbers)
    : burenkova_(burenkova), wanFell_(wanFell), numbers_(numbers) {}

QString TBurenkovaChart::Title() {
    return QStringLiteral("График Буренковой с линиями вероятности Ван и Фелла");
}

const std::vector<double>& TBurenkovaChart::Probabilities() {
    static const std::vector<double> probabilities = {0.05, 0.25, 0.5, 0.75, 0.95};
    return probabilities;
}

QStringList TBurenkovaChart::Legend() const {
    QStringList lines;
    lines << QStringLiteral("зона II — несуффозионный грунт: %1 lg h″ + 1 < h′ < %2 lg h″ + 1")
                 .arg(numbers_.General(Slope(BurenkovaLowerSlope)),
                      numbers_.General(Slope(BurenkovaUpperSlope)));
    lines << (wanFell_.Group
                  ? QStringLiteral("вероятность неустойчивости по Ван и Феллу, 5–95 %: %1")
                        .arg(QString::fromUtf8(GroupText(*wanFell_.Group)))
                  : QStringLiteral("вероятность неустойчивости по Ван и Феллу не определяется"));
    if (burenkova_.CoarseRatio.Value && burenkova_.FineRatio.Value) {
        QString sample = QStringLiteral("проба: h″ = %1; h′ = %2")
                             .arg(ReadingText(*burenkova_.FineRatio.Value, numbers_),
                                  ReadingText(*burenkova_.CoarseRatio.Value, numbers_));
        if (wanFell_.Probability.Value) {
            sample += QStringLiteral("; P = %1 %")
                          .arg(ProbabilityText(*wanFell_.Probability.Value, numbers_));
        }
        lines << sample;
    } else {
        lines << QStringLiteral("точка пробы не определяется");
    }
    return lines;
}

TChartFrame TBurenkovaChart::FrameIn(const QPainter& painter, const QRectF& area) const {
    double right = LeastFineRatio;
    double top = LeastCoarseRatio;
    if (burenkova_.CoarseRatio.Value && burenkova_.FineRatio.Value) {
        // The sample's point inside, with room round it.
        right = std::max(right,
                         std::pow(10.0, std::ceil(std::log10(*burenkova_.FineRatio.Value * 1.25))));
        top = std::max(top, std::ceil(*burenkova_.CoarseRatio.Value + 0.5));
    }
    TChartAxis x{1, right, true, LogTicks(1, right), QStringLiteral("h″ = d90 / d15")};
    TChartAxis y{1, top, false, RoundTicks(1, top), QStringLiteral("h′ = d90 / d60")};
    const TChartMetrics m = ChartMetricsOf(painter);
    return TChartFrame(std::move(x), std::move(y),
                       AxesInside(area, CriteriaAxesRoom,
                                  ChartLegendHeight(static_cast<int>(Legend().size()), m), m));
}

void TBurenkovaChart::Paint(QPainter& painter, const QRectF& area) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const TChartMetrics m = ChartMetricsOf(painter);
    const TChartFrame frame = FrameIn(painter, area);
    const bool point = burenkova_.CoarseRatio.Value && burenkova_.FineRatio.Value;
    if (frame.Axes().width() > m.Em && frame.Axes().height() > m.Em) {
        PaintChartGrid(painter, frame, m);
        painter.save();
        painter.setClipRect(frame.Axes());
        PaintZoneTwo(painter, frame, numbers_, m);
        if (wanFell_.Group) {
            PaintProbabilityLines(painter, frame, *wanFell_.Group, numbers_, m);
        }
        if (point) {
            PaintSample(painter, frame, burenkova_, m);
        } else {
            painter.setPen(TextColour);
            painter.drawText(frame.Axes(), Qt::AlignCenter,
                             QStringLiteral("Точка пробы не определяется"));
        }
        painter.restore();
        PaintChartAxes(painter, frame, numbers_, CriteriaAxesRoom, m);
    }
    const QStringList legend = Legend();
    PaintChartLegend(painter, area,
                     {{TLegendKey::Fill, ChartColours::ZoneTwo, legend[0]},
                      {TLegendKey::DashedLine, ChartColours::Probability, legend[1]},
                      {TLegendKey::Point, ChartColours::Sample, legend[2]}},
                     m);
    painter.restore();
}

}  // namespace peskomer
