// The grading curve's geometry: axes, class-bound points, the sampled curve, bars and markers,
// checked against the wash-out rule.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "tests/engine/samples.h"

namespace peskomer {
namespace {

using testing::Classes;

struct TRun {
    TSoilSample Sample;
    TSoilResults Results;
};

// A completed run of the example's parameters with the given contents.
TRun CompletedRun(const TClassValues& fraction) {
    TRun run{ExampleParametersWith(fraction), {}};
    EXPECT_EQ(RunCalculation(run.Sample, run.Results), FractionCheck::Balanced);
    return run;
}

// The polyline's percentage at d, linear in d between the two points around it.
double OnPolyline(const std::vector<TCurvePoint>& curve, double d) {
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const TCurvePoint& a = curve[i - 1];
        const TCurvePoint& b = curve[i];
        if (d >= a.Diameter && d <= b.Diameter) {
            return a.Percent +
                   (b.Percent - a.Percent) * (d - a.Diameter) / (b.Diameter - a.Diameter);
        }
    }
    ADD_FAILURE() << d << " mm is not on the curve";
    return NAN;
}

const TCurveMarker& MarkerOf(const TGradingCurve& curve, CurveMarkerKind kind) {
    for (const TCurveMarker& marker : curve.Markers) {
        if (marker.Kind == kind) {
            return marker;
        }
    }
    ADD_FAILURE() << "no marker " << static_cast<int>(kind);
    return curve.Markers.front();
}

TEST(GradingCurve, WorkedExample) {
    const TRun run = CompletedRun(ExamplePercent);
    const TGradingCurve curve = GradingCurve(run.Sample, run.Results);
    EXPECT_EQ(curve.DiameterMin, 0.001);
    EXPECT_EQ(curve.DiameterMax, 100.0);
    EXPECT_EQ(curve.PercentMin, 0.0);
    EXPECT_EQ(curve.PercentMax, 100.0);
    const std::vector<double> ticks{0.001, 0.005, 0.01, 0.05, 0.1, 0.25, 0.5, 1, 2, 5, 10, 100};
    EXPECT_EQ(curve.Ticks, ticks);

    // The class-bound points are the cumulative curve as typed in cumulative mode.
    ASSERT_EQ(curve.ClassBounds.size(), 10u);
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        const TCurvePoint& point = curve.ClassBounds[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(point.Diameter, ticks[static_cast<std::size_t>(k)]);
        EXPECT_NEAR(point.Percent, ExampleCumulative[k], 1e-12);
        EXPECT_FALSE(point.Extrapolated);
    }

    // 0 at the axis start; all of the sample is finer than 1 mm, where the line ends on 100.
    EXPECT_EQ(curve.Curve.front().Diameter, 0.001);
    EXPECT_EQ(curve.Curve.front().Percent, 0.0);
    EXPECT_EQ(curve.Curve.back().Diameter, 1.0);
    EXPECT_NEAR(curve.Curve.back().Percent, 100, 1e-12);

    const struct {
        CurveMarkerKind Kind;
        double Diameter;
        double Percent;
    } markers[] = {
        {CurveMarkerKind::D10, 0.0090984, 10},
        {CurveMarkerKind::D17, 0.0542553, 17},
        {CurveMarkerKind::D60, 0.2247238, 60},
        {CurveMarkerKind::MaxCarried, 0.0524990, 16.50473},
    };
    ASSERT_EQ(curve.Markers.size(), 4u);
    for (std::size_t i = 0; i < std::size(markers); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(curve.Markers[i].Kind, markers[i].Kind);
        EXPECT_NEAR(curve.Markers[i].Diameter, markers[i].Diameter, 5e-8);
        EXPECT_NEAR(curve.Markers[i].Percent, markers[i].Percent, 5e-6);
        EXPECT_TRUE(curve.Markers[i].Drawn);
        EXPECT_FALSE(curve.Markers[i].Extrapolated);
    }

    // Bars: class 1 from the axis start, class 11 to its end, both open.
    ASSERT_EQ(curve.Bars.size(), 11u);
    EXPECT_EQ(curve.Bars[0].From, 0.001);
    EXPECT_TRUE(curve.Bars[0].OpenBelow);
    EXPECT_EQ(curve.Bars[3].From, 0.05);
    EXPECT_EQ(curve.Bars[3].To, 0.1);
    EXPECT_EQ(curve.Bars[3].Content, 14.1);
    EXPECT_FALSE(curve.Bars[3].OpenBelow || curve.Bars[3].OpenAbove);
    EXPECT_EQ(curve.Bars[10].From, 10.0);
    EXPECT_EQ(curve.Bars[10].To, 100.0);
    EXPECT_TRUE(curve.Bars[10].OpenAbove);
}

struct CurveCase {
    const char* Name;
    TClassValues Fraction;
    double DiameterMin, DiameterMax;  // mm
    double PercentMin, PercentMax;    // %
    double EndDiameter;               // mm, where the curve stops
    bool Drawn[4];                    // D10, D17, D60, MaxCarried
};

const CurveCase CurveCases[] = {
    {"WorkedExample", ExamplePercent, 0.001, 100, 0, 100, 1, {true, true, true, true}},
    // d10 = 0.1 + 10 * 0.15 / 100 = 0.115 mm; the curve rises from 0 at 0.1 to 100 at 0.25.
    {"EntirelyInOneClass",
     Classes({0, 0, 0, 0, 100}),
     0.001,
     100,
     0,
     100,
     0.25,
     {true, true, true, true}},
    // A total that the run accepts, short of 100 by less than its tolerance, ends the curve
    // at 0.25 mm rather than running flat just under 100 up to 10 mm.
    {"TotalJustBelow100",
     Classes({0, 0, 0, 0, 99.999995}),
     0.001,
     100,
     0,
     100,
     0.25,
     {true, true, true, true}},
    // Just above 100 it meets 100 at 0.1 + 0.15 * 100 / 100.000005 mm, and the bar of
    // 100.000005 % widens nothing.
    {"TotalJustAbove100",
     Classes({0, 0, 0, 0, 100.000005}),
     0.001,
     100,
     0,
     100,
     0.2499999925,
     {true, true, true, true}},
    // d10 = 0.05 / 100 = 0.0005 mm: the axis starts a decade lower.
    {"EntirelyInClass1", Classes({100}), 0.0001, 100, 0, 100, 0.005, {true, true, true, true}},
    // d60 = (50 - 40) * 10 / 50 + 10 = 12 mm from the coarse tail; above 10 mm the curve is
    // 50 d / 10 and reaches 100 at 20 mm.
    {"CoarseTail",
     Classes({0, 0, 0, 0, 0, 0, 0, 0, 0, 50, 50}),
     0.001,
     100,
     0,
     100,
     20,
     {true, true, true, true}},
    // d60 = 59 * 10 / 1 + 10 = 600 mm: the axis runs to 1000 mm, where d / 10 reaches 100.
    {"MostlyAboveTenMillimetres",
     Classes({0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 99}),
     0.001,
     1000,
     0,
     100,
     1000,
     {true, true, true, true}},
    // A falling cumulative curve: -5 % in class 3 draws the axis down to -10.
    {"NegativeContent",
     Classes({0, 20, -5, 35, 30, 20}),
     0.001,
     100,
     -10,
     100,
     0.5,
     {true, true, true, true}},
    // All three diameters of some 1e5 mm come from the tail: beyond the axis, listed only.
    {"Class11Close100",
     Classes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0.001, 99.999}),
     0.001,
     1e4,
     0,
     100,
     1e4,
     {false, false, false, false}},
    // Class 11 above 100: negative diameters, none drawn; above 10 mm the curve is -d / 10,
    // and the bar of 101 % takes the axis up to 110.
    {"Class11Above100",
     Classes({-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 101}),
     0.001,
     100,
     -10,
     110,
     100,
     {false, false, false, false}},
};

