#include "ui/windows/register/register_delegate.h"

#include <QComboBox>
#include <QLineEdit>

#include "ui/platform/key_filter.h"
#include "ui/register/register_rows.h"

namespace peskomer {

namespace {

const TRegisterColumn& ColumnAt(const QModelIndex& index) {
    return RegisterColumns()[static_cast<std::size_t>(index.column())];
}

}  // namespace

TRegisterDelegate::TRegisterDelegate(bool decimalComma, QObject* keys, QObject* parent)
    : QStyledItemDelegate(parent), decimalComma_(decimalComma), keys_(keys) {}

QWidget* TRegisterDelegate::Watched(QWidget* editor) const {
    editor->installEventFilter(keys_);
    return editor;
}

QWidget* TRegisterDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    const TRegisterColumn& column = ColumnAt(index);
    if (column.Kind == TColumnKind::Mode) {
        auto* list = new QComboBox(parent);
        list->setObjectName(QStringLiteral("ModeEditor"));
        list->addItems({ModeText(CompositionMode::Percent), ModeText(CompositionMode::Cumulative)});
        return Watched(list);
    }
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (IsNumberInput(column)) {
        editor->setObjectName(QStringLiteral("NumberEditor"));
        new TKeyFilter(editor, decimalComma_, TKeyScope::Field);
    }
    return Watched(editor);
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
