// The program with its register, for the register's window tests.
#pragma once

#include <QAction>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "form1_fixture.h"

namespace peskomer::testing {

inline const QString ExampleTable =
    QStringLiteral(PESKOMER_SOURCE_DIR "/batch/examples/survey.csv");

// The program with the register's files answered by plain functions, in a folder of the test's
// own, and its closing question answered by `answer`, counted.
struct TRegisterProgram : TProgramFixture {
    TRegisterProgram() {
        TRegisterAskers askers;
        askers.Import = [](const QString&) { return ExampleTable; };
        askers.Survey.Save = [this](const QString&) { return folder.filePath("survey"); };
        askers.Survey.Open = [this](const QString&) {
            return folder.filePath("survey.peskomer-survey");
        };
        askers.Export = [this](const QString&) { return exportTarget; };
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
    void ImportExample() {
        Trigger(*form, "ActionRegister");
        QVERIFY(Journal().isVisible());
        Trigger(Journal(), "ActionImportTable");
        QCOMPARE(Journal().Model().rowCount(), 7);
        QTRY_VERIFY(!Journal().Model().Computing());
    }
    // Makes the view's row `row` (top to bottom) the current one.
    void Choose(int row) {
        QTableView* view = Journal().View();
        view->setCurrentIndex(view->model()->index(row, 0));
    }

    QTemporaryDir folder;
    std::optional<TExportTarget> exportTarget;
    TSummaryTarget summaryTarget;
    int questions = 0;
    TCloseAnswer answer = TCloseAnswer::Cancel;
};

}  // namespace peskomer::testing
