/*
 * Builds the program's windows while the splash is up, then shows the main one.
 */
#include "ui/windows/program.h"

#include <QApplication>
#include <QLocale>

#include "ui/platform/window_frame.h"
#include "ui/windows/splash/Unit_Zast.h"

namespace peskomer {

TProgram::TProgram(QApplication& application, const TStartupHold& hold, const QString& startFile)
    : numbers_(QLocale()) {
    SetUpApplication(application);
    CreateWindowsBehindSplash(
        [&] { windows_ = std::make_unique<TProgramWindows>(sample_, results_, numbers_, hold); });
    // Stored before the show, because the main window's first activation triggers the opening.
    windows_->OpenOnStart(startFile);
    windows_->ShowMainWindow();
}

}  // namespace peskomer
