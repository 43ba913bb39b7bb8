// The register's keys wherever the focus is: in the filter field and in a cell editor the keys
// they edit with stay with them, every other key of the register's menu reaches its command; a
// command takes the text typed into an open cell editor first; while a table is read the keys of
// the commands that wait for it do nothing; the table has the focus after the window opens and
// after an import.
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

#include "register_program.h"
#include "ui/documents/survey_file.h"

using namespace peskomer;
using namespace peskomer::testing;

namespace {

enum TFocus { InFilter, InCellEditor, InTable };

// Claims every key for the field it watches, as a platform's key scheme claims some (under X11
// a line edit takes Ctrl+E, the end of the line; offscreen it does not), and records the keys
// pressed in the field (the modifiers' own presses aside). Installed after the window's own
// watcher, it sees each key first.
class TClaimingField : public QObject {
public:
    explicit TClaimingField(QWidget* field) : QObject(field) { field->installEventFilter(this); }

    QList<Qt::Key> pressed;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
        } else if (event->type() == QEvent::KeyPress) {
            const auto key = Qt::Key(static_cast<QKeyEvent*>(event)->key());
            if (key != Qt::Key_Control && key != Qt::Key_Shift) {
                pressed << key;
            }
        }
        return false;
    }
};

QLineEdit* FilterField(TRegisterWindow& journal) {
    return FindControl<QLineEdit>(journal, "FilterEdit");
}

// Opens the editor of the first row's cell in `column` and gives it the focus.
QWidget* OpenCellEditor(TRegisterWindow& journal, int column) {
    QTableView* view = journal.View();
    view->setFocus();
    view->edit(view->model()->index(0, column));
    return QApplication::focusWidget();
}

int SampleColumn(TRegisterWindow& journal) {
    return journal.Model().ColumnOf(TColumnKind::Identity, 2);
}
int PorosityColumn(TRegisterWindow& journal) {
    return journal.Model().ColumnOf(TColumnKind::Field, 0);
}

void Activate(QWidget& window) {
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

}  // namespace

class RegisterKeysTest : public QObject {
    Q_OBJECT

private slots:
    void menuKeysWhereverTheFocusIs_data();
    void menuKeysWhereverTheFocusIs();
    void commandTakesTheTypedTextFirst();
    void waitingCommandsKeysWhileATableIsRead();
    void tableHasTheFocusAfterOpeningAndImport();
};

void RegisterKeysTest::menuKeysWhereverTheFocusIs_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("focus");
    QTest::addColumn<QString>("action");  // the entry triggered; empty: the field's own key
    struct TKeyCase {
        const char* Name;
        QKeyCombination Key;
        const char* Action;
        bool FieldKeeps;  // a key the fields edit with
    };
    const TKeyCase keys[] = {
        {"Ctrl+O", Qt::CTRL | Qt::Key_O, "ActionOpen", false},
        {"Ctrl+S", Qt::CTRL | Qt::Key_S, "ActionSave", false},
        {"Ctrl+Shift+S", Qt::CTRL | Qt::SHIFT | Qt::Key_S, "ActionSaveAs", false},
        {"Ctrl+I", Qt::CTRL | Qt::Key_I, "ActionImportTable", false},
        {"Ctrl+Shift+E", Qt::CTRL | Qt::SHIFT | Qt::Key_E, "ActionExportResults", false},
        {"Ctrl+E", Qt::CTRL | Qt::Key_E, "ActionSummaryReport", false},
        {"Ctrl+Z", Qt::CTRL | Qt::Key_Z, "ActionUndo", true},
        {"Ctrl+Shift+Z", Qt::CTRL | Qt::SHIFT | Qt::Key_Z, "ActionRedo", true},
        {"Ctrl+Shift+V", Qt::CTRL | Qt::SHIFT | Qt::Key_V, "ActionPasteRows", false},
        {"Ctrl+Shift+A", Qt::CTRL | Qt::SHIFT | Qt::Key_A, "ActionAddFromMain", false},
        {"Ctrl+Return", Qt::CTRL | Qt::Key_Return, "ActionOpenInMain", false},
        {"Delete", QKeyCombination(Qt::Key_Delete), "ActionDelete", true},
        {"Ctrl+G", Qt::CTRL | Qt::Key_G, "ActionCurves", false},
    };
    const struct {
        TFocus Focus;
        const char* Where;
    } places[] = {{InFilter, "filter"}, {InCellEditor, "cell editor"}, {InTable, "table"}};
    for (const TKeyCase& key : keys) {
        for (const auto& place : places) {
            const bool field = place.Focus != InTable;
            QTest::addRow("%s in the %s", key.Name, place.Where)
                << key.Key.toCombined() << int(place.Focus)
                << (field && key.FieldKeeps ? QString() : QString::fromLatin1(key.Action));
        }
    }
}

