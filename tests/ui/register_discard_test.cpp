// The register's rows against its file: "Нет" to the closing question throws the changes away,
// so that the register shown again holds the file's rows as last saved (none without a file);
// the title's "*" marks exactly the rows that differ from the file.
#include <QWindow>
#include <QtTest>
#include <functional>

#include "register_program.h"
#include "ui/documents/survey_file.h"

using namespace peskomer;
using namespace peskomer::testing;

namespace {

QStringList SampleIds(const std::vector<TSampleTexts>& samples) {
    QStringList ids;
    for (const TSampleTexts& texts : samples) {
        ids << texts.Identity.SampleId;
    }
    return ids;
}

QStringList SampleIds(const TRegisterModel& model) {
    QStringList ids;
    for (const TRegisterRow& row : model.Rows()) {
        ids << row.Texts.Identity.SampleId;
    }
    return ids;
}

// The title as the window system shows it, "*" in place of "[*]" while modified.
QString ShownTitle(const QWidget& window) {
    return window.windowHandle()->title();
}

struct TDiscardCase {
    const char* Name;
    bool Saved;                                     // saved after the import
    std::function<void(TRegisterProgram&)> Change;  // what "Нет" throws away
};

const TDiscardCase DiscardCases[] = {
    {"imported, no file", false, [](TRegisterProgram&) {}},
    {"saved, rows deleted", true,
     [](TRegisterProgram& program) {
         program.Journal().Model().Remove({1, 2});
     }},
    {"saved, a cell edited", true,
     [](TRegisterProgram& program) {
         program.Journal().Model().Edit(0, ColumnOf(TColumnKind::Identity, 2),
                                        QStringLiteral("П-1"));
     }},
    // Undone past the saved state and then changed: the stack no longer holds that state.
    {"saved, undone past it and a row added", true,
     [](TRegisterProgram& program) {
         program.Journal().Model().UndoStack()->undo();
         program.Trigger(program.Journal(), "ActionAddFromMain");
     }},
};

}  // namespace

class RegisterDiscardTest : public QObject {
    Q_OBJECT

private slots:
    void noThrowsTheChangesAway_data();
    void noThrowsTheChangesAway();
    void titleMarksRowsThatDifferFromTheFile();
};

void RegisterDiscardTest::noThrowsTheChangesAway_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < static_cast<int>(std::size(DiscardCases)); ++i) {
        QTest::newRow(DiscardCases[i].Name) << i;
    }
}

void RegisterDiscardTest::noThrowsTheChangesAway() {
    QFETCH(int, index);
    const TDiscardCase& discard = DiscardCases[index];
    TRegisterProgram program;
    program.ImportExample();
    TRegisterWindow& journal = program.Journal();
    const QString path = program.folder.filePath("survey.peskomer-survey");
    if (discard.Saved) {
        program.Trigger(journal, "ActionSave");
        QCOMPARE(journal.CurrentFile(), path);
    }
    discard.Change(program);
    QVERIFY(journal.HasUnsavedChanges());
    program.answer = TCloseAnswer::Discard;
    QVERIFY(journal.close());
    QCOMPARE(program.questions, 1);
    program.Trigger(*program.form, "ActionRegister");
    QVERIFY(journal.isVisible());
    const QStringList expected =
        discard.Saved ? SampleIds(ReadSurveyFile(path, QStringLiteral(",")).Survey->Samples)
                      : QStringList();
    QCOMPARE(SampleIds(journal.Model()), expected);
    QCOMPARE(journal.CurrentFile(), discard.Saved ? path : QString());
    QVERIFY(!journal.HasUnsavedChanges());
    QVERIFY(!ShownTitle(journal).contains(u'*'));
    // Nothing thrown away comes back: not by redo, not by the next save.
    QVERIFY(!journal.Model().UndoStack()->canRedo());
    QTRY_VERIFY(!journal.Model().Computing());
    if (discard.Saved) {
        program.Trigger(journal, "ActionSave");
        QCOMPARE(SampleIds(ReadSurveyFile(path, QStringLiteral(",")).Survey->Samples), expected);
    }
    // Closed again, it asks nothing.
    QVERIFY(journal.close());
    QCOMPARE(program.questions, 1);
}

void RegisterDiscardTest::titleMarksRowsThatDifferFromTheFile() {
    TRegisterProgram program;
    program.ImportExample();
    TRegisterWindow& journal = program.Journal();
    QUndoStack* undo = journal.Model().UndoStack();
    QCOMPARE(ShownTitle(journal), QStringLiteral("Журнал проб*"));
    undo->undo();  // no rows: as a register without a file is
    QCOMPARE(ShownTitle(journal), QStringLiteral("Журнал проб"));
    undo->redo();
    program.Trigger(journal, "ActionSave");
    QCOMPARE(ShownTitle(journal), QStringLiteral("Журнал проб — survey.peskomer-survey"));
    program.Choose(0);
    program.Trigger(journal, "ActionDelete");
    QCOMPARE(ShownTitle(journal), QStringLiteral("Журнал проб — survey.peskomer-survey*"));
    undo->undo();
    QCOMPARE(ShownTitle(journal), QStringLiteral("Журнал проб — survey.peskomer-survey"));
    undo->undo();  // before the saved import
    QCOMPARE(ShownTitle(journal), QStringLiteral("Журнал проб — survey.peskomer-survey*"));
}

QTEST_MAIN(RegisterDiscardTest)
#include "register_discard_test.moc"
