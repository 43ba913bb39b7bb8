// The character key filter with window-level key preview.
//
// Every character typed into any control of one window (its fields, the grid's cell editor,
// editors created later) passes this filter before the control sees it:
//   - backspace, "+", ",", "-", "." and the digits pass; under DecimalComma a "." becomes ",",
//     otherwise a "," becomes ".";
//   - every other character (Enter, blank, letters, Escape, the control codes of Ctrl+C,
//     Ctrl+V, Ctrl+X, Ctrl+Z, also a letter typed with Control held) is swallowed, so the key
//     has no effect;
//   - keys that are strokes rather than characters pass untouched: those without text
//     (arrows, Home, End, Shift+Insert), Tab and Backtab, and Delete, which brings "\x7f" under
//     X but no text under QTest. Pasting through a context menu or Shift+Insert is not filtered.
//
// A QKeyEvent cannot be changed, so a replaced character is sent anew, synchronously, to the
// same receiver (posting it would reorder the keys) and the original is dropped.
//
// Usage: new TKeyFilter(window, numbers.DecimalComma()); the filter is owned by the window and
// watches the application's key presses whose receiver belongs to that window, except its menu
// bar (menus are windows of their own and are not watched either): letters and Enter navigate
// them, and shortcuts are taken before any key reaches a control.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace peskomer {

// What the filter does with the text of one typed character: nullopt-like empty QString means
// "swallow"; otherwise the text to deliver (the same text when the key passes unchanged).
// Exposed for the tests of the filter's table.
QString FilterKeyText(const QString& text, bool decimalComma);

// Window: every control of the window; Field: the one control given (and its children), for
// a window whose other controls take any text: a cell editor, which keeps Return (commit),
// Enter and Escape (cancel) for itself.
enum class TKeyScope { Window, Field };

class TKeyFilter : public QObject {
public:
    TKeyFilter(QWidget* window, bool decimalComma, TKeyScope scope = TKeyScope::Window);
    ~TKeyFilter() override;

    bool DecimalComma() const { return decimalComma_; }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    bool BelongsToWindow(QObject* receiver) const;

    QWidget* window_;
    bool decimalComma_;
    TKeyScope scope_;
};

}  // namespace peskomer
