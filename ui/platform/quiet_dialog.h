// A modal window that Escape and Enter neither close nor press anything in.
//
// QDialog rejects itself on Escape and clicks its default (or an auto-default) button on
// Enter and Return. The program's windows have no such keys: they close only by their own
// "Закрыть" button or the close box. TQuietDialog drops those three key strokes when they
// reach the window, whichever control had the focus and whether or not they carry text; every
// other key goes on to QDialog as usual. Closing hides the window (QDialog's close), so a
// window made once keeps its controls' texts between openings.
#pragma once

#include <QDialog>

namespace peskomer {

class TQuietDialog : public QDialog {
public:
    explicit TQuietDialog(QWidget* parent = nullptr) : QDialog(parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace peskomer
