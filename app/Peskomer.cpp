// The entry point. Start-up, in this order: the application object; the splash window, shown
// and painted at once; the program's windows (the main window's creation holds start-up for 2
// to 3 seconds while the splash is on view), the splash hidden and destroyed (also when
// creating a window fails); then the main window is shown and the event loop runs until it is
// closed. The one argument, when there is one, is a file to open once the main window is up
// (what a file manager hands over); Qt's own options are taken off by QApplication. Nothing
// else is read at start and nothing is saved at the end.
#include <QApplication>
#include <QLocale>
#include <memory>

#include "engine/soil_model.h"
#include "ui/base/number_format.h"
#include "ui/platform/startup_hold.h"
#include "ui/platform/window_frame.h"
#include "ui/windows/program_windows.h"
#include "ui/windows/splash/Unit_Zast.h"

int main(int argc, char** argv) {
    using namespace peskomer;
    QApplication application(argc, argv);
    SetUpApplication(application);

    // The program's one sample and one results record, and the locale's number conventions,
    // read once here; the windows get them through their constructors.
    TSoilSample sample;
    TSoilResults results;
    const TNumberFormat numbers{QLocale()};

    std::unique_ptr<TProgramWindows> windows;
    CreateWindowsBehindSplash([&] {
        windows = std::make_unique<TProgramWindows>(sample, results, numbers, TStartupHold::Real());
    });
    windows->OpenOnStart(QApplication::arguments().value(1));
    windows->ShowMainWindow();
    return QApplication::exec();
}
