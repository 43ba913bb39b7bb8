/*
 * Presents the register's rows to Qt's views and keeps them computed as their texts change. Edit,
 * Append, Import, Remove and Replace push commands on the undo stack; InsertAt, TakeAt, SwapTexts
 * and SwapForm change the rows or the form themselves, tell the views, and the last three hand
 * back what they took out so that it can be restored. A row's Id stays with it for life, while its
 * Version is renewed with its texts and keys both the cache of shown texts and the map from
 * version to place. Reset stands outside the undo history and clears it.
 */
#include "ui/register/register_model.h"

#include <QThread>
#include <algorithm>

#include "ui/register/register_commands.h"
#include "ui/register/register_computing.h"

namespace peskomer {

namespace {

// Rows whose shown texts are kept: a few screens of them.
constexpr int ShownRowsKept = 4096;

// Tells which columns are aligned right: those sorted by value, except the identity, which keeps
// the view's default alignment.
bool Figure(const TRegisterColumn& column) {
    return column.ByValue && column.Kind != TColumnKind::Identity;
}

}  // namespace

// Starts without a form, so the columns have no extras until a table is imported or Reset brings a
// form. With 8 ideal threads the pool gets 7; on a single core the lower bound keeps it at 1.
TRegisterModel::TRegisterModel(const TNumberFormat& numbers, QObject* parent)
    : QAbstractTableModel(parent),
      numbers_(numbers),
      layout_(std::make_shared<TRegisterLayout>(numbers.DecimalSeparator())),
      columns_(RegisterColumns({})),
      shown_(ShownRowsKept) {
    // A core left to the window's thread, which takes the rows and paints while they compute.
    pool_.setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
}

int TRegisterModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TRegisterModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

// The texts are formed when a cell is first asked for and kept under the row's Version, so new
// texts never meet an old entry. A row without figures gets the shared empty list and leaves
// nothing in the cache.
const std::vector<QString>& TRegisterModel::Shown(const TRegisterRow& row) const {
    static const std::vector<QString> none;
    if (!row.Figures) {
        return none;
    }
    if (const std::vector<QString>* kept = shown_.object(row.Version)) {
        return *kept;
    }
    // The cache owns the list from the insertion on and may delete it when a later row is
    // inserted, so callers should use the reference at once and not store it.
    auto* texts = new std::vector<QString>(ShownTexts(*row.Figures, numbers_));
    shown_.insert(row.Version, texts);
    return *texts;
}

QVariant TRegisterModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const TRegisterRow& row = Row(index.row());
    const TRegisterColumn& column = Column(index.column());
    switch (role) {
        case Qt::DisplayRole:
            return CellText(row, column, index.row(), *layout_, Shown(row));
        // The editor opens with the same shown text that SameCell compares with, so confirming it
        // unchanged makes no undo step.
        case Qt::EditRole:
            return IsEditable(column) ? layout_->Shown(row.Texts, SlotOf(column)) : QVariant();
        case Qt::ToolTipRole: {
            const QString tip = CellTooltip(row, column, index.row(), *layout_, Shown(row));
            return tip.isEmpty() ? QVariant() : QVariant(tip);
        }
        case Qt::TextAlignmentRole:
            return Figure(column) ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
        default:
            return {};
    }
}

QVariant TRegisterModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return Column(section).Caption;
}

Qt::ItemFlags TRegisterModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && IsEditable(Column(index.column()))) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

// True means that the edit was accepted, not that the text differs: Edit drops a text that changes
// nothing.
bool TRegisterModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) {
        return false;
    }
    Edit(index.row(), index.column(), value.toString());
    return true;
}