void RegisterKeysTest::menuKeysWhereverTheFocusIs() {
    QFETCH(int, key);
    QFETCH(int, focus);
    QFETCH(QString, action);
    QStringList triggered;
    TRegisterProgram program;
    program.ImportExample();
    TRegisterWindow& journal = program.Journal();
    // Something to undo and something to redo.
    journal.Model().Edit(0, SampleColumn(journal), QStringLiteral("П-1"));
    journal.Model().UndoStack()->undo();
    Activate(journal);
    program.Choose(0);
    QWidget* target = journal.View();
    if (focus == InFilter) {
        target = FilterField(journal);
        target->setFocus();
    } else if (focus == InCellEditor) {
        // A text's editor: a number's editor has the key filter too, which swallows Ctrl+Z.
        target = OpenCellEditor(journal, SampleColumn(journal));
        QVERIFY(qobject_cast<QLineEdit*>(target) != nullptr);
    } else {
        target->setFocus();
    }
    QCOMPARE(QApplication::focusWidget(), target);
    TClaimingField* field = focus == InTable ? nullptr : new TClaimingField(target);
    for (QAction* entry : journal.findChildren<QAction*>()) {
        if (!entry->objectName().isEmpty()) {
            connect(entry, &QAction::triggered, entry,
                    [&triggered, entry] { triggered << entry->objectName(); });
        }
    }
    const QKeyCombination pressed = QKeyCombination::fromCombined(key);
    QTest::keyClick(target, pressed.key(), pressed.keyboardModifiers());
    QCOMPARE(triggered, action.isEmpty() ? QStringList() : QStringList{action});
    if (field != nullptr) {
        QCOMPARE(field->pressed, action.isEmpty() ? QList{pressed.key()} : QList<Qt::Key>());
    }
}

// Ctrl+S in a cell editor saves the text typed there; closing the window with an editor open
// asks about it, and "Да" saves it.
void RegisterKeysTest::commandTakesTheTypedTextFirst() {
    TRegisterProgram program;
    program.ImportExample();
    TRegisterWindow& journal = program.Journal();
    const QString path = program.folder.filePath("survey.peskomer-survey");
    const auto savedPorosity = [&path] {
        const TSurveyReading reading = ReadSurveyFile(path, QStringLiteral(","));
        return reading.Survey ? reading.Survey->Samples.front().Fields[0] : reading.Fault;
    };
    Activate(journal);
    auto* editor = qobject_cast<QLineEdit*>(OpenCellEditor(journal, PorosityColumn(journal)));
    QVERIFY(editor != nullptr);
    editor->selectAll();
    TypeCharacters(editor, QStringLiteral("0,33"));
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(journal.Model().SampleTexts(0).Fields[0], QStringLiteral("0,33"));
    QCOMPARE(savedPorosity(), QStringLiteral("0,33"));
    QCOMPARE(QApplication::focusWidget(), journal.View());  // the editor closed
    QVERIFY(!journal.HasUnsavedChanges());

    editor = qobject_cast<QLineEdit*>(OpenCellEditor(journal, PorosityColumn(journal)));
    QVERIFY(editor != nullptr);
    editor->selectAll();
    TypeCharacters(editor, QStringLiteral("0,31"));
    program.answer = TCloseAnswer::Save;
    QVERIFY(journal.close());
    QCOMPARE(program.questions, 1);
    QCOMPARE(savedPorosity(), QStringLiteral("0,31"));
}

