// The window "Внутренняя суффозионная устойчивость" over the program's windows: Ctrl+K opens
// it over the last completed run, its table shows the engine's figures in the locale's form,
// it is empty after "Очистить"; the summing-up line counts the verdicts; figures read on the
// extrapolated curve are marked and figures that cannot be formed say so; both charts put
// their zones, lines and points where their mapping says.
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>
#include <QtTest>

#include "engine/calculation_run.h"
#include "engine/example_sample.h"
#include "form1_fixture.h"
#include "ui/charts/stability_charts.h"
#include "ui/model/criteria_rows.h"

using namespace peskomer;
using namespace peskomer::testing;

namespace {

// Ctrl+K in the main window, as a user gives it there.
void ShowCriteria(TProgramFixture& f) {
    f.Reactivate();
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : f.form, Qt::Key_K, Qt::ControlModifier);
}

QTableWidget* Table(TProgramFixture& f) {
    return FindControl<QTableWidget>(f.windows.Criteria(), "CriteriaTable");
}

QString CellText(TProgramFixture& f, int row, int column) {
    const QTableWidgetItem* item = Table(f)->item(row, column);
    return item != nullptr ? item->text() : QString();
}

// The engine's record of the snapshot's run, worked out here on its own.
TInternalStability EngineRecord(TProgramFixture& f) {
    const TRunSnapshot& run = *f.windows.LastRun().Snapshot();
    return AssessInternalStability(run.Sample, run.Results);
}

QString Five(const TNumberFormat& numbers, const std::optional<double>& value) {
    return numbers.Fixed(value.value(), 0, 5);
}

// A sample of the example's parameters with other contents, and its completed run.
struct TRun {
    TSoilSample Sample;
    TSoilResults Results;
};

TRun ExampleRun() {
    TRun run{ExampleSample(), {}};
    RunCalculation(run.Sample, run.Results);
    return run;
}

TRun RunOf(std::initializer_list<double> contents) {
    TRun run{ExampleSample(), {}};
    int k = 1;
    for (const double content : contents) {
        run.Sample.Fraction[k++] = content;
    }
    RunCalculation(run.Sample, run.Results);
    return run;
}

QImage Painted(const std::function<void(QPainter&, const QRectF&)>& paint, QSize size,
               const std::function<void(const QPainter&, const QRectF&)>& look) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(QFont(QStringLiteral("Liberation Sans"), 9));
    const QRectF area(0, 0, size.width(), size.height());
    paint(painter, area);
    look(painter, area);
    return image;
}

QColor PixelAt(const QImage& image, QPointF at) {
    return image.pixelColor(at.toPoint());
}

}  // namespace

class CriteriaWindowTest : public QObject {
    Q_OBJECT

private slots:
    void tableShowsTheEngineFigures_data();
    void tableShowsTheEngineFigures();
    void followsTheSnapshot();
    void shownBesideTheMainWindowAndClosedWithIt();
    void summaryCountsTheVerdicts_data();
    void summaryCountsTheVerdicts();
    void extrapolatedFiguresMarked();
    void negativeContentDeterminesNothing();
    void shapeChartGeometry();
    void burenkovaChartGeometry();
};

void CriteriaWindowTest::tableShowsTheEngineFigures_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("kezdi");  // the ratio as this locale writes it
    QTest::newRow("comma locale") << Comma << "9,07418";
    QTest::newRow("point locale") << Point << "9.07418";
}

