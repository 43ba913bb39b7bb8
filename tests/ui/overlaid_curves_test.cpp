// The curves of several samples over each other: a style of its own for each of twelve
// curves, the refusal of a thirteenth, the legend by the samples' identity, the window that
// shows the engine's curves, and the painting into a rectangle of any device (the summary
// report's figures), with the part beyond 10 mm dashed.
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QtTest>
#include <set>
#include <stdexcept>
#include <tuple>

#include "engine/calculation_run.h"
#include "engine/example_sample.h"
#include "form1_fixture.h"

using namespace peskomer;
using namespace peskomer::testing;

namespace {

// Five sands, each adding up to 100 %: the example, three others and one with a coarse tail
// (d > 10 mm) whose curve runs on beyond the largest class bound.
const TClassValues Contents[] = {
    ExamplePercent,
    {{0, 2, 3, 10, 20, 30, 20, 10, 5, 0, 0}},
    {{0, 5, 10, 15, 20, 20, 15, 10, 5, 0, 0}},
    {{0, 0, 0, 0, 2, 8, 20, 30, 20, 10, 10}},
    {{0, 1, 4, 5, 30, 40, 15, 5, 0, 0, 0}},
};
constexpr std::size_t CoarseTail = 3;

TCurveSample Computed(const TClassValues& contents, const QString& legend) {
    TCurveSample curve{legend, ExampleParametersWith(contents), {}};
    if (RunCalculation(curve.Sample, curve.Results) != FractionCheck::Balanced) {
        qFatal("a test sample does not add up to 100 %%");
    }
    return curve;
}

std::vector<TCurveSample> Samples(std::size_t count) {
    std::vector<TCurveSample> curves;
    for (std::size_t i = 0; i < count; ++i) {
        curves.push_back(Computed(Contents[i % std::size(Contents)],
                                  QStringLiteral("П-%1 — Скв. 1, %2,0").arg(i + 1).arg(i + 2)));
    }
    return curves;
}

bool Dark(const QImage& image, QPointF at, int radius) {
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p = at.toPoint() + QPoint(dx, dy);
            if (image.rect().contains(p) && qGray(image.pixel(p)) < 100) {
                return true;
            }
        }
    }
    return false;
}

struct TPainted {
    QImage Image;
    TChartFrame Frame;
};

// The plot of `curves` painted alone onto a white image of `size`.
TPainted Painted(const std::vector<TCurveSample>& curves, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(ProgramFont(false));
    const TOverlaidCurvesPlot plot(curves, TNumberFormat(QStringLiteral(",")));
    const QRectF area(0, 0, size.width(), size.height());
    plot.Paint(painter, area);
    TChartFrame frame = plot.FrameIn(painter, area);
    painter.end();
    return {image, frame};
}

// The class-bound points of a curve that lie inside the axes.
std::vector<QPointF> PointsOnAxes(const TGradingCurve& curve, const TChartFrame& frame) {
    std::vector<QPointF> points;
    for (const TCurvePoint& point : curve.ClassBounds) {
        const QPointF at = frame.At(point.Diameter, point.Percent);
        if (frame.Axes().adjusted(3, 3, -3, -3).contains(at)) {
            points.push_back(at);
        }
    }
    return points;
}

// The share of dark pixels along the curve's polyline, measured or extrapolated part.
double DarkShareAlong(const TPainted& painted, const TGradingCurve& curve, bool extrapolated) {
    int dark = 0;
    int all = 0;
    for (std::size_t i = 1; i < curve.Curve.size(); ++i) {
        if (curve.Curve[i].Extrapolated != extrapolated) {
            continue;  // the piece that joins the two parts is drawn with the extrapolated one
        }
        const QPointF a = painted.Frame.At(curve.Curve[i - 1].Diameter, curve.Curve[i - 1].Percent);
        const QPointF b = painted.Frame.At(curve.Curve[i].Diameter, curve.Curve[i].Percent);
        const int steps = static_cast<int>(QLineF(a, b).length());
        for (int s = 0; s < steps; ++s) {
            const QPointF at = a + (b - a) * s / steps;
            all += 1;
            dark += qGray(painted.Image.pixel(at.toPoint())) < 200;
        }
    }
    return all > 0 ? static_cast<double>(dark) / all : -1;
}

}  // namespace

