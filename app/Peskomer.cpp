// The entry point: the application object, then the program's start-up (ui/windows/program.h:
// the splash, the windows behind it with the start-up hold, the main window) and the event
// loop until the main window is closed. The one argument, when there is one, is a file to open
// once the main window is up (what a file manager hands over); Qt's own options are taken off
// by QApplication. Nothing else is read at start and nothing is saved at the end.
#include <QApplication>

#include "ui/platform/startup_hold.h"
#include "ui/windows/program.h"

int main(int argc, char** argv) {
    using namespace peskomer;
    QApplication application(argc, argv);
    const TProgram program(application, TStartupHold::Real(), QApplication::arguments().value(1));
    return QApplication::exec();
}
