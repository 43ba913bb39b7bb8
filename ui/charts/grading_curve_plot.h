// The grading curve of a run drawn with a QPainter: the cumulative curve on a logarithmic
// diameter axis labelled at the class bounds, the class contents as bars, the points at the
// class bounds, the marked diameters and a legend with their values. Everything is painted as
// vectors from the engine's TGradingCurve, so the same routine draws the window on screen,
// the figure of the PDF report and the printed page, at any size.
//
//     TGradingCurvePlot plot(GradingCurve(sample, results), numbers, inverseVelocity);
//     plot.Paint(painter, QRectF(0, 0, width, height));
//
// Numbers are written as the windows show them: the marked diameters and wash-out with five
// decimals, the axis ticks in the general number form, all with the locale's separator. The
// part of the curve beyond 10 mm (extrapolated past the largest measured bound) is dashed and
// labelled; a marker resting on it is drawn hollow. Where a sieve analysis measured the sieves
// 20 … 200 mm the part beyond 10 mm is the measured one, solid through their points; the
// markers stay where the run put them. A marker outside the axes is listed in
// the legend with its value and not drawn. The shapes and line styles tell the elements apart
// without colour, for black-and-white print.
#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>

#include "engine/grading_curve.h"
#include "ui/base/number_format.h"

class QPainter;

namespace peskomer {

class TGradingCurvePlot {
public:
    // `inverseVelocity`: the velocity, m/day, of the inverse solution marked on the curve.
    TGradingCurvePlot(TGradingCurve curve, const TNumberFormat& numbers,
                      std::optional<double> inverseVelocity = std::nullopt);

    const TGradingCurve& Curve() const { return curve_; }
    // The legend's lines, one a marker, in the order of the curve's markers.
    QStringList Legend() const;

    // Paints the whole figure into `area` of the painter's device, in the painter's font.
    void Paint(QPainter& painter, const QRectF& area) const;

private:
    QString MarkerText(const TCurveMarker& marker) const;

    TGradingCurve curve_;
    TNumberFormat numbers_;
    std::optional<double> inverseVelocity_;
};

struct TInverseShown;
struct TRunSnapshot;

// The plot of a run, with `inverse` (when not null: the solution that counts for the run) and
// the run's coarse sieves (TRunSnapshot::CoarseSieves).
TGradingCurvePlot PlotOfRun(const TRunSnapshot& run, const TInverseShown* inverse,
                            const TNumberFormat& numbers);

}  // namespace peskomer
