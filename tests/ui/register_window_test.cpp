// The register in the program: the example table imported, a row opened in the main window
// and computed there to the register's figures, written back wherever sorting moved it; the
// closing question only with unsaved changes, "Отмена" keeping the program open.
#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QProgressBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <QClipboard>

#include "register_program.h"
#include "survey/result_fields.h"
#include "ui/register/register_proxy.h"

using namespace peskomer;
using namespace peskomer::testing;

class RegisterWindowTest : public QObject {
    Q_OBJECT

private slots:
    void openRowInMainComputeAndWriteBack();
    void writingBackToAGoneRowIsRefused();
    void viscosityFromTheTemperatureStaysSoThroughWriteBack();
    void programThatNeverOpenedTheRegisterClosesAsBefore();
    void closeQuestionOnlyWithUnsavedChanges();
    void registerShortcutsActInTheRegister();
    void curvesOfTheSelectedRows();
    void filesOfTheRegister();
    void importIntoRowsAsksToAddOrReplace();
    void readingATableIsCancelled();
    void statusLineCountsTheRowsShown();
    void rowsPastedFromASpreadsheet();
    void summaryReportOfTheRows();
    void criteriaFiguresHiddenUntilShownFromTheMenu();
};

void RegisterWindowTest::openRowInMainComputeAndWriteBack() {
    TRegisterProgram program;
    program.ImportExample();
    program.Example();  // something computed on screen, which opening the row drops
    program.Compute();
    QVERIFY(program.InverseVisible());
    program.Choose(0);
    program.Trigger(program.Journal(), "ActionOpenInMain");
    // The row's texts as a sample file puts them in; the last run dropped.
    QCOMPARE(program.Field(1)->text(), QStringLiteral("0,42"));
    QCOMPARE(program.Cell(2), QStringLiteral("12,2"));
    QCOMPARE(program.Field(6)->text(), QStringLiteral("0,0176"));
    QVERIFY(!program.InverseVisible());
    QVERIFY(program.windows.LastRun().Snapshot() == nullptr);
    QCOMPARE(program.windows.Samples().CurrentTexts().Identity,
             (TSampleIdentity{"Скв. 1", "2,0", "П-101"}));
    // "Вычислить" there gives the register's figures, every one of them.
    program.Compute();
    QVERIFY(program.watchdog.Boxes().isEmpty());
    const TRegisterRow& row = program.Journal().Model().Row(0);
    for (const survey::TResultField& field : survey::ResultFields) {
        QCOMPARE(field.Get(program.results), field.Get(row.Figures->Results));
    }
    // Sorted so that the row moved, then written back from the main window.
    program.Journal().View()->sortByColumn(
        program.Journal().Model().ColumnOf(TColumnKind::Identity, 2), Qt::DescendingOrder);
    program.Choose(0);
    program.TypeIntoField(1, QStringLiteral("0.38"));
    program.Trigger(program.Journal(), "ActionUpdateFromMain");
    QCOMPARE(program.Journal().Model().SampleTexts(0).Fields[0], QStringLiteral("0,38"));
    QCOMPARE(program.Journal().Model().SampleTexts(6).Fields[0], QStringLiteral("0,4"));
    QTRY_VERIFY(!program.Journal().Model().Computing());
    program.Compute();
    QCOMPARE(program.Journal().Model().Row(0).Figures->Results.CriticalVelocity,
             program.results.CriticalVelocity);
    // Added from the main window: one more row, the same texts and identity.
    program.Trigger(program.Journal(), "ActionAddFromMain");
    QCOMPARE(program.Journal().Model().rowCount(), 8);
    QCOMPARE(program.Journal().Model().SampleTexts(7).Identity.SampleId, QStringLiteral("П-101"));
    // Undone, the edit and the added row go.
    program.Journal().Model().UndoStack()->undo();
    program.Journal().Model().UndoStack()->undo();
    QCOMPARE(program.Journal().Model().rowCount(), 7);
    QCOMPARE(program.Journal().Model().SampleTexts(0).Fields[0], QStringLiteral("0,42"));
}

