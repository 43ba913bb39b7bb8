// The program with its register, for the register's window tests.
#pragma once

#include <QAction>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "form1_fixture.h"

namespace peskomer::testing {

inline const QString ExampleTable =
    QStringLiteral(PESKOMER_SOURCE_DIR "/batch/examples/survey.csv");
// A laboratory's export: Windows-1251, two extra text columns.
inline const QString LaboratoryTable =
    QStringLiteral(PESKOMER_SOURCE_DIR "/tests/data/laboratory_survey.csv");

// The program with the register's files answered by plain functions, in a folder of the test's
// own, its import question answered by `importAnswer` and its closing question by `answer`,
// both counted.
struct TRegisterProgram : TProgramFixture {
    TRegisterProgram() {
        TRegisterAskers askers;
        askers.Import = [this](const QString&) { return importPath; };
        askers.Survey.Save = [this](const QString&) { return folder.filePath("survey"); };
        askers.Survey.Open = [this](const QString&) {
            return folder.filePath("survey.peskomer-survey");
        };
        askers.Export = [this](const QString&, TExportEncoding first) {
            exportFirst = first;
            return exportTarget;
        };
        askers.ImportQuestion = [this] {
            ++importQuestions;
            return importAnswer;
        };
        askers.Summary = [this](const QString&) { return summaryTarget; };
        askers.CloseQuestion = [this] {
            ++questions;
            return answer;
        };
        Journal().SetAskers(askers);
    }

    TRegisterWindow& Journal() { return windows.Register(); }
    void Trigger(QWidget& window, const char* action) {
        auto* found = window.findChild<QAction*>(QString::fromLatin1(action));
        QVERIFY2(found != nullptr, action);
        QVERIFY2(found->isEnabled(), action);
        found->trigger();
    }
    void ImportExample() { ImportTable(ExampleTable, 7); }
    // Opens the register and imports the table at `path` into it (empty), its `rows` computed.
    void ImportTable(const QString& path, int rows) {
        Trigger(*form, "ActionRegister");
        QVERIFY(Journal().isVisible());
        importPath = path;
        Trigger(Journal(), "ActionImportTable");
        QTRY_COMPARE(Journal().Model().rowCount(), rows);
        QTRY_VERIFY(!Journal().Model().Computing());
    }
    // The example table's rows over and over, some 4 MB that take a while to read: its path, in
    // the test's folder, as the table to import.
    QString MakeLargeTable() {
        QFile example(ExampleTable);
        if (!example.open(QIODevice::ReadOnly)) {
            return {};
        }
        const QByteArray lines = example.readAll();
        QByteArray table = lines.left(lines.indexOf('\n') + 1);
        const QByteArray rows = lines.mid(table.size());
        while (table.size() < 4'000'000) {
            table += rows;
        }
        importPath = folder.filePath("large.csv");
        QFile large(importPath);
        if (!large.open(QIODevice::WriteOnly) || large.write(table) != table.size()) {
            return {};
        }
        largeRows = static_cast<int>(table.count('\n') - 1);
        return importPath;
    }
    // Makes the view's row `row` (top to bottom) the current one.
    void Choose(int row) {
        QTableView* view = Journal().View();
        view->setCurrentIndex(view->model()->index(row, 0));
    }

    QTemporaryDir folder;
    QString importPath = ExampleTable;
    TImportAnswer importAnswer = TImportAnswer::Cancel;
    int importQuestions = 0;
    int largeRows = 0;  // of MakeLargeTable's table
    std::optional<TExportTarget> exportTarget;
    std::optional<TExportEncoding> exportFirst;
    TSummaryTarget summaryTarget;
    int questions = 0;
    TCloseAnswer answer = TCloseAnswer::Cancel;
};

}  // namespace peskomer::testing
