/*
 * Lays a second table view over the left edge of the main one and ties the two together with
 * signals in both directions. A changed width, column set or predicate goes through FollowColumn
 * or ShowFrozenColumns into the part and ends in Place, which fits the overlay to the frozen
 * width. A width dragged in the part goes to the main view first and comes back the same way;
 * following_ is set while the part is being written, so that nothing echoes.
 */
#include "ui/platform/frozen_table_view.h"

#include <QApplication>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace peskomer {

// The view over the frozen columns; it edits a frozen cell for the main view too.
class TFrozenTableView::TFrozenPart : public QTableView {
public:
    using QTableView::QTableView;

    // edit is protected in QAbstractItemView, so TFrozenTableView::edit can reach the part's only
    // through this.
    bool EditFrom(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
        return edit(index, trigger, event);
    }
};

TFrozenTableView::TFrozenTableView(QWidget* parent)
    : QTableView(parent), part_(new TFrozenPart(this)) {
    part_->setObjectName(QStringLiteral("FrozenColumns"));
    part_->setFocusProxy(this);
    part_->setFrameShape(QFrame::NoFrame);
    part_->verticalHeader()->hide();
    part_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    part_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    part_->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    // By pixels both ways: the two views' rows line up at any scroll, and a cell is scrolled
    // exactly out from under the frozen columns.
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    part_->setVerticalScrollMode(ScrollPerPixel);
    // Both are children of this view; with the viewport on top the frozen columns would be
    // covered.
    viewport()->stackUnder(part_);

    QScrollBar* rows = verticalScrollBar();
    connect(rows, &QAbstractSlider::valueChanged, part_->verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(part_->verticalScrollBar(), &QAbstractSlider::valueChanged, rows,
            &QAbstractSlider::setValue);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int size) { FollowColumn(column, size); });
    connect(part_->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int size) {
                // Takes over a width the user drags in the part. A size of 0 means the column is
                // being hidden and must not become this view's width. Dragging column 1 to 80 sets
                // 80 here; FollowColumn then finds the part at 80 already and Place widens the
                // overlay.
                if (!following_ && IsFrozen(column) && size > 0 && !isColumnHidden(column)) {
                    setColumnWidth(column, size);
                }
            });
    connect(verticalHeader(), &QHeaderView::sectionResized, part_,
            [this](int row, int, int size) { part_->setRowHeight(row, size); });
    // One sort order: the indicator of either header is the other's, and this view sorts.
    connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, part_->horizontalHeader(),
            &QHeaderView::setSortIndicator);
    connect(part_->horizontalHeader(), &QHeaderView::sortIndicatorChanged, horizontalHeader(),
            &QHeaderView::setSortIndicator);
    connect(part_->horizontalHeader(), &QWidget::customContextMenuRequested, horizontalHeader(),
            &QWidget::customContextMenuRequested);
    connect(part_, &QAbstractItemView::doubleClicked, this, &QAbstractItemView::doubleClicked);
}

void TFrozenTableView::setModel(QAbstractItemModel* model) {
    for (const QMetaObject::Connection& connection : modelConnections_) {
        disconnect(connection);
    }
    modelConnections_.clear();
    // The part needs the model first: QTableView::setModel calls the virtual setSelectionModel,
    // which shares the selection only if part_->model() is already the new model.
    part_->setModel(model);
    QTableView::setModel(model);  // gives itself a selection model, which the part shares
    if (model != nullptr) {
        const auto follow = [this] { ShowFrozenColumns(); };
        modelConnections_ = {
            connect(model, &QAbstractItemModel::modelReset, this, follow),
            connect(model, &QAbstractItemModel::columnsInserted, this, follow),
            connect(model, &QAbstractItemModel::columnsRemoved, this, follow),
            connect(model, &QAbstractItemModel::columnsMoved, this, follow),
        };
    }
    ShowFrozenColumns();
}

void TFrozenTableView::setSelectionModel(QItemSelectionModel* selectionModel) {
    QTableView::setSelectionModel(selectionModel);
    QItemSelectionModel* old = part_->selectionModel();
    if (selectionModel == nullptr || old == selectionModel ||
        part_->model() != selectionModel->model()) {
        return;
    }
    part_->setSelectionModel(selectionModel);
    // Ownership decides: a selection model parented elsewhere, such as one shared with this view
    // before, is not the part's to delete.
    if (old != nullptr && old->parent() == part_) {
        old->deleteLater();  // the one the part's setModel made
    }
}