void RegisterWindowTest::writingBackToAGoneRowIsRefused() {
    TRegisterProgram program;
    program.ImportExample();
    program.Trigger(program.Journal(), "ActionUpdateFromMain");
    program.Choose(2);
    program.Trigger(program.Journal(), "ActionOpenInMain");
    program.Choose(2);
    program.Trigger(program.Journal(), "ActionDelete");
    QCOMPARE(program.Journal().Model().rowCount(), 6);
    program.Trigger(program.Journal(), "ActionUpdateFromMain");
    QCOMPARE(program.watchdog.Texts(),
             (QStringList{"Ни одна строка журнала не открыта в главном окне.",
                          "Строки журнала, открытой в главном окне, больше нет в журнале."}));
    // Back with undo, the row takes the main window's texts again.
    program.Journal().Model().UndoStack()->undo();
    program.Trigger(program.Journal(), "ActionUpdateFromMain");
    QCOMPARE(program.watchdog.Boxes().size(), 2);
}

// A row whose viscosity comes from its temperature, opened in the main window, computed there
// and written back, still has it from the temperature; a viscosity the user types there goes
// back as typed.
void RegisterWindowTest::viscosityFromTheTemperatureStaysSoThroughWriteBack() {
    TRegisterProgram program;
    program.ImportExample();
    program.Choose(1);  // П-102: no viscosity, 6,5 °C
    program.Trigger(program.Journal(), "ActionOpenInMain");
    QCOMPARE(program.Field(6)->text(), QString());
    program.Compute();
    QCOMPARE(program.Field(6)->text(), QStringLiteral("0,0145"));
    QVERIFY(program.windows.Samples().CurrentTexts().ViscosityFromTemperature);
    program.Trigger(program.Journal(), "ActionUpdateFromMain");
    QTRY_VERIFY(!program.Journal().Model().Computing());
    const TSampleTexts texts = program.Journal().Model().SampleTexts(1);
    QCOMPARE(texts.Field(TParameter::Viscosity), QString());
    QCOMPARE(texts.Field(TParameter::WaterTemperature), QStringLiteral("6,5"));
    QVERIFY(program.Journal().Model().Row(1).Figures->Reading.ViscosityFromTemperature);
    // A second run on the same texts still reads the viscosity as worked out, and the report
    // says so.
    program.Compute();
    QVERIFY(program.windows.LastRun().Snapshot()->Reading.ViscosityFromTemperature);
    // Typed over, it is the user's: it goes back typed.
    program.TypeIntoField(6, QStringLiteral("0,0146"));
    QVERIFY(!program.windows.Samples().CurrentTexts().ViscosityFromTemperature);
    program.Trigger(program.Journal(), "ActionUpdateFromMain");
    QCOMPARE(program.Journal().Model().SampleTexts(1).Field(TParameter::Viscosity),
             QStringLiteral("0,0146"));
    // So is a worked-out viscosity whose temperature was changed after the run.
    program.TypeIntoField(6, QString());
    program.Compute();
    program.TypeIntoField(7, QStringLiteral("20"));
    QVERIFY(!program.windows.Samples().CurrentTexts().ViscosityFromTemperature);
}

void RegisterWindowTest::programThatNeverOpenedTheRegisterClosesAsBefore() {
    TRegisterProgram program;
    QVERIFY(program.form->close());
    QCOMPARE(program.questions, 0);
    QVERIFY(program.watchdog.Boxes().isEmpty());
}

void RegisterWindowTest::closeQuestionOnlyWithUnsavedChanges() {
    TRegisterProgram program;
    program.ImportExample();
    // "Отмена": the program stays open, the register too, with its rows.
    program.answer = TCloseAnswer::Cancel;
    QVERIFY(!program.form->close());
    QCOMPARE(program.questions, 1);
    QVERIFY(program.form->isVisible());
    QVERIFY(program.Journal().isVisible());
    // Closing the register alone asks as well.
    QVERIFY(!program.Journal().close());
    QCOMPARE(program.questions, 2);
    // "Да": saved, and closed.
    program.answer = TCloseAnswer::Save;
    QVERIFY(program.Journal().close());
    QCOMPARE(program.questions, 3);
    QVERIFY(QFile::exists(program.folder.filePath("survey.peskomer-survey")));
    QVERIFY(!program.Journal().HasUnsavedChanges());
    // Saved: no question any more; the program closes.
    program.Trigger(*program.form, "ActionRegister");
    QVERIFY(program.form->close());
    QCOMPARE(program.questions, 3);
    QVERIFY(!program.Journal().isVisible());
}

