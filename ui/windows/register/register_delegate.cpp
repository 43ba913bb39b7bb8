/*
 * Chooses the editor for a register cell by its column, moves text between editor and model, and
 * shows a tooltip for text that is cut short. createEditor makes a list for the mode column and
 * Qt's standard editor for the others; setEditorData and setModelData then tell the two apart by
 * the editor's type, not by the column. Both kinds pass through Watched, so that keys_ sees their
 * events first.
 */
#include "ui/windows/register/register_delegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>

#include "ui/platform/key_filter.h"
#include "ui/register/register_model.h"

namespace peskomer {

namespace {

// Whether the cell's text is shown whole: as wide as the style's text rectangle less the
// margins the style leaves at its sides when it draws the text, or narrower.
bool Fits(const QStyleOptionViewItem& cell) {
    // A cell option may carry no widget; the application's style then stands in.
    const QStyle* style = cell.widget != nullptr ? cell.widget->style() : QApplication::style();
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, cell.widget);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cell.widget) + 1;
    // With a style margin of 2, margin is 3 a side, so a text rectangle 64 pixels wide shows at
    // most 58 pixels of text whole.
    return QFontMetrics(cell.font).horizontalAdvance(cell.text) <= text.width() - 2 * margin;
}

}  // namespace

TRegisterDelegate::TRegisterDelegate(const TRegisterModel& model, bool decimalComma, QObject* keys,
                                     QObject* parent)
    : QStyledItemDelegate(parent), model_(model), decimalComma_(decimalComma), keys_(keys) {}

QWidget* TRegisterDelegate::Watched(QWidget* editor) const {
    editor->installEventFilter(keys_);
    return editor;
}

QWidget* TRegisterDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    const TRegisterColumn& column = model_.Column(index.column());
    if (column.Kind == TColumnKind::Mode) {
        auto* list = new QComboBox(parent);
        list->setObjectName(QStringLiteral("ModeEditor"));
        // These are the only texts setModelData can send for a mode, since the list is not
        // editable.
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
        // A text that matches neither entry leaves the list's current choice as it is.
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

bool TRegisterDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                  const QStyleOptionViewItem& option, const QModelIndex& index) {
    // The cut-short tip is only a fallback: a valid tooltip from the model skips this block and is
    // shown by the base class.
    if (event->type() == QEvent::ToolTip && index.isValid() &&
        !index.data(Qt::ToolTipRole).isValid()) {
        QStyleOptionViewItem cell = option;
        // The option passed in does not yet hold the cell's text; this fills in text and font from
        // the index, and Fits measures both.
        initStyleOption(&cell, index);
        if (!cell.text.isEmpty() && !Fits(cell)) {
            const QRect rect = view->visualRect(index);  // where the tip stays
            QToolTip::showText(event->globalPos(), cell.text, view,
                               QRect(view->viewport()->mapToGlobal(rect.topLeft()), rect.size()));
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

}  // namespace peskomer
