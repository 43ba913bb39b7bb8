#include "ui/windows/register/register_delegate.h"

#include <QComboBox>
#include <QLineEdit>

#include "ui/platform/key_filter.h"
#include "ui/register/register_model.h"

namespace peskomer {

TRegisterDelegate::TRegisterDelegate(const TRegisterModel& model, bool decimalComma,
                                     QObject* parent)
    : QStyledItemDelegate(parent), model_(model), decimalComma_(decimalComma) {}

QWidget* TRegisterDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    const TRegisterColumn& column = model_.Column(index.column());
    if (column.Kind == TColumnKind::Mode) {
        auto* list = new QComboBox(parent);
        list->setObjectName(QStringLiteral("ModeEditor"));
        list->addItems({ModeText(CompositionMode::Percent), ModeText(CompositionMode::Cumulative)});
        return list;
    }
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (IsNumberInput(column)) {
        editor->setObjectName(QStringLiteral("NumberEditor"));
        new TKeyFilter(editor, decimalComma_, TKeyScope::Field);
    }
    return editor;
}

void TRegisterDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
        list->setCurrentText(index.data(Qt::EditRole).toString());
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void TRegisterDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                     const QModelIndex& index) const {
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
        model->setData(index, list->currentText(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

}  // namespace peskomer
