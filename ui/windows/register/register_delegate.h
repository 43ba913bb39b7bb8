// The register's cell editors: the contents and parameters in a field with the main window's
// key filter and decimal separator, the identity in a plain field, the mode from a list. Every
// editor is watched by `keys` (the window, which lets the menu's keys past it).
#pragma once

#include <QStyledItemDelegate>

namespace peskomer {

class TRegisterDelegate : public QStyledItemDelegate {
public:
    TRegisterDelegate(bool decimalComma, QObject* keys, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

private:
    QWidget* Watched(QWidget* editor) const;

    bool decimalComma_;
    QObject* keys_;
};

}  // namespace peskomer
