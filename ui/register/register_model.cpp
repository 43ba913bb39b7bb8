/*
 * Holds the register's rows and keeps their results in step with their texts. A user's change is
 * pushed on the undo stack as a command, which acts through InsertAt, TakeAt or SwapTexts; these
 * alter the rows, update the index from version to place and hand new or altered rows to Compute.
 * Compute copies texts into chunks for the thread pool, and Take puts the outcomes into the rows
 * whose version still matches. Workers see just their own copies, so the rows need no lock. When
 * the last job ends, JobFinished settles the rows still waiting.
 */
#include "ui/register/register_model.h"

#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>

#include "ui/register/register_commands.h"
#include "ui/register/register_table.h"

namespace peskomer {

namespace {

constexpr std::size_t ChunkRows = 128;

// Runs on a pool thread and touches nothing but its own chunk. Outcomes are in the order of the
// texts, hence of Versions, which Take relies on. The texts are dropped because Take needs only
// versions and outcomes.
TComputeChunk Computed(TComputeChunk chunk) {
    chunk.Outcomes.reserve(chunk.Texts.size());
    for (const TSampleTexts& texts : chunk.Texts) {
        chunk.Outcomes.push_back(ComputeSampleTexts(texts));
    }
    chunk.Texts.clear();
    return chunk;
}

// Tells which cells are aligned to the right; identity columns are left out even when they sort by
// value.
bool Figure(const TRegisterColumn& column) {
    return column.ByValue && column.Kind != TColumnKind::Identity;
}

}  // namespace

TRegisterModel::TRegisterModel(const TNumberFormat& numbers, QObject* parent)
    : QAbstractTableModel(parent), numbers_(numbers) {}

TRegisterModel::~TRegisterModel() {
    // Cancelling keeps chunks from starting but does not interrupt one that is running, so the
    // wait is needed before the members go away.
    Cancel();
    for (const auto& job : jobs_) {
        job->waitForFinished();
    }
}

int TRegisterModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TRegisterModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(RegisterColumns().size());
}

QVariant TRegisterModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const TRegisterRow& row = Row(index.row());
    const TRegisterColumn& column = RegisterColumns()[static_cast<std::size_t>(index.column())];
    switch (role) {
        case Qt::DisplayRole:
            return CellText(row, column, index.row());
        case Qt::EditRole:
            return EditText(row.Texts, column);
        case Qt::ToolTipRole: {
            const QString tip = CellTooltip(row, column);
            // An empty tip is turned into an invalid value, which tells the view that there is
            // none.
            return tip.isEmpty() ? QVariant() : QVariant(tip);
        }
        case Qt::TextAlignmentRole:
            return Figure(column) ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
        case SortRole:
            return SortKey(row, column, index.row(), numbers_);
        default:
            return {};
    }
}

QVariant TRegisterModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return RegisterColumns()[static_cast<std::size_t>(section)].Caption;
}

Qt::ItemFlags TRegisterModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() &&
        IsEditable(RegisterColumns()[static_cast<std::size_t>(index.column())])) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

bool TRegisterModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) {
        return false;
    }
    Edit(index.row(), index.column(), value.toString());
    return true;
}

int TRegisterModel::PlaceOf(std::uint64_t id) const {
    const auto found = std::find_if(rows_.begin(), rows_.end(),
                                    [id](const TRegisterRow& row) { return row.Id == id; });
    return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

TRegisterRow TRegisterModel::NewRow(TSampleTexts texts) {
    TRegisterRow row;
    row.Texts = std::move(texts);
    return row;
}

void TRegisterModel::Edit(int place, int column, const QString& text) {
    const TRegisterColumn& c = RegisterColumns()[static_cast<std::size_t>(column)];
    // Leaving an editor without a change must not add an undo step or start a computation.
    if (EditText(Row(place).Texts, c) == text) {
        return;
    }
    // The command takes a full copy of the row's texts with one cell changed, so undoing is a
    // plain exchange of texts.
    TSampleTexts texts = Row(place).Texts;
    SetCellText(texts, c, text);
    undo_.push(new TReplaceTextsCommand(*this, place, std::move(texts),
                                        QStringLiteral("Правка ячейки «%1»").arg(c.Caption)));
}

void TRegisterModel::Append(std::vector<TRegisterRow> rows, const QString& what) {
    if (!rows.empty()) {
        undo_.push(
            new TInsertRowsCommand(*this, static_cast<int>(rows_.size()), std::move(rows), what));
    }
}

void TRegisterModel::Remove(std::vector<int> places) {
    // TakeAt needs ascending places to find runs of neighbours, and a repeated place would take a
    // second, wrong row.
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    if (!places.empty()) {
        undo_.push(new TRemoveRowsCommand(*this, std::move(places)));
    }
}

void TRegisterModel::Replace(int place, const TSampleTexts& texts) {
    undo_.push(new TReplaceTextsCommand(*this, place, texts,
                                        QStringLiteral("Обновление из главного окна")));
}

void TRegisterModel::Reset(std::vector<TRegisterRow> rows) {
    Cancel();
    beginResetModel();
    rows_ = std::move(rows);
    for (TRegisterRow& row : rows_) {
        // Each row gets a new version, so outcomes still on their way for the old rows match
        // nothing and are dropped in Take.
        Stamp(row);
    }
    MarkDuplicates(rows_);
    Reindex();
    endResetModel();
    // The old commands hold places in the rows just replaced and would act on the wrong ones.
    undo_.clear();
    std::vector<int> places;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].State == TRowState::Waiting) {
            places.push_back(static_cast<int>(i));
        }
    }
    Compute(places);
}