// While a table is read, Ctrl+O, Ctrl+I, Ctrl+Z and Ctrl+Shift+Z reach no command, in the table
// and in the filter field (where Ctrl+Z stays the field's own); once "Отмена" has stopped the
// reading, Ctrl+Z undoes again.
void RegisterKeysTest::waitingCommandsKeysWhileATableIsRead() {
    TRegisterProgram program;
    program.ImportExample();
    TRegisterWindow& journal = program.Journal();
    Activate(journal);
    QVERIFY(!program.MakeLargeTable().isEmpty());
    program.importAnswer = TImportAnswer::Add;
    auto* importAction = journal.findChild<QAction*>(QStringLiteral("ActionImportTable"));
    program.Trigger(journal, "ActionImportTable");
    QVERIFY(!importAction->isEnabled());
    QStringList triggered;
    for (QAction* entry : journal.findChildren<QAction*>()) {
        if (!entry->objectName().isEmpty()) {
            connect(entry, &QAction::triggered, entry,
                    [&triggered, entry] { triggered << entry->objectName(); });
        }
    }
    const QKeyCombination waiting[] = {Qt::CTRL | Qt::Key_O, Qt::CTRL | Qt::Key_I,
                                       Qt::CTRL | Qt::Key_Z, Qt::CTRL | Qt::SHIFT | Qt::Key_Z};
    QLineEdit* filter = FilterField(journal);
    auto* field = new TClaimingField(filter);
    for (QWidget* target : {static_cast<QWidget*>(journal.View()), static_cast<QWidget*>(filter)}) {
        target->setFocus();
        for (const QKeyCombination key : waiting) {
            QTest::keyClick(target, key.key(), key.keyboardModifiers());
        }
    }
    QVERIFY(!importAction->isEnabled());  // the keys came while the table was read
    QCOMPARE(triggered, QStringList());
    QCOMPARE(field->pressed.count(Qt::Key_Z), 2);  // Ctrl+Z and Ctrl+Shift+Z, the field's
    QCOMPARE(journal.Model().rowCount(), 7);
    QCOMPARE(program.importQuestions, 1);

    QTest::mouseClick(journal.findChild<QToolButton*>(QStringLiteral("CancelButton")),
                      Qt::LeftButton);
    QTRY_VERIFY(importAction->isEnabled());
    journal.View()->setFocus();
    QTest::keyClick(journal.View(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(triggered, QStringList{QStringLiteral("ActionUndo")});
    QCOMPARE(journal.Model().rowCount(), 0);  // the example's import undone
}

// As a new user tried it: the register opened with Ctrl+J, the table imported with Ctrl+I
// while the filter field had the focus, then Ctrl+E: the summary is written, and the filter
// is still empty.
void RegisterKeysTest::tableHasTheFocusAfterOpeningAndImport() {
    TRegisterProgram program;
    TRegisterWindow& journal = program.Journal();
    QTest::keyClick(program.form, Qt::Key_J, Qt::ControlModifier);
    QVERIFY(QTest::qWaitForWindowActive(&journal));
    QCOMPARE(QApplication::focusWidget(), journal.View());
    QLineEdit* filter = FilterField(journal);
    filter->setFocus();
    QTest::keyClick(filter, Qt::Key_I, Qt::ControlModifier);
    QTRY_COMPARE(journal.Model().rowCount(), 7);  // the table read off the window's thread
    QCOMPARE(QApplication::focusWidget(), journal.View());
    QTRY_VERIFY(!journal.Model().Computing());
    program.summaryTarget = {program.folder.filePath("сводка.pdf"), false};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
    QVERIFY(QFile::exists(program.summaryTarget.Path));
    QCOMPARE(filter->text(), QString());
    QCOMPARE(journal.View()->model()->rowCount(), 7);
}

QTEST_MAIN(RegisterKeysTest)
#include "register_keys_test.moc"
