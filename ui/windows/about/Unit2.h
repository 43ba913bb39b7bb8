// The About window TForm2: the program's name, version and date, the standards and handbooks
// that its methods follow, what it is for, and an invitation to send remarks; a picture and
// "Закрыть" on a panel at the right.
//
// Construction (once at start-up, hidden; the main window shows it modally):
//     TForm2 form2(&form1);
//     ... form2.exec();   // "О программе"
//
// The text in Memo1 can be edited; since the window is made once and closing only hides it,
// the edits stay until the program ends. Memo1 has the keyboard focus whenever the window
// opens. Escape and Enter do not close the window (Enter starts a new line of the text).
//
// Controls carry the object names of the form: Memo1, Panel1, Image1, SpeedButton1.
#pragma once

#include "ui/platform/quiet_dialog.h"

class QTextEdit;

namespace peskomer {

class TForm2 : public TQuietDialog {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);

    // "Закрыть": hides the window; a modal showing returns.
    void SpeedButton1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildMemo();
    void BuildPanel();

    QTextEdit* memo1_ = nullptr;
};

}  // namespace peskomer
