#include "engine/internal_stability.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/arithmetic.h"
#include "engine/effective_diameters.h"
#include "engine/grading_curve.h"
#include "engine/washout.h"

namespace peskomer {

namespace {

constexpr int LastBoundedClass = ClassCount - 1;                           // "5-10"
constexpr long double SmallestBound = GrainClasses[1].UpperBound;          // 0.005 mm
constexpr long double LargestBound = GrainClasses[ClassCount].LowerBound;  // 10 mm

constexpr double KezdiLargestRatio = 4;
constexpr double KenneyLauLeastRatio = 1;
constexpr double WideGradingAbove = 3;      // h
constexpr double WideGradingLimitF = 20;    // %
constexpr double NarrowGradingLimitF = 30;  // %
constexpr double LiFanninSplitF = 15;       // %
constexpr double CohesiveFinesAbove = 10;   // %, class 1
constexpr double BurenkovaLargestH = 200;
constexpr double BurenkovaLargestD90 = 100;     // mm
constexpr double WanFellFinesDiameter = 0.075;  // mm
constexpr double WanFellFinesLimit = 10;        // %

// Wan & Fell's Z = Fine lg h'' - Coarse h' + Constant, by group.
struct TWanFellCoefficients {
    long double Fine;
    long double Coarse;
    long double Constant;
};
constexpr TWanFellCoefficients SandGravelZ = {3.875L, 3.591L, 2.436L};
constexpr TWanFellCoefficients SiltSandGravelZ = {2.378L, 3.648L, 3.701L};

constexpr const TWanFellCoefficients& WanFellZ(WanFellGroup group) {
    return group == WanFellGroup::SandGravel ? SandGravelZ : SiltSandGravelZ;
}

long double Lg(double value) {
    return std::log10(static_cast<long double>(value));
}

// The class j whose upper bound is four times that of class k, or 0.
constexpr int FourTimesBound(int k) {
    for (int j = 1; j <= LastBoundedClass; ++j) {
        if (GrainClasses[k].UpperBound * 4 == GrainClasses[j].UpperBound) {
            return j;
        }
    }
    return 0;
}

// The class k whose upper bound is a quarter of that of class j, or 0.
constexpr int QuarterBound(int j) {
    for (int k = 1; k <= LastBoundedClass; ++k) {
        if (FourTimesBound(k) == j) {
            return k;
        }
    }
    return 0;
}

// A breakpoint fixed by the class table: a class bound, or a quarter of one that is no bound.
struct TFixedPoint {
    long double Diameter;  // mm
    int BoundClass;        // D is the upper bound of this class, or 0
    int QuarterOf;         // 4D is the upper bound of this class, or 0
    // Where the wash-out rule reads D (at a quarter) and 4D (at a bound), as doubles.
    TWashoutPlace AtD;
    TWashoutPlace AtFourD;
};

constexpr int QuartersOffBounds() {
    int count = 0;
    for (int j = 1; j <= LastBoundedClass; ++j) {
        count += QuarterBound(j) == 0 ? 1 : 0;
    }
    return count;
}

constexpr int FixedPointCount = LastBoundedClass + QuartersOffBounds();

// The fixed breakpoints, ascending in D.
constexpr std::array<TFixedPoint, FixedPointCount> FixedPoints = [] {
    std::array<TFixedPoint, FixedPointCount> points{};
    int n = 0;
    for (int k = 1; k <= LastBoundedClass; ++k) {
        const long double bound = GrainClasses[k].UpperBound;
        points[n++] = {bound, k, FourTimesBound(k), WashoutPlace(static_cast<double>(bound)),
                       WashoutPlace(static_cast<double>(bound * 4))};
    }
    for (int j = 1; j <= LastBoundedClass; ++j) {
        if (QuarterBound(j) == 0) {
            const long double quarter = GrainClasses[j].UpperBound / 4;
            points[n++] = {quarter, 0, j, WashoutPlace(static_cast<double>(quarter)),
                           WashoutPlace(static_cast<double>(quarter * 4))};
        }
    }
    std::sort(points.begin(), points.end(),
              [](const TFixedPoint& a, const TFixedPoint& b) { return a.Diameter < b.Diameter; });
    return points;
}();

// Breakpoints besides the fixed ones: D(15), D(limit) and D(100) / 4.
constexpr int LadderPointCount = 3;
static_assert(FixedPointCount + LadderPointCount <= TShapeCurve::Capacity);

// Inside class 1 or beyond 10 mm, where the curve has no measured bound.
bool IsExtrapolated(long double d) {
    return d < SmallestBound || d > LargestBound;
}

// The sample's curve: P(d) by the wash-out rule, P at each class bound by its class, and the
// ladder's sums, from which walks up the ladder read D(p). The bound sums are WashoutAtBound's,
// F1 + F2 + ... + Fk added from class 1 up, formed as one running sum.
class TCurve {
public:
    explicit TCurve(const TClassValues& fraction) : fraction_(fraction), sums_(fraction) {
        long double sum = fraction[1];
        bounds_[0] = Store(sum);
        for (int k = 2; k <= LastBoundedClass; ++k) {
            sum += fraction[k];
            bounds_[static_cast<std::size_t>(k - 1)] = Store(sum);
        }
    }
    double AtBound(int k) const { return bounds_[static_cast<std::size_t>(k - 1)]; }
    double At(double d) const { return WashoutForDiameter(fraction_, d); }
    double At(TWashoutPlace place, double d) const { return WashoutAt(fraction_, place, d); }
    TLadderWalk Walk() const { return TLadderWalk(fraction_, sums_); }

private:
    const TClassValues& fraction_;
    TLadderSums sums_;
    std::array<double, LastBoundedClass> bounds_{};
};

// H = min(P(4D), 100) - F: nothing is finer than the whole sample. A difference of doubles
// cannot leave the long double range: only the stored H is checked.
TShapePoint ShapePoint(double d, double f, double finerThan4D, bool extrapolated) {
    const long double p4 = std::min(finerThan4D, 100.0);
    return {d, f, Store(p4 - f), extrapolated};
}

// P(D) at a fixed point: the bound's own sum, or the rule at a quarter of a bound.
double FixedF(const TCurve& curve, const TFixedPoint& fixed) {
    return fixed.BoundClass != 0 ? curve.AtBound(fixed.BoundClass)
                                 : curve.At(fixed.AtD, static_cast<double>(fixed.Diameter));
}

TShapePoint FixedShapePoint(const TCurve& curve, const TFixedPoint& fixed, double f) {
    const double d = static_cast<double>(fixed.Diameter);
    if (fixed.BoundClass != 0) {
        const long double fourD = fixed.Diameter * 4;
        const double p4 = fixed.QuarterOf != 0
                              ? curve.AtBound(fixed.QuarterOf)
                              : curve.At(fixed.AtFourD, static_cast<double>(fourD));
        return ShapePoint(d, f, p4, IsExtrapolated(fourD));
    }
    return ShapePoint(d, f, curve.AtBound(fixed.QuarterOf), IsExtrapolated(d));
}

bool IsExtrapolatedPair(double d) {
    return IsExtrapolated(d) || IsExtrapolated(4.0L * d);
}

// D = D(p), where P is p by the ladder's own reading.
TShapePoint LadderShapePoint(const TCurve& curve, double d, double p) {
    return ShapePoint(d, p, curve.At(4 * d), IsExtrapolatedPair(d));
}

// D(100) / 4, where P(4D) reaches 100 and H stops following the tail; d100 = D(100), mm.
TShapePoint FullAtFourDPoint(const TCurve& curve, double d100) {
    const double d = d100 / 4;
    return ShapePoint(d, curve.At(d), 100, IsExtrapolatedPair(d));
}

bool InRange(const TShapePoint& point, double limitF) {
    return point.F > 0 && point.F <= limitF;
}

// Inserts a point into the ascending curve, unless one stands at the same diameter.
void Insert(TShapeCurve& shape, const TShapePoint& point) {
    int i = shape.Count;
    while (i > 0 && shape.Points[static_cast<std::size_t>(i - 1)].Diameter > point.Diameter) {
        --i;
    }
    if (i > 0 && shape.Points[static_cast<std::size_t>(i - 1)].Diameter == point.Diameter) {
        return;
    }
    std::copy_backward(shape.Points.begin() + i, shape.Points.begin() + shape.Count,
                       shape.Points.begin() + shape.Count + 1);
    shape.Points[static_cast<std::size_t>(i)] = point;
    ++shape.Count;
}

// The diameters of the ladder that the criteria read, mm.
struct TLadderReadings {
    double D5, D15, D20, D30, D85, D90, D100;
};

// The readings in one walk, in ascending order.
TLadderReadings ReadLadder(const TCurve& curve) {
    TLadderWalk walk = curve.Walk();
    TLadderReadings r{};
    for (auto [percent, d] : {std::pair{5, &r.D5},
                              {15, &r.D15},
                              {20, &r.D20},
                              {30, &r.D30},
                              {85, &r.D85},
                              {90, &r.D90},
                              {100, &r.D100}}) {
        *d = walk.At(percent);
    }
    return r;
}

// dLimit = D(limitF), mm.
void ShapeCurve(const TCurve& curve, double limitF, const TLadderReadings& ladder, double dLimit,
                TShapeCurve& shape) {
    for (const TFixedPoint& fixed : FixedPoints) {
        const double f = FixedF(curve, fixed);
        if (f > limitF) {
            break;  // F never falls as D grows: every later point lies beyond the limit as well
        }
        if (f > 0) {
            shape.Points[static_cast<std::size_t>(shape.Count++)] =
                FixedShapePoint(curve, fixed, f);
        }
    }
    const TShapePoint points[LadderPointCount] = {
        LadderShapePoint(curve, ladder.D15, LiFanninSplitF),
        LadderShapePoint(curve, dLimit, limitF),
        FullAtFourDPoint(curve, ladder.D100),
    };
    for (const TShapePoint& point : points) {
        if (InRange(point, limitF)) {
            Insert(shape, point);
        }
    }
}

TCriterionVerdict Verdict(bool stable) {
    return {stable ? StabilityVerdict::Stable : StabilityVerdict::Unstable,
            NotDeterminedReason::None};
}

TCriterionVerdict NotDetermined(NotDeterminedReason reason) {
    return {StabilityVerdict::NotDetermined, reason};
}

TStabilityFigure Diameter(double d) {
    return {d, IsExtrapolated(d)};
}

// The split of the curve at the upper bound of class k holds content on both sides.
bool SplitsAt(double p) {
    return p > CurveFullTolerance && p < 100 - CurveFullTolerance;
}

// The finer parts' d'85 and the coarser parts' D'15 are read in two walks: as the split moves
// up, both percentages grow (but for a last place of rounding in D'15's).
TKezdiResult Kezdi(const TCurve& curve) {
    TKezdiResult kezdi;
    bool split = false;
    TLadderWalk finer = curve.Walk();
    TLadderWalk coarser = curve.Walk();
    for (int k = 1; k <= LastBoundedClass; ++k) {
        const double p = curve.AtBound(k);
        if (!SplitsAt(p)) {
            continue;
        }
        split = true;
        // p lies between 0 and 100: the two percentages need no check.
        const double finer85 = finer.At(0.85L * p);
        const double coarser15 = coarser.At(p + 0.15L * (100.0L - p));
        if (!(finer85 > 0)) {
            continue;
        }
        // A quotient of two doubles, the divisor positive: only the stored ratio is checked.
        const double ratio = Store(static_cast<long double>(coarser15) / finer85);
        if (!kezdi.Ratio.Value || ratio > *kezdi.Ratio.Value) {
            kezdi.Ratio = {ratio, IsExtrapolated(finer85) || IsExtrapolated(coarser15)};
            kezdi.SplitDiameter = static_cast<double>(GrainClasses[k].UpperBound);
            kezdi.SplitClass = k;
        }
    }
    if (kezdi.Ratio.Value) {
        kezdi.Verdict = Verdict(!(*kezdi.Ratio.Value > KezdiLargestRatio));
    } else {
        kezdi.Verdict = NotDetermined(split ? NotDeterminedReason::NonPositiveDivisor
                                            : NotDeterminedReason::NoSplit);
    }
    return kezdi;
}

void KenneyLau(const TCurve& curve, double nonUniformity, const TLadderReadings& ladder,
               TKenneyLauResult& kenneyLau) {
    const bool wide = nonUniformity > WideGradingAbove;
    const double limitF = wide ? WideGradingLimitF : NarrowGradingLimitF;
    kenneyLau.LimitF = limitF;
    ShapeCurve(curve, limitF, ladder, wide ? ladder.D20 : ladder.D30, kenneyLau.Shape);
    for (int i = 0; i < kenneyLau.Shape.Count; ++i) {
        const TShapePoint& point = kenneyLau.Shape.Points[static_cast<std::size_t>(i)];
        // F > 0 in the range. A ratio beyond the double range (F near 1e-307 % under an H of
        // some per cent) exceeds every ratio that can be formed: it is never the least.
        const std::optional<double> ratio = TryStore(static_cast<long double>(point.H) / point.F);
        if (!ratio) {
            continue;
        }
        if (!kenneyLau.MinRatio.Value || *ratio < *kenneyLau.MinRatio.Value) {
            kenneyLau.MinRatio = {*ratio, point.Extrapolated};
            kenneyLau.MinF = point.F;
            kenneyLau.MinDiameter = point.Diameter;
        }
    }
    kenneyLau.Verdict = kenneyLau.MinRatio.Value
                            ? Verdict(!(*kenneyLau.MinRatio.Value < KenneyLauLeastRatio))
                            : NotDetermined(NotDeterminedReason::NonPositiveDivisor);
}

bool LiFanninFails(const TShapePoint& point) {
    return point.F < LiFanninSplitF ? point.H < point.F : point.H < LiFanninSplitF;
}

TLiFanninResult LiFannin(const TShapeCurve& shape) {
    TLiFanninResult liFannin;
    if (shape.Count == 0) {
        liFannin.Verdict = NotDetermined(NotDeterminedReason::NonPositiveDivisor);
        return liFannin;
    }
    bool fails = false;
    for (int i = 0; i < shape.Count; ++i) {
        const TShapePoint& point = shape.Points[static_cast<std::size_t>(i)];
        fails = fails || LiFanninFails(point);
        liFannin.Extrapolated = liFannin.Extrapolated || point.Extrapolated;
    }
    liFannin.Verdict = Verdict(!fails);
    return liFannin;
}

// Burenkova's figures, and lg h'', which her zone and Wan and Fell's Z both take; empty
// without a divisor.
std::optional<long double> Burenkova(const TStabilityFigure& d15, const TStabilityFigure& d90,
                                     double d60, TBurenkovaResult& burenkova) {
    if (!(d60 > 0 && *d15.Value > 0 && *d90.Value > 0)) {
        burenkova.Verdict = NotDetermined(NotDeterminedReason::NonPositiveDivisor);
        return std::nullopt;
    }
    burenkova.CoarseRatio = {Store(Ext(*d90.Value) / d60), d90.Extrapolated || IsExtrapolated(d60)};
    burenkova.FineRatio = {Store(Ext(*d90.Value) / *d15.Value),
                           d90.Extrapolated || d15.Extrapolated};
    const long double lg = Lg(*burenkova.FineRatio.Value);
    const long double coarse = *burenkova.CoarseRatio.Value;
    const bool zoneTwo =
        BurenkovaLowerSlope * lg + 1 < coarse && coarse < BurenkovaUpperSlope * lg + 1;
    burenkova.Verdict = Verdict(zoneTwo);
    return lg;
}

// 1 / (1 + e^(-Z)), written so that neither exponential overflows.
double Logistic(long double z) {
    if (z >= 0) {
        return static_cast<double>(1 / (1 + std::exp(-z)));
    }
    const long double e = std::exp(z);
    return static_cast<double>(e / (1 + e));
}

// lgFine: lg h'', when Burenkova's figures are formed.
TWanFellResult WanFell(const TCurve& curve, const TBurenkovaResult& burenkova,
                       std::optional<long double> lgFine) {
    TWanFellResult wanFell;
    constexpr TWashoutPlace AtFines = WashoutPlace(WanFellFinesDiameter);
    const bool sandGravel = !(curve.At(AtFines, WanFellFinesDiameter) > WanFellFinesLimit);
    wanFell.Group = sandGravel ? WanFellGroup::SandGravel : WanFellGroup::SiltSandGravel;
    if (!lgFine) {
        return wanFell;
    }
    const TWanFellCoefficients& z = WanFellZ(*wanFell.Group);
    const long double coarse = *burenkova.CoarseRatio.Value;
    const long double lg = *lgFine;
    wanFell.Probability = {Logistic(z.Fine * lg - z.Coarse * coarse + z.Constant),
                           burenkova.CoarseRatio.Extrapolated || burenkova.FineRatio.Extrapolated};
    return wanFell;
}

bool HasNegativeContent(const TClassValues& fraction) {
    for (int k = 1; k <= ClassCount; ++k) {
        if (fraction[k] < 0) {
            return true;
        }
    }
    return false;
}

void SetNotDetermined(TInternalStability& stability, NotDeterminedReason reason) {
    for (TCriterionVerdict* verdict : {&stability.Kezdi.Verdict, &stability.KenneyLau.Verdict,
                                       &stability.LiFannin.Verdict, &stability.Burenkova.Verdict}) {
        *verdict = NotDetermined(reason);
    }
}

bool AnyExtrapolated(const TInternalStability& s) {
    for (const TStabilityFigure* figure :
         {&s.D5, &s.D15, &s.D20, &s.D30, &s.D85, &s.D90, &s.CurvatureCoef, &s.Kezdi.Ratio,
          &s.KenneyLau.MinRatio, &s.Burenkova.CoarseRatio, &s.Burenkova.FineRatio,
          &s.WanFell.Probability}) {
        if (figure->Extrapolated) {
            return true;
        }
    }
    return s.LiFannin.Extrapolated;
}

void SetRemark(TInternalStability& stability, CriteriaRemark remark, bool holds) {
    stability.Remarks[static_cast<std::size_t>(remark)] = holds;
}

void CurveFigures(const TLadderReadings& ladder, const TSoilResults& results,
                  TInternalStability& s) {
    s.D5 = Diameter(ladder.D5);
    s.D15 = Diameter(ladder.D15);
    s.D20 = Diameter(ladder.D20);
    s.D30 = Diameter(ladder.D30);
    s.D85 = Diameter(ladder.D85);
    s.D90 = Diameter(ladder.D90);
    const Ext divisor = Ext(results.D10) * results.D60;
    if (divisor > 0) {
        const Ext d30 = *s.D30.Value;
        s.CurvatureCoef = {Store(d30 * d30 / divisor), s.D30.Extrapolated ||
                                                           IsExtrapolated(results.D10) ||
                                                           IsExtrapolated(results.D60)};
    }
}

}  // namespace

TShapeCurve KenneyLauShapeCurve(const TClassValues& fraction, double limitF) {
    const TCurve curve(fraction);
    const TLadderReadings ladder = ReadLadder(curve);
    TShapeCurve shape;
    ShapeCurve(curve, limitF, ladder, curve.Walk().At(limitF), shape);
    return shape;
}

TInternalStability AssessInternalStability(const TSoilSample& sample, const TSoilResults& results) {
    TInternalStability s;
    const TClassValues& fraction = sample.Fraction;
    if (HasNegativeContent(fraction)) {
        SetNotDetermined(s, NotDeterminedReason::NegativeContent);
        SetRemark(s, CriteriaRemark::NegativeContent, true);
        return s;
    }
    if (!(Ext(100) - fraction[ClassCount] > 0)) {
        // Nothing below 10 mm: the coarse tail, and so every diameter, has no divisor.
        SetNotDetermined(s, NotDeterminedReason::NonPositiveDivisor);
        return s;
    }
    const TCurve curve(fraction);
    const TLadderReadings ladder = ReadLadder(curve);
    CurveFigures(ladder, results, s);
    s.Kezdi = Kezdi(curve);
    KenneyLau(curve, results.NonUniformity, ladder, s.KenneyLau);
    s.LiFannin = LiFannin(s.KenneyLau.Shape);
    const std::optional<long double> lgFine = Burenkova(s.D15, s.D90, results.D60, s.Burenkova);
    s.WanFell = WanFell(curve, s.Burenkova, lgFine);
    SetRemark(s, CriteriaRemark::CohesiveFines, fraction[1] > CohesiveFinesAbove);
    SetRemark(s, CriteriaRemark::OutsideBurenkovaData,
              results.NonUniformity > BurenkovaLargestH || *s.D90.Value > BurenkovaLargestD90);
    SetRemark(s, CriteriaRemark::Extrapolated, AnyExtrapolated(s));
    return s;
}

bool HasRemark(const TInternalStability& stability, CriteriaRemark remark) {
    return stability.Remarks[static_cast<std::size_t>(remark)];
}

double BurenkovaLowerBound(double fineRatio) {
    return static_cast<double>(BurenkovaLowerSlope * Lg(fineRatio) + 1);
}

double BurenkovaUpperBound(double fineRatio) {
    return static_cast<double>(BurenkovaUpperSlope * Lg(fineRatio) + 1);
}

double WanFellCoarseRatioAt(WanFellGroup group, double probability, double fineRatio) {
    const TWanFellCoefficients& z = WanFellZ(group);
    const long double p = probability;
    const long double logit = std::log(p / (1 - p));
    return static_cast<double>((z.Fine * Lg(fineRatio) + z.Constant - logit) / z.Coarse);
}

}  // namespace peskomer
