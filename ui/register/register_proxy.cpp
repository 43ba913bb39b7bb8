/*
 * Sorts and filters the register for its view without touching the order of the rows in the model.
 * Comparisons read sort keys from a cache for one column, filled from the model's SortRole, and
 * the filter looks for a text in the sample's identity.
 */
#include "ui/register/register_proxy.h"

#include "ui/register/register_model.h"

namespace peskomer {

// Rows are read directly through `model` as well as through the base class, so it must be the
// source model and outlive the proxy.
TRegisterProxy::TRegisterProxy(TRegisterModel& model, QObject* parent)
    : QSortFilterProxyModel(parent), model_(model), collator_(QLocale(QLocale::Russian)) {
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
    collator_.setNumericMode(true);
    setSourceModel(&model);
    setDynamicSortFilter(true);
    auto drop = [this] { keyColumn_ = -1; };
    connect(&model, &QAbstractItemModel::dataChanged, this, drop);
    connect(&model, &QAbstractItemModel::rowsInserted, this, drop);
    connect(&model, &QAbstractItemModel::rowsRemoved, this, drop);
    connect(&model, &QAbstractItemModel::modelReset, this, drop);
}

void TRegisterProxy::SetIdentityFilter(const QString& text) {
    filter_ = text;
    invalidateFilter();
}

void TRegisterProxy::sort(int column, Qt::SortOrder order) {
    keyColumn_ = -1;
    QSortFilterProxyModel::sort(column, order);
}

// Fills the keys of all rows at once when the column or the number of rows differs from what is
// cached, so a sort does not build a key per comparison.
const QVariant& TRegisterProxy::Key(int sourceRow, int column) const {
    if (keyColumn_ != column || keys_.size() != model_.Rows().size()) {
        keys_.resize(model_.Rows().size());
        for (int row = 0; row < static_cast<int>(keys_.size()); ++row) {
            keys_[static_cast<std::size_t>(row)] = model_.index(row, column).data(SortRole);
        }
        keyColumn_ = column;
    }
    return keys_[static_cast<std::size_t>(sourceRow)];
}

// Numbers before texts, empty cells after both, whichever the order: an empty cell compares
// as the greatest in ascending order and as the least in descending. Ties are not less: the
// proxy's stable sort keeps them in input order.
bool TRegisterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    // Both references point into the one cache. That holds because a sort compares cells of the
    // same column; a second column would refill the cache under `a`.
    const QVariant& a = Key(left.row(), left.column());
    const QVariant& b = Key(right.row(), right.column());
    const bool descending = sortOrder() == Qt::DescendingOrder;
    if (!a.isValid() || !b.isValid()) {
        if (a.isValid() != b.isValid()) {
            // Descending with a = 5 and b empty gives false, and with the two exchanged true: the
            // empty cell is the lesser and ends up last.
            return a.isValid() != descending;
        }
        return false;
    }
    const bool aNumber = a.typeId() != QMetaType::QString;
    const bool bNumber = b.typeId() != QMetaType::QString;
    if (aNumber != bNumber) {
        return aNumber != descending;
    }
    if (aNumber) {
        const double x = a.toDouble();
        const double y = b.toDouble();
        return x < y;
    }
    // Numeric mode puts "2" before "10", and case makes no difference.
    return collator_.compare(a.toString(), b.toString()) < 0;
}

// A row stays if any one of the three identity texts contains the filter, in either case.
bool TRegisterProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    if (filter_.isEmpty()) {
        return true;
    }
    const TSampleIdentity& identity = model_.Row(sourceRow).Texts.Identity;
    for (const QString* text : {&identity.Borehole, &identity.Depth, &identity.SampleId}) {
        if (text->contains(filter_, Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

}  // namespace peskomer