// Ctrl+J opens the register; Ctrl+Z there undoes its import and leaves the main window's
// fields alone; Delete deletes rows only while no cell editor is open.
void RegisterWindowTest::registerShortcutsActInTheRegister() {
    TRegisterProgram program;
    QTest::keyClick(program.form, Qt::Key_J, Qt::ControlModifier);
    QVERIFY(program.Journal().isVisible());
    program.Journal().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&program.Journal()));
    QTest::keyClick(&program.Journal(), Qt::Key_I, Qt::ControlModifier);
    QTRY_COMPARE(program.Journal().Model().rowCount(), 7);
    QTRY_VERIFY(!program.Journal().Model().Computing());
    QTableView* view = program.Journal().View();
    view->setFocus();
    program.Choose(0);
    view->edit(view->model()->index(0, program.Journal().Model().ColumnOf(TColumnKind::Field, 0)));
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(editor != nullptr && view->viewport()->isAncestorOf(editor));
    QTest::keyClick(editor, Qt::Key_Delete);
    QCOMPARE(program.Journal().Model().rowCount(), 7);
    // The editor takes number keys through the key filter, and Return commits it.
    auto* line = qobject_cast<QLineEdit*>(editor);
    QVERIFY(line != nullptr);
    line->selectAll();
    TypeCharacters(line, QStringLiteral("0.3a8"));
    QCOMPARE(line->text(), QStringLiteral("0,38"));
    QTest::keyClick(line, Qt::Key_Return);  // commits once the editor has had the key
    QTRY_COMPARE(program.Journal().Model().SampleTexts(0).Fields[0], QStringLiteral("0,38"));
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Delete);
    QCOMPARE(program.Journal().Model().rowCount(), 6);
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(program.Journal().Model().rowCount(), 0);
    QVERIFY(!program.Journal().HasUnsavedChanges());
}

// The selected rows' curves in the window of several samples' curves; a row without figures
// has none; more than twelve rows are refused with the curves' own message.
void RegisterWindowTest::curvesOfTheSelectedRows() {
    TRegisterProgram program;
    program.ImportExample();
    QTableView* view = program.Journal().View();
    view->selectAll();  // seven rows, the last one refused (a total of 95 %)
    program.Trigger(program.Journal(), "ActionCurves");
    QVERIFY(program.watchdog.Boxes().isEmpty());
    const TOverlaidCurvesWindow& overlaid = program.windows.OverlaidCurves();
    QVERIFY(overlaid.isVisible());
    QVERIFY(overlaid.Plot() != nullptr);
    QCOMPARE(overlaid.Plot()->Curves().size(), 6u);
    QCOMPARE(overlaid.Plot()->Legend().front(), QStringLiteral("П-101 — Скв. 1, 2,0"));
    for (int i = 0; i < 6; ++i) {
        program.Trigger(program.Journal(), "ActionAddFromMain");
    }
    view->selectAll();
    program.Trigger(program.Journal(), "ActionCurves");
    QCOMPARE(program.watchdog.Texts(), QStringList{*CurvesRefusal(13)});
    QCOMPARE(overlaid.Plot()->Curves().size(), 6u);
}