class GradingCurves : public ::testing::TestWithParam<CurveCase> {};

TEST_P(GradingCurves, FollowTheWashoutRule) {
    const CurveCase& row = GetParam();
    const TRun run = CompletedRun(row.Fraction);
    const TGradingCurve curve = GradingCurve(run.Sample, run.Results);
    const TClassValues& f = run.Sample.Fraction;
    EXPECT_EQ(curve.DiameterMin, row.DiameterMin);
    EXPECT_EQ(curve.DiameterMax, row.DiameterMax);
    EXPECT_EQ(curve.PercentMin, row.PercentMin);
    EXPECT_EQ(curve.PercentMax, row.PercentMax);

    const std::vector<TCurvePoint>& points = curve.Curve;
    ASSERT_GE(points.size(), 2u);
    EXPECT_EQ(points.front().Diameter, curve.DiameterMin);
    EXPECT_NEAR(points.back().Diameter, row.EndDiameter, row.EndDiameter * 1e-12);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const TCurvePoint& point = points[i];
        EXPECT_EQ(point.Percent, WashoutForDiameter(f, point.Diameter)) << point.Diameter;
        EXPECT_EQ(point.Extrapolated, point.Diameter > 10) << point.Diameter;
        if (i + 1 < points.size()) {
            EXPECT_LT(point.Diameter, points[i + 1].Diameter);
            EXPECT_LT(point.Percent, 100 - CurveFullTolerance) << point.Diameter;
            // The rule is straight in d between neighbouring points: no point skips a bound.
            const double middle = std::sqrt(point.Diameter * points[i + 1].Diameter);
            EXPECT_NEAR(OnPolyline(points, middle), WashoutForDiameter(f, middle), 1e-9) << middle;
        }
    }
    // Ends on 100 % unless it ran to the axis end first.
    if (points.back().Diameter < curve.DiameterMax) {
        EXPECT_NEAR(points.back().Percent, 100, CurveFullTolerance);
    }
    // Every class the curve crosses whole has its bounds and at least 24 pieces.
    for (int k = 2; k <= 10; ++k) {
        const double a = static_cast<double>(GrainClasses[k].LowerBound);
        const double b = static_cast<double>(GrainClasses[k].UpperBound);
        if (b > points.back().Diameter) {
            break;
        }
        int inside = 0;
        for (const TCurvePoint& point : points) {
            inside += point.Diameter >= a && point.Diameter <= b;
        }
        EXPECT_GE(inside, CurveIntervalsPerClass + 1) << "class " << k;
    }

    const CurveMarkerKind kinds[] = {CurveMarkerKind::D10, CurveMarkerKind::D17,
                                     CurveMarkerKind::D60, CurveMarkerKind::MaxCarried};
    const double targets[] = {10, 17, 60};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const TCurveMarker& marker = MarkerOf(curve, kinds[i]);
        EXPECT_EQ(marker.Drawn, row.Drawn[i]);
        EXPECT_EQ(marker.Extrapolated, marker.Diameter > 10);
        EXPECT_NEAR(marker.Percent, WashoutForDiameter(f, marker.Diameter), 1e-9);
        // A negative diameter from the tail of a sample above 100 % is not where the curve
        // holds the target.
        if (i < 3 && marker.Diameter > 0) {
            EXPECT_NEAR(marker.Percent, targets[i], 1e-9);
        }
        if (marker.Drawn && marker.Percent < 100) {
            EXPECT_NEAR(OnPolyline(points, marker.Diameter), marker.Percent, 1e-9);
        }
    }
    EXPECT_EQ(MarkerOf(curve, CurveMarkerKind::MaxCarried).Percent, run.Results.WashoutPercent);
}