void CriteriaWindowTest::tableShowsTheEngineFigures() {
    QFETCH(QLocale, locale);
    QFETCH(QString, kezdi);
    TProgramFixture f(locale);
    f.Example();
    f.Compute();
    ShowCriteria(f);
    TCriteriaWindow& window = f.windows.Criteria();
    QVERIFY(window.isVisible());
    QCOMPARE(window.windowTitle(), QStringLiteral("Внутренняя суффозионная устойчивость"));
    QVERIFY(!window.testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(window.Stability() != nullptr);

    const TInternalStability s = EngineRecord(f);
    const TNumberFormat& n = f.numbers;
    QCOMPARE(Table(f)->rowCount(), 6);
    const QString curve = CellText(f, 0, 1);
    const std::pair<const char*, const TStabilityFigure*> diameters[] = {
        {"d5", &s.D5},   {"d15", &s.D15}, {"d20", &s.D20},
        {"d30", &s.D30}, {"d85", &s.D85}, {"d90", &s.D90}};
    for (const auto& [name, figure] : diameters) {
        const QString text = QString::fromLatin1(name) + " = " + Five(n, figure->Value) + " мм";
        QVERIFY2(curve.contains(text), qPrintable(text + " in " + curve));
    }
    QVERIFY(curve.contains("Cc = " + Five(n, s.CurvatureCoef.Value)));
    QCOMPARE(CellText(f, 1, 0), QStringLiteral("Кезди"));
    QCOMPARE(CellText(f, 1, 1), "(D′15 / d′85)max = " + Five(n, s.Kezdi.Ratio.Value) +
                                    "; граница раздела = " + n.General(*s.Kezdi.SplitDiameter) +
                                    " мм");
    QVERIFY(CellText(f, 1, 1).contains(kezdi));
    QCOMPARE(CellText(f, 2, 1), "(H/F)min = " + Five(n, s.KenneyLau.MinRatio.Value) +
                                    "; при F = " + Five(n, s.KenneyLau.MinF) + " %; D = " +
                                    Five(n, s.KenneyLau.MinDiameter) + " мм; Fmax = 20 %");
    QCOMPARE(CellText(f, 4, 1),
             "h′ = d90 / d60 = " + Five(n, s.Burenkova.CoarseRatio.Value) +
                 "; h″ = d90 / d15 = " + Five(n, s.Burenkova.FineRatio.Value) +
                 "; зона II: " + n.Fixed(BurenkovaLowerBound(*s.Burenkova.FineRatio.Value), 0, 5) +
                 " < h′ < " + n.Fixed(BurenkovaUpperBound(*s.Burenkova.FineRatio.Value), 0, 5));
    QCOMPARE(CellText(f, 5, 1),
             "вероятность неустойчивости P = " + n.Fixed(*s.WanFell.Probability.Value * 100, 0, 3) +
                 " %; группа = пылевато-песчано-гравийный грунт");
    const QStringList verdicts = {CellText(f, 1, 2), CellText(f, 2, 2), CellText(f, 3, 2),
                                  CellText(f, 4, 2), CellText(f, 5, 2)};
    QCOMPARE(verdicts, (QStringList{"неустойчив", "неустойчив", "неустойчив", "устойчив", ""}));
    for (int row = 0; row < 6; ++row) {
        QCOMPARE(CellText(f, row, 3), QString());  // the example needs no remark
    }
    QCOMPARE(FindControl<QLabel>(window, "CriteriaSummary")->text(),
             QStringLiteral("Неустойчив по 3 из 4 критериев внутренней устойчивости (Кезди, "
                            "Кенни и Лау, Ли и Фаннин); большинство согласуется с оценкой "
                            "расчёта: «Грунт суффозио опасен, так как h>20»."));
    QVERIFY(FindControl<QLabel>(window, "CriteriaNotes")->isHidden());
    // The status line keeps its word on the run.
    QVERIFY(f.Find<QLabel>("StatusLine")->text().contains(QStringLiteral("замечаний нет")));
}

// Empty before a run and after "Очистить", the new run's figures after another run.
void CriteriaWindowTest::followsTheSnapshot() {
    TProgramFixture f;
    ShowCriteria(f);
    TCriteriaWindow& window = f.windows.Criteria();
    QVERIFY(window.isVisible());
    QVERIFY(window.Stability() == nullptr);
    QCOMPARE(Table(f)->rowCount(), 0);
    f.Example();
    f.Compute();
    QCOMPARE(Table(f)->rowCount(), 6);
    const QString example = CellText(f, 0, 1);

    f.TypeIntoCell(5, QStringLiteral("30,2"));
    f.TypeIntoCell(6, QStringLiteral("30,8"));
    f.Compute();
    QVERIFY(CellText(f, 0, 1) != example);
    QCOMPARE(CellText(f, 0, 1).section(QLatin1Char(';'), 0, 0),
             "d5 = " + Five(f.numbers, EngineRecord(f).D5.Value) + " мм");

    f.Clear();
    QVERIFY(window.Stability() == nullptr);
    QCOMPARE(Table(f)->rowCount(), 0);
    QCOMPARE(FindControl<QLabel>(window, "CriteriaSummary")->text(),
             QStringLiteral("Нет результатов расчёта: нажмите «Вычислить»."));
    QVERIFY(window.isVisible());
}

void CriteriaWindowTest::shownBesideTheMainWindowAndClosedWithIt() {
    TProgramFixture f;
    f.Example();
    f.Compute();
    ShowCriteria(f);
    TCriteriaWindow& window = f.windows.Criteria();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!window.isModal());
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    const QRect main = f.form->frameGeometry();
    QVERIFY2(
        !window.frameGeometry().intersects(main) || window.frameGeometry().left() > main.left(),
        "the criteria window hides the main window");
    f.form->close();
    QVERIFY(!window.isVisible());
}

