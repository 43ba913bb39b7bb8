/*
 * Keeps an editor open on the current cell of a table widget and links it both ways with the
 * model. A change in the editor goes through the delegate into the model; the model's change
 * signal comes back through setEditorData, which ignores text the editor already shows. Key
 * strokes in the editor reach the delegate's event filter first, which handles Tab itself and
 * offers the rest to KeyInEditor before Qt's own handling. SetSize must run before cells are
 * filled or made editable.
 */
#include "ui/platform/string_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace peskomer {

namespace {

// The control that Tab (forward) or Backtab reaches from `grid`: the next or previous widget
// of the window's focus chain that takes focus by Tab, skipping the grid's own cell editor.
QWidget* TabNeighbour(QWidget* grid, bool forward) {
    QWidget* window = grid->window();
    QWidget* found = nullptr;
    // The focus chain is a ring, so the walk ends when it is back at the grid. Forward takes the
    // first match; backward keeps overwriting found, so the last match, the one just before the
    // grid, wins. With no match the result is null.
    for (QWidget* w = grid->nextInFocusChain(); w != grid; w = w->nextInFocusChain()) {
        const bool stop = (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->isWindow() &&
                          w->isVisibleTo(window) && w->isEnabled() && !grid->isAncestorOf(w);
        if (stop) {
            found = w;
            if (forward) {
                break;
            }
        }
    }
    return found;
}

// A line editor that stores each change into its cell at once, and that leaves the cursor
// alone when the cell's text is what the editor already shows.
class TLiveCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        // A persistent index follows its cell when rows or columns are inserted or removed and
        // turns invalid when the cell goes, so a late change is dropped.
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
        // Typing comes back here through the model with the same text; setting it again would move
        // the caret and select everything after each key stroke.
        if (line->text() != text) {
            line->setText(text);
            line->selectAll();
        }
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        model->setData(index, static_cast<QLineEdit*>(editor)->text());
    }

protected:
    // Tab and Backtab leave the grid for the next or previous control, as from any field; the
    // item view would otherwise commit and walk on to the neighbouring cell.
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool chord = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
            const bool backtab =
                key->key() == Qt::Key_Backtab ||
                (key->key() == Qt::Key_Tab && key->modifiers() & Qt::ShiftModifier);
            auto* grid = static_cast<TStringGrid*>(parent());
            if (!chord && (key->key() == Qt::Key_Tab || backtab)) {
                if (QWidget* next = TabNeighbour(grid, !backtab)) {
                    next->setFocus(backtab ? Qt::BacktabFocusReason : Qt::TabFocusReason);
                }
                // Taken even when no neighbour was found, so that the base class does not move to
                // another cell.
                return true;
            }
            if (auto* line = qobject_cast<QLineEdit*>(object);
                line && grid->KeyInEditor(line, key)) {
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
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
    // Covers Tab while the grid itself has the focus; the delegate's filter covers it inside an
    // editor.
    setTabKeyNavigation(false);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    // The view does not take ownership of a delegate, so the grid is its parent; eventFilter also
    // casts that parent back to TStringGrid.
    setItemDelegate(new TLiveCellDelegate(this));
    setWordWrap(false);
}

void TStringGrid::SetSize(int cols, int rows) {
    setRowCount(rows);
    setColumnCount(cols);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            // Cells that survive a resize keep their text and flags; only missing ones are made.
            if (item(row, col) == nullptr) {
                auto* cell = new QTableWidgetItem;
                if (IsFixed(col, row)) {
                    // Not enabled, so that neither a click nor an arrow key makes a fixed cell
                    // the current one; drawn in the normal text colour all the same.
                    cell->setFlags(Qt::NoItemFlags);
                    cell->setBackground(palette().button());
                    cell->setForeground(palette().windowText());
                } else {
                    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                }
                setItem(row, col, cell);
            }
        }
    }
    // With one fixed row and one fixed column, SetSize(4, 3) makes column 1, row 1 current; a grid
    // with nothing but fixed cells gets no current cell here.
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
    // SetCell and SetEditable need a cell inside the size given to SetSize; Cell instead answers
    // an empty string for a missing one.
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
    // The base class may already have opened an editor through its edit triggers, and edit() logs
    // a warning when it cannot open one, hence the tests beforehand.
    if (current.isValid() && (current.flags() & Qt::ItemIsEditable) &&
        !isPersistentEditorOpen(current) && state() != QAbstractItemView::EditingState) {
        edit(current);
    }
}

