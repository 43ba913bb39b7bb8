/*
 * Prepares what a plot of the grain-size curve needs: axis ranges, ticks, sampled points, class
 * bars and markers, all in data units. The diameter axis is settled first, because the sampling,
 * the bars and the markers' visibility depend on it; the percent axis comes last, since it must
 * fit everything placed before. When coarse sieves are given, their straight pieces replace the
 * computed curve above 10 mm. Several finished curves can then be merged onto common axes.
 */
#include "engine/grading_curve.h"

#include <algorithm>
#include <cmath>

#include "engine/washout.h"

namespace peskomer {

namespace {

// The largest measured class bound, mm: the lower bound of class 11.
double LargestBound() {
    return static_cast<double>(GrainClasses[ClassCount].LowerBound);
}

double UpperBound(int k) {
    return static_cast<double>(GrainClasses[k].UpperBound);
}

double Decade(int exponent) {
    return std::pow(10.0, exponent);
}

// The exponent of the largest power of ten not above x > 0.
int ExponentAtOrBelow(double x) {
    // The logarithm can round to the wrong side of a whole number, so the exponent is checked
    // against the real powers. If log10(1000) came out just below 3, floor would give 2, and the
    // second check would raise it to 3.
    int e = static_cast<int>(std::floor(std::log10(x)));
    if (Decade(e) > x) {
        --e;
    }
    if (Decade(e + 1) <= x) {
        ++e;
    }
    return e;
}

double AxisStart(double d10) {
    // Written as a negation so that a NaN takes the default as well as zero and negative values,
    // none of which has a place on a logarithmic axis.
    if (!(d10 > 0) || d10 >= CurveDefaultStart) {
        return CurveDefaultStart;
    }
    return std::max(Decade(ExponentAtOrBelow(d10)), CurveSmallestDiameter);
}

double AxisEnd(const TSoilResults& results) {
    const double largest = std::max({LargestBound(), results.D60, results.MaxCarriedDiameter});
    if (largest >= CurveLargestDiameter) {
        return CurveLargestDiameter;
    }
    // The end is the next power of ten strictly above the largest diameter, up to the cap: 10 mm
    // asks for 100, not for 10, which leaves room for the coarse class.
    return std::min(Decade(ExponentAtOrBelow(largest) + 1), CurveLargestDiameter);
}

// The axis end of the run, widened to the power of ten at or above `coarseEnd`, where the
// measured coarse part ends (10 to 200 mm), so that a curve ending on a decade fills the axis.
double AxisEnd(const TSoilResults& results, double coarseEnd) {
    // Unlike the other overload, a coarse end that is itself a power of ten is kept: 40 mm gives
    // 100, and 100 mm also gives 100.
    const int e = ExponentAtOrBelow(coarseEnd);
    return std::max(AxisEnd(results), Decade(Decade(e) < coarseEnd ? e + 1 : e));
}

std::vector<double> Ticks(double from, double to) {
    std::vector<double> ticks;
    // Rounding to the nearest exponent, where truncation could drop a decade if the logarithm came
    // out slightly low. Decades up to 0.001 mark the fine end, class bounds the middle, and
    // decades from 100 the coarse end.
    const int lowest = static_cast<int>(std::lround(std::log10(from)));
    for (int e = lowest; e <= -3; ++e) {
        ticks.push_back(Decade(e));
    }
    for (int k = 1; k < ClassCount; ++k) {
        ticks.push_back(UpperBound(k));
    }
    const int highest = static_cast<int>(std::lround(std::log10(to)));
    for (int e = 2; e <= highest; ++e) {
        ticks.push_back(Decade(e));
    }
    return ticks;
}

TCurvePoint PointAt(const TClassValues& fraction, double d) {
    return {d, WashoutForDiameter(fraction, d), d > LargestBound()};
}

// Where the straight line from (a, pa) to (b, pb) meets 100 %, kept within a..b.
double CrossingOfFull(double a, double b, double pa, double pb) {
    // After these two exits pa is below 100 and pb above it, so the divisor is positive. From 90 %
    // at 2 mm to 110 % at 5 mm, the crossing is 2 + 10 * 3 / 20 = 3.5 mm. The clamp keeps rounding
    // from pushing the result out of the piece and needs a <= b.
    if (pa >= 100 - CurveFullTolerance) {
        return a;
    }
    if (pb <= 100) {
        return b;
    }
    return std::clamp(a + (100 - pa) * (b - a) / (pb - pa), a, b);
}

int IntervalsFor(double a, double b) {
    // Both diameters must be positive. A piece of up to one decade gets CurveIntervalsPerClass
    // intervals and one of two decades twice as many, so that wide classes stay smooth.
    const double decades = std::log10(b / a);
    return std::max(CurveIntervalsPerClass,
                    static_cast<int>(std::ceil(CurveIntervalsPerClass * decades)));
}

// Points from a to end, evenly in log d, both ends included; a is left out when the curve
// already ends there (it is the previous class's upper end).
void AppendPiece(const TClassValues& fraction, double a, double end, int intervals,
                 std::vector<TCurvePoint>& curve) {
    if (curve.empty() || curve.back().Diameter != a) {
        curve.push_back(PointAt(fraction, a));
    }
    // A curve that is already full at a adds only that point; going on would repeat the same
    // diameter for every interval.
    if (end <= a) {
        return;
    }
    const double ratio = std::log(end / a);
    for (int i = 1; i < intervals; ++i) {
        curve.push_back(PointAt(fraction, a * std::exp(ratio * i / intervals)));
    }
    // The end is stored as given, not computed through exp, because the next piece compares its
    // start with this diameter exactly to avoid a double point.
    curve.push_back(PointAt(fraction, end));
}

// The measured coarse part's corners: the class bound at 10 mm, then each sieve up to the
// first piece that meets 100 %, which ends where it does.
std::vector<TCurvePoint> CoarseCorners(const TClassValues& fraction,
                                       std::span<const TCurvePoint> sieves) {
    std::vector<TCurvePoint> corners{PointAt(fraction, LargestBound())};
    corners.back().Extrapolated = false;
    // Sieves must be in strictly ascending order above 10 mm, since each piece runs from the last
    // corner to the next sieve. With 80 % at 10 mm and sieves 20 mm at 92 %, 40 mm at 100 % and 70
    // mm at 100 %, the corners are 10, 20 and 40 mm; the last sieve is dropped because the curve
    // is full.
    for (const TCurvePoint& sieve : sieves) {
        const TCurvePoint a = corners.back();
        if (a.Percent >= 100 - CurveFullTolerance) {
            break;
        }
        const double pb = sieve.Percent;
        const double end = CrossingOfFull(a.Diameter, sieve.Diameter, a.Percent, pb);
        // A piece cut short before its sieve ends at exactly 100 %; one that runs to its sieve
        // keeps the sieve's own percent.
        corners.push_back({end, end == sieve.Diameter ? pb : 100, false});
    }
    return corners;
}

// The straight piece from a to b in linear d, sampled evenly in log d; a is left out, as the
// curve ends there already.
void AppendMeasuredPiece(const TCurvePoint& a, const TCurvePoint& b,
                         std::vector<TCurvePoint>& curve) {
    const int intervals = IntervalsFor(a.Diameter, b.Diameter);
    const double ratio = std::log(b.Diameter / a.Diameter);
    for (int i = 1; i < intervals; ++i) {
        const double d = a.Diameter * std::exp(ratio * i / intervals);
        // The percent follows the diameter itself, not its logarithm: between 80 % at 10 mm and
        // 100 % at 40 mm, the point at 20 mm gets 80 + 20 * 10 / 30, about 86.7 %. A straight line
        // therefore bends on the logarithmic axis and needs the points in between.
        const double p =
            a.Percent + (b.Percent - a.Percent) * (d - a.Diameter) / (b.Diameter - a.Diameter);
        curve.push_back({d, p, false});
    }
    curve.push_back(b);
}

// `corners`: the measured coarse part in place of class 11's rule, or empty.
std::vector<TCurvePoint> SampleCurve(const TClassValues& fraction, double from, double to,
                                     const std::vector<TCurvePoint>& corners) {
    std::vector<TCurvePoint> curve;
    for (int k = 1; k <= ClassCount; ++k) {
        if (k == ClassCount && !corners.empty()) {
            // A piece needs two corners. A single corner means the curve was full at 10 mm, and
            // nothing is added.
            for (std::size_t i = 1; i < corners.size(); ++i) {
                AppendMeasuredPiece(corners[i - 1], corners[i], curve);
            }
            break;
        }
        const double a = k == 1 ? from : static_cast<double>(GrainClasses[k].LowerBound);
        const double b = k == ClassCount ? to : UpperBound(k);
        const double pa = WashoutForDiameter(fraction, a);
        const double pb = WashoutForDiameter(fraction, b);
        const bool reaches = pb >= 100 - CurveFullTolerance;
        const double end = reaches ? CrossingOfFull(a, b, pa, pb) : b;
        // The intervals are counted for the whole class, even when the piece ends early at 100 %,
        // so a shortened piece is sampled no more coarsely.
        AppendPiece(fraction, a, end, IntervalsFor(a, b), curve);
        if (reaches) {
            break;
        }
    }
    return curve;
}

std::vector<TClassBar> Bars(const TClassValues& fraction, double from, double to) {
    std::vector<TClassBar> bars;
    for (int k = 1; k <= ClassCount; ++k) {
        // Every class gets a bar, including empty ones and those beyond the point where the curve
        // ends. The two outer classes are cut at the axis ends and flagged as open.
        TClassBar bar;
        bar.ClassNumber = k;
        bar.From = k == 1 ? from : static_cast<double>(GrainClasses[k].LowerBound);
        bar.To = k == ClassCount ? to : UpperBound(k);
        bar.Content = fraction[k];
        bar.OpenBelow = k == 1;
        bar.OpenAbove = k == ClassCount;
        bars.push_back(bar);
    }
    return bars;
}

TCurveMarker Marker(CurveMarkerKind kind, double d, double percent, const TGradingCurve& curve) {
    // A marker off the axis stays in the list with its figures but is flagged as not drawn, and
    // the percent range then ignores it.
    const bool drawn = d > 0 && d >= curve.DiameterMin && d <= curve.DiameterMax;
    return {kind, d, percent, d > LargestBound(), drawn};
}

std::vector<TCurveMarker> Markers(const TSoilSample& sample, const TSoilResults& results,
                                  const std::optional<TInverseMarker>& inverse,
                                  const TGradingCurve& curve) {
    const TClassValues& f = sample.Fraction;
    std::vector<TCurveMarker> markers{
        Marker(CurveMarkerKind::D10, results.D10, WashoutForDiameter(f, results.D10), curve),
        Marker(CurveMarkerKind::D17, results.D17, WashoutForDiameter(f, results.D17), curve),
        Marker(CurveMarkerKind::D60, results.D60, WashoutForDiameter(f, results.D60), curve),
        Marker(CurveMarkerKind::MaxCarried, results.MaxCarriedDiameter, results.WashoutPercent,
               curve),
    };
    if (inverse) {
        markers.push_back(
            Marker(CurveMarkerKind::Inverse, inverse->Diameter, inverse->WashoutPercent, curve));
    }
    return markers;
}

// 0..100 %, widened to whole tens for every drawn value outside it by more than the tolerance.
void FitPercentRange(TGradingCurve& curve) {
    double low = 0;
    double high = 100;
    const auto take = [&](double percent) {
        low = std::min(low, percent);
        high = std::max(high, percent);
    };
    for (const TCurvePoint& point : curve.Curve) {
        take(point.Percent);
    }
    for (const TCurvePoint& point : curve.ClassBounds) {
        take(point.Percent);
    }
    for (const TCurvePoint& point : curve.CoarseSieves) {
        take(point.Percent);
    }
    for (const TClassBar& bar : curve.Bars) {
        take(bar.Content);
    }
    for (const TCurveMarker& marker : curve.Markers) {
        if (marker.Drawn) {
            take(marker.Percent);
        }
    }
    // Whole tens are taken outwards: -3 gives -10 and 104 gives 110. An excess within the
    // tolerance leaves the usual limit, so rounding noise does not add an empty strip to the plot.
    curve.PercentMin = low < -CurveFullTolerance ? std::floor(low / 10) * 10 : 0;
    curve.PercentMax = high > 100 + CurveFullTolerance ? std::ceil(high / 10) * 10 : 100;
}

}  // namespace

TGradingCurve GradingCurve(const TSoilSample& sample, const TSoilResults& results,
                           std::optional<TInverseMarker> inverse,
                           std::span<const TCurvePoint> coarseSieves) {
    TGradingCurve curve;
    // The corners come first because the last one decides both how far the axis must reach and
    // which sieves are kept.
    const std::vector<TCurvePoint> corners = coarseSieves.empty()
                                                 ? std::vector<TCurvePoint>{}
                                                 : CoarseCorners(sample.Fraction, coarseSieves);
    const double coarseEnd = corners.empty() ? 0 : corners.back().Diameter;
    curve.DiameterMin = AxisStart(results.D10);
    // The overload with a coarse end takes a logarithm of it, so the 0 that stands for no corners
    // must not reach it.
    curve.DiameterMax = corners.empty() ? AxisEnd(results) : AxisEnd(results, coarseEnd);
    curve.Ticks = Ticks(curve.DiameterMin, curve.DiameterMax);
    for (int k = 1; k < ClassCount; ++k) {
        curve.ClassBounds.push_back(PointAt(sample.Fraction, UpperBound(k)));
    }
    for (const TCurvePoint& sieve : coarseSieves) {
        // Sieves beyond the point where the curve becomes full are left out, as the curve does not
        // pass through them.
        if (sieve.Diameter <= coarseEnd) {
            curve.CoarseSieves.push_back({sieve.Diameter, sieve.Percent, false});
        }
    }
    curve.Curve = SampleCurve(sample.Fraction, curve.DiameterMin, curve.DiameterMax, corners);
    curve.Bars = Bars(sample.Fraction, curve.DiameterMin, curve.DiameterMax);
    // The markers read the diameter range already stored in the curve, so this must follow the
    // axis assignments.
    curve.Markers = Markers(sample, results, inverse, curve);
    FitPercentRange(curve);
    return curve;
}

TCurveAxes AxesOf(const TGradingCurve& curve) {
    return {curve.DiameterMin, curve.DiameterMax, curve.PercentMin, curve.PercentMax, curve.Ticks};
}

TCurveAxes CommonAxes(const std::vector<TGradingCurve>& curves) {
    // With no curve to start from, the axes come from default results, so an empty plot still has
    // a usable frame.
    if (curves.empty()) {
        return {CurveDefaultStart, AxisEnd(TSoilResults{}), 0, 100,
                Ticks(CurveDefaultStart, AxisEnd(TSoilResults{}))};
    }
    TCurveAxes axes = AxesOf(curves.front());
    for (const TGradingCurve& curve : curves) {
        axes.DiameterMin = std::min(axes.DiameterMin, curve.DiameterMin);
        axes.DiameterMax = std::max(axes.DiameterMax, curve.DiameterMax);
        axes.PercentMin = std::min(axes.PercentMin, curve.PercentMin);
        axes.PercentMax = std::max(axes.PercentMax, curve.PercentMax);
        axes.Ticks.insert(axes.Ticks.end(), curve.Ticks.begin(), curve.Ticks.end());
    }
    // unique removes only neighbouring duplicates, hence the sort. Exact comparison is enough,
    // because equal ticks come from the same calculations in every curve.
    std::sort(axes.Ticks.begin(), axes.Ticks.end());
    axes.Ticks.erase(std::unique(axes.Ticks.begin(), axes.Ticks.end()), axes.Ticks.end());
    return axes;
}

}  // namespace peskomer
