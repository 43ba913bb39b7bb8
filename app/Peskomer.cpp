// The entry point: sets up the application, creates the main window (whose creation holds
// start-up for 2 to 3 seconds) and runs the event loop until the main window is closed.
#include <QApplication>
#include <QLocale>

#include "engine/engine.h"
#include "ui/platform/number_format.h"
#include "ui/platform/startup_hold.h"
#include "ui/platform/window_frame.h"
#include "ui/vvod1.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    peskomer::SetUpApplication(application);

    // The program's one sample and one results record, and the locale's number conventions,
    // read once here; the windows get them through their constructors.
    peskomer::TSoilSample sample;
    peskomer::TSoilResults results;
    const peskomer::TNumberFormat numbers{QLocale()};

    peskomer::TForm1 form1(sample, results, numbers, peskomer::TStartupHold::Real());
    form1.show();
    return QApplication::exec();
}