class OverlaidCurvesTest : public QObject {
    Q_OBJECT

private slots:
    void styleTableTellsTwelveCurvesApart();
    void moreThanTwelveRefused_data();
    void moreThanTwelveRefused();
    void legendByIdentity_data();
    void legendByIdentity();
    void windowShowsEveryCurve();
    void partBeyondTenMillimetresDashed();
    void strokesAtD10AndD60();
    void paintsIntoTheGivenRectangle();
    void pictureForTheScreenshots();
};

void OverlaidCurvesTest::styleTableTellsTwelveCurvesApart() {
    std::set<std::tuple<int, int, bool>> styles;
    std::set<std::pair<int, bool>> points;
    for (std::size_t i = 0; i < MaxOverlaidCurves; ++i) {
        const TCurveStyle style = CurveStyle(i);
        styles.insert({style.Line, static_cast<int>(style.Shape), style.Filled});
        points.insert({static_cast<int>(style.Shape), style.Filled});
        // The dashes are the extrapolation's, whichever the curve.
        QVERIFY(style.Line != Qt::DashLine && style.Line != Qt::NoPen);
    }
    QCOMPARE(styles.size(), MaxOverlaidCurves);
    QCOMPARE(points.size(), MaxOverlaidCurves);  // the points alone tell them apart too
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, CurveStyle(MaxOverlaidCurves));
}

void OverlaidCurvesTest::moreThanTwelveRefused_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("message");
    QTest::newRow("none") << 0 << QString();
    QTest::newRow("twelve") << 12 << QString();
    QTest::newRow("thirteen") << 13
                              << QStringLiteral(
                                     "Выбрано проб: 13. На одном графике — не больше 12 кривых.");
    QTest::newRow("forty") << 40
                           << QStringLiteral(
                                  "Выбрано проб: 40. На одном графике — не больше 12 кривых.");
}

void OverlaidCurvesTest::moreThanTwelveRefused() {
    QFETCH(int, count);
    QFETCH(QString, message);
    const std::optional<QString> refusal = CurvesRefusal(static_cast<std::size_t>(count));
    QCOMPARE(refusal.value_or(QString()), message);
    const std::vector<TCurveSample> curves = Samples(static_cast<std::size_t>(count));
    const TNumberFormat numbers(QStringLiteral(","));
    if (message.isEmpty()) {
        QCOMPARE(TOverlaidCurvesPlot(curves, numbers).Curves().size(), curves.size());
        return;
    }
    // The window keeps what it showed; the plot and the painting refuse as well.
    TOverlaidCurvesWindow window(numbers);
    window.ShowCurves(Samples(5));
    try {
        window.ShowCurves(curves);
        QFAIL("no refusal");
    } catch (const std::length_error& error) {
        QCOMPARE(QString::fromStdString(error.what()), message);
    }
    QCOMPARE(window.Plot()->Curves().size(), 5u);
    QVERIFY_THROWS_EXCEPTION(std::length_error, TOverlaidCurvesPlot(curves, numbers));
}

void OverlaidCurvesTest::legendByIdentity_data() {
    QTest::addColumn<QString>("borehole");
    QTest::addColumn<QString>("depth");
    QTest::addColumn<QString>("sampleId");
    QTest::addColumn<QString>("legend");
    QTest::newRow("all three") << "Скв. 1"
                               << "2,0"
                               << "П-17"
                               << "П-17 — Скв. 1, 2,0";
    QTest::newRow("blanks around") << " Шурф 3 "
                                   << " 0,5"
                                   << "12 "
                                   << "12 — Шурф 3, 0,5";
    QTest::newRow("no sample number") << "Скв. 1"
                                      << "2,0" << QString() << "Скв. 1, 2,0";
    QTest::newRow("no depth") << "Скв. 1" << QString() << "П-17"
                              << "П-17 — Скв. 1";
    QTest::newRow("only the depth") << QString() << "4,5" << QString() << "4,5";
    QTest::newRow("only the sample") << QString() << QString() << "П-17"
                                     << "П-17";
    QTest::newRow("none") << QString() << QString() << QString() << QString();
}

