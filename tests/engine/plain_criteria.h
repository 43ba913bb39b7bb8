// The criteria of internal stability read the plain way: every diameter by its own
// DiameterAtPercent, every bound by its own WashoutAtBound, every other percentage by
// WashoutForDiameter, lg h'' formed where each formula needs it, every operation checked. The
// engine's evaluation, which reads the curve in one pass, is held against it bit for bit.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/engine.h"

namespace peskomer::testing {

// Judges the internal stability of a soil sample by several criteria, taking each reading of the
// grain curve separately. Assess first turns away contents it cannot judge, then reads the curve's
// diameters, which the criteria after it use. The Kenney-Lau step builds the shape curve that
// Li-Fannin judges again, and the Burenkova step forms the two ratios that Wan-Fell turns into a
// probability. The remarks come last because they look at the finished figures. The object keeps
// references to the sample's fractions and to the results, so both must outlive it, and the
// results must already hold D10, D60 and NonUniformity.
class TPlainCriteria {
public:
    TPlainCriteria(const TSoilSample& sample, const TSoilResults& results)
        : f_(sample.Fraction), sums_(sample.Fraction), results_(results) {}

    // Returns early, with the four verdicts not determined and no figures computed, when a class
    // content is negative or the last class holds the whole sample.
    TInternalStability Assess() const {
        beyondRange_ = 0;
        TInternalStability s;
        for (int k = 1; k <= ClassCount; ++k) {
            if (f_[k] < 0) {
                SetNotDetermined(s, NotDeterminedReason::NegativeContent);
                s.Remarks[static_cast<std::size_t>(CriteriaRemark::NegativeContent)] = true;
                return s;
            }
        }
        // A last class of 100 % leaves 0 here, and so nothing to judge.
        if (!(Ext(100) - f_[ClassCount] > 0)) {
            SetNotDetermined(s, NotDeterminedReason::NonPositiveDivisor);
            return s;
        }
        // This has to run first: D15, D20, D30 and D90 are dereferenced below without a check.
        CurveFigures(s);
        s.Kezdi = Kezdi();
        s.KenneyLau = KenneyLau(s);
        s.LiFannin = LiFannin(s.KenneyLau.Shape);
        s.Burenkova = Burenkova(s.D15, s.D90);
        s.WanFell = WanFell(s.Burenkova);
        s.Remarks[static_cast<std::size_t>(CriteriaRemark::CohesiveFines)] = f_[1] > 10;
        s.Remarks[static_cast<std::size_t>(CriteriaRemark::OutsideBurenkovaData)] =
            results_.NonUniformity > 200 || *s.D90.Value > 100;
        s.Remarks[static_cast<std::size_t>(CriteriaRemark::Extrapolated)] = AnyExtrapolated(s);
        return s;
    }

    // How many H / F of the last Assess lay beyond the double range.
    int RatiosBeyondRange() const { return beyondRange_; }

private:
    // Marks a diameter outside 0.005 to 10 mm as extrapolated; both ends count as inside.
    static bool Off(long double d) { return d < 0.005L || d > 10.0L; }
    static TStabilityFigure Figure(double d) { return {d, Off(d)}; }
    static TCriterionVerdict Verdict(bool stable) {
        return {stable ? StabilityVerdict::Stable : StabilityVerdict::Unstable};
    }
    static TCriterionVerdict Undetermined(NotDeterminedReason reason) {
        return {StabilityVerdict::NotDetermined, reason};
    }
    static void SetNotDetermined(TInternalStability& s, NotDeterminedReason reason) {
        for (TCriterionVerdict* v :
             {&s.Kezdi.Verdict, &s.KenneyLau.Verdict, &s.LiFannin.Verdict, &s.Burenkova.Verdict}) {
            *v = Undetermined(reason);
        }
    }

    // Taking the percentage as Ext lets callers pass an expression such as 0.85 p without rounding
    // it to a double first.
    double D(Ext percent) const { return DiameterAtPercent(f_, sums_, percent.value()); }
    double P(double d) const { return WashoutForDiameter(f_, d); }
    double Bound(int k) const { return WashoutAtBound(f_, k); }
    static double UpperBound(int k) { return static_cast<double>(GrainClasses[k].UpperBound); }

