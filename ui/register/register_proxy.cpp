#include "ui/register/register_proxy.h"

#include "ui/register/register_model.h"

namespace peskomer {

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

const TSortValue& TRegisterProxy::Key(int sourceRow, int column) const {
    if (keyColumn_ != column || keys_.size() != model_.Rows().size()) {
        keys_.resize(model_.Rows().size());
        for (int row = 0; row < static_cast<int>(keys_.size()); ++row) {
            keys_[static_cast<std::size_t>(row)] = SortValue(
                model_.Row(row), model_.Column(column), row, model_.Layout(), model_.Numbers());
        }
        keyColumn_ = column;
    }
    return keys_[static_cast<std::size_t>(sourceRow)];
}

// Numbers before texts, empty cells after both, whichever the order: an empty cell compares
// as the greatest in ascending order and as the least in descending. Ties are not less: the
// proxy's stable sort keeps them in input order.
bool TRegisterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const TSortValue& a = Key(left.row(), left.column());
    const TSortValue& b = Key(right.row(), right.column());
    const bool descending = sortOrder() == Qt::DescendingOrder;
    const bool aEmpty = !a.Number && a.Text.isEmpty();
    const bool bEmpty = !b.Number && b.Text.isEmpty();
    if (aEmpty || bEmpty) {
        return aEmpty != bEmpty && !aEmpty != descending;
    }
    if (a.Number.has_value() != b.Number.has_value()) {
        return a.Number.has_value() != descending;
    }
    if (a.Number) {
        return *a.Number < *b.Number;
    }
    return collator_.compare(a.Text, b.Text) < 0;
}

bool TRegisterProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    if (filter_.isEmpty()) {
        return true;
    }
    const TRegisterRow& row = model_.Row(sourceRow);
    for (int i = 0; i < IdentitySlotCount; ++i) {
        if (model_.Layout()
                .Shown(row.Texts, IdentitySlot(i))
                .contains(filter_, Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

}  // namespace peskomer
