// The grading-curve window over the program's windows: it follows the snapshot of the last
// completed run (the example's markers with the values the main window shows, unchanged by a
// refused run, empty after "Очистить"), adds the inverse solution while it counts, stands
// beside the main window at its first showing, scales with its size and closes with the main
// window.
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QtTest>

#include "form1_fixture.h"
#include "ui/charts/label_placement.h"
#include "ui/platform/window_placement.h"

using namespace peskomer;
using namespace peskomer::testing;

namespace {

QStringList Legend(TProgramFixture& f) {
    const TGradingCurvePlot* plot = f.windows.Curve().Plot();
    return plot ? plot->Legend() : QStringList();
}

// The number part of a value slot of the main window, as the curve writes it.
QString Shown(TProgramFixture& f, const char* label) {
    return f.Text(label).trimmed();
}

// Ctrl+G in the main window, as a user gives it there.
void ShowCurve(TProgramFixture& f) {
    f.Reactivate();
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : f.form, Qt::Key_G, Qt::ControlModifier);
}

}  // namespace

class GradingCurveWindowTest : public QObject {
    Q_OBJECT

private slots:
    void exampleMarkersShowTheMainWindowsValues_data();
    void exampleMarkersShowTheMainWindowsValues();
    void followsTheSnapshot();
    void inverseSolutionCountsWhileItsSampleIsTheRuns();
    void positionBeside_data();
    void positionBeside();
    void frameBeside_data();
    void frameBeside();
    void labelsOfCloseMarkersOverlapNothing_data();
    void labelsOfCloseMarkersOverlapNothing();
    void firstShownBesideTheMainWindowAndClosedWithIt();
    void paintsAtAnySize();
};

void GradingCurveWindowTest::exampleMarkersShowTheMainWindowsValues_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("comma locale") << Comma;
    QTest::newRow("point locale") << Point;
}

void GradingCurveWindowTest::exampleMarkersShowTheMainWindowsValues() {
    QFETCH(QLocale, locale);
    TProgramFixture f(locale);
    f.Example();
    f.Compute();
    ShowCurve(f);
    QVERIFY(f.windows.Curve().isVisible());
    QCOMPARE(f.windows.Curve().windowTitle(), QStringLiteral("Кривая гранулометрического состава"));
    const QStringList legend = Legend(f);
    QCOMPARE(legend.size(), 4);
    QCOMPARE(legend[0], "d10 = " + Shown(f, "Label12") + " мм");
    QCOMPARE(legend[1], "d17 = " + Shown(f, "Label14") + " мм");
    QCOMPARE(legend[2], "d60 = " + Shown(f, "Label16") + " мм");
    QCOMPARE(legend[3], "dmax = " + Shown(f, "Label20") +
                            " мм — наибольшая выносимая частица, вынос " + Shown(f, "Label22") +
                            " %");
    QVERIFY(legend[0].contains(locale == Comma ? QStringLiteral("0,00910")
                                               : QStringLiteral("0.00910")));
    // The markers stand on the run's own values, every one of them drawn.
    const TGradingCurve& curve = f.windows.Curve().Plot()->Curve();
    QCOMPARE(curve.Markers[0].Diameter, f.results.D10);
    QCOMPARE(curve.Markers[3].Diameter, f.results.MaxCarriedDiameter);
    QCOMPARE(curve.Markers[3].Percent, f.results.WashoutPercent);
    for (const TCurveMarker& marker : curve.Markers) {
        QVERIFY(marker.Drawn);
        QVERIFY(!marker.Extrapolated);
    }
}