INSTANTIATE_TEST_SUITE_P(Samples, GradingCurves, ::testing::ValuesIn(CurveCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(GradingCurve, ExtrapolatedBeyondTenMillimetres) {
    const TRun run = CompletedRun(Classes({0, 0, 0, 0, 0, 0, 0, 0, 0, 50, 50}));
    const TGradingCurve curve = GradingCurve(run.Sample, run.Results);
    EXPECT_NEAR(WashoutForDiameter(run.Sample.Fraction, run.Results.D60), 60, 1e-12);
    const TCurveMarker& d60 = MarkerOf(curve, CurveMarkerKind::D60);
    EXPECT_EQ(d60.Diameter, 12.0);
    EXPECT_TRUE(d60.Extrapolated);
    EXPECT_TRUE(d60.Drawn);
    EXPECT_FALSE(MarkerOf(curve, CurveMarkerKind::D17).Extrapolated);  // 6.7 mm
    EXPECT_EQ(curve.ClassBounds.back().Diameter, 10.0);
    EXPECT_FALSE(curve.ClassBounds.back().Extrapolated);
    EXPECT_EQ(curve.ClassBounds.back().Percent, 50.0);
    // Past 10 mm: (100 - 50) d / 10, so 100 at 20 mm.
    EXPECT_EQ(curve.Curve.back().Diameter, 20.0);
    EXPECT_EQ(curve.Curve.back().Percent, 100.0);
    EXPECT_TRUE(curve.Curve.back().Extrapolated);
}

TEST(GradingCurve, WholeSampleInClass11) {
    // The run faults on this sample, so no curve is asked for it; built on a results record
    // that the run never filled, the curve is still finite and flat at 0.
    TSoilSample sample = ExampleParametersWith(Classes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100}));
    const TGradingCurve curve = GradingCurve(sample, TSoilResults{});
    EXPECT_EQ(curve.DiameterMin, 0.001);
    EXPECT_EQ(curve.DiameterMax, 100.0);
    EXPECT_EQ(curve.PercentMax, 100.0);
    EXPECT_EQ(curve.Curve.back().Diameter, 100.0);
    for (const TCurvePoint& point : curve.Curve) {
        EXPECT_EQ(point.Percent, 0.0) << point.Diameter;
    }
    EXPECT_EQ(curve.Bars.back().Content, 100.0);
    for (const TCurveMarker& marker : curve.Markers) {
        EXPECT_FALSE(marker.Drawn);
    }
}