void OverlaidCurvesTest::legendByIdentity() {
    QFETCH(QString, borehole);
    QFETCH(QString, depth);
    QFETCH(QString, sampleId);
    QFETCH(QString, legend);
    QCOMPARE(CurveLegend({borehole, depth, sampleId}), legend);
}

// The window over the program's windows: the engine's curves of the samples given, each one
// drawn (its points dark where a plot without it leaves one of them light), its frame inside
// the screen, gone with the main window.
void OverlaidCurvesTest::windowShowsEveryCurve() {
    TProgramFixture f;
    TOverlaidCurvesWindow& window = f.windows.OverlaidCurves();
    QVERIFY(!window.isVisible());
    std::vector<TCurveSample> curves = Samples(5);
    curves[1].Legend.clear();
    window.ShowCurves(curves);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Кривые гранулометрического состава проб"));
    QVERIFY(window.screen()->availableGeometry().contains(window.frameGeometry()));
    const TOverlaidCurvesPlot& plot = *window.Plot();
    QCOMPARE(plot.Legend(), QStringList({curves[0].Legend, QStringLiteral("Кривая 2"),
                                         curves[2].Legend, curves[3].Legend, curves[4].Legend}));
    QCOMPARE(plot.Curves().size(), curves.size());
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const TGradingCurve engine = GradingCurve(curves[i].Sample, curves[i].Results);
        QCOMPARE(plot.Curves()[i].Curve.size(), engine.Curve.size());
        QCOMPARE(plot.Curves()[i].ClassBounds[3].Percent, engine.ClassBounds[3].Percent);
    }

    const QImage grab = window.grab().toImage();
    QImage image(grab.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setFont(window.font());
    const TChartFrame frame = plot.FrameIn(painter, window.PlotArea());
    painter.end();
    for (std::size_t i = 0; i < curves.size(); ++i) {
        std::vector<TCurveSample> others = curves;
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
        const TPainted without = Painted(others, window.size());
        int missing = 0;
        for (const QPointF& at : PointsOnAxes(plot.Curves()[i], frame)) {
            QVERIFY2(Dark(grab, at, 3), qPrintable(QStringLiteral("curve %1").arg(i + 1)));
            missing += !Dark(without.Image, at, 3);
        }
        QVERIFY2(missing > 0, qPrintable(QStringLiteral("curve %1 not its own").arg(i + 1)));
    }

    f.Click("SpeedButton1");  // "Закрыть" of the main window
    QVERIFY(!window.isVisible());
}

// Drawn alone (the first style, a solid line), the coarse sample's curve is solid up to
// 10 mm and dashed beyond.
void OverlaidCurvesTest::partBeyondTenMillimetresDashed() {
    const std::vector<TCurveSample> curves{Computed(Contents[CoarseTail], "П-4")};
    const TPainted painted = Painted(curves, QSize(900, 700));
    const TGradingCurve curve = GradingCurve(curves[0].Sample, curves[0].Results);
    const double measured = DarkShareAlong(painted, curve, false);
    const double extrapolated = DarkShareAlong(painted, curve, true);
    // A solid line leaves a light pixel here and there where it crosses between pixels; the
    // gaps of the dashes leave a third of the way light.
    QVERIFY2(measured > 0.9, qPrintable(QString::number(measured)));
    QVERIFY2(extrapolated > 0.3 && extrapolated < 0.8, qPrintable(QString::number(extrapolated)));
}