// Replaced by the next completed run, kept through refused and faulting runs, dropped by
// "Очистить"; the records' drift (a refused run clears Fraction) does not reach it.
void GradingCurveWindowTest::followsTheSnapshot() {
    TProgramFixture f;
    ShowCurve(f);
    QVERIFY(f.windows.Curve().Plot() == nullptr);  // no run yet
    f.Example();
    f.Compute();
    const QStringList example = Legend(f);
    QCOMPARE(example.size(), 4);

    f.TypeIntoField(2, QString());
    f.Compute();  // refused for the empty flow angle: Fraction is all zeros now
    QCOMPARE(f.watchdog.Texts(), QStringList{"Заполните поле направления фильтрации!"});
    QCOMPARE(f.sample.Fraction[2], 0.0);
    QCOMPARE(Legend(f), example);
    QCOMPARE(f.windows.Curve().Plot()->Curve().ClassBounds[1].Percent, 12.2);

    f.TypeIntoField(2, QStringLiteral("90"));
    f.TypeIntoField(6, QStringLiteral("0"));
    f.Compute();  // a fault in the run: the labels stay, so does the curve
    QCOMPARE(f.watchdog.Texts().back(), QStringLiteral("Floating point division by zero."));
    QCOMPARE(Legend(f), example);

    f.TypeIntoField(6, QStringLiteral("0,0176"));
    f.TypeIntoCell(5, QStringLiteral("30,2"));
    f.TypeIntoCell(6, QStringLiteral("30,8"));
    f.Compute();  // a new completed run replaces it
    QVERIFY(Legend(f) != example);
    QCOMPARE(Legend(f)[2], "d60 = " + Shown(f, "Label16") + " мм");

    f.Clear();
    QVERIFY(f.windows.Curve().Plot() == nullptr);
    QVERIFY(f.windows.Curve().isVisible());
}

void GradingCurveWindowTest::inverseSolutionCountsWhileItsSampleIsTheRuns() {
    TProgramFixture f;
    f.Example();
    f.Compute();
    ShowCurve(f);
    TForm3& inverse = f.windows.Inverse();
    inverse.SpeedButton2Click();  // 3,2 m/day
    QStringList legend = Legend(f);
    QCOMPARE(legend.size(), 5);
    QCOMPARE(legend[4], QStringLiteral("dV = 0,00530 мм, вынос 0,73200 % — обратная задача, "
                                       "V = 3,2 м/сут"));
    const TCurveMarker& marker = f.windows.Curve().Plot()->Curve().Markers[4];
    QCOMPARE(marker.Kind, CurveMarkerKind::Inverse);
    QVERIFY(marker.Drawn);

    // A refused run clears Fraction: a search now runs over another sample than the run's, and
    // its solution does not count, nor does the one before it, which the window no longer shows.
    f.TypeIntoField(1, QString());
    f.Compute();
    inverse.SpeedButton2Click();
    QCOMPARE(FindControl<QLabel>(inverse, "Label5")->text(), QStringLiteral("   0,00000"));
    QCOMPARE(Legend(f).size(), 4);

    // The run's own sample again (a completed run), and a search over it: it counts.
    f.TypeIntoField(1, QStringLiteral("0,42"));
    f.Compute();
    QCOMPARE(Legend(f).size(), 4);  // a new run starts without a solution
    inverse.SpeedButton2Click();
    QCOMPARE(Legend(f).size(), 5);
    f.Clear();
    QVERIFY(f.windows.Curve().Plot() == nullptr);
}

void GradingCurveWindowTest::positionBeside_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QPoint>("at");
    QTest::newRow("room on the right")
        << QRect(0, 0, 1920, 1080) << QRect(100, 50, 860, 700) << QPoint(968, 50);
    QTest::newRow("room only on the left")
        << QRect(0, 0, 1920, 1080) << QRect(1000, 50, 860, 700) << QPoint(232, 50);
    QTest::newRow("no room: over the main window's right part")
        << QRect(0, 0, 1280, 1024) << QRect(200, 100, 860, 700) << QPoint(520, 100);
    QTest::newRow("kept above the screen's bottom")
        << QRect(0, 0, 1920, 1080) << QRect(100, 700, 860, 370) << QPoint(968, 480);
    QTest::newRow("a second screen to the right")
        << QRect(1920, 0, 1920, 1080) << QRect(2000, 0, 860, 700) << QPoint(2868, 0);
}

void GradingCurveWindowTest::positionBeside() {
    QFETCH(QRect, screen);
    QFETCH(QRect, main);
    QFETCH(QPoint, at);
    const QSize size(760, 600);
    QCOMPARE(PositionBeside(main, size, screen), at);
    QVERIFY(screen.contains(QRect(at, size)));
}

