// The register read as a table: a cell cut short shows its whole text in its tooltip, a cell
// with a tooltip of the model's shows that; its curves window goes with it.
#include <QHelpEvent>
#include <QToolTip>
#include <QtTest>

#include "register_program.h"

using namespace peskomer;
using namespace peskomer::testing;

Q_DECLARE_METATYPE(peskomer::TCloseAnswer)

namespace {

// The tooltip the view shows over the cell at `index` as the mouse rests there (shown at
// once), or nothing.
void ShowTooltip(QTableView* view, const QModelIndex& index, QString& shown) {
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &help);
    shown = QToolTip::isVisible() ? QToolTip::text() : QString();
}

}  // namespace

class RegisterViewTest : public QObject {
    Q_OBJECT

private slots:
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
    QTableView* view = program.Journal().View();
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