void CriteriaWindowTest::summaryCountsTheVerdicts_data() {
    QTest::addColumn<QList<int>>("verdicts");  // Kézdi, Kenney–Lau, Li–Fannin, Burenkova
    QTest::addColumn<double>("h");
    QTest::addColumn<QString>("summary");
    const int S = int(StabilityVerdict::Stable);
    const int U = int(StabilityVerdict::Unstable);
    const int N = int(StabilityVerdict::NotDetermined);
    const QString dangerous = QStringLiteral("«Грунт суффозио опасен, так как h>20».");
    const QString safe = QStringLiteral("«Грунт не суффозио опасен, так как h<20».");
    QTest::newRow("all unstable, h > 20: agrees")
        << QList<int>{U, U, U, U} << 25.0
        << "Неустойчив по 4 из 4 критериев внутренней устойчивости (Кезди, Кенни и Лау, Ли и "
           "Фаннин, Буренкова); большинство согласуется с оценкой расчёта: " +
               dangerous;
    QTest::newRow("one unstable, h > 20: disagrees")
        << QList<int>{S, U, S, S} << 25.0
        << "Неустойчив по 1 из 4 критериев внутренней устойчивости (Кенни и Лау); большинство "
           "не согласуется с оценкой расчёта: " +
               dangerous;
    QTest::newRow("none unstable, h < 20: agrees")
        << QList<int>{S, S, S, S} << 5.0
        << "Неустойчив по 0 из 4 критериев внутренней устойчивости; большинство согласуется с "
           "оценкой расчёта: " +
               safe;
    QTest::newRow("two against two: a tie")
        << QList<int>{U, S, U, S} << 5.0
        << "Неустойчив по 2 из 4 критериев внутренней устойчивости (Кезди, Ли и Фаннин); "
           "критерии разделились поровну, оценка расчёта: " +
               safe;
    QTest::newRow("one not determined: the others count")
        << QList<int>{N, U, U, S} << 5.0
        << "Неустойчив по 2 из 4 критериев внутренней устойчивости (Кенни и Лау, Ли и Фаннин), "
           "не определяется по 1; большинство не согласуется с оценкой расчёта: " +
               safe;
    QTest::newRow("none determined")
        << QList<int>{N, N, N, N} << 5.0
        << "Ни один из четырёх критериев внутренней устойчивости не определяется.";
}

void CriteriaWindowTest::summaryCountsTheVerdicts() {
    QFETCH(QList<int>, verdicts);
    QFETCH(double, h);
    QFETCH(QString, summary);
    TInternalStability s;
    TCriterionVerdict* verdictOf[] = {&s.Kezdi.Verdict, &s.KenneyLau.Verdict, &s.LiFannin.Verdict,
                                      &s.Burenkova.Verdict};
    for (int i = 0; i < 4; ++i) {
        verdictOf[i]->Value = StabilityVerdict(verdicts[i]);
    }
    QCOMPARE(CriteriaSummary(s, h), summary);
}

