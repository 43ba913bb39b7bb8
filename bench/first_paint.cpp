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
    TFirstPaintProbe(QApplication& application, const QString& windowName)
        : QObject(&application), windowName_(windowName) {
        application.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!painted_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow() && watched->objectName() == windowName_) {
            painted_ = true;
            QMetaObject::invokeMethod(
                this,
                [] {
                    std::fputs("first paint\n", stdout);
                    std::fflush(stdout);
                    std::_Exit(EXIT_SUCCESS);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QString windowName_;
    bool painted_ = false;
};

}  // namespace

void ReportFirstPaint(QApplication& application, const QString& windowName) {
    new TFirstPaintProbe(application, windowName);
}

}  // namespace peskomer