// Each curve has a stroke across it at its d10 and its d60: dark a little way off the curve
// on both sides, square to it.
void OverlaidCurvesTest::strokesAtD10AndD60() {
    const std::vector<TCurveSample> curves = Samples(std::size(Contents));
    const TPainted painted = Painted(curves, QSize(900, 700));
    const double em = QFontMetricsF(ProgramFont(false)).height();
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const TGradingCurve curve = GradingCurve(curves[i].Sample, curves[i].Results);
        int strokes = 0;
        for (const TCurveMarker& marker : curve.Markers) {
            if (marker.Kind != CurveMarkerKind::D10 && marker.Kind != CurveMarkerKind::D60) {
                continue;
            }
            QVERIFY(marker.Drawn);
            const QLineF stroke = StrokeAcross(painted.Frame, curve, marker, em * 0.9);
            const QPointF at = painted.Frame.At(marker.Diameter, marker.Percent);
            QCOMPARE(stroke.center(), at);
            for (const QPointF end : {stroke.p1(), stroke.p2()}) {
                QVERIFY2(QLineF(at, end).length() > em * 0.4, "the stroke is too short to see");
                QVERIFY2(qGray(painted.Image.pixel(end.toPoint())) < 160,
                         qPrintable(QStringLiteral("curve %1").arg(i + 1)));
            }
            ++strokes;
        }
        QCOMPARE(strokes, 2);
    }
}

// Eight curves, as a report's plot holds, into a rectangle of a larger page: nothing outside
// it; on a PDF page, vectors only.
void OverlaidCurvesTest::paintsIntoTheGivenRectangle() {
    const std::vector<TCurveSample> curves = Samples(CurvesPerReportPlot);
    const TNumberFormat numbers(QStringLiteral(","));
    QImage page(1400, 1000, QImage::Format_RGB32);
    page.fill(Qt::white);
    const QRect area(150, 80, 900, 700);
    QPainter painter(&page);
    painter.setFont(ProgramFont(false));
    PaintCurves(painter, area, curves, numbers);
    painter.end();
    int inside = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const bool white = page.pixel(x, y) == qRgb(255, 255, 255);
            if (!area.contains(x, y)) {
                QVERIFY2(white, qPrintable(QStringLiteral("painted at %1,%2").arg(x).arg(y)));
            } else {
                inside += qGray(page.pixel(x, y)) < 100;
            }
        }
    }
    QVERIFY(inside > 2000);

    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter pdfPainter(&writer);
    PaintCurves(pdfPainter, QRectF(0, 0, writer.width(), writer.height() / 2.0), curves, numbers);
    pdfPainter.end();
    QVERIFY(pdf.startsWith("%PDF"));
    QVERIFY2(!pdf.contains("/Subtype /Image"), "the curves reached the PDF as a picture");
}

// With PESKOMER_SCREENSHOTS naming a folder (scripts/screenshot sets it), the window with five
// samples is saved there as curves-overlaid.png, and with MaxOverlaidCurves samples as
// curves-overlaid-12.png, for a person to look at.
void OverlaidCurvesTest::pictureForTheScreenshots() {
    const QString folder = qEnvironmentVariable("PESKOMER_SCREENSHOTS");
    if (folder.isEmpty()) {
        QSKIP("PESKOMER_SCREENSHOTS is not set");
    }
    const char* const boreholes[] = {"Скв. 1", "Скв. 1", "Скв. 2", "Шурф 3", "Скв. 4"};
    const char* const depths[] = {"2,0", "4,5", "3,0", "1,5", "6,0"};
    for (const std::size_t count : {std::size_t{5}, MaxOverlaidCurves}) {
        std::vector<TCurveSample> curves = Samples(count);
        for (std::size_t i = 0; i < count; ++i) {
            curves[i].Legend =
                CurveLegend({QString::fromUtf8(boreholes[i % 5]), QString::fromUtf8(depths[i % 5]),
                             QStringLiteral("П-%1").arg(17 + i)});
        }
        TOverlaidCurvesWindow window(TNumberFormat(QStringLiteral(",")));
        window.ShowCurves(curves);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString name = count == 5 ? QStringLiteral("curves-overlaid.png")
                                        : QStringLiteral("curves-overlaid-12.png");
        QVERIFY(window.grab().save(folder + QLatin1Char('/') + name));
    }
}

QTEST_MAIN(OverlaidCurvesTest)
#include "overlaid_curves_test.moc"