    void CurveFigures(TInternalStability& s) const {
        s.D5 = Figure(D(5));
        s.D15 = Figure(D(15));
        s.D20 = Figure(D(20));
        s.D30 = Figure(D(30));
        s.D85 = Figure(D(85));
        s.D90 = Figure(D(90));
        // The curvature coefficient is D30² / (D10 · D60): diameters 0.1, 0.3 and 0.9 give 0.09 /
        // 0.09 = 1. Without a positive divisor it stays unset.
        const Ext divisor = Ext(results_.D10) * results_.D60;
        if (divisor > 0) {
            const Ext d30 = *s.D30.Value;
            s.CurvatureCoef = {Store(d30 * d30 / divisor),
                               s.D30.Extrapolated || Off(results_.D10) || Off(results_.D60)};
        }
    }

    TKezdiResult Kezdi() const {
        TKezdiResult kezdi;
        bool split = false;
        for (int k = 1; k < ClassCount; ++k) {
            const double p = Bound(k);
            // A split at almost 0 or 100 % would leave one of the two parts empty.
            if (!(p > CurveFullTolerance && p < 100 - CurveFullTolerance)) {
                continue;
            }
            split = true;
            // These are the diameter at 85 % of the finer part and the one at 15 % of the coarser
            // part, both as percentages of the whole curve. A split at p = 40 reads them at 34 and
            // at 40 + 9 = 49.
            const double finer = D(Ext(0.85L) * p);
            const double coarser = D(Ext(p) + Ext(0.15L) * (Ext(100) - p));
            if (!(finer > 0)) {
                continue;
            }
            const double ratio = Store(Ext(coarser) / finer);
            // The largest ratio decides; on a tie the split with the lower class number stays.
            if (!kezdi.Ratio.Value || ratio > *kezdi.Ratio.Value) {
                kezdi.Ratio = {ratio, Off(finer) || Off(coarser)};
                kezdi.SplitDiameter = UpperBound(k);
                kezdi.SplitClass = k;
            }
        }
        if (kezdi.Ratio.Value) {
            // A ratio of exactly 4 still counts as stable.
            kezdi.Verdict = Verdict(!(*kezdi.Ratio.Value > 4));
        } else {
            // `split` separates a curve with no usable split from one whose splits all had a finer
            // diameter of zero.
            kezdi.Verdict = Undetermined(split ? NotDeterminedReason::NonPositiveDivisor
                                               : NotDeterminedReason::NoSplit);
        }
        return kezdi;
    }

    // H is the content between d and 4d, with p4 capped at 100: p4 = 50 and f = 20 give H = 30.
    static TShapePoint Point(double d, double f, double p4, bool off) {
        return {d, f, Store(Ext(std::min(p4, 100.0)) - f), off};
    }

    // The class bounds, then a quarter of every bound whose quarter is no bound, ascending.
    void FixedPoints(TShapeCurve& shape, double limitF) const {
        struct TFixed {
            long double D;
            int Bound;    // D is the upper bound of this class, or 0
            int Quarter;  // 4D is the upper bound of this class, or 0
        };
        // Each bound adds at most two entries, itself and its quarter, so the array cannot
        // overflow.
        TFixed fixed[2 * ClassCount];
        int n = 0;
        // Exact comparison works because multiplying by 4 only shifts the binary exponent and
        // rounds nothing.
        const auto boundOf = [](long double d) {
            for (int j = 1; j < ClassCount; ++j) {
                if (GrainClasses[j].UpperBound == d) {
                    return j;
                }
            }
            return 0;
        };
        for (int k = 1; k < ClassCount; ++k) {
            const long double b = GrainClasses[k].UpperBound;
            fixed[n++] = {b, k, boundOf(4 * b)};
            // A quarter that is itself a bound is already listed, and adding it again would repeat
            // its diameter.
            bool quarterIsBound = false;
            for (int j = 1; j < ClassCount; ++j) {
                quarterIsBound = quarterIsBound || GrainClasses[j].UpperBound * 4 == b;
            }
            if (!quarterIsBound) {
                fixed[n++] = {b / 4, 0, k};
            }
        }
        // Quarters fall between the bounds, and both the early exit below and Insert rely on
        // ascending diameters.
        std::sort(fixed, fixed + n, [](const TFixed& a, const TFixed& b) { return a.D < b.D; });
        for (int i = 0; i < n; ++i) {
            const TFixed& x = fixed[i];
            const double d = static_cast<double>(x.D);
            const double f = x.Bound != 0 ? Bound(x.Bound) : P(d);
            // With no negative contents the curve does not fall, so every later point would exceed
            // the limit too.
            if (f > limitF) {
                break;
            }
            // F is the divisor of H / F, so points with nothing finer are left out.
            if (!(f > 0)) {
                continue;
            }
            TShapePoint point;
            if (x.Bound != 0) {
                const long double fourD = x.D * 4;
                const double p4 = x.Quarter != 0 ? Bound(x.Quarter) : P(static_cast<double>(fourD));
                // F is the percentage of a class bound here, so the flag judges the reading at 4d.
                point = Point(d, f, p4, Off(fourD));
            } else {
                // Here 4d is the class bound, so the flag judges d instead.
                point = Point(d, f, Bound(x.Quarter), Off(d));
            }
            shape.Points[static_cast<std::size_t>(shape.Count++)] = point;
        }
    }