void TFrozenTableView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid()) {
        return;
    }
    QScrollBar* sideways = horizontalScrollBar();
    const int before = sideways->value();
    QTableView::scrollTo(index, hint);
    if (IsFrozen(index.column())) {
        sideways->setValue(before);  // a frozen cell is in view at any sideways scroll
        return;
    }
    // With 200 pixels frozen and the cell's left edge at 150, 50 are covered; taking 50 off the
    // bar's value moves the cell right to 200. The bar has to count pixels for this.
    const int covered = FrozenWidth() - visualRect(index).left();
    if (covered > 0) {
        sideways->setValue(sideways->value() - covered);
    }
}

void TFrozenTableView::SetFrozen(std::function<bool(int column)> frozen) {
    frozen_ = std::move(frozen);
    ShowFrozenColumns();
}

QTableView* TFrozenTableView::FrozenView() const {
    return part_;
}

bool TFrozenTableView::FinishEditing() {
    QWidget* focus = QApplication::focusWidget();
    for (QAbstractItemView* view :
         {static_cast<QAbstractItemView*>(this), static_cast<QAbstractItemView*>(part_)}) {
        QWidget* editor = focus;
        // The focus may be in a child of the editor, hence the climb to the widget directly under
        // the viewport. The part is a child of this view, not of its viewport, so its editor is
        // found in the second pass.
        while (editor != nullptr && editor->parentWidget() != view->viewport()) {
            editor = editor->parentWidget();
        }
        if (editor != nullptr) {
            QAbstractItemDelegate* delegate = view->itemDelegate();
            emit delegate->commitData(editor);
            emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
            return true;
        }
    }
    return false;
}

bool TFrozenTableView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (index.isValid() && IsFrozen(index.column())) {
        return part_->EditFrom(index, trigger, event);
    }
    return QTableView::edit(index, trigger, event);
}

void TFrozenTableView::updateGeometries() {
    QTableView::updateGeometries();
    Place();
}

int TFrozenTableView::FrozenWidth() const {
    int width = 0;
    for (int column = 0; model() != nullptr && column < model()->columnCount(); ++column) {
        if (IsFrozen(column)) {
            width += columnWidth(column);  // 0 while hidden
        }
    }
    return width;
}

// The part's columns, headers and rows as this view has them.
void TFrozenTableView::ShowFrozenColumns() {
    // Setting the part's widths makes its header emit sectionResized; the flag keeps those from
    // being written back to this view.
    const QScopedValueRollback following(following_, true);
    for (int column = 0; model() != nullptr && column < model()->columnCount(); ++column) {
        const bool shown = IsFrozen(column) && !isColumnHidden(column);
        part_->setColumnHidden(column, !shown);
        if (shown) {
            part_->setColumnWidth(column, columnWidth(column));
        }
    }
    QHeaderView* mine = horizontalHeader();
    QHeaderView* its = part_->horizontalHeader();
    // No signal carries these two settings over, so sorting switched on in this view reaches the
    // part at the next ShowFrozenColumns.
    its->setSectionsClickable(mine->sectionsClickable());
    its->setSortIndicatorShown(mine->isSortIndicatorShown());
    its->setSortIndicator(mine->sortIndicatorSection(), mine->sortIndicatorOrder());
    part_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    Place();
}

// Hidden, a section has 0 pixels already before it counts as hidden.
void TFrozenTableView::FollowColumn(int column, int size) {
    if (!IsFrozen(column)) {
        return;
    }
    const QScopedValueRollback following(following_, true);
    // Hiding a column arrives as size 0 and showing it again as its width, so the size decides,
    // not isColumnHidden.
    part_->setColumnHidden(column, size == 0);
    if (size > 0) {
        part_->setColumnWidth(column, size);
    }
    Place();
}

// Over the left of the viewport and its header, as wide as the frozen columns.
void TFrozenTableView::Place() {
    const QRect area = viewport()->geometry();
    const int header = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->height();
    part_->horizontalHeader()->setVisible(header > 0);
    part_->horizontalHeader()->setFixedHeight(header);
    const int width = std::min(FrozenWidth(), area.width());
    // Starts the header's height above the viewport, so that the rows of both views are level. A
    // viewport at (30, 25) of 600 by 400 under a header of 25, with 200 frozen, gives (30, 0) and
    // 200 by 425.
    part_->setGeometry(area.left(), area.top() - header, width, area.height() + header);
    part_->setVisible(width > 0);
}

}  // namespace peskomer