// Saved, emptied and opened again, the rows come back; the export is the rows' table in the
// chosen encoding; a file that cannot be read or written names itself and the reason.
void RegisterWindowTest::filesOfTheRegister() {
    TRegisterProgram program;
    program.ImportExample();
    program.Trigger(program.Journal(), "ActionSave");
    const QString saved = program.folder.filePath("survey.peskomer-survey");
    QCOMPARE(program.Journal().CurrentFile(), saved);
    QVERIFY(program.Journal().windowTitle().contains(QStringLiteral("survey.peskomer-survey")));
    program.Trigger(program.Journal(), "ActionNew");
    QCOMPARE(program.Journal().Model().rowCount(), 0);
    program.Trigger(program.Journal(), "ActionOpen");
    QCOMPARE(program.Journal().Model().rowCount(), 7);
    QCOMPARE(program.Journal().Model().SampleTexts(3).Identity.SampleId, QStringLiteral("П-104"));
    QCOMPARE(program.questions, 0);  // nothing was unsaved
    QTRY_VERIFY(!program.Journal().Model().Computing());
    for (const TExportEncoding encoding : {TExportEncoding::Utf8, TExportEncoding::Windows1251}) {
        const QString path = program.folder.filePath("out.csv");
        program.exportTarget = TExportTarget{path, encoding};
        program.Trigger(program.Journal(), "ActionExportResults");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const survey::TextEncoding written = encoding == TExportEncoding::Windows1251
                                                 ? survey::TextEncoding::Windows1251
                                                 : survey::TextEncoding::Utf8;
        QCOMPARE(file.readAll(), ExportTable(program.Journal().Model().Rows(),
                                             program.Journal().Model().Layout(), written));
    }
    program.importAnswer = TImportAnswer::Add;
    program.Journal().ImportPath(program.folder.filePath("нет.csv"));
    QTRY_COMPARE(program.watchdog.Boxes().size(), 1);
    program.exportTarget = TExportTarget{program.folder.filePath("нет/out.csv"), {}};
    program.Trigger(program.Journal(), "ActionExportResults");
    const QStringList texts = program.watchdog.Texts();
    QCOMPARE(texts.size(), 2);
    QVERIFY2(texts[0].startsWith(QStringLiteral("Не удалось импортировать таблицу «%1»: ")
                                     .arg(program.folder.filePath("нет.csv"))),
             qPrintable(texts[0]));
    QVERIFY2(texts[1].startsWith(QStringLiteral("Не удалось экспортировать результаты: ")) &&
                 texts[1].contains(program.folder.filePath("нет/out.csv")),
             qPrintable(texts[1]));
}

// Importing into a register that has rows asks first: "Отмена" changes nothing, "Добавить" puts
// the table's rows after the register's in the register's form, "Заменить" puts the table's
// rows and form in their place; each is one step of the undo stack. The export offers the
// register's table's encoding first.
void RegisterWindowTest::importIntoRowsAsksToAddOrReplace() {
    TRegisterProgram program;
    program.ImportExample();
    QCOMPARE(program.importQuestions, 0);
    TRegisterModel& model = program.Journal().Model();
    const int columns = model.columnCount();
    const int steps = model.UndoStack()->count();
    program.importPath = LaboratoryTable;
    program.importAnswer = TImportAnswer::Cancel;
    program.Trigger(program.Journal(), "ActionImportTable");
    QCOMPARE(program.importQuestions, 1);
    QCOMPARE(model.rowCount(), 7);
    QCOMPARE(model.UndoStack()->count(), steps);
    program.importAnswer = TImportAnswer::Add;
    program.Trigger(program.Journal(), "ActionImportTable");
    QTRY_COMPARE(model.rowCount(), 37);
    QCOMPARE(model.columnCount(), columns + 2);
    QCOMPARE(model.Layout().Form()->Encoding, survey::TextEncoding::Utf8);
    QTRY_VERIFY(!model.Computing());
    QCOMPARE(model.index(36, model.ColumnOf(TColumnKind::Status)).data().toString(), QString());
    model.UndoStack()->undo();
    QCOMPARE(model.rowCount(), 7);
    QCOMPARE(model.columnCount(), columns);
    program.importAnswer = TImportAnswer::Replace;
    program.Trigger(program.Journal(), "ActionImportTable");
    QCOMPARE(program.importQuestions, 3);
    QTRY_COMPARE(model.rowCount(), 30);
    QCOMPARE(model.SampleTexts(0).Identity.SampleId, QStringLiteral("П-101"));
    QCOMPARE(model.Layout().Form()->Encoding, survey::TextEncoding::Windows1251);
    program.Trigger(program.Journal(), "ActionExportResults");
    QCOMPARE(program.exportFirst, TExportEncoding::Windows1251);
    model.UndoStack()->undo();
    QCOMPARE(model.rowCount(), 7);
    QCOMPARE(model.SampleTexts(0).Identity.SampleId, QStringLiteral("П-101"));
    QCOMPARE(model.SampleTexts(6).Identity.SampleId, QStringLiteral("П-107"));
    program.Trigger(program.Journal(), "ActionExportResults");
    QCOMPARE(program.exportFirst, TExportEncoding::Utf8);
}