// The client size with a frame of a title bar and borders, on screens as small as 1024 x 600.
void GradingCurveWindowTest::frameBeside_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QSize>("client");
    QTest::newRow("1600 wide, main window low on the left: over its right part, lifted")
        << QRect(0, 0, 1600, 900) << QRect(20, 400, 851, 720) << QSize(760, 600);
    QTest::newRow("1600 wide, main window in the middle")
        << QRect(0, 0, 1600, 860) << QRect(700, 130, 851, 720) << QSize(760, 600);
    QTest::newRow("1024 x 600 with a panel: made smaller")
        << QRect(0, 32, 1024, 568) << QRect(0, 32, 851, 720) << QSize(760, 534);
    QTest::newRow("room on the right: as it is")
        << QRect(0, 0, 1920, 1080) << QRect(100, 50, 851, 720) << QSize(760, 600);
}

void GradingCurveWindowTest::frameBeside() {
    QFETCH(QRect, screen);
    QFETCH(QRect, main);
    QFETCH(QSize, client);
    const QMargins frame(4, 30, 4, 4);
    const QRect outer = FrameBeside(main, QSize(760, 600), frame, QSize(360, 300), screen);
    QVERIFY2(screen.contains(outer), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                    .arg(outer.x())
                                                    .arg(outer.y())
                                                    .arg(outer.width())
                                                    .arg(outer.height())));
    QCOMPARE(outer.size().shrunkBy(frame), client);
    // Never below the window's minimum, even on a screen smaller than it.
    const QRect tiny(0, 0, 320, 240);
    QCOMPARE(FrameBeside(main, QSize(760, 600), frame, QSize(360, 300), tiny).size(),
             QSize(360, 300).grownBy(frame));
}

// Markers close together, as d17 and the carried particle often stand, among the curve's
// points, and near the axes' edges: no name covers another name, a point or a symbol, every
// name stays inside the axes, and a name keeps off the line where a free place allows.
void GradingCurveWindowTest::labelsOfCloseMarkersOverlapNothing_data() {
    QTest::addColumn<QList<QPointF>>("anchors");
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<bool>("offTheLine");  // room enough to keep every name off the line
    QTest::newRow("two markers two pixels apart, a point beside them")
        << QList<QPointF>{{300, 300}, {302, 298}} << QList<QPointF>{{310, 306}, {280, 320}} << true;
    QTest::newRow("four markers on one spot")
        << QList<QPointF>{{300, 300}, {300, 300}, {301, 301}, {299, 301}}
        << QList<QPointF>{{300, 300}} << true;
    QTest::newRow("in the axes' bottom right corner")
        << QList<QPointF>{{590, 390}, {592, 388}, {588, 392}} << QList<QPointF>{{596, 396}}
        << false;
    QTest::newRow("points where the first places would go")
        << QList<QPointF>{{200, 200}, {203, 203}}
        << QList<QPointF>{{225, 210}, {180, 190}, {225, 185}, {185, 215}} << true;
}

void GradingCurveWindowTest::labelsOfCloseMarkersOverlapNothing() {
    QFETCH(QList<QPointF>, anchors);
    QFETCH(QList<QPointF>, points);
    QFETCH(bool, offTheLine);
    const QRectF axes(0, 0, 600, 400);
    const QSizeF name(30, 14);
    std::vector<TLabelToPlace> labels;
    std::vector<QRectF> obstacles;
    for (const QPointF& at : anchors) {
        labels.push_back({at, name});
        obstacles.emplace_back(at - QPointF(5, 5), QSizeF(10, 10));  // the marker's symbol
    }
    for (const QPointF& at : points) {
        obstacles.emplace_back(at - QPointF(3, 3), QSizeF(6, 6));
    }
    // A rising curve through the markers, as on the plot (y grows downwards).
    const QPolygonF line{{0, 400}, {anchors[0].x(), anchors[0].y()}, {600, 0}};
    const std::vector<QRectF> places = PlaceLabels(labels, obstacles, {line}, axes, 6);
    QCOMPARE(places.size(), labels.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        QCOMPARE(places[i].size(), name);
        QVERIFY(axes.contains(places[i]));
        QVERIFY2(!offTheLine || !LineCrosses(line, places[i]), qPrintable(QString::number(i)));
        for (const QRectF& obstacle : obstacles) {
            QVERIFY2(!places[i].intersects(obstacle), qPrintable(QString::number(i)));
        }
        for (std::size_t j = 0; j < i; ++j) {
            QVERIFY2(!places[i].intersects(places[j]),
                     qPrintable(QStringLiteral("%1 and %2").arg(i).arg(j)));
        }
    }
    QCOMPARE(PlaceLabels(labels, obstacles, {line}, axes, 6), places);  // the same every time
}

