// The main window's menu bar: every command of the window and of the features around it, each
// run through RunCommand exactly as its button is, so that a conversion error or a fault
// started from a menu shows the same box as from a button.
//
//     TMenuCommands commands;  commands.Compute = [&] { form1.SpeedButton3Click(); };  ...
//     form1.SetMenuBar(new TMainMenu(commands, lastRun));
//
// "Файл": "Открыть пробу…" (Ctrl+O), "Сохранить пробу" (Ctrl+S), "Сохранить пробу как…"
// (Ctrl+Shift+S), the recent files (SetRecentFiles), "Журнал проб…" (Ctrl+J), "Данные для
// отчёта…", "Сохранить отчёт в PDF…" (Ctrl+E), "Предварительный просмотр…", "Печать…" (Ctrl+P),
// "Выход" (Ctrl+Q). "Правка": "Копировать результаты" (Ctrl+Shift+C), "Вставить строку таблицы"
// (Ctrl+Shift+V), "Привести сумму к 100 %" (no shortcut: the grid has no undo, so it never runs
// by a stray key). "Расчёт": "Пример", "Вычислить" (F9), "Очистить", "Ситовый анализ…"
// (Ctrl+L), "Обратная задача…", "Кривая гранулометрического состава…" (Ctrl+G), "Критерии
// внутренней устойчивости…" (Ctrl+K), "Замечания…". "Справка": "О программе" (F1). Menus and
// entries have Cyrillic Alt mnemonics.
//
// A field of the window claims some keys for its editing under some keyboard schemes (X11's
// gives Ctrl+E to the line editor as "end of line"); the menu's enabled shortcuts come first
// everywhere in its window, so that Ctrl+E exports and Ctrl+Shift+V pastes a row from the
// grid's cell or a field as from anywhere.
//
// The entries that show or export a run (the report's, "Копировать результаты", "Обратная
// задача…", "Замечания…") are enabled exactly while a completed run is on view, that is while
// the main window shows its "Обратная задача" button. "Привести сумму к 100 %" is enabled while
// the grid is in percent mode (FollowMode). Each entry is a QAction named after its command
// ("ActionCompute", ...), for the tests. A command left empty gives a disabled entry.
#pragma once

#include <QMenuBar>
#include <functional>

#include "ui/model/run_snapshot.h"

namespace peskomer {

struct TMenuCommands {
    std::function<void()> OpenSample;
    std::function<void()> SaveSample;
    std::function<void()> SaveSampleAs;
    std::function<void()> Register;
    std::function<void()> ReportHeader;
    std::function<void()> ExportPdf;
    std::function<void()> PrintPreview;
    std::function<void()> Print;
    std::function<void()> Exit;
    std::function<void()> CopyResults;
    std::function<void()> PasteTableRow;
    std::function<void()> BringSum;
    std::function<void()> Example;
    std::function<void()> Compute;
    std::function<void()> Clear;
    std::function<void()> Sieve;
    std::function<void()> Inverse;
    std::function<void()> Curve;
    std::function<void()> Criteria;
    std::function<void()> Remarks;
    std::function<void()> About;
};

class TMainMenu : public QMenuBar {
    Q_OBJECT

public:
    TMainMenu(const TMenuCommands& commands, const TLastRun& lastRun, QWidget* parent = nullptr);

    // Lists `paths` in the "Файл" menu after the sample entries, newest first, numbered from 1
    // as mnemonics; choosing one calls `open` with its path through RunCommand.
    void SetRecentFiles(const QStringList& paths, const std::function<void(const QString&)>& open);
    // The grid's mode as it stands: "Привести сумму к 100 %" works in percent mode only.
    void FollowMode(CompositionMode mode);
    // Names the current sample file in "Сохранить пробу": "Сохранить пробу «x.peskomer»"; no
    // name while there is none.
    void SetCurrentSample(const QString& path);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void FollowRun();

    const TLastRun& lastRun_;
    std::vector<QAction*> needRun_;      // enabled only while a completed run is on view
    std::vector<QAction*> needPercent_;  // enabled only in percent mode
    std::vector<QAction*> recent_;       // the recent files' entries and their separator
};

}  // namespace peskomer