// A table is read off the window's thread, with its progress; "Отмена" stops it and leaves the
// register as it was, the commands that replace rows waiting meanwhile.
void RegisterWindowTest::readingATableIsCancelled() {
    TRegisterProgram program;
    program.Trigger(*program.form, "ActionRegister");
    QVERIFY(!program.MakeLargeTable().isEmpty());
    TRegisterWindow& journal = program.Journal();
    auto* progress = journal.findChild<QProgressBar*>(QStringLiteral("ComputeProgress"));
    auto* importAction = journal.findChild<QAction*>(QStringLiteral("ActionImportTable"));
    program.Trigger(journal, "ActionImportTable");
    QVERIFY(!importAction->isEnabled());
    QVERIFY(!journal.findChild<QAction*>(QStringLiteral("ActionNew"))->isEnabled());
    QVERIFY(progress->isVisible());
    QCOMPARE(progress->format(), QStringLiteral("Чтение таблицы: %p%"));
    QTest::mouseClick(journal.findChild<QToolButton*>(QStringLiteral("CancelButton")),
                      Qt::LeftButton);
    QTRY_VERIFY(importAction->isEnabled());
    QCOMPARE(journal.Model().rowCount(), 0);
    QCOMPARE(journal.Model().UndoStack()->count(), 0);
    QVERIFY(!progress->isVisible());
    QVERIFY(program.watchdog.Boxes().isEmpty());
    // Not cancelled, the same table comes in whole.
    program.Trigger(journal, "ActionImportTable");
    QTRY_VERIFY_WITH_TIMEOUT(journal.Model().rowCount() > 0, 20000);
    QCOMPARE(journal.Model().rowCount(), program.largeRows);
    QTRY_VERIFY_WITH_TIMEOUT(!journal.Model().Computing(), 60000);
}

// The filter field's text keeps the rows where a text column has it; the status line counts
// them among all.
void RegisterWindowTest::statusLineCountsTheRowsShown() {
    TRegisterProgram program;
    program.importPath = LaboratoryTable;
    program.Trigger(*program.form, "ActionRegister");
    program.Trigger(program.Journal(), "ActionImportTable");
    QTRY_COMPARE(program.Journal().Model().rowCount(), 30);
    QTRY_VERIFY(!program.Journal().Model().Computing());
    auto* rows = program.Journal().findChild<QLabel*>(QStringLiteral("RowsLabel"));
    QCOMPARE(rows->text(), QStringLiteral("Строк: 30"));
    auto* filter = program.Journal().findChild<QLineEdit*>(QStringLiteral("FilterEdit"));
    TypeCharacters(filter, QStringLiteral("скв. 1"));
    QCOMPARE(rows->text(), QStringLiteral("Строк: 6 из 30"));
    QCOMPARE(program.Journal().View()->model()->rowCount(), 6);
    filter->clear();
    QCOMPARE(rows->text(), QStringLiteral("Строк: 30"));
}