TEST(GradingCurve, AxisStartStopsAtAMillionthOfAMillimetre) {
    const TSoilSample sample = ExampleSample();
    TSoilResults results = testing::ExampleResults();
    results.D10 = 1e-9;
    const TGradingCurve curve = GradingCurve(sample, results);
    EXPECT_EQ(curve.DiameterMin, 1e-6);
    EXPECT_EQ(curve.Ticks.front(), 1e-6);
    EXPECT_EQ(curve.Ticks[3], 0.001);
    EXPECT_EQ(curve.Curve.front().Diameter, 1e-6);
    EXPECT_FALSE(MarkerOf(curve, CurveMarkerKind::D10).Drawn);
    // A d10 of exactly a decade starts the axis there and is drawn on it.
    results.D10 = 1e-4;
    EXPECT_EQ(GradingCurve(sample, results).DiameterMin, 1e-4);
    EXPECT_TRUE(MarkerOf(GradingCurve(sample, results), CurveMarkerKind::D10).Drawn);
}

TEST(GradingCurve, AxisEndIsTheDecadeAboveTheLargestDiameter) {
    const TSoilSample sample = ExampleSample();
    const struct {
        double D60;
        double MaxCarried;
        double DiameterMax;
    } rows[] = {
        {0.22, 0.05, 100}, {99.9, 0.05, 100}, {100, 0.05, 1000},
        {0.22, 150, 1000}, {5000, 0.05, 1e4}, {2e5, 0.05, 1e4},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.D60);
        TSoilResults results = testing::ExampleResults();
        results.D60 = row.D60;
        results.MaxCarriedDiameter = row.MaxCarried;
        const TGradingCurve curve = GradingCurve(sample, results);
        EXPECT_EQ(curve.DiameterMax, row.DiameterMax);
        EXPECT_EQ(curve.Ticks.back(), row.DiameterMax);
        EXPECT_EQ(MarkerOf(curve, CurveMarkerKind::D60).Drawn, row.D60 <= row.DiameterMax);
    }
}

TEST(GradingCurve, InverseSolutionMarker) {
    const TRun run = CompletedRun(ExamplePercent);
    // 0.375 mm lies in class 6: 78.5 % finer.
    const double washout = WashoutForDiameter(run.Sample.Fraction, 0.375);
    const TGradingCurve curve =
        GradingCurve(run.Sample, run.Results, TInverseMarker{0.375, washout});
    ASSERT_EQ(curve.Markers.size(), 5u);
    const TCurveMarker& inverse = curve.Markers.back();
    EXPECT_EQ(inverse.Kind, CurveMarkerKind::Inverse);
    EXPECT_EQ(inverse.Diameter, 0.375);
    EXPECT_NEAR(inverse.Percent, 78.5, 1e-12);
    EXPECT_TRUE(inverse.Drawn);
    EXPECT_NEAR(OnPolyline(curve.Curve, inverse.Diameter), inverse.Percent, 1e-9);

    // Beyond the axis it is listed only, and widens nothing.
    const TGradingCurve beyond = GradingCurve(run.Sample, run.Results, TInverseMarker{500, 5000});
    EXPECT_FALSE(beyond.Markers.back().Drawn);
    EXPECT_EQ(beyond.DiameterMax, 100.0);
    EXPECT_EQ(beyond.PercentMax, 100.0);
    // A drawn one above 100 % widens the percent axis to the next ten.
    const TGradingCurve above = GradingCurve(run.Sample, run.Results, TInverseMarker{50, 500});
    EXPECT_TRUE(above.Markers.back().Drawn);
    EXPECT_TRUE(above.Markers.back().Extrapolated);
    EXPECT_EQ(above.PercentMax, 500.0);
}

