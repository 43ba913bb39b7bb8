// The yardstick of the start-up timer: a bare QWidget of the main window's size, shown, and
// the process ended at its first paint (bench/first_paint.h).
#include <QApplication>
#include <QWidget>

#include "bench/first_paint.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    peskomer::ReportFirstPaint(application, QStringLiteral("Bare"));
    QWidget window;
    window.setObjectName(QStringLiteral("Bare"));
    window.resize(847, 672);
    window.show();
    return QApplication::exec();
}