    // Keeps the points ascending by diameter. If the diameter is already present, the existing
    // point stays and the new one is dropped.
    static void Insert(TShapeCurve& shape, const TShapePoint& point) {
        int i = shape.Count;
        while (i > 0 && shape.Points[static_cast<std::size_t>(i - 1)].Diameter > point.Diameter) {
            --i;
        }
        if (i > 0 && shape.Points[static_cast<std::size_t>(i - 1)].Diameter == point.Diameter) {
            return;
        }
        // The ranges overlap and move towards the end, so the copy has to run backwards.
        std::copy_backward(shape.Points.begin() + i, shape.Points.begin() + shape.Count,
                           shape.Points.begin() + shape.Count + 1);
        shape.Points[static_cast<std::size_t>(i)] = point;
        ++shape.Count;
    }

    TShapeCurve Shape(double limitF, double d15, double dLimit) const {
        TShapeCurve shape;
        FixedPoints(shape, limitF);
        const auto offPair = [](double d) { return Off(d) || Off(4.0L * d); };
        // From this diameter on 4d lies at or beyond the end of the curve, so the content at 4d is
        // 100.
        const double dFull = D(100) / 4;
        const TShapePoint ladder[] = {
            Point(d15, 15, P(4 * d15), offPair(d15)),
            Point(dLimit, limitF, P(4 * dLimit), offPair(dLimit)),
            Point(dFull, P(dFull), 100, offPair(dFull)),
        };
        for (const TShapePoint& point : ladder) {
            // The limits matter mostly for dFull, whose percentage may be zero or lie above
            // limitF.
            if (point.F > 0 && point.F <= limitF) {
                Insert(shape, point);
            }
        }
        return shape;
    }

    TKenneyLauResult KenneyLau(const TInternalStability& s) const {
        TKenneyLauResult kl;
        // The limit and its diameter are chosen together: 20 % with D20 when NonUniformity exceeds
        // 3, otherwise 30 % with D30.
        const bool wide = results_.NonUniformity > 3;
        const double limitF = wide ? 20 : 30;
        kl.LimitF = limitF;
        kl.Shape = Shape(limitF, *s.D15.Value, *(wide ? s.D20 : s.D30).Value);
        for (int i = 0; i < kl.Shape.Count; ++i) {
            const TShapePoint& point = kl.Shape.Points[static_cast<std::size_t>(i)];
            double ratio = 0;
            // A very small F can push the quotient out of range; catching the fault here drops one
            // point instead of ending the whole assessment.
            try {
                ratio = Store(Ext(point.H) / point.F);
            } catch (const ArithmeticFault&) {
                ++beyondRange_;  // beyond the double range: never the least
                continue;
            }
            // On equal ratios the point with the smaller diameter stays.
            if (!kl.MinRatio.Value || ratio < *kl.MinRatio.Value) {
                kl.MinRatio = {ratio, point.Extrapolated};
                kl.MinF = point.F;
                kl.MinDiameter = point.Diameter;
            }
        }
        // A least ratio of exactly 1 is stable; with no ratio at all there is no verdict.
        kl.Verdict = kl.MinRatio.Value ? Verdict(!(*kl.MinRatio.Value < 1))
                                       : Undetermined(NotDeterminedReason::NonPositiveDivisor);
        return kl;
    }

