#include "ui/charts/curve_frame.h"

namespace peskomer {

TChartFrame CurveFrame(const TCurveAxes& axes, const QRectF& area) {
    TChartAxis x{axes.DiameterMin, axes.DiameterMax, true, axes.Ticks,
                 QStringLiteral("Диаметр частиц d, мм")};
    TChartAxis y{axes.PercentMin, axes.PercentMax, false,
                 TicksEvery(axes.PercentMin, axes.PercentMax, 10),
                 QStringLiteral("Содержание частиц мельче d, %")};
    return TChartFrame(std::move(x), std::move(y), area);
}

TCurvePolylines CurvePolylines(const TChartFrame& frame, const TGradingCurve& curve) {
    TCurvePolylines lines;
    for (const TCurvePoint& point : curve.Curve) {
        const QPointF at = frame.At(point.Diameter, point.Percent);
        if (point.Extrapolated) {
            if (lines.Extrapolated.isEmpty() && !lines.Measured.isEmpty()) {
                lines.Extrapolated << lines.Measured.back();
            }
            lines.Extrapolated << at;
        } else {
            lines.Measured << at;
        }
    }
    return lines;
}

}  // namespace peskomer
