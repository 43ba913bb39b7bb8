// The register read as a table: the row's number and identity stay in view while it scrolls
// sideways, the extra columns of a laboratory's table scrolling with the rest, and a click on a
// frozen column's header sorts the table; a cell cut short shows its whole text in its tooltip,
// a cell with a tooltip of the model's shows that; its curves window goes with it.
#include <QHeaderView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>
#include <QtTest>

#include "register_program.h"
#include "tests/model/register_columns.h"

using namespace peskomer;
using namespace peskomer::testing;

Q_DECLARE_METATYPE(peskomer::TCloseAnswer)

namespace {

// The tooltip the register shows over the cell at `index` as the mouse rests there (shown at
// once), or nothing; a frozen column's cell is the frozen view's.
void ShowTooltip(TFrozenTableView* table, const QModelIndex& index, QString& shown) {
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    table->scrollTo(index);
    QTableView* view =
        table->FrozenView()->isColumnHidden(index.column()) ? table : table->FrozenView();
    const QPoint at = view->visualRect(index).center();
    QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &help);
    shown = QToolTip::isVisible() ? QToolTip::text() : QString();
}

QStringList Captions(const QAbstractItemModel& model, const QList<int>& columns) {
    QStringList captions;
    for (const int column : columns) {
        captions << model.headerData(column, Qt::Horizontal).toString();
    }
    return captions;
}

QList<int> ShownColumns(const QTableView& view) {
    QList<int> shown;
    for (int column = 0; column < view.model()->columnCount(); ++column) {
        if (!view.isColumnHidden(column)) {
            shown << column;
        }
    }
    return shown;
}

struct TTableCase {
    const char* Name;
    const QString* Table;
    int Rows;
    QStringList Extras;
};

const TTableCase TableCases[] = {
    {"example table", &ExampleTable, 7, {}},
    {"laboratory table with extra columns",
     &LaboratoryTable,
     30,
     {QStringLiteral("Интервал, м"), QStringLiteral("Описание грунта")}},
};

// A cell of the first row: its column by the ResultRows key or by kind and index.
struct TTooltipCase {
    const char* Name;
    const QString* Table;
    int Rows;
    TColumnKind Kind;
    int Index;
    const char* Key;
    const char* Text;     // typed into the cell; empty: as it is
    const char* Tooltip;  // "model": the model's tooltip; empty: none
};

const TTooltipCase TooltipCases[] = {
    {"a sample number cut short", &ExampleTable, 7, TColumnKind::Identity, 2, nullptr,
     "П-101, монолит из шурфа 3", "П-101, монолит из шурфа 3"},
    {"a sample number that fits", &ExampleTable, 7, TColumnKind::Identity, 2, nullptr, "П-1", ""},
    {"a figure, its full double", &ExampleTable, 7, TColumnKind::Result, 0, nullptr, "", "model"},
    {"a verdict, its sentence", &ExampleTable, 7, TColumnKind::Result, 0, "HomogeneityVerdict", "",
     "Грунт неоднороден, так как h>3"},
    {"an extra column cut short", &LaboratoryTable, 30, TColumnKind::Extra, 1, nullptr, "",
     "Песок пылеватый, светло-серый, маловлажный, средней плотности"},
    {"an extra column that fits", &LaboratoryTable, 30, TColumnKind::Extra, 0, nullptr, "", ""},
};

}  // namespace

class RegisterViewTest : public QObject {
    Q_OBJECT

private slots:
    void identityStaysInViewScrolledSideways_data();
    void identityStaysInViewScrolledSideways();
    void frozenHeaderSortsTheTable();
    void tooltipsOfTheCells_data();
    void tooltipsOfTheCells();
    void curvesWindowClosesWithTheRegister_data();
    void curvesWindowClosesWithTheRegister();
};

void RegisterViewTest::curvesWindowClosesWithTheRegister_data() {
    QTest::addColumn<TCloseAnswer>("answer");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Да") << TCloseAnswer::Save << true;
    QTest::newRow("Нет") << TCloseAnswer::Discard << true;
    QTest::newRow("Отмена") << TCloseAnswer::Cancel << false;
}

void RegisterViewTest::curvesWindowClosesWithTheRegister() {
    QFETCH(TCloseAnswer, answer);
    QFETCH(bool, closes);
    TRegisterProgram program;
    program.ImportExample();
    program.Journal().View()->selectAll();
    program.Trigger(program.Journal(), "ActionCurves");
    const TOverlaidCurvesWindow& curves = program.windows.OverlaidCurves();
    QVERIFY(curves.isVisible());
    program.answer = answer;
    QCOMPARE(program.Journal().close(), closes);
    QCOMPARE(program.questions, 1);
    QCOMPARE(curves.isVisible(), !closes);
    QVERIFY(program.form->isVisible());
}

void RegisterViewTest::identityStaysInViewScrolledSideways_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < static_cast<int>(std::size(TableCases)); ++i) {
        QTest::newRow(TableCases[i].Name) << i;
    }
}