    static TLiFanninResult LiFannin(const TShapeCurve& shape) {
        TLiFanninResult lf;
        if (shape.Count == 0) {
            lf.Verdict = Undetermined(NotDeterminedReason::NonPositiveDivisor);
            return lf;
        }
        bool fails = false;
        for (int i = 0; i < shape.Count; ++i) {
            const TShapePoint& p = shape.Points[static_cast<std::size_t>(i)];
            // H must reach F below 15 % and 15 from there on: F = 10 needs H of 10, F = 20 needs
            // 15. One failing point makes the soil unstable.
            fails = fails || (p.F < 15 ? p.H < p.F : p.H < 15);
            // Any extrapolated point marks the result, whereas Kenney-Lau takes the flag of its
            // least ratio alone.
            lf.Extrapolated = lf.Extrapolated || p.Extrapolated;
        }
        lf.Verdict = Verdict(!fails);
        return lf;
    }

    TBurenkovaResult Burenkova(const TStabilityFigure& d15, const TStabilityFigure& d90) const {
        TBurenkovaResult b;
        const double d60 = results_.D60;
        if (!(d60 > 0 && *d15.Value > 0 && *d90.Value > 0)) {
            b.Verdict = Undetermined(NotDeterminedReason::NonPositiveDivisor);
            return b;
        }
        b.CoarseRatio = {Store(Ext(*d90.Value) / d60), d90.Extrapolated || Off(d60)};
        b.FineRatio = {Store(Ext(*d90.Value) / *d15.Value), d90.Extrapolated || d15.Extrapolated};
        const long double lg = std::log10(static_cast<long double>(*b.FineRatio.Value));
        const long double coarse = *b.CoarseRatio.Value;
        // The band is open at both ends. With D90 equal to D15 the logarithm is 0, both limits are
        // 1, and no ratio lies between them.
        b.Verdict =
            Verdict(BurenkovaLowerSlope * lg + 1 < coarse && coarse < BurenkovaUpperSlope * lg + 1);
        return b;
    }

    TWanFellResult WanFell(const TBurenkovaResult& b) const {
        TWanFellResult w;
        // Exactly 10 % finer than 0.075 mm still belongs to SandGravel.
        const bool sandGravel = !(P(0.075) > 10);
        w.Group = sandGravel ? WanFellGroup::SandGravel : WanFellGroup::SiltSandGravel;
        // The group is kept even when Burenkova's ratios, and with them the probability, are
        // missing.
        if (!b.CoarseRatio.Value) {
            return w;
        }
        const long double fine = sandGravel ? 3.875L : 2.378L;
        const long double coarse = sandGravel ? 3.591L : 3.648L;
        const long double constant = sandGravel ? 2.436L : 3.701L;
        const long double lg = std::log10(static_cast<long double>(*b.FineRatio.Value));
        // For SandGravel with a fine ratio of 10 and a coarse ratio of 2, z = 3.875 - 7.182 +
        // 2.436 = -0.871, a probability of about 0.295.
        const long double z = fine * lg - coarse * *b.CoarseRatio.Value + constant;
        // Both branches compute e^z / (1 + e^z), written so that the exponent is not positive and
        // std::exp cannot overflow.
        const long double e = std::exp(z >= 0 ? -z : z);
        const double probability = static_cast<double>(z >= 0 ? 1 / (1 + e) : e / (1 + e));
        w.Probability = {probability, b.CoarseRatio.Extrapolated || b.FineRatio.Extrapolated};
        return w;
    }

    static bool AnyExtrapolated(const TInternalStability& s) {
        for (const TStabilityFigure* f :
             {&s.D5, &s.D15, &s.D20, &s.D30, &s.D85, &s.D90, &s.CurvatureCoef, &s.Kezdi.Ratio,
              &s.KenneyLau.MinRatio, &s.Burenkova.CoarseRatio, &s.Burenkova.FineRatio,
              &s.WanFell.Probability}) {
            if (f->Extrapolated) {
                return true;
            }
        }
        // Li-Fannin has no figure of its own, only this flag.
        return s.LiFannin.Extrapolated;
    }

    const TClassValues& f_;
    TLadderSums sums_;
    const TSoilResults& results_;
    // Mutable because Assess is const yet counts here, so one object must not run Assess in two
    // threads at once.
    mutable int beyondRange_ = 0;
};

}  // namespace peskomer::testing
