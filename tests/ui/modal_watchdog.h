// The fixture of every window test: a watchdog for modal boxes, so that a test that opens a
// message box (or a modal window) records it and goes on instead of hanging.
//
// While a TModalWatchdog lives, a timer looks every few milliseconds for an application-modal
// widget; it records the box (title, text, icon, button texts) and closes it: a QMessageBox
// by its first button (or by the one that AnswerWith names), any other dialog by reject(), any
// other widget by close().
//
//     TModalWatchdog watchdog;
//     QTest::mouseClick(button, Qt::LeftButton);
//     QCOMPARE(watchdog.Texts(), QStringList{"Заполните поле пористости!"});
#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>

namespace peskomer::testing {

struct TSeenBox {
    QString ClassName;   // "QMessageBox", or the class of a modal window
    QString ObjectName;  // object name of a modal window
    QString Title;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QStringList Buttons;
};

class TModalWatchdog : public QObject {
public:
    explicit TModalWatchdog(int periodMs = 10);

    const QList<TSeenBox>& Boxes() const { return boxes_; }
    QStringList Texts() const;  // the text of each box seen, in order
    void Clear() { boxes_.clear(); }
    // Message boxes are answered from now on with the button of this text, where they have one.
    void AnswerWith(const QString& button) { answer_ = button; }
    // `look` is called for each box while it is still shown, just before it is closed: what
    // the windows show behind it can be seen then.
    void WhileShown(std::function<void()> look) { whileShown_ = std::move(look); }

private:
    void Look();
    void Record(const TSeenBox& seen);

    QTimer timer_;
    QList<TSeenBox> boxes_;
    QString answer_;
    std::function<void()> whileShown_;
};

}  // namespace peskomer::testing
