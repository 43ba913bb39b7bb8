/*
 * Polls on a timer for the active modal widget, stores what it shows and closes it. Each tick
 * handles at most one widget: Look fills a TSeenBox, hands it to Record and only then answers,
 * rejects or closes, so the WhileShown callback still finds the box open.
 */
#include "modal_watchdog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>

namespace peskomer::testing {

TModalWatchdog::TModalWatchdog(int periodMs) {
    timer_.setInterval(periodMs);
    connect(&timer_, &QTimer::timeout, this, &TModalWatchdog::Look);
    timer_.start();
}

QStringList TModalWatchdog::Texts() const {
    QStringList texts;
    for (const TSeenBox& box : boxes_) {
        texts << box.Text;
    }
    return texts;
}

void TModalWatchdog::Record(const TSeenBox& seen) {
    boxes_ << seen;
    if (whileShown_) {
        whileShown_();
    }
}

void TModalWatchdog::Look() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) {
        return;
    }
    TSeenBox seen;
    seen.ClassName = QString::fromLatin1(modal->metaObject()->className());
    seen.ObjectName = modal->objectName();
    seen.Title = modal->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen.Text = box->text();
        seen.Icon = box->icon();
        for (QAbstractButton* button : box->buttons()) {
            seen.Buttons << button->text();
        }
        Record(seen);
        // Without buttons there is no first one to take, so the box is rejected.
        if (box->buttons().isEmpty()) {
            box->reject();
            return;
        }
        // The first button remains the choice when the box has none with the text in answer_.
        QAbstractButton* answer = box->buttons().first();
        for (QAbstractButton* button : box->buttons()) {
            if (!answer_.isEmpty() && button->text() == answer_) {
                answer = button;
            }
        }
        answer->click();
        return;
    }
    Record(seen);
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
    } else {
        modal->close();
    }
}

}  // namespace peskomer::testing
