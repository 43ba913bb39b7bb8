// The main window's menu bar: every command of the window and of the features around it, each
// run through RunCommand exactly as its button is, so that a conversion error or a fault
// started from a menu shows the same box as from a button.
//
//     TMenuCommands commands;  commands.Compute = [&] { form1.SpeedButton3Click(); };  ...
//     form1.SetMenuBar(new TMainMenu(commands, lastRun));
//
// "Файл": "Выход" (Ctrl+Q). "Расчёт": "Пример", "Вычислить" (F9), "Очистить", then
// "Обратная задача…", enabled exactly while a completed run is on view (when the window shows
// its "Обратная задача" button), and "Кривая гранулометрического состава…" (Ctrl+G).
// "Справка": "О программе" (F1). Menus and entries have Cyrillic Alt mnemonics.
//
// Each entry is a QAction named after its command ("ActionCompute", ...), for the tests. A
// command left empty gives a disabled entry.
#pragma once

#include <QMenuBar>
#include <functional>

#include "ui/run_snapshot.h"

namespace peskomer {

struct TMenuCommands {
    std::function<void()> Exit;
    std::function<void()> Example;
    std::function<void()> Compute;
    std::function<void()> Clear;
    std::function<void()> Inverse;
    std::function<void()> Curve;
    std::function<void()> About;
};

class TMainMenu : public QMenuBar {
    Q_OBJECT

public:
    TMainMenu(const TMenuCommands& commands, const TLastRun& lastRun, QWidget* parent = nullptr);

private:
    void FollowRun();

    const TLastRun& lastRun_;
    std::vector<QAction*> needRun_;  // enabled only while a completed run is on view
};

}  // namespace peskomer
