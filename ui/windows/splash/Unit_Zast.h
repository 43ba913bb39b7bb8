// The splash window TForm_Zast: a picture in a raised panel, without frame or title bar,
// centred on the desktop, on view while the program's windows are being created.
//
// Use at start-up, before the main window is created:
//     CreateWindowsBehindSplash([&] { ... create the windows ... });
//     form1.show();
//
// CreateWindowsBehindSplash makes the splash, shows and paints it, runs the creation of the
// windows while it is on view, then hides and destroys it. Should the creation throw, the
// splash is destroyed before the exception goes on: an exception that nothing catches ends the
// program without unwinding the stack, which would leave the splash to the end of the process.
//
// ShowAndPaint shows the window and paints it at once: it processes the events that bring the
// window on screen (never the user's input) until the window system has exposed it, for at
// most ExposeWaitMs, then paints. Nothing repaints the window afterwards until it is destroyed.
//
// It takes no keyboard focus, has no handlers for clicks or keys, and refuses every close
// request (close() included): the program ends it by hiding and destroying it.
//
// Controls carry the object names of the form: Panel1, Image1. The window title is
// "Form_Zast": never shown, since there is no title bar, but the window can be found by it.
#pragma once

#include <QWidget>
#include <functional>

namespace peskomer {

class TForm_Zast : public QWidget {
    Q_OBJECT

public:
    static constexpr int ExposeWaitMs = 1000;

    explicit TForm_Zast(QWidget* parent = nullptr);

    void ShowAndPaint();

protected:
    void closeEvent(QCloseEvent* event) override;
};

void CreateWindowsBehindSplash(const std::function<void()>& createWindows);

}  // namespace peskomer