void GradingCurveWindowTest::firstShownBesideTheMainWindowAndClosedWithIt() {
    TProgramFixture f;
    f.Example();
    f.Compute();
    ShowCurve(f);
    TGradingCurveWindow& curve = f.windows.Curve();
    QVERIFY(QTest::qWaitForWindowExposed(&curve));
    const QRect main = f.form->frameGeometry();
    const QRect beside = curve.frameGeometry();
    QVERIFY2(!beside.intersects(main) || beside.left() > main.left(),
             "the curve window hides the main window");
    // The whole frame inside the screen's available area, made smaller where it does not fit
    // (the offscreen screen is 800 x 600, less than the window and its frame).
    QVERIFY2(curve.screen()->availableGeometry().contains(beside),
             qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                            .arg(beside.x())
                            .arg(beside.y())
                            .arg(beside.width())
                            .arg(beside.height())));
    QVERIFY(curve.frameGeometry() != curve.geometry());  // the frame counts, not the client
    QVERIFY(!curve.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!curve.testAttribute(Qt::WA_QuitOnClose));  // it never keeps the program running

    // Moved by the user, it stays there at the next showing.
    curve.close();
    curve.move(beside.topLeft() + QPoint(-30, 20));
    const QPoint moved = curve.pos();
    ShowCurve(f);
    QCOMPARE(curve.pos(), moved);

    f.Click("SpeedButton1");  // "Закрыть"
    QVERIFY(!f.form->isVisible());
    QVERIFY(!curve.isVisible());
}

// The plot paints at the window's first size, a small and a large one, and onto a PDF page,
// for the example and for a run that extends the curve past 10 mm.
void GradingCurveWindowTest::paintsAtAnySize() {
    TProgramFixture f;
    f.Example();
    for (const auto& [col, text] : {std::pair{5, "6,2"}, {6, "4,8"}, {11, "50"}}) {
        f.TypeIntoCell(col, QString::fromLatin1(text));
    }
    f.Compute();
    QCOMPARE(f.watchdog.Texts(), QStringList());
    ShowCurve(f);
    TGradingCurveWindow& curve = f.windows.Curve();
    const TGradingCurve& geometry = curve.Plot()->Curve();
    QVERIFY(geometry.Markers[2].Extrapolated);  // d60 from the coarse tail
    QVERIFY(curve.Plot()->Legend()[2].endsWith(QStringLiteral("(на экстраполяции кривой)")));
    for (const QSize size : {QSize(760, 600), curve.minimumSize(), QSize(1600, 1100)}) {
        curve.resize(size);
        const QImage image = curve.grab().toImage();
        QCOMPARE(image.size(), size * curve.devicePixelRatioF());
        // Something dark was drawn: the axes and the curve.
        int dark = 0;
        for (int y = 0; y < image.height(); y += 3) {
            for (int x = 0; x < image.width(); x += 3) {
                dark += qGray(image.pixel(x, y)) < 80;
            }
        }
        QVERIFY2(dark > 100, qPrintable(QStringLiteral("%1 dark pixels").arg(dark)));
    }
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    curve.Plot()->Paint(painter, QRectF(0, 0, writer.width(), writer.height() / 2.0));
    painter.end();
    QVERIFY(pdf.startsWith("%PDF"));
    QVERIFY2(!pdf.contains("/Subtype /Image"), "the plot reached the PDF as a picture");
}

QTEST_MAIN(GradingCurveWindowTest)
#include "grading_curve_window_test.moc"
