// The program's start-up as the entry point runs it (ui/windows/program.h: the application's
// set-up, the splash shown and painted, every window made at start created, the main window
// shown), ended at the main window's first paint (bench/first_paint.h). By default without the
// start-up hold (TStartupHold::None()); with --hold, the real hold runs, the time it spends in
// its sleeps is measured, and the timer takes it off.
#include <QApplication>
#include <chrono>
#include <cstring>

#include "bench/first_paint.h"
#include "ui/platform/startup_hold.h"
#include "ui/windows/program.h"

namespace {

// The real hold, its sleeps' milliseconds added up in `heldMs`.
peskomer::TStartupHold MeasuredHold(double& heldMs) {
    peskomer::TStartupHold hold = peskomer::TStartupHold::Real();
    hold.SleepOneMillisecond = [sleep = hold.SleepOneMillisecond, &heldMs] {
        const auto start = std::chrono::steady_clock::now();
        sleep();
        heldMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
    };
    return hold;
}

}  // namespace

int main(int argc, char** argv) {
    const bool realHold = argc > 1 && std::strcmp(argv[1], "--hold") == 0;
    QApplication application(argc, argv);
    static double heldMs = 0;
    peskomer::ReportFirstPaint(application, QStringLiteral("Form1"), realHold ? &heldMs : nullptr);
    const peskomer::TProgram program(
        application, realHold ? MeasuredHold(heldMs) : peskomer::TStartupHold::None(), QString());
    return QApplication::exec();
}
