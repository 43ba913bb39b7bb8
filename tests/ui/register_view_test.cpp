// The register read as a table: the row's number and identity stay in view while it scrolls
// sideways; a cell cut short shows its whole text in its tooltip, a cell with a tooltip of the
// model's shows that; its curves window goes with it.
#include <QHeaderView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>
#include <QtTest>

#include "register_program.h"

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

int ColumnOfKey(std::string_view key) {
    const std::span<const TRegisterColumn> columns = RegisterColumns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].Key != nullptr && columns[i].Key == key) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

class RegisterViewTest : public QObject {
    Q_OBJECT

private slots:
    void identityStaysInViewScrolledSideways();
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

// Scrolled to the last columns, the frozen view shows "№" and the identity at the left; a
// double click on "№" there opens the row in the main window; a key typed while the table has
// the focus on a sample number edits it where it is seen.
void RegisterViewTest::identityStaysInViewScrolledSideways() {
    TRegisterProgram program;
    program.ImportExample();
    TFrozenTableView* view = program.Journal().View();
    QTableView* frozen = view->FrozenView();
    QStringList captions;
    for (int column = 0; column < view->model()->columnCount(); ++column) {
        if (!frozen->isColumnHidden(column)) {
            captions << view->model()->headerData(column, Qt::Horizontal).toString();
        }
    }
    QCOMPARE(captions, (QStringList{"№", "Выработка", "Глубина, м", "Проба"}));
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
    QVERIFY(view->visualRect(view->model()->index(0, ColumnOf(TColumnKind::Status))).right() <
            view->viewport()->width());
    QCOMPARE(frozen->geometry().topLeft(),
             QPoint(view->viewport()->x(), view->horizontalHeader()->y()));
    const int sample = ColumnOf(TColumnKind::Identity, 2);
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
    QTRY_COMPARE(program.Journal().Model().Row(2).Texts.Identity.SampleId, QStringLiteral("Б"));
}

void RegisterViewTest::tooltipsOfTheCells_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");     // typed into the first row's cell; empty: as it is
    QTest::addColumn<QString>("tooltip");  // "model": the model's tooltip; empty: none
    const int sample = ColumnOf(TColumnKind::Identity, 2);
    QTest::newRow("a sample number cut short")
        << sample << QStringLiteral("П-101, монолит из шурфа 3")
        << QStringLiteral("П-101, монолит из шурфа 3");
    QTest::newRow("a sample number that fits") << sample << QStringLiteral("П-1") << QString();
    QTest::newRow("a figure, its full double")
        << ColumnOf(TColumnKind::Result, 0) << QString() << QStringLiteral("model");
    QTest::newRow("a verdict, its sentence") << ColumnOfKey("HomogeneityVerdict") << QString()
                                             << QStringLiteral("Грунт неоднороден, так как h>3");
}

void RegisterViewTest::tooltipsOfTheCells() {
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, tooltip);
    TRegisterProgram program;
    program.ImportExample();
    if (!text.isEmpty()) {
        program.Journal().Model().Edit(0, column, text);
    }
    QTRY_VERIFY(!program.Journal().Model().Computing());
    TFrozenTableView* view = program.Journal().View();
    const QModelIndex cell = view->model()->index(0, column);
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
