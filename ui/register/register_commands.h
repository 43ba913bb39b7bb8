// The register's changes as steps of its undo stack: a row's texts replaced (a cell edited, a
// row updated from the main window), rows inserted (added, imported, pasted), rows removed and
// the table form changed (an import). Each step calls the model's own InsertAt, TakeAt,
// SwapTexts and SwapForm, which compute what they bring back.
#pragma once

#include <QUndoCommand>
#include <optional>
#include <vector>

#include "ui/register/register_rows.h"

namespace peskomer {

class TRegisterModel;

class TReplaceTextsCommand : public QUndoCommand {
public:
    TReplaceTextsCommand(TRegisterModel& model, int place, TRegisterTexts texts,
                         const QString& text);
    void redo() override;
    void undo() override;

private:
    TRegisterModel& model_;
    int place_;
    TRegisterTexts texts_;  // the ones the next redo or undo puts in
};

class TInsertRowsCommand : public QUndoCommand {
public:
    TInsertRowsCommand(TRegisterModel& model, int place, std::vector<TRegisterRow> rows,
                       const QString& text);
    void redo() override;
    void undo() override;

private:
    TRegisterModel& model_;
    int place_;
    int count_;
    std::vector<TRegisterRow> rows_;  // while undone
};

class TRemoveRowsCommand : public QUndoCommand {
public:
    TRemoveRowsCommand(TRegisterModel& model, std::vector<int> places);
    void redo() override;
    void undo() override;

private:
    TRegisterModel& model_;
    std::vector<int> places_;         // ascending
    std::vector<TRegisterRow> rows_;  // while removed
};

class TSetFormCommand : public QUndoCommand {
public:
    TSetFormCommand(TRegisterModel& model, std::optional<TTableForm> form);
    void redo() override;
    void undo() override;

private:
    TRegisterModel& model_;
    std::optional<TTableForm> form_;  // the one the next redo or undo puts in
};

}  // namespace peskomer
