// The register's table for its view: the rows in input order over the one column table
// (register_rows.h), every change through the undo stack, every changed row computed again off
// the user-interface thread.
//
//     TRegisterModel model(numbers);
//     model.Append(ImportTable(bytes, numbers.DecimalSeparator()).Rows, "Импорт таблицы");
//     model.Edit(place, ColumnOf(TColumnKind::Field, 0), "0,38");  // computed again at once
//     model.UndoStack()->undo();
//
// Computing: the rows waiting go to the thread pool in chunks (on all cores); each chunk's
// outcomes come back to this thread through a queued signal and fill the rows whose texts
// they were computed from (a row changed meanwhile waits for its own newer result). Cancel()
// stops the chunks not yet started: their rows keep no figures and say "Расчёт отменён".
// Progress() tells the rows done of the rows given since the model was last idle.
#pragma once

#include <QAbstractTableModel>
#include <QFutureWatcher>
#include <QHash>
#include <QUndoStack>
#include <memory>
#include <vector>

#include "ui/base/number_format.h"
#include "ui/register/register_rows.h"

namespace peskomer {

inline constexpr int SortRole = Qt::UserRole;

// Rows computed together: their versions and texts, then their outcomes.
struct TComputeChunk {
    std::vector<std::uint64_t> Versions;
    std::vector<TSampleTexts> Texts;
    std::vector<survey::TRowOutcome> Outcomes;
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
    // The place of the row with `id`, or -1 when it is gone.
    int PlaceOf(std::uint64_t id) const;
    const TNumberFormat& Numbers() const { return numbers_; }
    QUndoStack* UndoStack() { return &undo_; }
    const QUndoStack* UndoStack() const { return &undo_; }

    // The commands a user gives, each one step of the undo stack.
    void Edit(int place, int column, const QString& text);
    void Append(std::vector<TRegisterRow> rows, const QString& what);
    void Remove(std::vector<int> places);
    void Replace(int place, const TSampleTexts& texts);  // "Обновить из главного окна"
    // Puts `rows` in place of all rows, with an empty undo stack (new, opened).
    void Reset(std::vector<TRegisterRow> rows);

    // A row of `texts`, to be given to Append.
    static TRegisterRow NewRow(TSampleTexts texts);

    // The steps the undo commands take (register_commands.cpp).
    void InsertAt(int place, std::vector<TRegisterRow> rows);
    std::vector<TRegisterRow> TakeAt(const std::vector<int>& places);  // ascending
    TSampleTexts SwapTexts(int place, TSampleTexts texts);             // gives the old

    bool Computing() const { return !jobs_.empty(); }
    void Cancel();

signals:
    void Progress(int done, int total);
    void Idle();

private:
    void Compute(const std::vector<int>& places);
    void Take(const TComputeChunk& chunk);
    void JobFinished(QFutureWatcher<TComputeChunk>* watcher);
    void IdentitiesChanged();
    void RowChanged(int place);
    void Reindex();
    void Stamp(TRegisterRow& row);  // a new version, and an id when it has none

    TNumberFormat numbers_;
    std::vector<TRegisterRow> rows_;
    QHash<std::uint64_t, int> placeOfVersion_;
    QUndoStack undo_;
    std::vector<std::unique_ptr<QFutureWatcher<TComputeChunk>>> jobs_;
    int given_ = 0;  // rows given to the pool since it was last idle
    int done_ = 0;   // of them, come back
    std::uint64_t lastStamp_ = 0;
};

}  // namespace peskomer
