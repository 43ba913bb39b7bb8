// The Kenney-Lau shape curve: its breakpoints fixed by the class table and those read on the
// ladder, with F and H at each.
#include <algorithm>

#include "engine/internal_stability.h"
#include "engine/stability_curve.h"

namespace peskomer {

namespace {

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

// H = min(P(4D), 100) - F: nothing is finer than the whole sample. A difference of doubles
// cannot leave the long double range: only the stored H is checked.
TShapePoint ShapePoint(double d, double f, double finerThan4D, bool extrapolated) {
    const long double p4 = std::min(finerThan4D, 100.0);
    return {d, f, Store(p4 - f), extrapolated};
}

// P(D) at a fixed point: the bound's own sum, or the rule at a quarter of a bound.
double FixedF(const TStabilityCurve& curve, const TFixedPoint& fixed) {
    return fixed.BoundClass != 0 ? curve.AtBound(fixed.BoundClass)
                                 : curve.At(fixed.AtD, static_cast<double>(fixed.Diameter));
}

TShapePoint FixedShapePoint(const TStabilityCurve& curve, const TFixedPoint& fixed, double f) {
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
TShapePoint LadderShapePoint(const TStabilityCurve& curve, double d, double p) {
    return ShapePoint(d, p, curve.At(4 * d), IsExtrapolatedPair(d));
}

// D(100) / 4, where P(4D) reaches 100 and H stops following the tail; d100 = D(100), mm.
TShapePoint FullAtFourDPoint(const TStabilityCurve& curve, double d100) {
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

}  // namespace

void KenneyLauShape(const TStabilityCurve& curve, double limitF, const TLadderReadings& ladder,
                    double dLimit, TShapeCurve& shape) {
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

TShapeCurve KenneyLauShapeCurve(const TClassValues& fraction, double limitF) {
    const TStabilityCurve curve(fraction);
    const TLadderReadings ladder = ReadLadder(curve);
    TShapeCurve shape;
    KenneyLauShape(curve, limitF, ladder, curve.Walk().At(limitF), shape);
    return shape;
}

}  // namespace peskomer
