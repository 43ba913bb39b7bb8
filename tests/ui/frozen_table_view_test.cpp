// The table view with frozen columns over a small model of 40 rows and 12 columns, the first two
// frozen, in a window narrower than the columns: the frozen view stays over the left of the
// viewport as the table scrolls sideways and follows the table's rows, widths, hidden columns,
// row heights, sort order, selection and current index; a frozen cell is edited where it is
// seen; a current cell is scrolled out from under the frozen columns.
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>
#include <functional>
#include <memory>

#include "ui/platform/frozen_table_view.h"

using namespace peskomer;

namespace {

// Twelve columns of 80 pixels take 960, against a window 420 wide, so the table can scroll
// sideways. The expected positions and widths in the checks are worked out from these four
// numbers.
constexpr int Rows = 40;
constexpr int Columns = 12;
constexpr int Frozen = 2;
constexpr int Width = 80;

struct TFrozenTable {
    TFrozenTable() : model(Rows, Columns) {
        for (int row = 0; row < Rows; ++row) {
            for (int column = 0; column < Columns; ++column) {
                // The model takes ownership of the item. Its text records the cell it was made
                // for, as r3c1, and keeps that name when sorting moves the row.
                model.setItem(row, column,
                              new QStandardItem(QStringLiteral("r%1c%2").arg(row).arg(column)));
            }
        }
        view.setModel(&model);
        // Turning sorting on sorts the model at once by the header's current section and order, so
        // a row number need not match the r number in its text. The checks therefore address cells
        // by position.
        view.setSortingEnabled(true);
        for (int column = 0; column < Columns; ++column) {
            view.setColumnWidth(column, Width);
        }
        view.SetFrozen([](int column) { return column < Frozen; });
        view.resize(420, 240);
        view.show();
        view.activateWindow();
        // The tests read QApplication::focusWidget(), which is null while no window of the program
        // is active. A timeout only warns, so a later focus check may be what fails.
        if (!QTest::qWaitForWindowActive(&view)) {
            qWarning("the table did not become active");
        }
    }

    QTableView& Part() { return *view.FrozenView(); }
    QScrollBar& Sideways() { return *view.horizontalScrollBar(); }
    // The columns the part shows.
    QList<int> PartColumns() {
        QList<int> shown;
        for (int column = 0; column < Columns; ++column) {
            if (!Part().isColumnHidden(column)) {
                shown << column;
            }
        }
        return shown;
    }
    // The model row each view shows at the top of its viewport.
    std::pair<int, int> TopRows() { return {view.rowAt(0), Part().rowAt(0)}; }

