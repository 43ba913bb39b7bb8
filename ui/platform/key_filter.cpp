/*
 * Decides for each key press in the application whether it reaches a control of one window, and in
 * what form. eventFilter first lets through events that are not its concern, then pure strokes,
 * and gives the remaining text to FilterKeyText, whose empty answer means that the key is
 * swallowed. The constructor hooks the object into qApp, so the application must exist beforehand,
 * and the destructor unhooks it.
 */
#include "ui/platform/key_filter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>

namespace peskomer {

QString FilterKeyText(const QString& text, bool decimalComma) {
    QString out;
    for (const QChar c : text) {
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            out += decimalComma ? QLatin1Char(',') : QLatin1Char('.');
        } else if (digit || c == QLatin1Char('\b') || c == QLatin1Char('+') ||
                   c == QLatin1Char('-')) {
            out += c;
        } else {
            // One refused character discards the whole text: "1a" gives an empty string, not "1".
            return {};
        }
    }
    return out;
}

TKeyFilter::TKeyFilter(QWidget* window, bool decimalComma, TKeyScope scope)
    : QObject(window), window_(window), decimalComma_(decimalComma), scope_(scope) {
    qApp->installEventFilter(this);
}

TKeyFilter::~TKeyFilter() {
    qApp->removeEventFilter(this);
}

bool TKeyFilter::BelongsToWindow(QObject* receiver) const {
    // An application-wide filter also sees objects that are not widgets; this check makes the
    // static_cast below valid.
    if (!receiver->isWidgetType()) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(receiver);
    if (scope_ == TKeyScope::Field) {
        return widget == window_ || window_->isAncestorOf(widget);
    }
    if (widget->window() != window_) {
        return false;
    }
    // The menu bar is navigated by letters and Enter; it is no field of the window.
    for (QWidget* w = widget; w != nullptr && w != window_; w = w->parentWidget()) {
        if (qobject_cast<QMenuBar*>(w) != nullptr) {
            return false;
        }
    }
    return true;
}

bool TKeyFilter::eventFilter(QObject* receiver, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !BelongsToWindow(receiver)) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // A field on its own is a cell editor: Return commits it and Escape cancels it.
    const bool editorKey =
        scope_ == TKeyScope::Field && (key->key() == Qt::Key_Return ||
                                       key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape);
    // Empty text has to leave here, because after FilterKeyText an empty string means swallow.
    const bool stroke = text.isEmpty() || key->key() == Qt::Key_Tab ||
                        key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Delete || editorKey;
    if (stroke) {
        return false;
    }
    // A letter with Control held is a shortcut (Ctrl+V arrives as "v" under QTest).
    const bool control = key->modifiers().testFlag(Qt::ControlModifier);
    const QString replaced = control ? QString() : FilterKeyText(text, decimalComma_);
    if (replaced.isEmpty()) {
        return true;
    }
    if (replaced == text) {
        return false;
    }
    const int code = replaced == QLatin1String(",") ? Qt::Key_Comma : Qt::Key_Period;
    QKeyEvent again(key->type(), code, key->modifiers(), replaced, key->isAutoRepeat(),
                    static_cast<ushort>(key->count()));
    // The new event passes this same filter again. Its text already has the right separator, so
    // the second pass finds replaced == text and lets it through: under a decimal comma "." is
    // sent as ",", which stays ",".
    QCoreApplication::sendEvent(receiver, &again);
    return true;
}

}  // namespace peskomer
