// The program's start-up as the entry point runs it (ui/windows/program.h: the application's
// set-up, the splash shown and painted, every window created, the main window shown), but with
// TStartupHold::None() instead of the 2 to 3 seconds' hold; the process ends at the main
// window's first paint (bench/first_paint.h).
#include <QApplication>

#include "bench/first_paint.h"
#include "ui/platform/startup_hold.h"
#include "ui/windows/program.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    peskomer::ReportFirstPaint(application, QStringLiteral("Form1"));
    const peskomer::TProgram program(application, peskomer::TStartupHold::None(), QString());
    return QApplication::exec();
}
