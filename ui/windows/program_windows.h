// The program's windows, each made once and kept until the program ends, and the wiring
// between them: the main window's commands and menu open the About window and the
// inverse-problem window (each modally), the grading-curve window, the internal-stability
// criteria window, the remarks window and the report's ways out (header dialog, clipboard,
// PDF, preview, printer), all over the one sample and results record of the program and the
// snapshot of its last completed run.
//
//     TSoilSample sample;  TSoilResults results;  const TNumberFormat numbers(QLocale());
//     std::unique_ptr<TProgramWindows> windows;
//     CreateWindowsBehindSplash([&] {
//         windows = std::make_unique<TProgramWindows>(sample, results, numbers,
//                                                     TStartupHold::Real());
//     });
//     windows->ShowMainWindow();
// (what TProgram, ui/windows/program.h, does at the program's start).
//
// The main window's status line tells the sand's name and the first remark on the run, or that
// the run is out of date after a change of the input; a click on it, like "Расчёт" →
// "Замечания…", opens the remarks window. The report's commands suggest the PDF's folder from
// the current sample file (Samples()).
//
// OverlaidCurves() is the window of several samples' curves: the register's "Кривые выбранных
// проб" opens it, and it closes when the register closes.
//
// The sieve analysis sheet's window puts its contents into the main window's grid; a sample
// opened with a sheet shows it there. The register keeps no sheet: a sample goes into it
// without one. "Привести сумму к 100 %" follows the grid's mode.
//
// The main window, About and the inverse problem are made at start-up, in that order (the main
// window's creation holds start-up while the splash is on view); the grading curve, the
// overlaid curves, the criteria, the remarks, the register and the sieve sheet are made when
// first opened (the sheet also when a sample brings one), so that start-up does not wait for
// windows it does not show. All go in the reverse order of their declaration. Closing the main
// window closes both curve windows, the criteria window, the sieve sheet and the register too
// (those that were made); while the register holds unsaved
// changes it asks first, and "Отмена" keeps the program open. The register reads and puts the
// main window's sample through the sample commands (CurrentTexts, LoadTexts). The "Файл"
// menu's sample commands (Samples()) read and write only the files the user names, and list
// the recent ones in the menu after every open or save.
//
// A file handed to the program at start (a file manager's double click) is opened by OpenPath
// once the main window's first activation has put its zeros into the grid:
//     windows->OpenOnStart(path);  // before ShowMainWindow
//     windows->ShowMainWindow();
#pragma once

#include <QObject>

#include "engine/soil_model.h"
#include "ui/base/number_format.h"
#include "ui/model/report_header.h"
#include "ui/model/run_snapshot.h"
#include "ui/platform/on_first_use.h"
#include "ui/platform/startup_hold.h"
#include "ui/windows/about/Unit2.h"
#include "ui/windows/criteria/criteria_window.h"
#include "ui/windows/curve/grading_curve_window.h"
#include "ui/windows/curve/overlaid_curves_window.h"
#include "ui/windows/inverse/Unit3.h"
#include "ui/windows/main_window/sample_file_commands.h"
#include "ui/windows/main_window/vvod1.h"
#include "ui/windows/register/register_window.h"
#include "ui/windows/remarks/remarks_window.h"
#include "ui/windows/report/report_output.h"
#include "ui/windows/sieve/sieve_window.h"

namespace peskomer {

class TMainMenu;

class TProgramWindows : public QObject {
public:
    TProgramWindows(TSoilSample& sample, TSoilResults& results, const TNumberFormat& numbers,
                    const TStartupHold& hold);

    TForm1& Main() { return form1_; }
    TForm2& About() { return form2_; }
    TForm3& Inverse() { return form3_; }
    // The later windows, each made the first time it is asked for (by its command or here).
    TGradingCurveWindow& Curve() { return *curve_; }
    TOverlaidCurvesWindow& OverlaidCurves() { return *overlaid_; }
    TCriteriaWindow& Criteria() { return *criteria_; }
    TRemarksWindow& Remarks() { return *remarks_; }
    const TLastRun& LastRun() const { return lastRun_; }
    TReportHeader& ReportHeader() { return reportHeader_; }
    // The sample-file commands of the "Файл" menu, over the main window and the header.
    TSampleCommands& Samples() { return samples_; }
    // The report's ways out: header dialog, clipboard, PDF, preview, printer.
    TReportOutput& Report() { return report_; }
    // "Журнал проб" (Файл → "Журнал проб…", Ctrl+J).
    TRegisterWindow& Register() { return *register_; }
    // "Ситовый анализ" (Расчёт → "Ситовый анализ…", Ctrl+L).
    TSieveWindow& Sieve() { return *sieve_; }

    // Shows the main window and activates it: without a window manager nothing activates a
    // window on its own, and its first activation fills the grid.
    void ShowMainWindow();

    // Opens a file by its suffix, in any case: a survey (".peskomer-survey") in the register,
    // shown first, as its "Открыть…" opens the one chosen; any other file as a sample, as
    // "Открыть пробу…" does. A file that cannot be read gets the "Error" box and leaves the
    // windows' contents as they were.
    void OpenPath(const QString& path);
    // Opens `path` with OpenPath right after the main window's first activation. Call before
    // ShowMainWindow; an empty path opens nothing.
    void OpenOnStart(const QString& path) { startPath_ = path; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<TRegisterWindow> MakeRegister();

    const TNumberFormat numbers_;
    TLastRun lastRun_;
    TReportHeader reportHeader_;  // the report's header lines, kept for the session
    TForm1 form1_;
    TForm2 form2_;
    TForm3 form3_;
    TOnFirstUse<TGradingCurveWindow> curve_;
    TOnFirstUse<TOverlaidCurvesWindow> overlaid_;
    TOnFirstUse<TCriteriaWindow> criteria_;
    TOnFirstUse<TRemarksWindow> remarks_;
    TSampleCommands samples_;
    TReportOutput report_;
    TOnFirstUse<TRegisterWindow> register_;
    TOnFirstUse<TSieveWindow> sieve_;
    TMainMenu* menu_ = nullptr;  // owned by the main window
    QString startPath_;          // opened after the first activation, then cleared
};

}  // namespace peskomer
