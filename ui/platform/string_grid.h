// A string grid with fixed cells and an always-shown cell editor.
//
// Cells are addressed as the forms address them, column first: Cell(col, row). Rows
// 0..FixedRows-1 and columns 0..FixedCols-1 are fixed: drawn in the button-face colour, never
// edited and never the current cell (a click on one or an arrow towards one changes nothing). Of
// the other cells only those made editable with SetEditable can be edited. There are no header
// views: the fixed cells are cells, and the grid lines run between all.
//
// Editing: whenever the grid has the keyboard focus the current cell's editor is open (the
// "always shown" editor), and the editor writes every change into its cell at once, so a
// command clicked while a cell is being edited already reads the text being typed. A text set
// into a cell from code appears in an open editor too. Tab leaves the grid (it does not walk
// the cells).
//
// As in a spreadsheet, a cell reached by a click, an arrow, Ctrl+Home or Ctrl+End is selected:
// its editor holds the whole text selected, so that typing replaces it, and Left and Right go
// on to the neighbouring editable cell of the row. F2 edits the cell: the selection goes and
// the caret stands at the end of the text; Left and Right then move the caret and go on to the
// neighbouring cell only from the text's edge. Ctrl+Home and Ctrl+End go to the row's first
// and last editable cell; Up and Down never leave the editable cells. Ranges of cells can be
// selected.
#pragma once

#include <QTableWidget>

class QKeyEvent;
class QLineEdit;

namespace peskomer {

class TStringGrid : public QTableWidget {
public:
    TStringGrid(QWidget* parent, const QString& name, int fixedRows = 1, int fixedCols = 1);

    // Resizes to cols x rows; new cells are empty, non-fixed ones not editable.
    void SetSize(int cols, int rows);
    void SetRowHeights(int height);
    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);
    void SetEditable(int col, int row, bool editable);
    bool IsFixed(int col, int row) const { return row < fixedRows_ || col < fixedCols_; }

    // The keys of the current cell's editor that walk the row or start editing (F2): true when
    // `key` was taken.
    bool KeyInEditor(QLineEdit* editor, const QKeyEvent* key);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    QTableWidgetItem* ItemAt(int col, int row);
    void ShowEditor();
    bool IsEditable(int col, int row) const;
    // The editable cell of `row` nearest to `from` in the direction `step` (+1 or -1), or -1.
    int EditableColumn(int row, int from, int step) const;
    // Makes `col` of the current row the current cell, its text selected.
    void SelectCell(int col);

    int fixedRows_;
    int fixedCols_;
};

}  // namespace peskomer
