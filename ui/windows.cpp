/*
 * Builds the windows around one sample, one results record and the shared last run, then joins
 * them. The main window gets callbacks that open its two dialogs, and the menu gets a table of
 * commands that lead to the main window's button handlers, the curve window and the report. An
 * event filter on the main window closes the curve window along with it.
 */
#include "ui/windows.h"

#include <QEvent>

#include "ui/main_menu.h"

namespace peskomer {

TProgramWindows::TProgramWindows(TSoilSample& sample, TSoilResults& results,
                                 const TNumberFormat& numbers, const TStartupHold& hold)
    : form1_(sample, results, lastRun_, numbers, hold),
      form2_(&form1_),
      form3_(sample, results, lastRun_, numbers, &form1_),
      curve_(lastRun_, numbers),
      report_(lastRun_, reportHeader_, numbers, form1_) {
    // Both dialogs take form1_ as parent, so it gets them as callbacks once all three exist.
    form1_.SetDialogs({[this] { form2_.exec(); }, [this] { form3_.exec(); }});

    TMenuCommands commands;
    commands.Exit = [this] { form1_.SpeedButton1Click(); };
    commands.Example = [this] { form1_.SpeedButton6Click(); };
    commands.Compute = [this] { form1_.SpeedButton3Click(); };
    commands.Clear = [this] { form1_.SpeedButton7Click(); };
    commands.Inverse = [this] { form1_.SpeedButton4Click(); };
    commands.Curve = [this] { curve_.ShowBeside(form1_); };
    commands.About = [this] { form1_.SpeedButton2Click(); };
    commands.ReportHeader = [this] { report_.EditHeader(); };
    commands.ExportPdf = [this] { report_.ExportPdf(); };
    commands.PrintPreview = [this] { report_.PrintPreview(); };
    commands.Print = [this] { report_.Print(); };
    commands.CopyResults = [this] { report_.CopyResults(); };
    form1_.SetMenuBar(new TMainMenu(commands, lastRun_));
    form1_.installEventFilter(this);
}

void TProgramWindows::ShowMainWindow() {
    form1_.show();
    form1_.activateWindow();
}

// The grading curve is a window of its own; it goes when the main window closes.
bool TProgramWindows::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &form1_ && event->type() == QEvent::Close && event->isAccepted()) {
        curve_.close();
    }
    // The base returns false, so the main window still handles its own Close event after the
    // filter.
    return QObject::eventFilter(watched, event);
}

}  // namespace peskomer
