/*
 * Installs an event filter on the application that reports the named window's first paint and ends
 * the process from a queued call.
 */
#include "bench/first_paint.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace peskomer {

namespace {

class TFirstPaintProbe : public QObject {
public:
    TFirstPaintProbe(QApplication& application, const QString& windowName, const double* heldMs)
        : QObject(&application), windowName_(windowName), heldMs_(heldMs) {
        application.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!painted_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow() && watched->objectName() == windowName_) {
            // Set before the call is queued, so a second paint event does not queue another.
            painted_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (heldMs_ != nullptr) {
                        std::printf("first paint, held %.3f\n", *heldMs_);
                    } else {
                        std::fputs("first paint\n", stdout);
                    }
                    // _Exit need not flush stdio, so the line is pushed out first.
                    std::fflush(stdout);
                    std::_Exit(EXIT_SUCCESS);
                },
                Qt::QueuedConnection);
        }
        // The event goes on to the widget, which still has to paint.
        return false;
    }

private:
    QString windowName_;
    // Read when the line is printed, not before, so it must point to a live value until then.
    const double* heldMs_;
    bool painted_ = false;
};

}  // namespace

void ReportFirstPaint(QApplication& application, const QString& windowName, const double* heldMs) {
    new TFirstPaintProbe(application, windowName, heldMs);
}

}  // namespace peskomer
