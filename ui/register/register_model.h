// The register's table for its view: the rows in input order over the one column table
// (register_rows.h) of its table form (register_layout.h), every change through the undo
// stack, every changed row computed again off the user-interface thread.
//
//     TRegisterModel model(numbers);
//     model.Import(ImportTable(std::move(bytes)), TImportMode::Replace, "Импорт таблицы");
//     model.Edit(place, model.ColumnOf(TColumnKind::Field, 0), "0,38");  // computed again
//     model.UndoStack()->undo();
//
// Computing: the rows waiting go to the model's thread pool in chunks (on all cores), each
// with its texts and version; each chunk's figures come back to this thread and fill the rows
// whose texts they were computed from (a row changed meanwhile waits for its own newer result),
// taken a few milliseconds' worth a turn of the event loop, the view told once a turn.
// Cancel() stops the chunks not yet started: their rows keep no figures and say "Расчёт
// отменён". Progress() tells the rows done of the rows given since the model was last idle.
//
// A row keeps its texts and its figures; the texts its result columns show are written when it
// is shown, and kept for a few screens of rows.
#pragma once

#include <QAbstractTableModel>
#include <QCache>
#include <QHash>
#include <QThreadPool>
#include <QUndoStack>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "ui/base/number_format.h"
#include "ui/register/register_rows.h"
#include "ui/register/register_table.h"

namespace peskomer {

enum class TImportMode {
    Add,      // the table's rows after the register's, in the form of the table's rows
    Replace,  // the table's rows and form in place of the register's
};

class TRegisterModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TRegisterModel(const TNumberFormat& numbers, QObject* parent = nullptr);
    ~TRegisterModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // An edit of a cell, through the undo stack.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    const std::vector<TRegisterRow>& Rows() const { return rows_; }
    const TRegisterRow& Row(int place) const { return rows_[static_cast<std::size_t>(place)]; }
    // The row's texts as the main window and the files take them.
    TSampleTexts SampleTexts(int place) const { return layout_->SampleTexts(Row(place).Texts); }
    survey::TRowOutcome Outcome(int place) const { return RowOutcome(Row(place)); }
    // The place of the row with `id`, or -1 when it is gone.
    int PlaceOf(std::uint64_t id) const;

    std::span<const TRegisterColumn> Columns() const { return columns_; }
    const TRegisterColumn& Column(int section) const {
        return columns_[static_cast<std::size_t>(section)];
    }
    int ColumnOf(TColumnKind kind, int index = 0) const;
    const TRegisterLayout& Layout() const { return *layout_; }
    const TNumberFormat& Numbers() const { return numbers_; }
    QUndoStack* UndoStack() { return &undo_; }
    const QUndoStack* UndoStack() const { return &undo_; }

    // The commands a user gives, each one step of the undo stack.
    void Edit(int place, int column, const QString& text);
    void Append(std::vector<TRegisterRow> rows, const QString& what);
    void Import(TImportedTable table, TImportMode mode, const QString& what);
    void Remove(std::vector<int> places);
    void Replace(int place, const TSampleTexts& texts);  // "Обновить из главного окна"
    // Puts `rows` and `form` in place of all rows, with an empty undo stack (new, opened).
    void Reset(std::vector<TRegisterRow> rows, std::optional<TTableForm> form = std::nullopt);

    // A row of texts typed in whole, to be given to Append.
    TRegisterRow NewRow(const TSampleTexts& texts) const;

    // The steps the undo commands take (register_commands.cpp).
    void InsertAt(int place, std::vector<TRegisterRow> rows);
    std::vector<TRegisterRow> TakeAt(const std::vector<int>& places);  // ascending
    TRegisterTexts SwapTexts(int place, TRegisterTexts texts);         // gives the old
    std::optional<TTableForm> SwapForm(std::optional<TTableForm> form);

    bool Computing() const { return runningChunks_ > 0; }
    void Cancel();
    // Tells now of the rows computed since it last told (dataChanged), instead of at the end of
    // this turn of the event loop: before a sort reads them.
    void TellChanged();

signals:
    void Progress(int done, int total);
    void Idle();

private:
    struct TComputeJob;
    struct TComputed;

    void Compute(const std::vector<int>& places);
    void ComputeChunks(TComputeJob& job);
    void Arrived(std::vector<TComputed> computed);
    void Drain();
    void Take(std::vector<TComputed> computed);
    void ChunkFinished();
    void IdentitiesChanged();
    void RowChanged(int place);
    int PlaceOfVersion(std::uint64_t version, int hint);
    void Stamp(TRegisterRow& row);  // a new version, and an id when it has none
    void ChangeColumns(std::vector<TRegisterColumn> columns);
    const std::vector<QString>& Shown(const TRegisterRow& row) const;

    TNumberFormat numbers_;
    std::shared_ptr<const TRegisterLayout> layout_;
    std::vector<TRegisterColumn> columns_;
    std::vector<TRegisterRow> rows_;
    QUndoStack undo_;
    mutable QCache<std::uint64_t, std::vector<QString>> shown_;  // by version
    QHash<std::uint64_t, int> placeOfVersion_;                   // when a place hint misses
    bool versionsMoved_ = true;                                  // placeOfVersion_ is stale
    std::vector<std::shared_ptr<TComputeJob>> jobs_;
    int runningChunks_ = 0;
    int changedFirst_ = -1;  // the rows computed and not yet told to the view
    int changedLast_ = -1;
    std::deque<std::vector<TComputed>> arrived_;  // chunks come back, not yet taken
    bool draining_ = false;
    int given_ = 0;  // rows given to the pool since it was last idle
    int done_ = 0;   // of them, come back
    std::uint64_t lastStamp_ = 0;
    QThreadPool pool_;  // last: its threads stop before the rest goes
};

}  // namespace peskomer
