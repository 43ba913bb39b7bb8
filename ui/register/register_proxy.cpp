/*
 * Keeps a sorted and filtered mapping between the rows of the register model and the rows a view
 * sees, in four vectors that must move together. order_ lists each source row once and accepted_
 * flags the ones the filter keeps; MakeShown derives shown_ and proxyOf_ from these two, so it has
 * to run after either changes. Connect ties the model's signals to handlers that update the
 * vectors and pass the news on to the view. Since rowCount reads shown_ directly, a change in its
 * size belongs between a begin and an end call of QAbstractItemModel. Sorting leaves the size
 * alone and goes out as a layout change.
 */
#include "ui/register/register_proxy.h"

#include <QCollator>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <numeric>

#include "ui/register/register_model.h"

namespace peskomer {

namespace {

// Rows a thread takes at once when the keys or the filter's texts are formed.
constexpr int RowsPerChunk = 2048;
// Rows that leave or join the filter in more runs than this reset the view instead.
constexpr int MostRuns = 64;

// Numeric mode compares digits inside a text by value, so "скв. 2" comes before "скв. 10".
QCollator RussianCollator() {
    QCollator collator{QLocale(QLocale::Russian)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    return collator;
}

// `work(first, last)` over the rows 0 .. count - 1 in chunks, on every core.
template <typename Work>
void OnEveryCore(int count, Work work) {
    // For 5000 rows the chunks start at 0, 2048 and 4096, the last ending at 4999; for no rows
    // `work` isn't called at all.
    std::vector<int> firsts;
    for (int first = 0; first < count; first += RowsPerChunk) {
        firsts.push_back(first);
    }
    // blockingMap returns only when all chunks are done, so `work` and what it captures by
    // reference outlive their use in the threads. Chunks run side by side, so each may write only
    // to the elements of its own range.
    QtConcurrent::blockingMap(firsts, [count, &work](int first) {
        work(first, std::min(count, first + RowsPerChunk) - 1);
    });
}

}  // namespace

TRegisterProxy::TRegisterProxy(TRegisterModel& model, QObject* parent)
    : QAbstractProxyModel(parent), model_(&model) {
    // The base class doesn't relay the source's row, column or data changes; Connect does that.
    QAbstractProxyModel::setSourceModel(&model);
    Connect();
    order_.resize(static_cast<std::size_t>(model.rowCount()));
    std::iota(order_.begin(), order_.end(), 0);
    // The filter is empty at first, so every row is kept without forming any texts.
    accepted_.assign(order_.size(), 1);
    MakeShown();
}

void TRegisterProxy::Connect() {
    using M = QAbstractItemModel;
    // A view may outlive the model (the window's children go after its members): it then sees
    // no rows and no columns.
    connect(model_, &QObject::destroyed, this, [this] {
        // destroyed comes from the QObject destructor, when the TRegisterModel part is already
        // gone. The handler therefore only empties the proxy's own vectors, and sends no
        // RowsShown, which would need the model's row count.
        beginResetModel();
        model_ = nullptr;
        order_.clear();
        accepted_.clear();
        MakeShown();
        endResetModel();
    });
    connect(model_, &M::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { Inserted(first, last); });
    connect(model_, &M::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) { AboutToBeRemoved(first, last); });
    connect(model_, &M::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) { Removed(first, last); });
    connect(model_, &M::dataChanged, this, &TRegisterProxy::Changed);
    connect(model_, &M::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(model_, &M::modelReset, this, &TRegisterProxy::Reset);
    connect(
        model_, &M::columnsAboutToBeInserted, this,
        [this](const QModelIndex&, int first, int last) { beginInsertColumns({}, first, last); });
    connect(model_, &M::columnsInserted, this, [this](const QModelIndex&, int first, int last) {
        // The sort follows its column: sorted by column 5, two columns put in at 3 make it 7. With
        // no sort column, -1 stays below `first` and is left alone.
        sortColumn_ += sortColumn_ >= first ? last - first + 1 : 0;
        // The cached keys are known by their column's number, which may now belong to another
        // column.
        keyColumn_ = -1;
        endInsertColumns();
    });
    connect(
        model_, &M::columnsAboutToBeRemoved, this,
        [this](const QModelIndex&, int first, int last) { beginRemoveColumns({}, first, last); });
    connect(model_, &M::columnsRemoved, this, [this](const QModelIndex&, int first, int last) {
        // With columns 2 and 3 removed, a sort by 6 becomes a sort by 4, and a sort by 3 becomes
        // -1, as its column is gone.
        sortColumn_ = sortColumn_ > last     ? sortColumn_ - (last - first + 1)
                      : sortColumn_ >= first ? -1
                                             : sortColumn_;
        keyColumn_ = -1;
        endRemoveColumns();
    });
    connect(model_, &M::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
    connect(model_, &TRegisterModel::Idle, this, [this] {
        // Computing changes texts the filter looks at, such as the verdicts and the state, so rows
        // may join or leave once it ends. An empty filter keeps everything and needs no second
        // pass.
        if (!filter_.isEmpty()) {
            Refilter();
        }
    });
}

// An index holds just a row and a column, no pointer to a source row. That lets Inserted and
// Removed renumber the source rows behind the shown ones without touching the view's persistent
// indexes.
QModelIndex TRegisterProxy::index(int row, int column, const QModelIndex& parent) const {
    return parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount()
               ? QModelIndex()
               : createIndex(row, column);
}

QModelIndex TRegisterProxy::parent(const QModelIndex&) const {
    return {};
}

int TRegisterProxy::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int TRegisterProxy::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || model_ == nullptr ? 0 : model_->columnCount();
}

QModelIndex TRegisterProxy::mapToSource(const QModelIndex& proxy) const {
    // The bound on the row also covers a model that is gone: shown_ is empty by then, so model_
    // isn't reached.
    if (!proxy.isValid() || proxy.row() >= rowCount()) {
        return {};
    }
    return model_->index(shown_[static_cast<std::size_t>(proxy.row())], proxy.column());
}

QModelIndex TRegisterProxy::mapFromSource(const QModelIndex& source) const {
    // A source row past the end of proxyOf_ is one the proxy hasn't taken in yet, and it maps to
    // nothing, as does a row the filter hides.
    if (!source.isValid() || static_cast<std::size_t>(source.row()) >= proxyOf_.size()) {
        return {};
    }
    const int row = proxyOf_[static_cast<std::size_t>(source.row())];
    return row < 0 ? QModelIndex() : index(row, source.column());
}

QVariant TRegisterProxy::headerData(int section, Qt::Orientation orientation, int role) const {
    if (model_ == nullptr) {
        return {};
    }
    if (orientation == Qt::Horizontal) {
        return model_->headerData(section, orientation, role);
    }
    // A row's header is asked for by its source row, so it travels with the row through sorting
    // and filtering.
    return section >= 0 && section < rowCount()
               ? model_->headerData(shown_[static_cast<std::size_t>(section)], orientation, role)
               : QVariant();
}

// True for "№" descending as well: the direction is kept apart in sortOrder_, and callers reverse
// the rows themselves.
bool TRegisterProxy::InputOrder() const {
    return sortColumn_ < 0 || sortColumn_ == model_->ColumnOf(TColumnKind::Number);
}

const std::vector<TRegisterProxy::TKey>& TRegisterProxy::Keys(int column) {
    const int count = model_->rowCount();
    // The keys are reused while the column and the row count are the same. Neither shows that a
    // cell was edited or rows were renumbered, so any handler of such a change must set keyColumn_
    // to -1.
    if (keyColumn_ == column && keys_.size() == static_cast<std::size_t>(count)) {
        return keys_;
    }
    // Sized in full before the threads start, so that each only writes its own elements and
    // nothing is reallocated under them.
    keys_.assign(static_cast<std::size_t>(count), TKey{});
    const TRegisterColumn& c = model_->Column(column);
    OnEveryCore(count, [this, &c](int first, int last) {
        // Each chunk has a collator of its own, so none is shared between threads.
        const QCollator collator = RussianCollator();
        for (int place = first; place <= last; ++place) {
            const TSortValue value =
                SortValue(model_->Row(place), c, place, model_->Layout(), model_->Numbers());
            TKey& key = keys_[static_cast<std::size_t>(place)];
            key.Number = value.Number;
            // An empty text leaves both fields unset, which Less reads as an empty cell.
            if (!value.Number && !value.Text.isEmpty()) {
                key.Text = collator.sortKey(value.Text);
            }
        }
    });
    keyColumn_ = column;
    return keys_;
}

namespace {

// Numbers before texts, empty cells after both, whichever the order.
bool Less(const std::optional<double>& aNumber, const std::optional<QCollatorSortKey>& aText,
          const std::optional<double>& bNumber, const std::optional<QCollatorSortKey>& bText,
          bool descending) {
    // With the keys 3, "песок", an empty one and 1, ascending gives 1, 3, "песок", empty and
    // descending gives 3, 1, "песок", empty. Two empty keys are equal, so the answer for them is
    // false both ways, as the sort requires.
    const bool aEmpty = !aNumber && !aText;
    const bool bEmpty = !bNumber && !bText;
    if (aEmpty || bEmpty) {
        return !aEmpty && bEmpty;
    }
    if (aNumber.has_value() != bNumber.has_value()) {
        return aNumber.has_value();
    }
    if (aNumber) {
        return descending ? *bNumber < *aNumber : *aNumber < *bNumber;
    }
    const int order = aText->compare(*bText);
    return descending ? order > 0 : order < 0;
}

}  // namespace

// A stable sort of the order shown: the rows that tie keep the order of the sort before.
void TRegisterProxy::sort(int column, Qt::SortOrder order) {
    if (model_ == nullptr) {
        return;
    }
    // This emits dataChanged for rows computed but not yet told, and Changed then drops the cached
    // keys. Without it a second sort by the same column could reuse keys formed before those
    // results came.
    model_->TellChanged();
    sortColumn_ = column;
    sortOrder_ = order;
    // Starts from the present order, so ties keep it, and includes the rows the filter hides, so
    // they are in their sorted place when they are shown again.
    std::vector<int> rows(order_);
    const bool descending = order == Qt::DescendingOrder;
    if (InputOrder()) {
        std::iota(rows.begin(), rows.end(), 0);
        if (descending) {
            std::reverse(rows.begin(), rows.end());
        }
    } else {
        const std::vector<TKey>& keys = Keys(column);
        std::stable_sort(rows.begin(), rows.end(), [&keys, descending](int a, int b) {
            const TKey& x = keys[static_cast<std::size_t>(a)];
            const TKey& y = keys[static_cast<std::size_t>(b)];
            return Less(x.Number, x.Text, y.Number, y.Text, descending);
        });
    }
    Rearrange(std::move(rows));
}

void TRegisterProxy::Rearrange(std::vector<int> order) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<int> sources;
    // Persistent indexes, such as a view's selection, are turned into source rows while shown_
    // still holds the old order. After MakeShown the same source rows give their new proxy rows,
    // so the selection stays with its data.
    for (const QModelIndex& index : before) {
        sources.push_back(index.isValid() ? shown_[static_cast<std::size_t>(index.row())] : -1);
    }
    order_ = std::move(order);
    MakeShown();
    QModelIndexList after;
    for (qsizetype i = 0; i < before.size(); ++i) {
        const int source = sources[static_cast<std::size_t>(i)];
        const int row = source < 0 ? -1 : proxyOf_[static_cast<std::size_t>(source)];
        after << (row < 0 ? QModelIndex() : index(row, before[i].column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void TRegisterProxy::MakeShown() {
    shown_.clear();
    // Rows that the filter drops keep the -1 set here.
    proxyOf_.assign(order_.size(), -1);
    for (const int source : order_) {
        if (accepted_[static_cast<std::size_t>(source)]) {
            proxyOf_[static_cast<std::size_t>(source)] = static_cast<int>(shown_.size());
            shown_.push_back(source);
        }
    }
}

std::vector<char> TRegisterProxy::Accepted(int first, int last) const {
    // A vector of char, not of bool: bool packs its elements into shared words, which threads
    // couldn't write side by side.
    std::vector<char> accepted(static_cast<std::size_t>(last - first + 1), 1);
    if (filter_.isEmpty()) {
        return accepted;
    }
    OnEveryCore(last - first + 1, [this, first, &accepted](int from, int to) {
        for (int i = from; i <= to; ++i) {
            // The chunks count from 0 whatever the range: with `first` 100, element 3 of the
            // answer is for source row 103.
            const int place = first + i;
            const std::vector<QString> texts = TextColumnTexts(
                model_->Row(place), model_->Columns(), place, model_->Layout(), model_->Numbers());
            accepted[static_cast<std::size_t>(i)] =
                std::any_of(texts.begin(), texts.end(), [this](const QString& text) {
                    return text.contains(filter_, Qt::CaseInsensitive);
                });
        }
    });
    return accepted;
}

void TRegisterProxy::SetFilter(const QString& text) {
    if (text != filter_) {
        filter_ = text;
        Refilter();
    }
}

// The rows that leave the filter go out in runs, the last first, then the ones that join come
// in; in too many runs the view is reset instead.
void TRegisterProxy::Refilter() {
    // The new answer is kept aside, while accepted_ goes on describing what the view has been told
    // and is brought to it step by step.
    const std::vector<char> accepted = Accepted(0, model_->rowCount() - 1);
    std::vector<std::pair<int, int>> leaving;  // runs of proxy rows
    for (int row = 0; row < rowCount(); ++row) {
        if (!accepted[static_cast<std::size_t>(shown_[static_cast<std::size_t>(row)])]) {
            if (leaving.empty() || leaving.back().second != row - 1) {
                leaving.push_back({row, row});
            } else {
                leaving.back().second = row;
            }
        }
    }
    std::size_t joining = 0;
    for (std::size_t place = 0; place < accepted.size(); ++place) {
        joining += accepted[place] && !accepted_[place] ? 1 : 0;
    }
    // A joining row counts singly, since each comes in by an insertion of its own. Ten leaving
    // runs and 54 joining rows make 64 and go step by step; one more row resets the view.
    if (leaving.size() + std::min<std::size_t>(joining, MostRuns + 1) > MostRuns) {
        beginResetModel();
        accepted_ = accepted;
        MakeShown();
        endResetModel();
        TellCount();
        return;
    }
    // From the last run to the first, so the row numbers of the runs still to go stay right:
    // taking out row 7 doesn't move a run at 2 to 3.
    for (auto run = leaving.rbegin(); run != leaving.rend(); ++run) {
        beginRemoveRows({}, run->first, run->second);
        for (int row = run->first; row <= run->second; ++row) {
            accepted_[static_cast<std::size_t>(shown_[static_cast<std::size_t>(row)])] = 0;
        }
        MakeShown();
        endRemoveRows();
    }
    // Walks a copy, because endInsertRows calls connected slots, and a sort started there would
    // replace order_ in the middle of the loop.
    for (const int source : std::vector<int>(order_)) {
        const auto s = static_cast<std::size_t>(source);
        if (accepted[s] && !accepted_[s]) {
            // Its place: after the rows shown before it in the order.
            int row = 0;
            // With order_ 4, 1, 3, 0 and only 4 and 0 shown, source row 3 joins at proxy row 1: 4
            // counts, 1 is hidden and doesn't.
            for (const int other : order_) {
                if (other == source) {
                    break;
                }
                row += accepted_[static_cast<std::size_t>(other)] ? 1 : 0;
            }
            beginInsertRows({}, row, row);
            accepted_[s] = 1;
            MakeShown();
            endInsertRows();
        }
    }
    TellCount();
}

// New rows come at their place in the input order when it is the order, else after all. The
// rows shown so far are first told by their new source rows, then the new ones join.
void TRegisterProxy::Inserted(int first, int last) {
    const int count = last - first + 1;
    // Two rows put in at 1 turn the order 2, 0, 1 into 4, 0, 3.
    for (int& source : order_) {
        source += source >= first ? count : 0;
    }
    // The new rows start as hidden, so the MakeShown below renumbers the old ones but leaves
    // rowCount at what the view knows. The vector must grow first, because MakeShown looks up
    // every source row of order_ in it.
    accepted_.insert(accepted_.begin() + first, static_cast<std::size_t>(count), 0);
    const bool descending = sortOrder_ == Qt::DescendingOrder;
    if (InputOrder()) {
        order_.resize(accepted_.size());
        std::iota(order_.begin(), order_.end(), 0);
        if (descending) {
            std::reverse(order_.begin(), order_.end());
        }
    } else {
        for (int source = first; source <= last; ++source) {
            order_.push_back(source);
        }
    }
    MakeShown();
    const int row =
        !InputOrder()
            ? rowCount()
            : static_cast<int>(std::count_if(shown_.begin(), shown_.end(), [&](int source) {
                  return descending ? source > last : source < first;
              }));
    const std::vector<char> accepted = Accepted(first, last);
    const int joining = static_cast<int>(std::count(accepted.begin(), accepted.end(), 1));
    if (joining > 0) {
        beginInsertRows({}, row, row + joining - 1);
        std::copy(accepted.begin(), accepted.end(), accepted_.begin() + first);
        MakeShown();
        endInsertRows();
    }
    keyColumn_ = -1;
    TellCount();
}

void TRegisterProxy::AboutToBeRemoved(int first, int last) {
    // Runs while the source still has the rows, so the view lets go of them before their data is
    // gone. A range of source rows may be scattered here: rows 3 to 5 shown at 8, 2 and 3 sort to
    // 2, 3, 8 and make the runs 2 to 3 and 8.
    std::vector<int> rows;
    for (int source = first; source <= last; ++source) {
        const int row = proxyOf_[static_cast<std::size_t>(source)];
        if (row >= 0) {
            rows.push_back(row);
        }
    }
    std::sort(rows.begin(), rows.end());
    std::vector<std::pair<int, int>> runs;
    for (const int row : rows) {
        if (runs.empty() || runs.back().second != row - 1) {
            runs.push_back({row, row});
        } else {
            runs.back().second = row;
        }
    }
    if (static_cast<int>(runs.size()) > MostRuns) {
        // The reset stays open across the source's own removal, and Removed closes it by this
        // flag.
        resetting_ = true;
        beginResetModel();
        return;
    }
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        beginRemoveRows({}, run->first, run->second);
        for (int row = run->first; row <= run->second; ++row) {
            accepted_[static_cast<std::size_t>(shown_[static_cast<std::size_t>(row)])] = 0;
        }
        // Only after the loop above, which still reads the old shown_.
        MakeShown();
        endRemoveRows();
    }
}

void TRegisterProxy::Removed(int first, int last) {
    const int count = last - first + 1;
    // Erased before the shift, while the numbers are still the old ones: without rows 1 and 2, the
    // order 4, 0, 3, 1, 2 becomes 4, 0, 3 and then 2, 0, 1.
    std::erase_if(order_, [first, last](int source) { return source >= first && source <= last; });
    for (int& source : order_) {
        source -= source > last ? count : 0;
    }
    accepted_.erase(accepted_.begin() + first, accepted_.begin() + last + 1);
    MakeShown();
    keyColumn_ = -1;
    if (resetting_) {
        resetting_ = false;
        endResetModel();
    }
    TellCount();
}

void TRegisterProxy::Changed(const QModelIndex& topLeft, const QModelIndex& bottomRight) {
    keyColumn_ = -1;
    // One signal spans from the topmost to the lowest changed row. Source rows 0 and 1 shown at 10
    // and 500 report 10 to 500, including unchanged rows between. If the filter hides them all,
    // `last` stays -1 and nothing is sent.
    int first = rowCount();
    int last = -1;
    for (int source = topLeft.row(); source <= bottomRight.row(); ++source) {
        const int row = proxyOf_[static_cast<std::size_t>(source)];
        if (row >= 0) {
            first = std::min(first, row);
            last = std::max(last, row);
        }
    }
    if (last >= 0) {
        emit dataChanged(index(first, topLeft.column()), index(last, bottomRight.column()));
    }
}

void TRegisterProxy::Reset() {
    // Closes the reset opened on modelAboutToBeReset. The sort goes back to the input order, but
    // the filter's text stays and is applied to the new rows.
    order_.resize(static_cast<std::size_t>(model_->rowCount()));
    std::iota(order_.begin(), order_.end(), 0);
    sortColumn_ = -1;
    sortOrder_ = Qt::AscendingOrder;
    keyColumn_ = -1;
    accepted_ = Accepted(0, model_->rowCount() - 1);
    MakeShown();
    endResetModel();
    TellCount();
}

void TRegisterProxy::TellCount() {
    emit RowsShown(rowCount(), model_->rowCount());
}

}  // namespace peskomer
