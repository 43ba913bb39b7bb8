// The register's changes as steps of its undo stack: a row's texts replaced (a cell edited, a
// row updated from the main window), rows inserted (added, imported, pasted) and rows removed.
// Each step calls the model's own InsertAt, TakeAt and SwapTexts, which compute what they
// bring back.
#pragma once

#include <QUndoCommand>
#include <vector>

#include "ui/register/register_rows.h"

namespace peskomer {

class TRegisterModel;

class TReplaceTextsCommand : public QUndoCommand {
public:
    TReplaceTextsCommand(TRegisterModel& model, int place, TSampleTexts texts, const QString& text);
    void redo() override;
    void undo() override;

private:
    TRegisterModel& model_;
    int place_;
    TSampleTexts texts_;  // the ones the next redo or undo puts in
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

}  // namespace peskomer