bool TStringGrid::IsEditable(int col, int row) const {
    const QTableWidgetItem* cell = item(row, col);
    return cell != nullptr && !IsFixed(col, row) && (cell->flags() & Qt::ItemIsEditable);
}

int TStringGrid::EditableColumn(int row, int from, int step) const {
    // With columns 1, 2 and 4 editable, Left from 4 starts at 3 and finds 2; Left from 1 starts at
    // the fixed column 0, runs off the row and gives -1. A start outside the row gives -1 at once.
    for (int col = from; col >= 0 && col < columnCount(); col += step) {
        if (IsEditable(col, row)) {
            return col;
        }
    }
    return -1;
}

void TStringGrid::SelectCell(int col) {
    setCurrentCell(currentRow(), col);  // closes the old editor and opens this cell's
    // When the cell is already current, nothing is reopened, and the editor that has the focus
    // just gets its text selected again.
    if (auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        line->selectAll();
    }
}

bool TStringGrid::KeyInEditor(QLineEdit* editor, const QKeyEvent* key) {
    const int row = currentRow();
    const int col = currentColumn();
    // Arrows, Home and End of the number pad carry this modifier and count like the others. Shift
    // stays in, so Shift+Left is left to the editor.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    // A selected cell: its whole text selected (an empty text counts as selected).
    const bool selected = editor->selectedText() == editor->text();
    // With "12,5" fully selected, both edges count as reached; with the caret behind the 5 only
    // the end does; with a part selected neither does, and the arrow stays with the editor.
    const bool atStart = selected || (!editor->hasSelectedText() && editor->cursorPosition() == 0);
    const bool atEnd = selected || (!editor->hasSelectedText() &&
                                    editor->cursorPosition() == editor->text().length());
    if (modifiers == Qt::NoModifier && key->key() == Qt::Key_F2) {
        editor->deselect();
        editor->end(false);
        return true;
    }
    int target = -1;
    if (modifiers == Qt::NoModifier && key->key() == Qt::Key_Left && atStart) {
        target = EditableColumn(row, col - 1, -1);
    } else if (modifiers == Qt::NoModifier && key->key() == Qt::Key_Right && atEnd) {
        target = EditableColumn(row, col + 1, +1);
    } else if (modifiers == Qt::ControlModifier && key->key() == Qt::Key_Home) {
        target = EditableColumn(row, 0, +1);
    } else if (modifiers == Qt::ControlModifier && key->key() == Qt::Key_End) {
        target = EditableColumn(row, columnCount() - 1, -1);
    } else {
        return false;
    }
    // Left or Right at the row's first or last cell does nothing; Ctrl+Home or Ctrl+End there
    // selects the cell.
    const bool jump = modifiers == Qt::ControlModifier;
    if (target >= 0 && (target != col || jump)) {
        SelectCell(target);
    }
    return true;
}

void TStringGrid::focusInEvent(QFocusEvent* event) {
    QTableWidget::focusInEvent(event);
    ShowEditor();
}

void TStringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableWidget::currentChanged(current, previous);
    // During editing the focus is in the editor, a descendant of the grid, so hasFocus() alone
    // would miss it.
    if (hasFocus() || (focusWidget() && isAncestorOf(focusWidget()))) {
        ShowEditor();
    }
}

}  // namespace peskomer
