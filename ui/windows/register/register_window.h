// "Журнал проб": the register of a survey's samples, a window beside the main window (one per
// program, non-modal, resizable; closed with the main window).
//
//     TRegisterWindow journal(link, header, numbers, RegisterDialogs(&journal));
//     journal.ShowRegister();
//
// Its menus "Журнал", "Правка", "Проба" and "Вид" are the one table of entries in
// register_window.cpp, each entry with its text, shortcut and command, and a QAction named
// after it ("ActionImportTable", ...) for the tests; a double click on "№" is "Открыть в главном
// окне" too. The shortcuts act in this window only, wherever its focus is: while the filter
// field or a cell editor has the focus, a shortcut that is one of the keys a text field edits
// with (Delete, Ctrl+Z, Ctrl+Shift+Z, ...) stays with the field, every other one reaches its
// command. A command given while a cell editor is open takes the editor's text into its cell
// first (so do closing and the closing question).
//
// Above the table a filter field ("FilterEdit") keeps the rows where a text column contains its
// text; the table ("RegisterTable") has the focus when the window is shown and after an import,
// and keeps the columns that the column table marks Frozen ("№" and the identity) in view while
// it scrolls sideways (TFrozenTableView). A cell's tooltip is the model's, or the cell's whole
// text where the cell cuts it short (register_delegate.h). The status line shows the rows shown
// of all ("Строк: 6 из 30", "RowsLabel") and, while a table is read or rows are computed, a
// progress bar ("ComputeProgress") and "Отмена" ("CancelButton"): a table is read off the
// user-interface thread, and while it is, the commands that would replace the rows or their
// form (new, open, import, undo, redo) wait. The header's context menu hides and shows columns
// for the session; the criteria's figures start hidden.
//
// The survey file is opened and saved by the document-file commands (ui/documents/
// document_file.h), with their askers and rules; the tables are asked for in the same way, and
// every file error shows the "Error" box with the file and the reason. "Новый" and "Открыть…"
// first ask about unsaved changes, as closing the window or the program does: "Сохранить
// изменения в журнале проб?" ("Да", "Нет", "Отмена"); "Отмена", or a save that does not happen,
// keeps the window (and the program) open and the rows as they were; "Нет" puts the rows back
// as the file has them (none without a file). The title carries "*" exactly while the rows
// differ from the file: undone back to the saved state, they do not.
#pragma once

#include <QMainWindow>
#include <functional>
#include <optional>
#include <vector>

#include "ui/base/number_format.h"
#include "ui/charts/overlaid_curves_plot.h"
#include "ui/documents/document_file.h"
#include "ui/model/report_header.h"
#include "ui/output/summary_report.h"
#include "ui/platform/frozen_table_view.h"
#include "ui/register/register_model.h"
#include "ui/register/register_table.h"
#include "ui/register/table_import.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QToolButton;

namespace peskomer {

class TRegisterProxy;

// What the register needs of the rest of the program. An empty ShowCurves leaves its entry
// disabled.
struct TRegisterLink {
    std::function<TSampleTexts()> MainTexts;  // with the identity, as a table row holds them
    std::function<void(const TSampleTexts&)> PutIntoMain;              // as opening a sample file
    std::function<void()> ShowMain;                                    // raises the main window
    std::function<void(const std::vector<TCurveSample>&)> ShowCurves;  // the rows' curves
};

enum class TCloseAnswer { Save, Discard, Cancel };
// Importing into a register that has rows: "Добавить", "Заменить", "Отмена".
enum class TImportAnswer { Add, Replace, Cancel };

struct TExportTarget {
    QString Path;
    TExportEncoding Encoding = TExportEncoding::Utf8;
};

// Each asker returns an empty path (or nullopt) when the user cancels.
struct TRegisterAskers {
    TFileAskers Survey;  // the survey file's open and save
    TPathAsker Import;
    // The encoding the dialog offers first: the register's table's.
    std::function<std::optional<TExportTarget>(const QString& start, TExportEncoding first)> Export;
    std::function<TCloseAnswer()> CloseQuestion;
    std::function<TImportAnswer()> ImportQuestion;
    TSummaryTargetAsker Summary;  // the PDF's path and "С отчётами по пробам"
};

// The program's dialogs over `parent`: file dialogs (the export's with the encoding among its
// filters, the register's table's chosen, the summary report's with its check box), the closing
// question and the import's "Добавить строки к журналу или заменить их?".
TRegisterAskers RegisterDialogs(QWidget* parent);

class TRegisterWindow : public QMainWindow {
    Q_OBJECT

public:
    TRegisterWindow(TRegisterLink link, TReportHeader& header, const TNumberFormat& numbers,
                    QWidget* parent = nullptr);
    ~TRegisterWindow() override;

    void SetAskers(TRegisterAskers askers);
    TRegisterModel& Model() { return model_; }
    TFrozenTableView* View() const { return view_; }
    const QString& CurrentFile() const { return file_.CurrentFile(); }
    bool HasUnsavedChanges() const;

    void ShowRegister();  // shows, raises and activates the window
    // Asks the closing question when there are unsaved changes: false when the window must
    // stay open ("Отмена", or "Да" and the save did not happen). "Нет" throws the changes away:
    // the rows are the file's as last saved again, or none when the register has no file.
    bool AskToClose();

    // The menu's commands.
    void New();
    void Open();
    void OpenPath(const QString& path);
    bool Save();
    bool SaveAs();
    void ImportTable();
    void ImportPath(const QString& path);
    void ExportResults();
    void SummaryReport();
    void PasteRows();
    void AddFromMain();
    void OpenInMain();
    void UpdateFromMain();
    void DeleteRows();
    void ShowCurves();

signals:
    void Closed();  // the window has closed: its curves window goes too

protected:
    void closeEvent(QCloseEvent* event) override;
    // Watches the filter field and the cell editors for the menu's keys.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenu();
    void BuildTable();
    void BuildStatusLine();
    void ShowColumnMenu(const QPoint& at);
    void HideColumns(int first, int last);  // as the column table says
    void FitColumns();
    void FitSomeColumns();
    void FitColumn(int section);
    void FollowProgress(int done, int total);
    void FollowIdle();
    void FollowReading(int thousandths);
    void ShowRowCount(int shown, int all);
    void ReadingFinished();
    void EnableWhileReading(bool enabled);
    void UpdateTitle();
    void Discard();
    QString Load(const QString& path);
    QString Store(const QString& path);
    // Runs a command of the menu through RunCommand, an open cell editor's text taken first.
    void Run(const std::function<void()>& command);
    void FinishEditing();
    std::vector<int> SelectedPlaces() const;  // source places, ascending
    int CurrentPlace() const;                 // -1 without a current row

    TRegisterLink link_;
    TReportHeader& header_;
    TNumberFormat numbers_;
    TRegisterAskers askers_;
    TRegisterModel model_;
    TRegisterProxy* proxy_ = nullptr;
    TFrozenTableView* view_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QLabel* rowsLabel_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QToolButton* cancel_ = nullptr;
    TDocumentFile file_;  // the survey file
    QString lastTable_;   // the last imported or exported table, for the dialogs
    TTableImport import_;
    QString importing_;  // the table being read
    TImportMode importMode_ = TImportMode::Replace;
    std::uint64_t openedId_ = 0;  // the row last opened in the main window
    bool fitted_ = false;         // the columns fitted to the first rows
    std::vector<int> unfitted_;   // the columns still to fit, the next last
};

}  // namespace peskomer
