// The register's cells: their editors, the contents and parameters in a field with the main
// window's key filter and decimal separator, the identity and the extra columns in a plain
// field, the mode from a list, each watched by `keys` (the window, which lets the menu's keys
// past it); and their tooltips, the model's (a figure's full double, a verdict's sentence, a
// message) or, where it has none, the cell's whole text when the cell shows it cut short.
#pragma once

#include <QStyledItemDelegate>

namespace peskomer {

class TRegisterModel;

class TRegisterDelegate : public QStyledItemDelegate {
public:
    TRegisterDelegate(const TRegisterModel& model, bool decimalComma, QObject* keys,
                      QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    QWidget* Watched(QWidget* editor) const;

    const TRegisterModel& model_;  // its columns are the view's
    bool decimalComma_;
    QObject* keys_;
};

}  // namespace peskomer