// Scrolled to the last columns, the frozen view shows "№" and the identity at the left, the
// extra columns that stand after them gone under it with the rest; a double click on "№"
// there opens the row in the main window; a key typed while the table has the focus on a
// sample number edits it where it is seen.
void RegisterViewTest::identityStaysInViewScrolledSideways() {
    QFETCH(int, index);
    const TTableCase& table = TableCases[index];
    TRegisterProgram program;
    program.ImportTable(*table.Table, table.Rows);
    const TRegisterModel& model = program.Journal().Model();
    TFrozenTableView* view = program.Journal().View();
    QTableView* frozen = view->FrozenView();
    QCOMPARE(Captions(*view->model(), ShownColumns(*frozen)),
             (QStringList{"№", "Выработка", "Глубина, м", "Проба"}));
    QList<int> extras;
    for (int i = 0; i < static_cast<int>(table.Extras.size()); ++i) {
        extras << model.ColumnOf(TColumnKind::Extra, i);
        QVERIFY(!view->isColumnHidden(extras.back()));
    }
    QCOMPARE(Captions(*view->model(), extras), table.Extras);
    for (const int extra : extras) {
        QVERIFY(frozen->isColumnHidden(extra));
        QVERIFY(view->visualRect(view->model()->index(0, extra)).left() >= frozen->width());
    }
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
    QVERIFY(view->visualRect(view->model()->index(0, model.ColumnOf(TColumnKind::Status))).right() <
            view->viewport()->width());
    for (const int extra : extras) {
        QVERIFY(view->visualRect(view->model()->index(0, extra)).right() < frozen->width());
    }
    QCOMPARE(frozen->geometry().topLeft(),
             QPoint(view->viewport()->x(), view->horizontalHeader()->y()));
    const int sample = model.ColumnOf(TColumnKind::Identity, 2);
    const QPoint third = frozen->visualRect(view->model()->index(2, sample)).center();
    QCOMPARE(frozen->indexAt(third).data().toString(), QStringLiteral("П-103"));

    const QPoint number = frozen->visualRect(view->model()->index(2, 0)).center();
    QTest::mouseClick(frozen->viewport(), Qt::LeftButton, {}, number);
    QTest::mouseDClick(frozen->viewport(), Qt::LeftButton, {}, number);
    QCOMPARE(program.windows.Samples().CurrentTexts().Identity.SampleId, QStringLiteral("П-103"));

    program.Journal().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&program.Journal()));
    view->setFocus();
    view->setCurrentIndex(view->model()->index(2, sample));
    TypeCharacters(view, QStringLiteral("Б"));
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(editor != nullptr && frozen->viewport()->isAncestorOf(editor));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(model.SampleTexts(2).Identity.SampleId, QStringLiteral("Б"));
}

// Clicks on the frozen view's header sort the register as clicks on the table's do: by depth,
// then by borehole twice (descending), the rows of each borehole stay by depth; both headers
// show the one sort, and the frozen view's rows are the table's.
void RegisterViewTest::frozenHeaderSortsTheTable() {
    TRegisterProgram program;
    program.ImportTable(LaboratoryTable, 30);
    const TRegisterModel& model = program.Journal().Model();
    TFrozenTableView* view = program.Journal().View();
    QTableView* frozen = view->FrozenView();
    QHeaderView* header = frozen->horizontalHeader();
    const auto click = [header](int column) {
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    };
    const int borehole = model.ColumnOf(TColumnKind::Identity, 0);
    click(model.ColumnOf(TColumnKind::Identity, 1));
    click(borehole);
    click(borehole);
    QCOMPARE(view->horizontalHeader()->sortIndicatorSection(), borehole);
    QCOMPARE(view->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    QCOMPARE(header->sortIndicatorSection(), borehole);
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    // The table's thirty samples, П-101 ... П-130, three a borehole in the order of depth.
    QStringList expected;
    for (int hole = 9; hole >= 0; --hole) {
        for (int k = 1; k <= 3; ++k) {
            expected << QStringLiteral("П-%1").arg(100 + 3 * hole + k);
        }
    }
    const int sample = model.ColumnOf(TColumnKind::Identity, 2);
    QStringList shown;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        shown << view->model()->index(row, sample).data().toString();
    }
    QCOMPARE(shown, expected);
    const QPoint first = frozen->visualRect(view->model()->index(0, sample)).center();
    QCOMPARE(frozen->indexAt(first).data().toString(), QStringLiteral("П-128"));
    QCOMPARE(view->indexAt(first).row(), 0);
}

void RegisterViewTest::tooltipsOfTheCells_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < static_cast<int>(std::size(TooltipCases)); ++i) {
        QTest::newRow(TooltipCases[i].Name) << i;
    }
}

void RegisterViewTest::tooltipsOfTheCells() {
    QFETCH(int, index);
    const TTooltipCase& c = TooltipCases[index];
    TRegisterProgram program;
    program.ImportTable(*c.Table, c.Rows);
    TRegisterModel& model = program.Journal().Model();
    const int column =
        c.Key != nullptr ? ResultColumn(model, c.Key) : model.ColumnOf(c.Kind, c.Index);
    QVERIFY(column >= 0);
    const QString text = QString::fromUtf8(c.Text);
    if (!text.isEmpty()) {
        model.Edit(0, column, text);
    }
    QTRY_VERIFY(!model.Computing());
    TFrozenTableView* view = program.Journal().View();
    const QModelIndex cell = view->model()->index(0, column);
    QString tooltip = QString::fromUtf8(c.Tooltip);
    if (tooltip == QStringLiteral("model")) {
        tooltip = cell.data(Qt::ToolTipRole).toString();
        QVERIFY(!tooltip.isEmpty() && tooltip != cell.data().toString());
    }
    QString shown;
    ShowTooltip(view, cell, shown);
    QCOMPARE(shown, tooltip);
}

QTEST_MAIN(RegisterViewTest)
#include "register_view_test.moc"
