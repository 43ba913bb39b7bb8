// The register read as a table: its curves window goes with it.
#include <QtTest>

#include "register_program.h"

using namespace peskomer;
using namespace peskomer::testing;

Q_DECLARE_METATYPE(peskomer::TCloseAnswer)

class RegisterViewTest : public QObject {
    Q_OBJECT

private slots:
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

QTEST_MAIN(RegisterViewTest)
#include "register_view_test.moc"