    // Declared before the view, so the model is destroyed after the view that shows it.
    QStandardItemModel model;
    TFrozenTableView view;
};

// Act changes one of the two views, and Check then compares both on the same fixture.
struct TFollowCase {
    const char* Name;
    std::function<void(TFrozenTable&)> Act;
    std::function<void(TFrozenTable&)> Check;
};

const TFollowCase FollowCases[] = {
    {"rows scrolled in the table",
     [](TFrozenTable& t) { t.view.verticalScrollBar()->setValue(300); },
     [](TFrozenTable& t) {
         // Proves that the table really scrolled; two views both left at row 0 would pass the
         // comparison below.
         QVERIFY(t.TopRows().first > 5);
         QCOMPARE(t.TopRows().second, t.TopRows().first);
     }},
    {"rows scrolled in the frozen view",
     [](TFrozenTable& t) {
         // An angle delta of -480 is four wheel notches of 120 each, turned towards later rows.
         // The event goes to the frozen view's viewport, so the table has to follow from there.
         QWheelEvent wheel(QPointF(20, 60), t.Part().viewport()->mapToGlobal(QPointF(20, 60)), {},
                           QPoint(0, -480), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
         QApplication::sendEvent(t.Part().viewport(), &wheel);
     },
     [](TFrozenTable& t) {
         QVERIFY(t.TopRows().second > 0);
         QCOMPARE(t.TopRows().first, t.TopRows().second);
     }},
    {"a frozen column widened in the table", [](TFrozenTable& t) { t.view.setColumnWidth(1, 130); },
     [](TFrozenTable& t) {
         QCOMPARE(t.Part().columnWidth(1), 130);
         // The frozen view is as wide as its shown columns together: 80 + 130 = 210.
         QCOMPARE(t.Part().width(), Width + 130);
     }},
    {"a frozen column widened in the frozen view",
     [](TFrozenTable& t) { t.Part().setColumnWidth(0, 50); },
     [](TFrozenTable& t) {
         QCOMPARE(t.view.columnWidth(0), 50);
         QCOMPARE(t.Part().width(), 50 + Width);
     }},
    {"a frozen column hidden and shown again",
     [](TFrozenTable& t) {
         // The hidden state is checked inside Act, because Check sees only the state after the
         // column is shown again.
         t.view.setColumnHidden(0, true);
         QCOMPARE(t.PartColumns(), QList<int>{1});
         QCOMPARE(t.Part().width(), Width);
         t.view.setColumnHidden(0, false);
     },
     [](TFrozenTable& t) {
         QCOMPARE(t.PartColumns(), (QList<int>{0, 1}));
         QCOMPARE(t.Part().width(), 2 * Width);
     }},
    {"a row made taller", [](TFrozenTable& t) { t.view.setRowHeight(3, 41); },
     [](TFrozenTable& t) { QCOMPARE(t.Part().rowHeight(3), 41); }},
    {"sorted from the frozen view's header",
     [](TFrozenTable& t) {
         QHeaderView* header = t.Part().horizontalHeader();
         // Ten pixels inside section 1, clear of the section's edge, where a press would begin a
         // resize instead of a sort.
         const QPoint section(header->sectionViewportPosition(1) + 10, header->height() / 2);
         QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, section);
         QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, section);
     },
     [](TFrozenTable& t) {
         QCOMPARE(t.view.horizontalHeader()->sortIndicatorSection(), 1);
         QCOMPARE(t.Part().horizontalHeader()->sortIndicatorSection(), 1);
         // The order left by the two clicks is read from the table, not assumed; both headers must
         // agree on it and the top cell must fit it.
         const Qt::SortOrder order = t.view.horizontalHeader()->sortIndicatorOrder();
         QCOMPARE(t.Part().horizontalHeader()->sortIndicatorOrder(), order);
         // Items sort as text, so descending order puts r9c1 first, ahead of r39c1, since 9 is
         // greater than 3 at the second character.
         QCOMPARE(t.model.item(0, 1)->text(),
                  order == Qt::AscendingOrder ? QStringLiteral("r0c1") : QStringLiteral("r9c1"));
     }},
    {"sorted in the table", [](TFrozenTable& t) { t.view.sortByColumn(5, Qt::DescendingOrder); },
     [](TFrozenTable& t) {
         // Column 5 is not shown in the frozen view, yet its header must still take over the sort
         // section, or an old indicator would stay on a frozen column.
         QCOMPARE(t.Part().horizontalHeader()->sortIndicatorSection(), 5);
         QCOMPARE(t.Part().horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
     }},
    {"a cell clicked in the frozen view",
     [](TFrozenTable& t) {
         // Without the focus beforehand, the last check proves that the click itself brought it to
         // the table.
         t.view.clearFocus();
         const QModelIndex cell = t.model.index(2, 1);
         QTest::mouseClick(t.Part().viewport(), Qt::LeftButton, {},
                           t.Part().visualRect(cell).center());
     },
     [](TFrozenTable& t) {
         QCOMPARE(t.view.currentIndex(), t.model.index(2, 1));
         QVERIFY(t.view.selectionModel()->isSelected(t.model.index(2, 1)));
         // Both views hold the same selection model object, so selection and current index cannot
         // differ between them.
         QCOMPARE(t.Part().selectionModel(), t.view.selectionModel());
         QCOMPARE(QApplication::focusWidget(), &t.view);
     }},
};

}  // namespace

// Each test builds its own TFrozenTable, so no scroll position, sort order or edit carries over to
// the next.
class FrozenTableViewTest : public QObject {
    Q_OBJECT

private slots:
    void frozenColumnsStayWhileScrolledSideways();
    void frozenViewFollowsTheTable_data();
    void frozenViewFollowsTheTable();
    void currentCellComesOutFromUnderTheFrozenColumns();
    void frozenCellEditedWhereItIsSeen();
    void headerMenuAndDoubleClickAreTheTables();
};

void FrozenTableViewTest::frozenColumnsStayWhileScrolledSideways() {
    TFrozenTable t;
    QCOMPARE(t.PartColumns(), (QList<int>{0, 1}));
    const QRect area = t.view.viewport()->geometry();
    // With no range to scroll, the three values below would all be 0 and the loop would prove
    // nothing.
    QVERIFY(t.Sideways().maximum() > 0);
    for (const int value : {0, t.Sideways().maximum() / 2, t.Sideways().maximum()}) {
        t.Sideways().setValue(value);
        // The frozen view covers the header as well as the cells: it starts one header height
        // above the viewport and is 2 * 80 = 160 wide, at whatever scroll value.
        QCOMPARE(t.Part().geometry(),
                 QRect(area.left(), area.top() - t.view.horizontalHeader()->height(), 2 * Width,
                       area.height() + t.view.horizontalHeader()->height()));
        QCOMPARE(t.Part().horizontalHeader()->height(), t.view.horizontalHeader()->height());
        // x = 85 falls in the second column, which spans 80 to 159, so the frozen view itself has
        // not scrolled sideways.
        QCOMPARE(t.Part().indexAt(QPoint(Width + 5, 5)), t.model.index(0, 1));
    }
    // Scrolled to the end, the table's own first columns are out of its viewport.
    QVERIFY(t.view.visualRect(t.model.index(0, 1)).right() < 0);
    QCOMPARE(t.view.columnAt(area.width() - 1), Columns - 1);
}

