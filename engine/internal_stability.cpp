/*
 * Judges how a grading curve holds its fine grains by five geometric criteria, and gathers their
 * figures, verdicts and remarks in one record. AssessInternalStability turns away negative
 * contents and samples with nothing below 10 mm, then builds one curve and one set of ladder
 * readings for the criteria to share. The order of the later steps matters: Li and Fannin's check
 * reads the shape curve filled by Kenney and Lau's, and Wan and Fell's probability takes the
 * ratios and logarithm formed for Burenkova. The functions at the end give the lines of a chart
 * from the same coefficients.
 */
#include "engine/internal_stability.h"

#include <cmath>

#include "engine/arithmetic.h"
#include "engine/grading_curve.h"
#include "engine/stability_curve.h"
#include "engine/washout.h"

namespace peskomer {

namespace {

constexpr double KezdiLargestRatio = 4;
constexpr double KenneyLauLeastRatio = 1;
// The comparison is strict, so h = 3 itself counts as narrow and gets the limit of 30 %.
constexpr double WideGradingAbove = 3;      // h
constexpr double WideGradingLimitF = 20;    // %
constexpr double NarrowGradingLimitF = 30;  // %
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

// The reference is to a constant at namespace scope, so callers may keep it.
constexpr const TWanFellCoefficients& WanFellZ(WanFellGroup group) {
    return group == WanFellGroup::SandGravel ? SandGravelZ : SiltSandGravelZ;
}

// The value is widened before the logarithm is taken, so the result keeps extended precision; it
// must be positive to give a finite logarithm.
long double Lg(double value) {
    return std::log10(static_cast<long double>(value));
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
    // The tolerance applies at both ends: a bound at 0.000005 % or at 99.999995 % has one side
    // that counts as empty.
    return p > CurveFullTolerance && p < 100 - CurveFullTolerance;
}

// The finer parts' d'85 and the coarser parts' D'15 are read in two walks: as the split moves
// up, both percentages grow (but for a last place of rounding in D'15's).
TKezdiResult Kezdi(const TStabilityCurve& curve) {
    // With P = 40 % at a bound, the finer part is read at 0.85 * 40 = 34 % and the coarser one at
    // 40 + 0.15 * 60 = 49 %. Each walk serves one of the two rising series, so the loop has to go
    // up through the classes.
    TKezdiResult kezdi;
    bool split = false;
    TLadderWalk finer = curve.Walk();
    TLadderWalk coarser = curve.Walk();
    for (int k = 1; k <= LastBoundedClass; ++k) {
        const double p = curve.AtBound(k);
        if (!SplitsAt(p)) {
            continue;
        }
        // Set before the divisor is checked, so that a sample with splits but no usable d'85 is
        // told apart from one with no split at all.
        split = true;
        // p lies between 0 and 100: the two percentages need no check.
        const double finer85 = finer.At(0.85L * p);
        const double coarser15 = coarser.At(p + 0.15L * (100.0L - p));
        if (!(finer85 > 0)) {
            continue;
        }
        // A quotient of two doubles, the divisor positive: only the stored ratio is checked.
        const double ratio = Store(static_cast<long double>(coarser15) / finer85);
        // Strictly greater, so on a tie the earlier and therefore smaller bound is kept.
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

void KenneyLau(const TStabilityCurve& curve, double nonUniformity, const TLadderReadings& ladder,
               TKenneyLauResult& kenneyLau) {
    // The limit of F and the ladder diameter passed with it below both follow this flag and must
    // change together: 20 % goes with D20, 30 % with D30.
    const bool wide = nonUniformity > WideGradingAbove;
    const double limitF = wide ? WideGradingLimitF : NarrowGradingLimitF;
    kenneyLau.LimitF = limitF;
    KenneyLauShape(curve, limitF, ladder, wide ? ladder.D20 : ladder.D30, kenneyLau.Shape);
    for (int i = 0; i < kenneyLau.Shape.Count; ++i) {
        const TShapePoint& point = kenneyLau.Shape.Points[static_cast<std::size_t>(i)];
        // F > 0 in the range. A ratio beyond the double range (F near 1e-307 % under an H of
        // some per cent) exceeds every ratio that can be formed: it is never the least.
        const std::optional<double> ratio = TryStore(static_cast<long double>(point.H) / point.F);
        if (!ratio) {
            continue;
        }
        // The points ascend in D, so the strict comparison keeps the smallest diameter on a tie.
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

// F = 10 with H = 8 fails, since 8 < 10. F = 18 with H = 16 passes, since H is then held against
// 15, although H / F is below 1 and Kenney and Lau's rule would call the same point unstable.
bool LiFanninFails(const TShapePoint& point) {
    return point.F < LiFanninSplitF ? point.H < point.F : point.H < LiFanninSplitF;
}

TLiFanninResult LiFannin(const TShapeCurve& shape) {
    TLiFanninResult liFannin;
    // Without this exit an empty shape would run through the loop with no failure and come out as
    // stable.
    if (shape.Count == 0) {
        liFannin.Verdict = NotDetermined(NotDeterminedReason::NonPositiveDivisor);
        return liFannin;
    }
    bool fails = false;
    // The loop does not stop at the first failure, because the extrapolation flag has to cover the
    // whole range.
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
    // d15 and d90 are dereferenced unchecked, so CurveFigures must have filled them first.
    if (!(d60 > 0 && *d15.Value > 0 && *d90.Value > 0)) {
        burenkova.Verdict = NotDetermined(NotDeterminedReason::NonPositiveDivisor);
        return std::nullopt;
    }
    burenkova.CoarseRatio = {Store(Ext(*d90.Value) / d60), d90.Extrapolated || IsExtrapolated(d60)};
    burenkova.FineRatio = {Store(Ext(*d90.Value) / *d15.Value),
                           d90.Extrapolated || d15.Extrapolated};
    const long double lg = Lg(*burenkova.FineRatio.Value);
    const long double coarse = *burenkova.CoarseRatio.Value;
    // With D90 = 10, D60 = 5 and D15 = 1 mm, h'' = 10 and lg h'' = 1, so the zone runs from 1.76
    // to 2.86 and h' = 2 is stable. A value on either bound is outside the zone.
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
    // The same fraction with numerator and denominator multiplied by e^z, which stays below 1
    // here.
    const long double e = std::exp(z);
    return static_cast<double>(e / (1 + e));
}

// lgFine: lg h'', when Burenkova's figures are formed.
TWanFellResult WanFell(const TStabilityCurve& curve, const TBurenkovaResult& burenkova,
                       std::optional<long double> lgFine) {
    TWanFellResult wanFell;
    constexpr TWashoutPlace AtFines = WashoutPlace(WanFellFinesDiameter);
    const bool sandGravel = !(curve.At(AtFines, WanFellFinesDiameter) > WanFellFinesLimit);
    // The group depends on the fines alone, so it is reported even when the probability cannot be
    // formed. Exactly 10 % still belongs to SandGravel.
    wanFell.Group = sandGravel ? WanFellGroup::SandGravel : WanFellGroup::SiltSandGravel;
    if (!lgFine) {
        return wanFell;
    }
    const TWanFellCoefficients& z = WanFellZ(*wanFell.Group);
    const long double coarse = *burenkova.CoarseRatio.Value;
    const long double lg = *lgFine;
    // For SandGravel with lg h'' = 1 and h' = 2, Z = 3.875 - 7.182 + 2.436 = -0.871, a probability
    // of about 0.295.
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

// Wan and Fell's result carries no verdict, so it is not in the list and simply keeps its empty
// figures.
void SetNotDetermined(TInternalStability& stability, NotDeterminedReason reason) {
    for (TCriterionVerdict* verdict : {&stability.Kezdi.Verdict, &stability.KenneyLau.Verdict,
                                       &stability.LiFannin.Verdict, &stability.Burenkova.Verdict}) {
        *verdict = NotDetermined(reason);
    }
}

// A figure that was not formed keeps its default flag of false and adds nothing. Li and Fannin's
// result has no figure, so its own flag is read separately.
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

// The enumerator's value is the array index, so CriteriaRemarkCount must grow with the
// enumeration.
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
    // d10 and d60 are the run's own values, not ladder readings. With d30 = 2, d10 = 0.5 and d60 =
    // 4 mm, Cc = 4 / 2 = 2; when the product is not positive the coefficient stays empty.
    const Ext divisor = Ext(results.D10) * results.D60;
    if (divisor > 0) {
        const Ext d30 = *s.D30.Value;
        s.CurvatureCoef = {Store(d30 * d30 / divisor), s.D30.Extrapolated ||
                                                           IsExtrapolated(results.D10) ||
                                                           IsExtrapolated(results.D60)};
    }
}

}  // namespace

TInternalStability AssessInternalStability(const TSoilSample& sample, const TSoilResults& results) {
    TInternalStability s;
    const TClassValues& fraction = sample.Fraction;
    // Comes before the curve is built; the early return leaves the other remarks false.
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
    const TStabilityCurve curve(fraction);
    const TLadderReadings ladder = ReadLadder(curve);
    CurveFigures(ladder, results, s);
    s.Kezdi = Kezdi(curve);
    KenneyLau(curve, results.NonUniformity, ladder, s.KenneyLau);
    s.LiFannin = LiFannin(s.KenneyLau.Shape);
    const std::optional<long double> lgFine = Burenkova(s.D15, s.D90, results.D60, s.Burenkova);
    s.WanFell = WanFell(curve, s.Burenkova, lgFine);
    SetRemark(s, CriteriaRemark::CohesiveFines, fraction[1] > ClayFinesLimit);
    // D90 can be dereferenced here because CurveFigures sets it unconditionally.
    SetRemark(s, CriteriaRemark::OutsideBurenkovaData,
              results.NonUniformity > BurenkovaLargestH || *s.D90.Value > BurenkovaLargestD90);
    // Has to follow all the criteria, since it scans the flags they have stored.
    SetRemark(s, CriteriaRemark::Extrapolated, AnyExtrapolated(s));
    return s;
}

bool HasRemark(const TInternalStability& stability, CriteriaRemark remark) {
    return stability.Remarks[static_cast<std::size_t>(remark)];
}

// At h'' = 1 the logarithm is 0 and both bounds of the zone meet at h' = 1; at h'' = 100 they are
// 2.52 and 4.72.
double BurenkovaLowerBound(double fineRatio) {
    return static_cast<double>(BurenkovaLowerSlope * Lg(fineRatio) + 1);
}

double BurenkovaUpperBound(double fineRatio) {
    return static_cast<double>(BurenkovaUpperSlope * Lg(fineRatio) + 1);
}

// Inverts Logistic and then Z for h'. The probability must lie strictly between 0 and 1, or the
// logit is not finite. At 0.5 the logit is 0, so SandGravel at h'' = 10 gives (3.875 + 2.436) /
// 3.591, about 1.757.
double WanFellCoarseRatioAt(WanFellGroup group, double probability, double fineRatio) {
    const TWanFellCoefficients& z = WanFellZ(group);
    const long double p = probability;
    const long double logit = std::log(p / (1 - p));
    return static_cast<double>((z.Fine * Lg(fineRatio) + z.Constant - logit) / z.Coarse);
}

}  // namespace peskomer