// Serves both new rows and rows put back by undo. A row that already has an id keeps its id,
// version and outcome, so a computed row is not computed again. `rows` must not be empty, or the
// range given to beginInsertRows would end before it starts.
void TRegisterModel::InsertAt(int place, std::vector<TRegisterRow> rows) {
    const int count = static_cast<int>(rows.size());
    beginInsertRows({}, place, place + count - 1);
    for (TRegisterRow& row : rows) {
        if (row.Id == 0) {
            Stamp(row);
        }
    }
    rows_.insert(rows_.begin() + place, std::make_move_iterator(rows.begin()),
                 std::make_move_iterator(rows.end()));
    Reindex();
    endInsertRows();
    std::vector<int> places;
    for (int i = place; i < place + count; ++i) {
        const TRowState state = Row(i).State;
        // A row taken out while waiting, or whose job was cancelled, comes back without figures
        // and is given to the pool again.
        if (state == TRowState::Waiting || state == TRowState::Cancelled) {
            rows_[static_cast<std::size_t>(i)].State = TRowState::Waiting;
            places.push_back(i);
        }
    }
    IdentitiesChanged();
    Compute(places);
}

// Runs of neighbours go at once, the last run first, so that the places before stay valid.
std::vector<TRegisterRow> TRegisterModel::TakeAt(const std::vector<int>& places) {
    // Filled by position in `places`, so taken[i] is the row that stood at places[i] although the
    // runs are removed from the end. With places {2, 3, 7}, row 7 goes first into taken[2], then
    // rows 2 and 3 together into taken[0] and taken[1].
    std::vector<TRegisterRow> taken(places.size());
    for (std::size_t end = places.size(); end > 0;) {
        std::size_t begin = end - 1;
        while (begin > 0 && places[begin - 1] == places[begin] - 1) {
            --begin;
        }
        const int first = places[begin];
        const int count = static_cast<int>(end - begin);
        beginRemoveRows({}, first, first + count - 1);
        std::move(rows_.begin() + first, rows_.begin() + first + count,
                  taken.begin() + static_cast<std::ptrdiff_t>(begin));
        rows_.erase(rows_.begin() + first, rows_.begin() + first + count);
        endRemoveRows();
        end = begin;
    }
    Reindex();
    IdentitiesChanged();
    return taken;
}

TSampleTexts TRegisterModel::SwapTexts(int place, TSampleTexts texts) {
    TRegisterRow& row = rows_[static_cast<std::size_t>(place)];
    std::swap(row.Texts, texts);
    // The old version must leave the index before Stamp overwrites it; an outcome computed from
    // the old texts then finds no place. The id stays, so PlaceOf still finds the row.
    placeOfVersion_.remove(row.Version);
    Stamp(row);
    placeOfVersion_.insert(row.Version, place);
    row.State = TRowState::Waiting;
    row.ReadFault.clear();
    row.Shown.clear();
    row.Outcome = {};
    RowChanged(place);
    // After the swap `texts` holds the old contents. Duplicates depend on the identity alone, so
    // other edits skip the pass over all rows.
    if (!(row.Texts.Identity == texts.Identity)) {
        IdentitiesChanged();
    }
    Compute({place});
    return texts;
}

void TRegisterModel::Cancel() {
    for (const auto& job : jobs_) {
        job->cancel();
    }
}

// Versions come from one counter that only grows, so none is used twice. A row without an id takes
// its first version as id and keeps it through later stamps.
void TRegisterModel::Stamp(TRegisterRow& row) {
    row.Version = ++lastStamp_;
    if (row.Id == 0) {
        row.Id = row.Version;
    }
}

