// The window "Кривые гранулометрического состава проб": the curves of up to MaxOverlaidCurves
// samples over each other (TOverlaidCurvesPlot), for a caller that holds many samples, such
// as a register of a survey's samples. The main window's own curve window is another one.
//
//     TOverlaidCurvesWindow overlaid(numbers);
//     std::vector<TCurveSample> curves;  // CurveLegend(identity), the sample, its results
//     if (const std::optional<QString> refusal = CurvesRefusal(curves.size())) {
//         ShowErrorBox(*refusal);
//     } else {
//         overlaid.ShowCurves(curves);
//     }
//
// ShowCurves takes copies: the window shows the curves as they were given until the next
// call, whatever becomes of the samples. Given more than MaxOverlaidCurves, it throws
// std::length_error with CurvesRefusal's text and changes nothing. Non-modal and resizable,
// the plot scaling with it; at its first showing it stands beside the window that is active
// then (the caller's), its whole frame inside the screen, later where the user left it. It
// does not keep the program running.
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "ui/base/number_format.h"
#include "ui/charts/overlaid_curves_plot.h"

namespace peskomer {

class TOverlaidCurvesWindow : public QWidget {
    Q_OBJECT

public:
    explicit TOverlaidCurvesWindow(const TNumberFormat& numbers, QWidget* parent = nullptr);

    // Shows `curves`, then shows and raises the window.
    void ShowCurves(const std::vector<TCurveSample>& curves);

    // The plot on view, or nothing before the first ShowCurves.
    const TOverlaidCurvesPlot* Plot() const { return plot_ ? &*plot_ : nullptr; }
    // Where the plot is painted inside the window.
    QRectF PlotArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TNumberFormat numbers_;
    std::optional<TOverlaidCurvesPlot> plot_;
    bool placed_ = false;
};

}  // namespace peskomer
