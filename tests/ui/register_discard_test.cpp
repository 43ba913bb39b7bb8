// The register's rows against its file: "Нет" to the closing question throws the changes away,
// so that the register shown again holds the file's rows as last saved, with its table form and
// extra columns (none without a file); the title's "*" marks exactly the rows that differ from
// the file.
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
    for (int place = 0; place < model.rowCount(); ++place) {
        ids << model.SampleTexts(place).Identity.SampleId;
    }
    return ids;
}

QStringList ExtraCaptions(const TRegisterModel& model) {
    QStringList captions;
    for (const TRegisterColumn& column : model.Columns()) {
        if (column.Kind == TColumnKind::Extra) {
            captions << column.Caption;
        }
    }
    return captions;
}

// Imports the example table in place of the rows, as a user who answers "Заменить" does.
void ReplaceByTheExample(TRegisterProgram& program) {
    program.importPath = ExampleTable;
    program.importAnswer = TImportAnswer::Replace;
    program.Trigger(program.Journal(), "ActionImportTable");
    QTRY_COMPARE(program.Journal().Model().rowCount(), 7);
}

// The title as the window system shows it, "*" in place of "[*]" while modified.
QString ShownTitle(const QWidget& window) {
    return window.windowHandle()->title();
}

struct TDiscardCase {
    const char* Name;
    const QString* Table;  // imported first
    int Rows;
    bool Saved;                                     // saved after the import
    std::function<void(TRegisterProgram&)> Change;  // what "Нет" throws away
};

const TDiscardCase DiscardCases[] = {
    {"imported, no file", &ExampleTable, 7, false, [](TRegisterProgram&) {}},
    {"a laboratory table imported, no file", &LaboratoryTable, 30, false, [](TRegisterProgram&) {}},
    {"saved, rows deleted", &ExampleTable, 7, true,
     [](TRegisterProgram& program) {
         program.Journal().Model().Remove({1, 2});
     }},
    {"saved, a cell edited", &ExampleTable, 7, true,
     [](TRegisterProgram& program) {
         TRegisterModel& model = program.Journal().Model();
         model.Edit(0, model.ColumnOf(TColumnKind::Identity, 2), QStringLiteral("П-1"));
     }},
    // Undone past the saved state and then changed: the stack no longer holds that state.
    {"saved, undone past it and a row added", &ExampleTable, 7, true,
     [](TRegisterProgram& program) {
         program.Journal().Model().UndoStack()->undo();
         program.Trigger(program.Journal(), "ActionAddFromMain");
     }},
    // The table form and the extra columns come back with the rows: by undo, or from the file.
    {"saved laboratory table, replaced by the example", &LaboratoryTable, 30, true,
     ReplaceByTheExample},
    {"saved laboratory table, undone past it and the example imported", &LaboratoryTable, 30, true,
     [](TRegisterProgram& program) {
         program.Journal().Model().UndoStack()->undo();
         ReplaceByTheExample(program);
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
    program.ImportTable(*discard.Table, discard.Rows);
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
    TSurveyTexts saved;
    if (discard.Saved) {
        saved = *ReadSurveyFile(path, QStringLiteral(",")).Survey;
        QVERIFY(saved.Table.has_value());  // every imported table brings its form
        QCOMPARE(saved.ExtraColumns.isEmpty(), discard.Table != &LaboratoryTable);
    }
    const QStringList expected = SampleIds(saved.Samples);
    QCOMPARE(SampleIds(journal.Model()), expected);
    QCOMPARE(journal.Model().Layout().Form(), saved.Table);
    QCOMPARE(ExtraCaptions(journal.Model()), saved.ExtraColumns);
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