// Needed after every insertion or removal, since the places of the rows behind it shift.
void TRegisterModel::Reindex() {
    placeOfVersion_.clear();
    placeOfVersion_.reserve(static_cast<qsizetype>(rows_.size()));
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        placeOfVersion_.insert(rows_[i].Version, static_cast<int>(i));
    }
}

void TRegisterModel::RowChanged(int place) {
    emit dataChanged(index(place, 0), index(place, columnCount() - 1));
}

// One changed identity can set or clear the mark on distant rows, so all marks are compared with
// their former state and only the status cells that differ are announced.
void TRegisterModel::IdentitiesChanged() {
    std::vector<bool> before(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        before[i] = rows_[i].Duplicate;
    }
    MarkDuplicates(rows_);
    const int status = ColumnOf(TColumnKind::Status);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (before[i] != rows_[i].Duplicate) {
            const QModelIndex cell = index(static_cast<int>(i), status);
            emit dataChanged(cell, cell);
        }
    }
}

void TRegisterModel::Compute(const std::vector<int>& places) {
    if (places.empty()) {
        return;
    }
    std::vector<TComputeChunk> chunks;
    // With 300 places the chunks hold 128, 128 and 44 rows.
    for (std::size_t i = 0; i < places.size(); i += ChunkRows) {
        TComputeChunk& chunk = chunks.emplace_back();
        for (std::size_t k = i; k < std::min(places.size(), i + ChunkRows); ++k) {
            const TRegisterRow& row = Row(places[k]);
            chunk.Versions.push_back(row.Version);
            chunk.Texts.push_back(row.Texts);
        }
    }
    auto watcher = std::make_unique<QFutureWatcher<TComputeChunk>>();
    QFutureWatcher<TComputeChunk>* job = watcher.get();
    // The signals are connected and the watcher stored before setFuture, so that no result or end
    // of the job can be missed. The connections run on this object's thread.
    connect(job, &QFutureWatcherBase::resultReadyAt, this,
            [this, job](int at) { Take(job->resultAt(at)); });
    connect(job, &QFutureWatcherBase::finished, this, [this, job] { JobFinished(job); });
    given_ += static_cast<int>(places.size());
    jobs_.push_back(std::move(watcher));
    job->setFuture(QtConcurrent::mapped(std::move(chunks), Computed));
    emit Progress(done_, given_);
}

void TRegisterModel::Take(const TComputeChunk& chunk) {
    int first = -1;
    int last = -1;
    for (std::size_t i = 0; i < chunk.Versions.size(); ++i) {
        const int place = placeOfVersion_.value(chunk.Versions[i], -1);
        if (place < 0) {
            continue;  // changed or deleted since
        }
        TRegisterRow& row = rows_[static_cast<std::size_t>(place)];
        row.Outcome = chunk.Outcomes[i];
        row.State = TRowState::Computed;
        MakeShownTexts(row, numbers_);
        // One signal covers the span from the first to the last row filled: places 5 and 90
        // announce 5 to 90, including unchanged rows between them.
        first = first < 0 ? place : std::min(first, place);
        last = std::max(last, place);
    }
    // Dropped outcomes count as well, because given_ counted their rows when they were handed
    // over.
    done_ += static_cast<int>(chunk.Versions.size());
    if (first >= 0) {
        emit dataChanged(index(first, 0), index(last, columnCount() - 1));
    }
    emit Progress(done_, given_);
}

// The rows a cancelled job left waiting keep no figures: they say so.
void TRegisterModel::JobFinished(QFutureWatcher<TComputeChunk>* watcher) {
    const auto job = std::find_if(jobs_.begin(), jobs_.end(),
                                  [watcher](const auto& j) { return j.get() == watcher; });
    if (job == jobs_.end()) {
        return;
    }
    std::unique_ptr<QFutureWatcher<TComputeChunk>> finished = std::move(*job);
    jobs_.erase(job);
    // While another job runs, a waiting row may belong to it, so rows are marked as cancelled only
    // after the last one. Both counters restart here, since a cancelled job leaves done_ short of
    // given_.
    if (jobs_.empty()) {
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            if (rows_[i].State == TRowState::Waiting) {
                rows_[i].State = TRowState::Cancelled;
                RowChanged(static_cast<int>(i));
            }
        }
        given_ = 0;
        done_ = 0;
        emit Idle();
    }
    // This runs inside a signal of the watcher itself, so deleting it must wait for the event
    // loop.
    finished.release()->deleteLater();
}

}  // namespace peskomer
