// A table view whose first columns stay in view while it scrolls sideways. A second view over
// the same model and selection ("FrozenColumns", FrozenView()) lies over the left of this one's
// viewport and shows only those columns; it follows this view's vertical scrolling, column
// widths, hidden columns, row heights and sort order, and leads them where the user scrolls,
// resizes or sorts in it. The selection and the current index are one for both.
//
//     auto* view = new TFrozenTableView(parent);
//     view->setModel(model);
//     view->setSortingEnabled(true);
//     for (QTableView* part : {static_cast<QTableView*>(view), view->FrozenView()}) {
//         part->setItemDelegate(new TDelegate(part));  // a delegate of its own each
//     }
//     view->SetFrozen([](int column) { return column < 4; });
//
// The frozen columns must be the first ones; SetFrozen asks the predicate again whenever the
// model's columns change. The frozen view takes no focus of its own: a click in it gives this
// view the focus, whose keys move the current index over every column, and a current cell that
// would lie under the frozen columns is scrolled out from under them. A frozen cell is edited
// in the frozen view, where it can be seen, so the frozen view needs the same edit triggers and
// a delegate like this one's. Its header's context menu is this header's
// (customContextMenuRequested), its double clicks this view's (doubleClicked).
#pragma once

#include <QTableView>
#include <functional>
#include <vector>

namespace peskomer {

class TFrozenTableView : public QTableView {
    Q_OBJECT

public:
    explicit TFrozenTableView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    void setSelectionModel(QItemSelectionModel* selectionModel) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

    // Which model columns stay in view.
    void SetFrozen(std::function<bool(int column)> frozen);
    QTableView* FrozenView() const;
    // An open cell editor of either view that has the focus: its text goes into its cell and
    // it closes. False when there was none.
    bool FinishEditing();

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void updateGeometries() override;

private:
    class TFrozenPart;

    bool IsFrozen(int column) const { return frozen_ && frozen_(column); }
    int FrozenWidth() const;  // of the frozen columns shown, in pixels
    void ShowFrozenColumns();
    void FollowColumn(int column, int size);
    void Place();

    TFrozenPart* part_;
    std::function<bool(int)> frozen_;
    std::vector<QMetaObject::Connection> modelConnections_;  // to the model's column changes
    bool following_ = false;  // the part being set as this view is: it leads nothing then
};

}  // namespace peskomer
