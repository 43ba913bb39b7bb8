// Finding a window's control by its object name in the window tests: a missing control ends
// the test program at once with its name, instead of a null pointer further on.
#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

namespace peskomer::testing {

template <typename T = QWidget>
T* FindControl(const QWidget& window, const char* name) {
    T* child = window.findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr) {
        qFatal("no control %s", name);
    }
    return child;
}

}  // namespace peskomer::testing