// Lines copied from a spreadsheet, tab-separated, go in from the first selected column on.
void RegisterWindowTest::rowsPastedFromASpreadsheet() {
    TRegisterProgram program;
    program.Trigger(*program.form, "ActionRegister");
    QApplication::clipboard()->setText(
        QStringLiteral("Скв. 9\t3,5\tП-9\tинтегральный\t0\t12,2\r\n\nШурф\t1\n"));
    program.Trigger(program.Journal(), "ActionPasteRows");
    const TRegisterModel& model = program.Journal().Model();
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.SampleTexts(0).Identity, (TSampleIdentity{"Скв. 9", "3,5", "П-9"}));
    QCOMPARE(model.SampleTexts(0).Mode, CompositionMode::Cumulative);
    QCOMPARE(model.SampleTexts(0).Cells[1], QStringLiteral("12,2"));
    QCOMPARE(model.SampleTexts(1).Identity.Depth, QStringLiteral("1"));
    // From the porosity's column on, the line's values are the seven parameters.
    QTableView* view = program.Journal().View();
    view->selectionModel()->select(
        view->model()->index(1, program.Journal().Model().ColumnOf(TColumnKind::Field, 0)),
        QItemSelectionModel::ClearAndSelect);
    QApplication::clipboard()->setText(QStringLiteral("0,4\t90\t2,65\t1\t3\t0,0131"));
    program.Trigger(program.Journal(), "ActionPasteRows");
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.SampleTexts(2).Fields[5], QStringLiteral("0,0131"));
    QCOMPARE(model.SampleTexts(2).Identity, TSampleIdentity{});
    program.Journal().Model().UndoStack()->undo();
    QCOMPARE(model.rowCount(), 2);
}

// "Сводный отчёт в PDF…" writes the summary of the rows where the dialog says; a path that
// cannot be written is named in the error box.
void RegisterWindowTest::summaryReportOfTheRows() {
    TRegisterProgram program;
    program.ImportExample();
    const QString path = program.folder.filePath("сводка.pdf");
    program.summaryTarget = {path, true};
    program.Trigger(program.Journal(), "ActionSummaryReport");
    QVERIFY(program.watchdog.Boxes().isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith("%PDF"));
    program.summaryTarget = {program.folder.filePath("нет/сводка.pdf"), false};
    program.Trigger(program.Journal(), "ActionSummaryReport");
    QCOMPARE(program.watchdog.Boxes().size(), 1);
    QVERIFY(program.watchdog.Texts().front().contains(program.folder.filePath("нет/сводка.pdf")));
}

// The criteria's verdicts are shown from the start, their figures hidden; the header's menu
// shows a figure's column, with the criteria window's text in it.
void RegisterWindowTest::criteriaFiguresHiddenUntilShownFromTheMenu() {
    TRegisterProgram program;
    program.ImportExample();
    QHeaderView* header = program.Journal().View()->horizontalHeader();
    const std::span<const TRegisterColumn> columns = program.Journal().Model().Columns();
    int figures = 0;
    int verdicts = 0;
    int d85 = -1;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].Kind != TColumnKind::Criterion) {
            QVERIFY(!header->isSectionHidden(static_cast<int>(i)));
            continue;
        }
        const bool verdict = std::string_view(columns[i].Key).ends_with("Verdict");
        QCOMPARE(header->isSectionHidden(static_cast<int>(i)), !verdict);
        (verdict ? verdicts : figures) += 1;
        d85 = std::string_view(columns[i].Key) == "D85" ? static_cast<int>(i) : d85;
    }
    QCOMPARE(verdicts, 4);
    QCOMPARE(figures, 16);
    // "d85, мм" ticked in the header's menu.
    bool ticked = false;
    QTimer::singleShot(0, [&ticked] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        for (QAction* action : menu->actions()) {
            if (action->text() == QStringLiteral("d85, мм")) {
                QVERIFY(!action->isChecked());
                action->trigger();
                ticked = true;
            }
        }
        menu->close();
    });
    emit header->customContextMenuRequested(QPoint(10, 5));
    QVERIFY(ticked);
    QVERIFY(!header->isSectionHidden(d85));
    QTableView* view = program.Journal().View();
    // Fitted to its texts when shown, not left at the width it had while hidden.
    QVERIFY(header->sectionSize(d85) > view->fontMetrics().horizontalAdvance("0,44052"));
    QCOMPARE(view->model()->index(0, d85).data().toString(), QStringLiteral("0,44052"));
}

QTEST_MAIN(RegisterWindowTest)
#include "register_window_test.moc"
