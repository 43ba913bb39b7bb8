// The entry point. Start-up, in this order: the application object; the splash window, shown
// and painted at once; the main window, whose creation holds start-up for 2 to 3 seconds while
// the splash is on view; the About and inverse-problem windows, hidden; the splash hidden and
// destroyed (also when creating a window fails); then the main window is shown and the event
// loop runs until it is closed. Nothing is read at start and nothing is saved at the end.
#include <QApplication>
#include <QLocale>
#include <memory>

#include "engine/engine.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit_Zast.h"
#include "ui/platform/number_format.h"
#include "ui/platform/startup_hold.h"
#include "ui/platform/window_frame.h"
#include "ui/vvod1.h"

namespace {

using namespace peskomer;

// The three windows of the program, created once at start-up and kept until it ends. Declared
// in the order of creation, so that they are destroyed in the reverse order.
struct TWindows {
    TWindows(TSoilSample& sample, TSoilResults& results, const TNumberFormat& numbers)
        : Form1(sample, results, numbers, TStartupHold::Real()),
          Form2(&Form1),
          Form3(sample, results, numbers, &Form1) {
        Form1.SetDialogs({[this] { Form2.exec(); }, [this] { Form3.exec(); }});
    }

    TForm1 Form1;
    TForm2 Form2;
    TForm3 Form3;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    SetUpApplication(application);

    // The program's one sample and one results record, and the locale's number conventions,
    // read once here; the windows get them through their constructors.
    TSoilSample sample;
    TSoilResults results;
    const TNumberFormat numbers{QLocale()};

    std::unique_ptr<TWindows> windows;
    CreateWindowsBehindSplash(
        [&] { windows = std::make_unique<TWindows>(sample, results, numbers); });
    windows->Form1.show();
    // Without a window manager nothing activates the window on its own; its first activation
    // fills the grid (FormActivate).
    windows->Form1.activateWindow();
    return QApplication::exec();
}
