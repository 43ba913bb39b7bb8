// What the window tests do to controls: find one by its object name (a missing control ends
// the test program at once with its name, instead of a null pointer further on), and type
// into one as a keyboard would.
#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>
#include <QtTest>

namespace peskomer::testing {

template <typename T = QWidget>
T* FindControl(const QWidget& window, const char* name) {
    T* child = window.findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr) {
        qFatal("no control %s", name);
    }
    return child;
}

// Sends each character of `keys` to `target` as the character it is (QTest::keyClicks cannot
// send Cyrillic).
inline void TypeCharacters(QWidget* target, const QString& keys) {
    for (const QChar c : keys) {
        QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

}  // namespace peskomer::testing
