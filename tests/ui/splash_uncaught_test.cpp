// The splash window when creating a window throws and nothing catches the exception, as in the
// program's entry point: the splash must already be gone when the runtime ends the program.
// An uncaught exception calls std::terminate without unwinding the stack, so a splash left to
// its owner's destructor would still exist there.
//
// Not a Qt Test program: the test ends in the terminate handler, which exits with 0 when no
// splash window is left and with 1 when one is.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>

#include "ui/windows/splash/Unit_Zast.h"

namespace {

bool SplashExists() {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("Form_Zast")) {
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    std::set_terminate([] {
        const bool left = SplashExists();
        std::fputs(left ? "FAIL: the splash window outlived the failed start-up\n"
                        : "PASS: the splash window was destroyed before the program ended\n",
                   stderr);
        std::_Exit(left ? EXIT_FAILURE : EXIT_SUCCESS);
    });
    peskomer::CreateWindowsBehindSplash([] {
        if (!SplashExists()) {
            std::fputs("FAIL: no splash window while the windows are created\n", stderr);
            std::_Exit(EXIT_FAILURE);
        }
        throw std::runtime_error("a window could not be created");
    });
    std::fputs("FAIL: the exception did not leave CreateWindowsBehindSplash\n", stderr);
    return EXIT_FAILURE;
}
