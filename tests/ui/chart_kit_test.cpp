// The chart kit every plot is drawn with: the mapping of both kinds of axis onto the device,
// the ticks of a linear and of a logarithmic axis, the tick labels under the x axis in one
// row or in two, and a grading curve drawn through the points the device resolves.
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "engine/calculation_run.h"
#include "engine/example_sample.h"
#include "ui/charts/chart_axes.h"
#include "ui/charts/curve_frame.h"
#include "ui/platform/window_frame.h"

using namespace peskomer;

Q_DECLARE_METATYPE(std::vector<double>)

namespace {

// Whether any pixel of `band` is darker than the light grid.
bool Inked(const QImage& image, const QRect& band) {
    for (int y = band.top(); y <= band.bottom(); ++y) {
        for (int x = band.left(); x <= band.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 150) {
                return true;
            }
        }
    }
    return false;
}

// The runs of inked columns across `band` apart by four white columns or more: one a label,
// where labels stand apart.
int InkedRuns(const QImage& image, const QRect& band) {
    int runs = 0;
    int white = 4;
    for (int x = band.left(); x <= band.right(); ++x) {
        const bool inked = Inked(image, QRect(x, band.top(), 1, band.height()));
        runs += inked && white >= 4;
        white = inked ? 0 : white + 1;
    }
    return runs;
}

// The distance of `p` from the segment a-b.
double Distance(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double t =
        std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
    const QPointF off = p - (a + ab * t);
    return std::hypot(off.x(), off.y());
}

TGradingCurve ExampleCurve() {
    TSoilSample sample = ExampleSample();
    TSoilResults results;
    RunCalculation(sample, results);
    return GradingCurve(sample, results);
}

// A gravelly sand whose sieves 20 ... 100 mm were measured: the curve has corners there.
TGradingCurve SievedCurve() {
    TSoilSample sample =
        ExampleParametersWith({{0, 0, 0, 5.15, 11.62, 19.23, 20.63, 16.11, 12.42, 8.83, 6.01}});
    TSoilResults results;
    RunCalculation(sample, results);
    const std::vector<TCurvePoint> sieves{{20, 95.43}, {40, 97.9}, {60, 99.5}, {100, 100}};
    return GradingCurve(sample, results, std::nullopt, sieves);
}

}  // namespace

class ChartKitTest : public QObject {
    Q_OBJECT

private slots:
    void mapping();
    void ticks_data();
    void ticks();
    void labelsThatWouldTouch();
    void curveThroughResolvedPoints_data();
    void curveThroughResolvedPoints();
};

// A logarithmic x axis puts the geometric mean in the middle, a linear y axis counts up from
// the bottom; ClampX keeps a value on the x axis' range.
void ChartKitTest::mapping() {
    const TChartFrame frame({0.001, 100, true, {}, {}}, {-10, 110, false, {}, {}},
                            QRectF(50, 20, 500, 240));
    QCOMPARE(frame.X(0.001), 50.0);
    QCOMPARE(frame.X(100), 550.0);
    QCOMPARE(frame.X(0.1), 250.0);  // two of five decades
    QCOMPARE(frame.Y(-10), 260.0);
    QCOMPARE(frame.Y(110), 20.0);
    QCOMPARE(frame.Y(50), 140.0);
    QCOMPARE(frame.ClampX(1e-5), 0.001);
    QCOMPARE(frame.ClampX(1e5), 100.0);
    QCOMPARE(frame.ClampX(2.5), 2.5);
}

void ChartKitTest::ticks_data() {
    QTest::addColumn<std::vector<double>>("ticks");
    QTest::addColumn<std::vector<double>>("expected");
    QTest::newRow("log, two decades")
        << LogTicks(1, 100) << std::vector<double>{1, 2, 5, 10, 20, 50, 100};
    QTest::newRow("log, ends between ticks")
        << LogTicks(0.3, 150) << std::vector<double>{0.5, 1, 2, 5, 10, 20, 50, 100};
    QTest::newRow("every ten from below zero")
        << TicksEvery(-10, 40, 10) << std::vector<double>{-10, 0, 10, 20, 30, 40};
    QTest::newRow("every five, ends between ticks")
        << TicksEvery(2, 17, 5) << std::vector<double>{5, 10, 15};
    QTest::newRow("round: halves up to ten intervals")
        << RoundTicks(1, 5) << std::vector<double>{1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5};
    QTest::newRow("round: fives past twenty intervals of two")
        << RoundTicks(1, 30) << std::vector<double>{5, 10, 15, 20, 25, 30};
}

