// The register's cell editors: the contents and parameters in a field with the main window's
// key filter and decimal separator, the identity and the extra columns in a plain field, the
// mode from a list.
#pragma once

#include <QStyledItemDelegate>

namespace peskomer {

class TRegisterModel;

class TRegisterDelegate : public QStyledItemDelegate {
public:
    TRegisterDelegate(const TRegisterModel& model, bool decimalComma, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

private:
    const TRegisterModel& model_;  // its columns are the view's
    bool decimalComma_;
};

}  // namespace peskomer
