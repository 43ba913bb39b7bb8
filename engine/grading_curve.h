// The geometry of the grading curve of a completed run: the axes' ranges and ticks, the
// points at the class bounds, the sampled curve, the class contents as bars and the marked
// diameters. The window, the report and the batch tool draw from this record and compute no
// value of their own. Every percentage on the curve is WashoutForDiameter's; the logarithms
// and powers of ten here only place the points on a logarithmic diameter axis.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/soil_model.h"

namespace peskomer {

// The axis never starts below this diameter, mm, however fine d10 is, nor ends above the
// second: a marker beyond them is listed, not drawn.
inline constexpr double CurveSmallestDiameter = 1e-6;
inline constexpr double CurveLargestDiameter = 1e4;
// Where the axis starts unless d10 lies below it, mm.
inline constexpr double CurveDefaultStart = 0.001;
// Straight pieces per class (per decade in classes 1 and 11, which may span several), so
// that no class shows a kink on the logarithmic axis.
inline constexpr int CurveIntervalsPerClass = 24;
// A value within this much of 100 % (the run's own tolerance on the class total) counts as
// 100 %: the curve ends there, and it widens no axis. The same holds at 0 %.
inline constexpr double CurveFullTolerance = 1e-5;

// One point of the curve, in mm and % finer.
struct TCurvePoint {
    double Diameter = 0;
    double Percent = 0;
    // d > 10 mm on the curve extended beyond the largest class bound; never on a piece between
    // sieves that were measured there
    bool Extrapolated = false;
};

// The content of one class drawn as a bar over its diameter range.
struct TClassBar {
    int ClassNumber = 0;
    double From = 0;         // mm
    double To = 0;           // mm
    double Content = 0;      // %, Fraction[ClassNumber]
    bool OpenBelow = false;  // class 1: drawn from the axis start, not from 0
    bool OpenAbove = false;  // class 11: drawn to the axis end, it has no upper bound
};

enum class CurveMarkerKind { D10, D17, D60, MaxCarried, Inverse };

struct TCurveMarker {
    CurveMarkerKind Kind = CurveMarkerKind::D10;
    double Diameter = 0;        // mm
    double Percent = 0;         // % finer than Diameter
    bool Extrapolated = false;  // d > 10 mm
    bool Drawn = false;  // d > 0 and inside the x range; otherwise only listed with its value
};

// The inverse solution to be marked: its diameter, mm, and its wash-out percentage.
struct TInverseMarker {
    double Diameter = 0;
    double WashoutPercent = 0;
};

struct TGradingCurve {
    double DiameterMin = 0;  // mm, a power of ten
    double DiameterMax = 0;  // mm, a power of ten
    double PercentMin = 0;   // %, 0 or a whole ten below it
    double PercentMax = 0;   // %, 100 or a whole ten above it
    // Tick diameters, ascending, mm: the decades from DiameterMin up to 0.001, the ten class
    // bounds 0.005 ... 10, then the decades above 10 up to DiameterMax. Their texts are the
    // caller's, in its locale.
    std::vector<double> Ticks;
    // The upper bounds of classes 1 to 10 with F[1] + ... + F[k], WashoutForDiameter there.
    std::vector<TCurvePoint> ClassBounds;
    // The sieves coarser than 10 mm that were measured, as given, ascending, up to where the
    // curve ends; empty when none were given.
    std::vector<TCurvePoint> CoarseSieves;
    // The polyline of the curve, ascending in d, from DiameterMin.
    std::vector<TCurvePoint> Curve;
    // Classes 1 to 11.
    std::vector<TClassBar> Bars;
    // D10, D17, D60, MaxCarried and, when asked for, Inverse, in this order.
    std::vector<TCurveMarker> Markers;
};

// The curve of a completed run's sample and results; `coarseSieves`, when given, the shares
// finer than the sieves coarser than 10 mm that a sieve analysis measured (20, 40, 60, 100,
// 200 mm), ascending in d, each d > 10 mm and its percentage not below the one before (nor
// below F[1] + ... + F[10] at 10 mm).
//
// x range: DiameterMin is 0.001 mm, or the power of ten at or below d10 when d10 is positive
// and below 0.001, but not below 1e-6 mm. DiameterMax is the smallest power of ten above the
// largest of 10 mm, d60 and the largest carried particle, but not above 1e4 mm; with coarse
// sieves at least the power of ten at or above the end of the measured coarse part (below).
// y range: 0 to 100 %, widened to whole tens to take in every curve point, class-bound point,
// bar and drawn marker that lies outside by more than CurveFullTolerance.
//
// The curve is P(d) = WashoutForDiameter(Fraction, d), straight in linear d inside each class.
// Each class's span on the axis (class 1 from DiameterMin, class 11 to DiameterMax) is
// sampled evenly in log d, both ends included. The curve stops in the first class whose upper
// end P(b) reaches 100 % (within CurveFullTolerance), at the diameter where that class's
// straight line a..b meets 100 %:
//   d* = a + (100 - P(a)) (b - a) / (P(b) - P(a)), kept within a..b,
// or else at DiameterMax. With coarse sieves, class 11 is no extension of the rule: from
// 10 mm the curve runs straight in linear d from sieve to sieve through the measured points,
// each piece sampled like a class and none extrapolated, and stops where a piece meets 100 %
// (d* above), or else at the coarsest sieve: nothing was measured beyond it. The run's
// figures are its own: the markers stay where the rule puts them.
//
// Markers: d10, d17, d60 with P(d); the largest carried particle with the run's
// WashoutPercent (the same rule at the same diameter); the inverse solution when given.
// Never faults on what a completed run stores: negative contents, contents above 100 % and
// any d60 give finite points in bounded number.
TGradingCurve GradingCurve(const TSoilSample& sample, const TSoilResults& results,
                           std::optional<TInverseMarker> inverse = std::nullopt,
                           std::span<const TCurvePoint> coarseSieves = {});

// The axes of a plot: the ranges and the tick diameters of TGradingCurve.
struct TCurveAxes {
    double DiameterMin = 0;     // mm
    double DiameterMax = 0;     // mm
    double PercentMin = 0;      // %
    double PercentMax = 0;      // %
    std::vector<double> Ticks;  // mm, ascending
};

// The axes of one curve, as it is drawn alone.
TCurveAxes AxesOf(const TGradingCurve& curve);

// The axes of several curves drawn over each other: the smallest DiameterMin and PercentMin,
// the largest DiameterMax and PercentMax of the curves, and every curve's ticks, ascending,
// each diameter once. Each curve's ticks are the decades of its own range and the class
// bounds, so the merged ticks are those of one curve over the common range. No curves: the
// axes of a sample with no contents (0.001 to 100 mm, 0 to 100 %).
TCurveAxes CommonAxes(const std::vector<TGradingCurve>& curves);

}  // namespace peskomer