void ChartKitTest::ticks() {
    QFETCH(std::vector<double>, ticks);
    QFETCH(std::vector<double>, expected);
    QCOMPARE(ticks.size(), expected.size());
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        QVERIFY2(std::abs(ticks[i] - expected[i]) < 1e-9 * std::abs(expected[i]) + 1e-12,
                 qPrintable(QString::number(ticks[i])));
    }
}

// Eleven labels too close for one row: with two rows every other one goes into the second;
// with one row those are left out, the second row's band stays empty, and the labels drawn
// stand apart.
void ChartKitTest::labelsThatWouldTouch() {
    for (const int rows : {1, 2}) {
        QImage image(400, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(ProgramFont(false));
        const TChartMetrics m = ChartMetricsOf(painter);
        TAxesRoom room = CriteriaAxesRoom;
        room.XLabelRows = rows;
        room.XTitleBelow = 4;  // the title out of the way of the rows
        const TChartFrame frame({1000, 1010, false, TicksEvery(1000, 1010, 1), {}},
                                {0, 1, false, {}, {}}, QRectF(60, 20, 160, 100));
        PaintChartAxes(painter, frame, TNumberFormat(QStringLiteral(",")), room, m);
        painter.end();
        const int axisBottom = 120;
        const QRect second(40, axisBottom + static_cast<int>(m.Em * 1.3), 220,
                           static_cast<int>(m.Em * 0.6));
        const QRect first(40, axisBottom + 2, 220, static_cast<int>(m.Em * 0.9));
        QCOMPARE(Inked(image, second), rows == 2);
        QCOMPARE(InkedRuns(image, first), 6);
    }
}

void ChartKitTest::curveThroughResolvedPoints_data() {
    QTest::addColumn<bool>("sieved");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<double>("keptAtMost");  // the share of the engine's points
    // The example's curve on an A4 page's width at 1200 dpi.
    QTest::newRow("1/1200 inch on a page") << false << 1.0 << 0.45;
    QTest::newRow("a coarse tolerance") << false << 60.0 << 0.1;
    QTest::newRow("none") << false << 0.0 << 1.0;
    QTest::newRow("measured coarse sieves, a tolerance past every corner") << true << 1e4 << 0.1;
}

// Every class bound, measured coarse sieve and both ends stay; every point left out lies
// within the tolerance of the line drawn through the points kept either side of it.
void ChartKitTest::curveThroughResolvedPoints() {
    QFETCH(bool, sieved);
    QFETCH(double, tolerance);
    QFETCH(double, keptAtMost);
    const TGradingCurve curve = sieved ? SievedCurve() : ExampleCurve();
    std::vector<TCurvePoint> corners = curve.ClassBounds;
    corners.insert(corners.end(), curve.CoarseSieves.begin(), curve.CoarseSieves.end());
    QCOMPARE(curve.CoarseSieves.size(), sieved ? 4u : 0u);
    const TChartFrame frame = CurveFrame(AxesOf(curve), QRectF(700, 400, 11700, 6500));
    const std::vector<bool> kept = ResolvedPoints(frame, curve, tolerance);
    QCOMPARE(kept.size(), curve.Curve.size());
    QVERIFY(kept.front() && kept.back());
    std::size_t before = 0;
    for (std::size_t i = 0; i < curve.Curve.size(); ++i) {
        const TCurvePoint& point = curve.Curve[i];
        for (const TCurvePoint& bound : corners) {
            QVERIFY2(point.Diameter != bound.Diameter || kept[i],
                     qPrintable(QString::number(bound.Diameter)));
        }
        if (!kept[i]) {
            continue;
        }
        for (std::size_t j = before + 1; j < i; ++j) {
            const QPointF at = frame.At(curve.Curve[j].Diameter, curve.Curve[j].Percent);
            const double off =
                Distance(at, frame.At(curve.Curve[before].Diameter, curve.Curve[before].Percent),
                         frame.At(point.Diameter, point.Percent));
            QVERIFY2(off <= tolerance + 1e-9, qPrintable(QString::number(off)));
        }
        before = i;
    }
    const auto count = std::count(kept.begin(), kept.end(), true);
    QVERIFY2(count <= keptAtMost * static_cast<double>(kept.size()),
             qPrintable(QStringLiteral("%1 of %2").arg(count).arg(kept.size())));
}

QTEST_MAIN(ChartKitTest)
#include "chart_kit_test.moc"
