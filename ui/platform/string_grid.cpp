#include "ui/platform/string_grid.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace peskomer {

namespace {

// A line editor that stores each change into its cell at once, and that leaves the cursor
// alone when the cell's text is what the editor already shows.
class TLiveCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        QPersistentModelIndex cell(index);
        connect(editor, &QLineEdit::textChanged, editor, [cell](const QString& text) {
            if (cell.isValid()) {
                const_cast<QAbstractItemModel*>(cell.model())->setData(cell, text);
            }
        });
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* line = static_cast<QLineEdit*>(editor);
        const QString text = index.data(Qt::EditRole).toString();
        if (line->text() != text) {
            line->setText(text);
            line->selectAll();
        }
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        model->setData(index, static_cast<QLineEdit*>(editor)->text());
    }
};

}  // namespace

TStringGrid::TStringGrid(QWidget* parent, const QString& name, int fixedRows, int fixedCols)
    : QTableWidget(parent), fixedRows_(fixedRows), fixedCols_(fixedCols) {
    setObjectName(name);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setShowGrid(true);
    setTabKeyNavigation(false);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setItemDelegate(new TLiveCellDelegate(this));
    setWordWrap(false);
}

void TStringGrid::SetSize(int cols, int rows) {
    setRowCount(rows);
    setColumnCount(cols);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            if (item(row, col) == nullptr) {
                auto* cell = new QTableWidgetItem;
                if (IsFixed(col, row)) {
                    cell->setFlags(Qt::ItemIsEnabled);
                    cell->setBackground(palette().button());
                } else {
                    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                }
                setItem(row, col, cell);
            }
        }
    }
    if (rows > fixedRows_ && cols > fixedCols_) {
        setCurrentCell(fixedRows_, fixedCols_);
    }
}

void TStringGrid::SetRowHeights(int height) {
    verticalHeader()->setDefaultSectionSize(height);
    for (int row = 0; row < rowCount(); ++row) {
        setRowHeight(row, height);
    }
}

QTableWidgetItem* TStringGrid::ItemAt(int col, int row) {
    QTableWidgetItem* cell = item(row, col);
    Q_ASSERT(cell != nullptr);
    return cell;
}

QString TStringGrid::Cell(int col, int row) const {
    const QTableWidgetItem* cell = item(row, col);
    return cell ? cell->text() : QString();
}

void TStringGrid::SetCell(int col, int row, const QString& text) {
    ItemAt(col, row)->setText(text);
}

void TStringGrid::SetEditable(int col, int row, bool editable) {
    if (IsFixed(col, row)) {
        return;
    }
    QTableWidgetItem* cell = ItemAt(col, row);
    cell->setFlags(editable ? cell->flags() | Qt::ItemIsEditable
                            : cell->flags() & ~Qt::ItemIsEditable);
}

void TStringGrid::ShowEditor() {
    const QModelIndex current = currentIndex();
    if (current.isValid() && (current.flags() & Qt::ItemIsEditable) &&
        !isPersistentEditorOpen(current) && state() != QAbstractItemView::EditingState) {
        edit(current);
    }
}

void TStringGrid::focusInEvent(QFocusEvent* event) {
    QTableWidget::focusInEvent(event);
    ShowEditor();
}

void TStringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableWidget::currentChanged(current, previous);
    if (hasFocus() || (focusWidget() && isAncestorOf(focusWidget()))) {
        ShowEditor();
    }
}

}  // namespace peskomer