// A linear search by Id, which outlives edits and moves; -1 when the row is gone.
int TRegisterModel::PlaceOf(std::uint64_t id) const {
    const auto found = std::find_if(rows_.begin(), rows_.end(),
                                    [id](const TRegisterRow& row) { return row.Id == id; });
    return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

int TRegisterModel::ColumnOf(TColumnKind kind, int index) const {
    return peskomer::ColumnOf(columns_, kind, index);
}

// The row is left unstamped: InsertAt gives it its Id and Version once it enters the register.
TRegisterRow TRegisterModel::NewRow(const TSampleTexts& texts) const {
    TRegisterRow row;
    row.Texts = layout_->TypedTexts(texts);
    return row;
}

void TRegisterModel::Edit(int place, int column, const QString& text) {
    const TRegisterColumn& c = Column(column);
    const int slot = SlotOf(c);
    const TRegisterTexts& texts = Row(place).Texts;
    // Leaves computed columns alone, and keeps a table's cell from turning into a typed one when
    // its text reads as before.
    if (slot == NoSlot || layout_->SameCell(texts, slot, text)) {
        return;
    }
    undo_.push(new TReplaceTextsCommand(*this, place, texts.With(slot, text.toStdString(), true),
                                        QStringLiteral("Правка ячейки «%1»").arg(c.Caption)));
}

void TRegisterModel::Append(std::vector<TRegisterRow> rows, const QString& what) {
    if (!rows.empty()) {
        undo_.push(
            new TInsertRowsCommand(*this, static_cast<int>(rows_.size()), std::move(rows), what));
    }
}

// One step: the register's rows out (replacing), the table's form in, the table's rows after.
void TRegisterModel::Import(TImportedTable table, TImportMode mode, const QString& what) {
    // The macro makes the steps below a single undo. Their order matters: the old rows leave
    // first, so the change of form has none of them to compute again, and the form is set before
    // the new rows arrive, so they are computed under their own header.
    undo_.beginMacro(what);
    if (mode == TImportMode::Replace && !rows_.empty()) {
        std::vector<int> places(rows_.size());
        for (std::size_t i = 0; i < places.size(); ++i) {
            places[i] = static_cast<int>(i);
        }
        undo_.push(new TRemoveRowsCommand(*this, std::move(places)));
    }
    // An equal form is not set again, which spares a new layout and the recomputing of failed
    // rows.
    if (layout_->Form() != table.Form) {
        undo_.push(new TSetFormCommand(*this, std::move(table.Form)));
    }
    Append(std::move(table.Rows), what);
    undo_.endMacro();
}

void TRegisterModel::Remove(std::vector<int> places) {
    // TakeAt needs ascending places without repeats: {5, 3, 3, 4} becomes {3, 4, 5}, which it then
    // removes as one run.
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    if (!places.empty()) {
        undo_.push(new TRemoveRowsCommand(*this, std::move(places)));
    }
}

void TRegisterModel::Replace(int place, const TSampleTexts& texts) {
    undo_.push(new TReplaceTextsCommand(*this, place, layout_->Merged(Row(place).Texts, texts),
                                        QStringLiteral("Обновление из главного окна")));
}

void TRegisterModel::Reset(std::vector<TRegisterRow> rows, std::optional<TTableForm> form) {
    // Computing is cancelled before the rows and the layout it was started for are replaced.
    Cancel();
    beginResetModel();
    layout_ = std::make_shared<TRegisterLayout>(numbers_.DecimalSeparator(), std::move(form));
    columns_ = RegisterColumns(layout_->Extras());
    rows_ = std::move(rows);
    // Each row gets a new Version, even one that comes with an Id, so no cached text of the former
    // rows can be taken for its own.
    for (TRegisterRow& row : rows_) {
        Stamp(row);
    }
    MarkDuplicates(rows_);
    versionsMoved_ = true;
    endResetModel();
    // The commands hold places and texts of the rows just replaced, so none of them may be undone
    // any more.
    undo_.clear();
    std::vector<int> places;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // Rows that arrive with another state, such as computed ones, are taken as they are.
        if (rows_[i].State == TRowState::Waiting) {
            places.push_back(static_cast<int>(i));
        }
    }
    Compute(places);
}

// `rows` must not be empty, as Qt's insertion range would then end before it starts; Append sees
// to that.
void TRegisterModel::InsertAt(int place, std::vector<TRegisterRow> rows) {
    const int count = static_cast<int>(rows.size());
    beginInsertRows({}, place, place + count - 1);
    for (TRegisterRow& row : rows) {
        // A row that returns through undo already has an Id and keeps its Version, so its cached
        // texts still serve.
        if (row.Id == 0) {
            Stamp(row);
        }
    }
    rows_.insert(rows_.begin() + place, std::make_move_iterator(rows.begin()),
                 std::make_move_iterator(rows.end()));
    versionsMoved_ = true;
    endInsertRows();
    std::vector<int> places;
    for (int i = place; i < place + count; ++i) {
        const TRowState state = Row(i).State;
        // A row whose computing was cancelled gets another go on its return; a computed one keeps
        // its result.
        if (state == TRowState::Waiting || state == TRowState::Cancelled) {
            rows_[static_cast<std::size_t>(i)].State = TRowState::Waiting;
            places.push_back(i);
        }
    }
    // Comes after endInsertRows, since the new rows may turn rows elsewhere into duplicates and
    // the signal needs final indices.
    IdentitiesChanged();
    Compute(places);
}

// Runs of neighbours go at once, the last run first, so that the places before stay valid.
std::vector<TRegisterRow> TRegisterModel::TakeAt(const std::vector<int>& places) {
    // `places` must be ascending and distinct. For {2, 3, 7}, row 7 goes first, then 2 and 3
    // together; each run lands at its own position in `taken`, so the result follows the order of
    // `places`.
    std::vector<TRegisterRow> taken(places.size());
    for (std::size_t end = places.size(); end > 0;) {
        std::size_t begin = end - 1;
        while (begin > 0 && places[begin - 1] == places[begin] - 1) {
            --begin;
        }
        const int first = places[begin];
        const int count = static_cast<int>(end - begin);
        // Qt announces one contiguous range at a time, so each run has its own begin and end.
        beginRemoveRows({}, first, first + count - 1);
        std::move(rows_.begin() + first, rows_.begin() + first + count,
                  taken.begin() + static_cast<std::ptrdiff_t>(begin));
        rows_.erase(rows_.begin() + first, rows_.begin() + first + count);
        endRemoveRows();
        end = begin;
    }
    versionsMoved_ = true;
    IdentitiesChanged();
    return taken;
}