// A sample with a fifth of it coarser than 10 mm: d85 and d90, and what rests on them, are read
// on the coarse tail; each such figure carries the mark, its row says why, and the notes
// explain the mark and give the engine's remark.
void CriteriaWindowTest::extrapolatedFiguresMarked() {
    const TNumberFormat numbers(QStringLiteral(","));
    const TRun run = RunOf({0, 10, 5, 10, 20, 15, 10, 5, 3, 2, 20});
    const TInternalStability s = AssessInternalStability(run.Sample, run.Results);
    QVERIFY(s.D90.Extrapolated);
    const std::vector<TCriteriaRow> rows = CriteriaRows(s, numbers);
    const QString curve = FiguresText(rows[0]);
    QVERIFY2(curve.contains("d90 = " + Five(numbers, s.D90.Value) + "* мм"), qPrintable(curve));
    QVERIFY2(curve.contains("d5 = " + Five(numbers, s.D5.Value) + " мм"), qPrintable(curve));
    QCOMPARE(rows[0].Remarks, QStringLiteral("* прочитано на продолженной части кривой"));
    QVERIFY(FiguresText(rows[4]).contains(
        "h′ = d90 / d60 = " + Five(numbers, s.Burenkova.CoarseRatio.Value) + "*"));
    QCOMPARE(rows[4].Remarks, QStringLiteral("* прочитано на продолженной части кривой"));
    const QStringList notes = CriteriaNotes(s);
    QCOMPARE(notes.size(), 2);
    QVERIFY(notes[0].startsWith(QStringLiteral("* — прочитано на продолженной части кривой")));
    QCOMPARE(notes[1], "Предупреждение: " + QString::fromStdString(CriteriaRemarks(s)[0].Text));
}

// A negative content: every verdict "не определяется" with the reason, no figure, and both
// charts still paint their axes without a curve or a point.
void CriteriaWindowTest::negativeContentDeterminesNothing() {
    const TNumberFormat numbers(QStringLiteral(","));
    const TRun run = RunOf({-1, 13.2, 3.6, 14.1, 36.2, 24.8, 9.1, 0, 0, 0, 0});
    const TInternalStability s = AssessInternalStability(run.Sample, run.Results);
    const std::vector<TCriteriaRow> rows = CriteriaRows(s, numbers);
    QVERIFY(FiguresText(rows[0]).startsWith(QStringLiteral("d5 = не определяется; d15 = ")));
    for (const std::size_t r : {1, 2, 3, 4, 5}) {
        QCOMPARE(rows[r].Verdict, QStringLiteral("не определяется: в составе есть "
                                                 "отрицательное содержание частиц"));
    }
    QCOMPARE(CriteriaSummary(s, run.Results.NonUniformity),
             QStringLiteral("Ни один из четырёх критериев внутренней устойчивости не "
                            "определяется."));
    const TShapeCurveChart shape(s.KenneyLau, numbers);
    const TBurenkovaChart burenkova(s.Burenkova, s.WanFell, numbers);
    QCOMPARE(shape.Legend().back(), QStringLiteral("кривая H–F пробы не определяется"));
    QCOMPARE(burenkova.Legend().back(), QStringLiteral("точка пробы не определяется"));
    const auto nothing = [](const QPainter&, const QRectF&) {};
    Painted([&](QPainter& p, const QRectF& r) { shape.Paint(p, r); }, QSize(500, 400), nothing);
    Painted([&](QPainter& p, const QRectF& r) { burenkova.Paint(p, r); }, QSize(500, 400), nothing);
}

