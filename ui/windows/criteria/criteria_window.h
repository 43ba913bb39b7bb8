// The window "Внутренняя суффозионная устойчивость": the internal-stability criteria of the
// last completed run, redrawn whenever the run's snapshot changes and empty when there is none
// (before the first run, after "Очистить").
//
//     TCriteriaWindow criteria(lastRun, numbers);
//     criteria.ShowBeside(form1);   // "Критерии внутренней устойчивости…" (Ctrl+K)
//
// From the top: the summing-up line (CriteriaSummary), the table of the criteria rows
// (criterion, figures, verdict, remarks; ui/criteria/criteria_rows.h), the notes under it, and
// the two charts side by side (ui/criteria/stability_charts.h), which scale with the window.
// Non-modal and resizable, a window of its own like the grading curve's: placed beside the
// main window at its first showing, never kept on top of it, and it does not keep the program
// running.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "engine/internal_stability.h"
#include "ui/base/number_format.h"
#include "ui/model/run_snapshot.h"

class QLabel;
class QTableWidget;

namespace peskomer {

// A widget that paints one chart over its whole area, or a note when there is none.
class TChartView : public QWidget {
    Q_OBJECT

public:
    using TPaint = std::function<void(QPainter&, const QRectF&)>;
    explicit TChartView(QWidget* parent = nullptr);
    void SetChart(TPaint paint);
    bool HasChart() const { return static_cast<bool>(paint_); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TPaint paint_;
};

class TCriteriaWindow : public QWidget {
    Q_OBJECT

public:
    TCriteriaWindow(const TLastRun& lastRun, const TNumberFormat& numbers,
                    QWidget* parent = nullptr);

    // Shows and raises the window; the first time, beside `mainWindow`.
    void ShowBeside(const QWidget& mainWindow);

    // The criteria on view, or nothing when there is no completed run.
    const TInternalStability* Stability() const { return stability_ ? &*stability_ : nullptr; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Redraw();
    void FitTable();  // the table's height to its rows, as they wrap at its width now

    const TLastRun& lastRun_;
    const TNumberFormat numbers_;
    std::optional<TInternalStability> stability_;
    QLabel* summary_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* notes_ = nullptr;
    TChartView* shape_ = nullptr;
    TChartView* burenkova_ = nullptr;
    bool placed_ = false;
};

}  // namespace peskomer