// ---- The coarse part measured on the sieves 20 ... 200 mm, in place of the rule's extension.

struct CoarseCase {
    const char* Name;
    std::initializer_list<double> Contents;
    std::vector<TCurvePoint> Sieves;  // 20, 40, 60, 100, 200 mm as a sieve sheet gives them
    double End;                       // where the curve ends, mm
    double EndPercent;
    std::size_t SievesDrawn;
    double DiameterMax;
};

const CoarseCase CoarseCases[] = {
    // A gravelly sand: the measured part meets 100 % at 100 mm; the 200 mm sieve lies beyond.
    {"GravellySand",
     {0, 0, 0, 5.15, 11.62, 19.23, 20.63, 16.11, 12.42, 8.83, 6.01},
     {{20, 95.43}, {40, 97.9}, {60, 99.5}, {100, 100}, {200, 100}},
     100,
     100,
     4,
     100},
    // A third of it coarser than 200 mm: the curve ends at the coarsest sieve, 65,76 % finer,
    // nothing measured beyond it; the axis takes it in.
    {"Boulders",
     {0, 0, 0, 3.39, 7.64, 12.65, 13.56, 10.6, 8.16, 5.81, 38.19},
     {{20, 62.76}, {40, 64.38}, {60, 65.43}, {100, 65.76}, {200, 65.76}},
     200,
     65.76,
     5,
     1000},
    // Nothing coarser than 10 mm: the curve is full at 10 mm, before the sieves.
    {"NoneCoarserThan10",
     {0, 0, 0, 10, 20, 20, 20, 10, 10, 10, 0},
     {{20, 100}, {40, 100}, {60, 100}, {100, 100}, {200, 100}},
     10,
     100,
     0,
     100},
};

class GradingCurveCoarseSieves : public ::testing::TestWithParam<CoarseCase> {};

TEST_P(GradingCurveCoarseSieves, DrawnThroughTheMeasuredPoints) {
    const CoarseCase& row = GetParam();
    const TRun run = CompletedRun(Classes(row.Contents));
    const TGradingCurve ruled = GradingCurve(run.Sample, run.Results);
    const TGradingCurve curve = GradingCurve(run.Sample, run.Results, std::nullopt, row.Sieves);
    EXPECT_EQ(curve.Curve.back().Diameter, row.End);
    EXPECT_EQ(curve.Curve.back().Percent, row.EndPercent);
    EXPECT_EQ(curve.DiameterMax, row.DiameterMax);
    ASSERT_EQ(curve.CoarseSieves.size(), row.SievesDrawn);
    // Through every sieve measured, straight in d between them, nothing extrapolated.
    std::vector<TCurvePoint> corners{curve.ClassBounds.back()};
    for (std::size_t i = 0; i < row.SievesDrawn; ++i) {
        EXPECT_EQ(curve.CoarseSieves[i].Diameter, row.Sieves[i].Diameter);
        EXPECT_EQ(curve.CoarseSieves[i].Percent, row.Sieves[i].Percent);
        EXPECT_FALSE(curve.CoarseSieves[i].Extrapolated);
        corners.push_back(row.Sieves[i]);
    }
    for (const TCurvePoint& point : curve.Curve) {
        EXPECT_FALSE(point.Extrapolated) << point.Diameter;
        if (point.Diameter > 10 && row.SievesDrawn > 0) {
            EXPECT_NEAR(point.Percent, OnPolyline(corners, point.Diameter), 1e-12)
                << point.Diameter;
        }
    }
    // Up to 10 mm the curve, and everywhere the run's markers and bars, are the rule's.
    for (std::size_t i = 0; i < ruled.Curve.size() && ruled.Curve[i].Diameter <= 10; ++i) {
        EXPECT_EQ(curve.Curve[i].Diameter, ruled.Curve[i].Diameter);
        EXPECT_EQ(curve.Curve[i].Percent, ruled.Curve[i].Percent);
    }
    ASSERT_EQ(curve.Markers.size(), ruled.Markers.size());
    for (std::size_t i = 0; i < curve.Markers.size(); ++i) {
        EXPECT_EQ(curve.Markers[i].Diameter, ruled.Markers[i].Diameter);
        EXPECT_EQ(curve.Markers[i].Percent, ruled.Markers[i].Percent);
        EXPECT_EQ(curve.Markers[i].Extrapolated, ruled.Markers[i].Extrapolated);
    }
    EXPECT_EQ(curve.Bars.back().Content, ruled.Bars.back().Content);
}

