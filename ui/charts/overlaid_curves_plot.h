// The grading curves of several samples over each other on one plot, for comparing them: up
// to MaxOverlaidCurves curves on common axes, each told apart without colour by its line
// style and the shape of its points at the class bounds, with a short stroke across the curve
// at its d10 and its d60, the part beyond 10 mm dashed, and a legend of the samples by their
// identity. Every figure comes from the engine (GradingCurve and CommonAxes); the plot only
// draws it, as vectors, so it paints a window, a PDF page or a printer alike.
//
//     std::vector<TCurveSample> curves{{CurveLegend(identity), sample, results}, ...};
//     if (const std::optional<QString> refusal = CurvesRefusal(curves.size())) {
//         ShowErrorBox(*refusal);  // more than MaxOverlaidCurves
//     } else {
//         PaintCurves(painter, QRectF(x, y, width, height), curves, numbers);
//     }
//
// A summary report paints its curves in groups of CurvesPerReportPlot, each group one plot
// with its own legend.
#pragma once

#include <QLineF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/grading_curve.h"
#include "engine/soil_model.h"
#include "ui/base/number_format.h"
#include "ui/charts/curve_frame.h"
#include "ui/model/sample_identity.h"

class QPainter;

namespace peskomer {

// One sample's curve: its legend text and the sample and results of its completed run.
struct TCurveSample {
    QString Legend;
    TSoilSample Sample;
    TSoilResults Results;
};

// The most curves one plot tells apart.
inline constexpr std::size_t MaxOverlaidCurves = 12;
// The curves of one plot of a report, whose legend has to fit under it on a page.
inline constexpr std::size_t CurvesPerReportPlot = 8;

// The message for `count` curves when they are too many for one plot; nothing when they fit.
std::optional<QString> CurvesRefusal(std::size_t count);

// The legend text of a sample by its identity: "Проба — выработка, глубина", for example
// "П-17 — Скв. 1, 2,0"; a missing part is left out with its separator, and an empty identity
// gives an empty text (the plot then writes "Кривая n").
QString CurveLegend(const TSampleIdentity& identity);

enum class CurvePointShape { Circle, Square, TriangleUp, Diamond, TriangleDown, Cross, Plus };

// How one curve is drawn: the line of its measured part (the part beyond 10 mm is dashed for
// every curve, so no curve's own line is dashed) and its points, filled or hollow.
struct TCurveStyle {
    Qt::PenStyle Line = Qt::SolidLine;
    CurvePointShape Shape = CurvePointShape::Circle;
    bool Filled = true;
};

// The style of the curve at `index`, 0 to MaxOverlaidCurves - 1 (std::out_of_range beyond):
// every index has a shape of its own, and the line styles take turns.
TCurveStyle CurveStyle(std::size_t index);

// The stroke across `curve` at a marked diameter (d10, d60): `length` long, centred on the
// marker, square to the curve's direction there on the device.
QLineF StrokeAcross(const TChartFrame& frame, const TGradingCurve& curve,
                    const TCurveMarker& marker, double length);

class TOverlaidCurvesPlot {
public:
    // Throws std::length_error with CurvesRefusal's text for more than MaxOverlaidCurves.
    TOverlaidCurvesPlot(const std::vector<TCurveSample>& curves, const TNumberFormat& numbers);

    // The engine's curves, in the order given.
    const std::vector<TGradingCurve>& Curves() const { return curves_; }
    const TCurveAxes& Axes() const { return axes_; }
    // One legend entry per curve, in the order given.
    const QStringList& Legend() const { return legend_; }

    // Paints the plot into `area` of the painter's device, in the painter's font; nothing
    // outside `area`.
    void Paint(QPainter& painter, const QRectF& area) const;
    // The axes Paint draws the curves on, for `area` in the painter's font.
    TChartFrame FrameIn(const QPainter& painter, const QRectF& area) const;

    // The line under the legend that tells what the strokes and the dashes are.
    static QString LegendNote();

private:
    std::vector<TGradingCurve> curves_;
    TCurveAxes axes_;
    QStringList legend_;
    TNumberFormat numbers_;
};

// Paints `curves` (at most MaxOverlaidCurves) with their legend into `area`.
void PaintCurves(QPainter& painter, const QRectF& area, const std::vector<TCurveSample>& curves,
                 const TNumberFormat& numbers);

}  // namespace peskomer