void FrozenTableViewTest::frozenViewFollowsTheTable_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < static_cast<int>(std::size(FollowCases)); ++i) {
        QTest::newRow(FollowCases[i].Name) << i;
    }
}

void FrozenTableViewTest::frozenViewFollowsTheTable() {
    QFETCH(int, index);
    TFrozenTable t;
    // A failed check inside Act returns only from that lambda; Check still runs, and the test is
    // reported as failed.
    FollowCases[index].Act(t);
    FollowCases[index].Check(t);
}

// With the keys, the current cell moves over every column; scrolled sideways, a column that
// comes next to the frozen ones is brought out from under them, and a frozen cell scrolls
// nothing sideways.
void FrozenTableViewTest::currentCellComesOutFromUnderTheFrozenColumns() {
    TFrozenTable t;
    t.view.setFocus();
    t.view.setCurrentIndex(t.model.index(0, Columns - 1));
    // Making the last column current has scrolled the table sideways; this value is the reference
    // for the Home key below.
    const int end = t.Sideways().value();
    QVERIFY(end > 0);
    QTest::keyClick(&t.view, Qt::Key_Home);
    QCOMPARE(t.view.currentIndex(), t.model.index(0, 0));
    QCOMPARE(t.Sideways().value(), end);
    // The first press goes from column 0 to 1, still frozen; the second reaches column 2, the
    // first that scrolls with the table.
    QTest::keyClick(&t.view, Qt::Key_Right);
    QTest::keyClick(&t.view, Qt::Key_Right);
    QCOMPARE(t.view.currentIndex(), t.model.index(0, Frozen));
    // Column 2 must start at 160, just where the frozen columns end. As columns 0 and 1 take 160
    // pixels, the table is then back at its sideways start.
    QCOMPARE(t.view.visualRect(t.model.index(0, Frozen)).left(), 2 * Width);
}

// A key typed on a frozen current cell opens its editor in the frozen view, over the table's
// own cell; Return commits it and the table has the focus again. FinishEditing commits an
// editor of either view.
void FrozenTableViewTest::frozenCellEditedWhereItIsSeen() {
    TFrozenTable t;
    // Puts the table's own cell of column 1 outside its viewport, so an editor opened there would
    // not be seen.
    t.Sideways().setValue(t.Sideways().maximum());
    t.view.setFocus();
    t.view.setCurrentIndex(t.model.index(1, 1));
    QTest::keyClicks(&t.view, QStringLiteral("x"));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor != nullptr);
    // The editor's parent tells which of the two views opened it.
    QCOMPARE(editor->parentWidget(), t.Part().viewport());
    QCOMPARE(editor->text(), QStringLiteral("x"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits on Return through a queued call, so the text and the focus are waited
    // for.
    QTRY_COMPARE(t.model.item(1, 1)->text(), QStringLiteral("x"));
    QTRY_COMPARE(QApplication::focusWidget(), &t.view);

    // Column 1 is edited in the frozen view and column 3 in the table itself.
    for (const int column : {1, Frozen + 1}) {
        t.view.setCurrentIndex(t.model.index(2, column));
        QTest::keyClicks(&t.view, QStringLiteral("y"));
        QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr);
        // The model is read right after the call with no waiting, so the commit must be done when
        // FinishEditing returns true; with no editor left it returns false.
        QVERIFY(t.view.FinishEditing());
        QCOMPARE(t.model.item(2, column)->text(), QStringLiteral("y"));
        QCOMPARE(QApplication::focusWidget(), &t.view);
        QVERIFY(!t.view.FinishEditing());
    }
}

void FrozenTableViewTest::headerMenuAndDoubleClickAreTheTables() {
    TFrozenTable t;
    QSignalSpy menus(t.view.horizontalHeader(), &QWidget::customContextMenuRequested);
    QSignalSpy doubleClicks(&t.view, &QAbstractItemView::doubleClicked);

    // Emitting the signal directly tests only its passing on to the table's header, with the
    // position unchanged.
    emit t.Part().horizontalHeader()->customContextMenuRequested(QPoint(7, 3));
    QCOMPARE(menus.count(), 1);
    QCOMPARE(menus.front().front().toPoint(), QPoint(7, 3));
    // Editing is turned off in both views so that the double click opens no editor.
    t.view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    t.Part().setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QPoint cell = t.Part().visualRect(t.model.index(3, 0)).center();
    QTest::mouseClick(t.Part().viewport(), Qt::LeftButton, {}, cell);   // QTest's first double
    QTest::mouseDClick(t.Part().viewport(), Qt::LeftButton, {}, cell);  // click is no double one
    // One double click in the frozen view must reach the table's signal exactly once.
    QCOMPARE(doubleClicks.count(), 1);
    QCOMPARE(doubleClicks.front().front().toModelIndex(), t.model.index(3, 0));
}

QTEST_MAIN(FrozenTableViewTest)
#include "frozen_table_view_test.moc"