INSTANTIATE_TEST_SUITE_P(Sheets, GradingCurveCoarseSieves, ::testing::ValuesIn(CoarseCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A d60 beyond 10 mm stays where the run put it, on the rule's extension, off the measured
// curve, and marked as extrapolated.
TEST(GradingCurve, MeasuredCoarsePartLeavesTheRunsD60) {
    const TRun run = CompletedRun(Classes({0, 0, 0, 0, 0, 0, 0, 0, 0, 50, 50}));
    const std::vector<TCurvePoint> sieves{{20, 55}, {40, 70}, {60, 90}, {100, 100}};
    const TGradingCurve curve = GradingCurve(run.Sample, run.Results, std::nullopt, sieves);
    const TCurveMarker& d60 = MarkerOf(curve, CurveMarkerKind::D60);
    EXPECT_EQ(d60.Diameter, 12.0);
    EXPECT_TRUE(d60.Extrapolated);
    EXPECT_NEAR(d60.Percent, 60, 1e-12);
    EXPECT_NEAR(OnPolyline(curve.Curve, 12.0), 51, 1e-12);  // the measured curve: 50 + 5 * 2 / 10
    EXPECT_EQ(curve.Curve.back().Diameter, 100.0);
}

// Curves over each other: the axes take in every curve (a decade lower for the fine sample,
// up to 1000 mm for the coarse one, down to -10 % for the falling curve), and the ticks are
// those of one curve over that range, each once.
TEST(GradingCurve, CommonAxesTakeInEveryCurve) {
    std::vector<TGradingCurve> curves;
    for (const TClassValues& fraction :
         {ExamplePercent, Classes({100}), Classes({0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 99}),
          Classes({0, 20, -5, 35, 30, 20})}) {
        const TRun run = CompletedRun(fraction);
        curves.push_back(GradingCurve(run.Sample, run.Results));
    }
    const TCurveAxes axes = CommonAxes(curves);
    EXPECT_EQ(axes.DiameterMin, 0.0001);
    EXPECT_EQ(axes.DiameterMax, 1000.0);
    EXPECT_EQ(axes.PercentMin, -10.0);
    EXPECT_EQ(axes.PercentMax, 100.0);
    const std::vector<double> ticks{0.0001, 0.001, 0.005, 0.01, 0.05, 0.1, 0.25,
                                    0.5,    1,     2,     5,    10,   100, 1000};
    EXPECT_EQ(axes.Ticks, ticks);

    // One curve keeps its own axes; none gives those of a sample with no contents.
    const TCurveAxes alone = CommonAxes({curves[1]});
    EXPECT_EQ(alone.DiameterMin, curves[1].DiameterMin);
    EXPECT_EQ(alone.Ticks, curves[1].Ticks);
    const TCurveAxes none = CommonAxes({});
    const TRun empty{ExampleParametersWith(Classes({})), {}};
    const TGradingCurve zero = GradingCurve(empty.Sample, empty.Results);
    EXPECT_EQ(none.DiameterMin, zero.DiameterMin);
    EXPECT_EQ(none.DiameterMax, zero.DiameterMax);
    EXPECT_EQ(none.PercentMax, 100.0);
    EXPECT_EQ(none.Ticks, zero.Ticks);
}

}  // namespace
}  // namespace peskomer
