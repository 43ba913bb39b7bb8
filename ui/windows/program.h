// The program's start-up after its application object, in this order: the application's look
// and Qt's texts in Russian (SetUpApplication); the splash window, shown and painted at once;
// the program's windows (TProgramWindows; the main window's creation runs the start-up hold
// while the splash is on view), the splash hidden and destroyed (also when creating a window
// fails); then the main window is shown. A file handed over (what a file manager gives) is
// opened once the main window is up; an empty path opens nothing.
//
//     QApplication application(argc, argv);
//     TProgram program(application, TStartupHold::Real(), QApplication::arguments().value(1));
//     return QApplication::exec();
//
// The program's one sample and one results record, and the locale's number conventions (read
// once, here), live as long as the windows that get them through their constructors.
#pragma once

#include <QString>
#include <memory>

#include "engine/soil_model.h"
#include "ui/base/number_format.h"
#include "ui/platform/startup_hold.h"
#include "ui/windows/program_windows.h"

class QApplication;

namespace peskomer {

class TProgram {
public:
    TProgram(QApplication& application, const TStartupHold& hold, const QString& startFile);

    TProgramWindows& Windows() { return *windows_; }

private:
    TSoilSample sample_;
    TSoilResults results_;
    const TNumberFormat numbers_;
    std::unique_ptr<TProgramWindows> windows_;
};

}  // namespace peskomer
