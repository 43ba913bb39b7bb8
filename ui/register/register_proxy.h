// The register's order and filter for its view. A click on a column header sorts by that
// column (figures by value, texts in Russian alphabetical order by their collation keys, numbers
// inside a text by value, case aside, empty cells last), rows that tie keeping the order they
// had: sorted by the depth and then by the borehole, the rows of each borehole stand by depth.
// "№" sorts back to the input order. The filter keeps the rows where any text column (the
// identity, the extra columns, the mode, the verdicts, the sand's name, the permeability class,
// the remarks, the state) contains its text, case aside.
//
// The rows stay where they stand when their cells change; new rows come after the others (at
// their place in the input order when it is the order). The filter is applied when its text
// changes, to rows as they come in, and again when the computing ends. The sort keys and the
// filter's texts are formed once a row, on every core.
#pragma once

#include <QAbstractProxyModel>
#include <QCollatorSortKey>
#include <optional>
#include <vector>

namespace peskomer {

class TRegisterModel;

class TRegisterProxy : public QAbstractProxyModel {
    Q_OBJECT

public:
    explicit TRegisterProxy(TRegisterModel& model, QObject* parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QModelIndex mapToSource(const QModelIndex& proxy) const override;
    QModelIndex mapFromSource(const QModelIndex& source) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    void SetFilter(const QString& text);

signals:
    // The rows shown and all rows, whenever either changes.
    void RowsShown(int shown, int all);

private:
    struct TKey {
        std::optional<double> Number;
        std::optional<QCollatorSortKey> Text;  // neither: an empty cell
    };

    void Connect();
    const std::vector<TKey>& Keys(int column);
    std::vector<char> Accepted(int first, int last) const;  // the filter over source rows
    void Rearrange(std::vector<int> order);                 // a new order_, as a layout change
    void Refilter();
    void Inserted(int first, int last);
    void AboutToBeRemoved(int first, int last);
    void Removed(int first, int last);
    void Changed(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void Reset();
    void MakeShown();  // shown_ and proxyOf_ from order_ and accepted_
    bool InputOrder() const;
    void TellCount();

    TRegisterModel* model_;       // none once it is gone
    std::vector<int> order_;      // every source row, in the order shown
    std::vector<char> accepted_;  // by source row: the filter keeps it
    std::vector<int> shown_;      // proxy row -> source row
    std::vector<int> proxyOf_;    // source row -> proxy row, or -1
    std::vector<TKey> keys_;      // of keyColumn_, by source row
    int keyColumn_ = -1;
    int sortColumn_ = -1;  // -1 and "№" ascending: the input order
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    QString filter_;
    bool resetting_ = false;  // removing many rows: a reset around the source's removal
};

}  // namespace peskomer
