// The two message boxes of the program and the guard that every command handler runs in.
//
// ShowErrorBox: the program's own messages (an empty field, a refused class total). A modal
// box titled "Error" with the error icon, the message and one "OK" button, which Enter and
// Escape also take; centred on the screen; returns when the user has closed it.
//
// ShowDefaultError: failures that no command handles itself (a text that is not a number, an
// arithmetic fault). A modal box under the application's title (QCoreApplication's
// applicationName) with the error icon, the failure's text with a full stop added, one "OK".
//
// AskYesNo: a question before a command goes on. A modal box under the application's title
// with the question icon, the question and the buttons "Да" and "Нет" (Escape and closing
// answer "Нет"); true for "Да".
//
// RunCommand: runs one command handler's work. An ArithmeticFault, a TConversionError or any
// other std::exception ends the work there and goes to ShowDefaultError with its text; anything
// else thrown shows "Неизвестная ошибка."; nothing crosses the event loop and the window goes
// on working. Returns true when the work ran to its end.
//     connect(button, &QAbstractButton::clicked, this, [this] { RunCommand([this] { Schet1(); });
//     });
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace peskomer {

void ShowErrorBox(const QString& message);
void ShowDefaultError(const QString& failureText);
bool AskYesNo(const QString& question);
bool RunCommand(const std::function<void()>& work);

}  // namespace peskomer