// The H–F chart of the example: the unstable zones shaded where they lie, the region above
// H = F left white, the sample's curve drawn between its breakpoints, and the (H/F)min point
// at the place the chart's mapping gives it.
void CriteriaWindowTest::shapeChartGeometry() {
    const TNumberFormat numbers(QStringLiteral(","));
    const TRun run = ExampleRun();
    const TInternalStability s = AssessInternalStability(run.Sample, run.Results);
    const TShapeCurveChart chart(s.KenneyLau, numbers);
    std::optional<TChartFrame> frame;
    const QImage image =
        Painted([&](QPainter& p, const QRectF& r) { chart.Paint(p, r); }, QSize(1400, 1100),
                [&](const QPainter& p, const QRectF& r) { frame.emplace(chart.FrameIn(p, r)); });
    QCOMPARE(frame->XAxis().Max, 30.0);  // Fmax 20 % and room beyond it
    QCOMPARE(frame->YAxis().Max, 50.0);  // the highest H, 47 %, rounded up
    QCOMPARE(PixelAt(image, frame->At(18, 8)), ChartColours::BothUnstable);
    QCOMPARE(PixelAt(image, frame->At(14.5, 13.8)), ChartColours::BothUnstable);  // under H = F
    QCOMPARE(PixelAt(image, frame->At(17.5, 16.5)), ChartColours::KenneyLauOnly);
    QCOMPARE(PixelAt(image, frame->At(19.4, 19)), ChartColours::KenneyLauOnly);
    QCOMPARE(PixelAt(image, frame->At(20.6, 5)), QColor(Qt::white));  // just beyond Fmax
    QCOMPARE(PixelAt(image, frame->At(7.5, 35)), QColor(Qt::white));
    QCOMPARE(PixelAt(image, frame->At(27, 8)), QColor(Qt::white));  // beyond Fmax
    const double f = *s.KenneyLau.MinF;
    QCOMPARE(PixelAt(image, frame->At(f, *s.KenneyLau.MinRatio.Value * f)), ChartColours::Sample);
    // The middle of a segment of the curve, between its last two breakpoints, is drawn dark.
    const TShapeCurve& shape = s.KenneyLau.Shape;
    QVERIFY(shape.Count >= 3);
    const TShapePoint& a = shape.Points[static_cast<std::size_t>(shape.Count - 3)];
    const TShapePoint& b = shape.Points[static_cast<std::size_t>(shape.Count - 2)];
    const QPointF middle = (frame->At(a.F, a.H) + frame->At(b.F, b.H)) / 2;
    QVERIFY2(qGray(image.pixel(middle.toPoint())) < 90, qPrintable(PixelAt(image, middle).name()));
}

// Burenkova's chart of the example: zone II shaded between the bounds, white outside them, the
// 50 % line of the sample's group along the place the engine's line gives, and the sample's
// point where its h'' and h' map.
void CriteriaWindowTest::burenkovaChartGeometry() {
    const TNumberFormat numbers(QStringLiteral(","));
    const TRun run = ExampleRun();
    const TInternalStability s = AssessInternalStability(run.Sample, run.Results);
    const TBurenkovaChart chart(s.Burenkova, s.WanFell, numbers);
    std::optional<TChartFrame> frame;
    const QImage image =
        Painted([&](QPainter& p, const QRectF& r) { chart.Paint(p, r); }, QSize(1400, 1100),
                [&](const QPainter& p, const QRectF& r) { frame.emplace(chart.FrameIn(p, r)); });
    QVERIFY(frame->XAxis().Log);
    QCOMPARE(frame->XAxis().Max, 100.0);
    const double middle = (BurenkovaLowerBound(30) + BurenkovaUpperBound(30)) / 2;
    QCOMPARE(PixelAt(image, frame->At(30, middle)), ChartColours::ZoneTwo);
    QCOMPARE(PixelAt(image, frame->At(1.5, 4.75)), QColor(Qt::white));  // above zone II
    QCOMPARE(PixelAt(image, frame->At(70, 1.2)), QColor(Qt::white));    // below all lines
    QCOMPARE(
        PixelAt(image, frame->At(*s.Burenkova.FineRatio.Value, *s.Burenkova.CoarseRatio.Value)),
        ChartColours::Sample);
    // The dashed 50 % line: most of the points along it, in the left part of the chart,
    // are painted in its colour.
    int onLine = 0;
    const int samples = 40;
    for (int i = 0; i < samples; ++i) {
        const double fine = 1.2 * std::pow(3.0, i / double(samples));
        const QColor pixel =
            PixelAt(image, frame->At(fine, WanFellCoarseRatioAt(*s.WanFell.Group, 0.5, fine)));
        onLine += pixel.blue() > 100 && pixel.red() < 120 ? 1 : 0;
    }
    QVERIFY2(onLine > samples / 3, qPrintable(QString::number(onLine)));
}

QTEST_MAIN(CriteriaWindowTest)
#include "criteria_window_test.moc"