TRegisterTexts TRegisterModel::SwapTexts(int place, TRegisterTexts texts) {
    TRegisterRow& row = rows_[static_cast<std::size_t>(place)];
    // From here on `texts` holds the row's former texts, which the identity check below needs and
    // which are returned for the way back.
    std::swap(row.Texts, texts);
    // The old Version must leave the map before Stamp overwrites it. The row stays in place, so
    // exchanging one entry is enough and the map need not be marked as moved.
    placeOfVersion_.remove(row.Version);
    Stamp(row);
    placeOfVersion_.insert(row.Version, place);
    row.State = TRowState::Waiting;
    row.Message.clear();
    row.Figures.reset();
    RowChanged(place);
    bool identity = false;
    for (int i = 0; i < IdentitySlotCount; ++i) {
        identity = identity || row.Texts.Text(IdentitySlot(i)) != texts.Text(IdentitySlot(i));
    }
    // Marking duplicates goes through the whole register, so it is skipped when no identity text
    // changed.
    if (identity) {
        IdentitiesChanged();
    }
    Compute({place});
    return texts;
}

// The rows keep their texts; the columns follow the form's extra columns. A row that failed is
// computed again, as its message names the form's columns.
std::optional<TTableForm> TRegisterModel::SwapForm(std::optional<TTableForm> form) {
    // A copy, because Form() refers into the layout that the next line lets go of.
    std::optional<TTableForm> old = layout_->Form();
    layout_ = std::make_shared<TRegisterLayout>(numbers_.DecimalSeparator(), std::move(form));
    // The columns change before any row is reported, as RowChanged takes its last column from the
    // current count.
    ChangeColumns(RegisterColumns(layout_->Extras()));
    std::vector<int> places;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        TRegisterRow& row = rows_[i];
        // Computed without figures means failed. Rows with figures keep them.
        if (row.State == TRowState::Computed && !row.Figures) {
            row.State = TRowState::Waiting;
            places.push_back(static_cast<int>(i));
            RowChanged(static_cast<int>(i));
        }
    }
    Compute(places);
    return old;
}

// Extra columns added at the end of theirs or taken from it are columns inserted or removed;
// any other change resets the model.
void TRegisterModel::ChangeColumns(std::vector<TRegisterColumn> columns) {
    const int first = ExtraColumnsPlace(columns_);
    const auto extras = [](const std::vector<TRegisterColumn>& all) {
        QStringList captions;
        for (const TRegisterColumn& c : all) {
            if (c.Kind == TColumnKind::Extra) {
                captions << c.Caption;
            }
        }
        return captions;
    };
    const QStringList before = extras(columns_);
    const QStringList after = extras(columns);
    const auto size = [](const QStringList& list) { return static_cast<int>(list.size()); };
    // With extras A, B becoming A, B, C and the first extra at column 10, column 12 is inserted.
    // An empty list is a prefix of any other, so the first extras also come in as an insertion.
    if (size(after) > size(before) && after.mid(0, before.size()) == before) {
        beginInsertColumns({}, first + size(before), first + size(after) - 1);
        columns_ = std::move(columns);
        endInsertColumns();
    } else if (size(after) < size(before) && before.mid(0, after.size()) == after) {
        // The reverse case: A, B, C becoming A removes columns 11 and 12 when the first extra is
        // at 10.
        beginRemoveColumns({}, first + size(after), first + size(before) - 1);
        columns_ = std::move(columns);
        endRemoveColumns();
    } else if (after != before) {
        beginResetModel();
        columns_ = std::move(columns);
        endResetModel();
    }
}

void TRegisterModel::Stamp(TRegisterRow& row) {
    // Ids and Versions come from one growing counter, and an Id of 0 means not stamped yet. A new
    // row's Id equals its first Version; later stamps renew the Version alone.
    row.Version = ++lastStamp_;
    if (row.Id == 0) {
        row.Id = row.Version;
    }
}

void TRegisterModel::RowChanged(int place) {
    emit dataChanged(index(place, 0), index(place, columnCount() - 1));
}

// A change in one row can set or clear the mark of another, so all rows are marked anew and
// compared with their former marks.
void TRegisterModel::IdentitiesChanged() {
    std::vector<bool> before(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        before[i] = rows_[i].Duplicate;
    }
    MarkDuplicates(rows_);
    int first = -1;
    int last = -1;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (before[i] != rows_[i].Duplicate) {
            first = first < 0 ? static_cast<int>(i) : first;
            last = static_cast<int>(i);
        }
    }
    // One signal spans the first to the last changed row: changes at rows 3 and 90 report 3 to 90,
    // including unchanged rows between. Nothing is sent when no mark moved.
    if (first >= 0) {
        const int status = ColumnOf(TColumnKind::Status);
        emit dataChanged(index(first, status), index(last, status));
    }
}

}  // namespace peskomer
