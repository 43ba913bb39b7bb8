// The register's order and filter for its view: a click on a column header sorts by that
// column (figures by value, texts in Russian alphabetical order by QCollator, empty cells
// last, ties in input order); the "№" column sorts back to the input order. The filter keeps
// the rows whose identity (borehole, depth or sample number) contains its text, case aside.
//
// The sort keys of the sorted column are read once per sort and kept until the rows change,
// so that sorting ten thousand rows compares kept values rather than parsing texts.
#pragma once

#include <QCollator>
#include <QSortFilterProxyModel>
#include <vector>

#include "ui/register/register_rows.h"

namespace peskomer {

class TRegisterModel;

class TRegisterProxy : public QSortFilterProxyModel {
public:
    explicit TRegisterProxy(TRegisterModel& model, QObject* parent = nullptr);

    void SetIdentityFilter(const QString& text);
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    const TSortValue& Key(int sourceRow, int column) const;

    TRegisterModel& model_;
    QCollator collator_;
    QString filter_;
    mutable std::vector<TSortValue> keys_;  // of keyColumn_, by source row
    mutable int keyColumn_ = -1;
};

}  // namespace peskomer
