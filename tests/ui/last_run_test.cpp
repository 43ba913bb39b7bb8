// The last completed run and the input on screen: a run refused for its class total leaves the
// curve, the report's tables and the inverse solution at the run before; a run out of date asks
// before the report, the copy, the preview and the printer, and each answer does what it says;
// a run in date again asks nothing.
#include <QAction>
#include <QClipboard>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include "form1_fixture.h"
#include "ui/output/report_text.h"

using namespace peskomer;
using namespace peskomer::testing;

namespace {

const QString Question = QStringLiteral(
    "Исходные данные изменены после расчёта. Составить отчёт по последнему расчёту?");

void RunExample(TProgramFixture& f) {
    f.Example();
    f.Compute();
    QCOMPARE(f.watchdog.Texts(), QStringList());
}

// The curve window's figure as pixels.
QImage CurvePicture(TProgramFixture& f) {
    QImage image(480, 360, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (const TGradingCurvePlot* plot = f.windows.Curve().Plot()) {
        QPainter painter(&image);
        plot->Paint(painter, QRectF(0, 0, 480, 360));
    }
    return image;
}

QString ReportText(TProgramFixture& f) {
    return ReportPlainText(f.windows.Report().Document());
}

// What a command did: the PDF path asked for, the printer set up, the clipboard's text.
struct TOutputs {
    explicit TOutputs(TProgramFixture& f) {
        f.windows.Report().SetAskPath([this](const QString&) {
            ++PathsAsked;
            return Path;
        });
        f.windows.Report().SetAskPrinter([this](QPrinter& printer) {
            ++PrintersAsked;
            printer.setOutputFileName(Printed);
            return true;
        });
        QGuiApplication::clipboard()->clear();
    }
    QString Path;
    QString Printed;
    int PathsAsked = 0;
    int PrintersAsked = 0;
};

}  // namespace

class LastRunTest : public QObject {
    Q_OBJECT

private slots:
    void refusedRunLeavesTheRunBefore();
    void outOfDateRunAsksFirst_data();
    void outOfDateRunAsksFirst();
};

// The classes add up to 100,1 %: the run is refused and everything that shows the last run
// shows the run before it, its inverse solution included.
void LastRunTest::refusedRunLeavesTheRunBefore() {
    TProgramFixture f;
    RunExample(f);
    f.windows.Inverse().SpeedButton2Click();  // 3,2 m/day
    QVERIFY(f.windows.LastRun().Inverse() != nullptr);
    const double diameter = f.windows.LastRun().Inverse()->Solution.Diameter;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
    QVERIFY(f.windows.Curve().Plot() != nullptr);
    const QImage curve = CurvePicture(f);
    const QStringList legend = f.windows.Curve().Plot()->Legend();
    const QString report = ReportText(f);
    QVERIFY(report.contains(QStringLiteral("Обратная задача")));

    f.TypeIntoCell(2, QStringLiteral("12,3"));
    f.Compute();
    QCOMPARE(f.watchdog.Texts(), QStringList{"Сумма по классам больше 100%!"});
    QVERIFY(f.windows.Curve().Plot() != nullptr);
    QCOMPARE(f.windows.Curve().Plot()->Legend(), legend);
    QVERIFY(CurvePicture(f) == curve);
    QCOMPARE(ReportText(f), report);
    QVERIFY(f.windows.LastRun().Inverse() != nullptr);
    QCOMPARE(f.windows.LastRun().Inverse()->Solution.Diameter, diameter);
}

void LastRunTest::outOfDateRunAsksFirst_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("answer");
    for (const char* command :
         {"ActionExportPdf", "ActionCopyResults", "ActionPrint", "ActionPrintPreview"}) {
        for (const char* answer : {"Да", "Нет"}) {
            QTest::addRow("%s, %s", command, answer)
                << QString::fromLatin1(command) << QString::fromUtf8(answer);
        }
    }
}

// Porosity changed from 0,42 to 0,43 after the run: the command asks; "Нет" does nothing,
// "Да" gives the last run's report, with the porosity that run read. Changed back, the run is
// in date again and the command asks nothing.
void LastRunTest::outOfDateRunAsksFirst() {
    QFETCH(QString, command);
    QFETCH(QString, answer);
    TProgramFixture f;
    RunExample(f);
    QTemporaryDir folder;
    TOutputs outputs(f);
    outputs.Path = folder.filePath(QStringLiteral("report.pdf"));
    outputs.Printed = folder.filePath(QStringLiteral("printed.pdf"));
    QAction* action = f.form->findChild<QAction*>(command);
    QVERIFY(action != nullptr);
    f.TypeIntoField(1, QStringLiteral("0,43"));
    QVERIFY(action->isEnabled());

    f.watchdog.AnswerWith(answer);
    action->trigger();
    QVERIFY(!f.watchdog.Boxes().isEmpty());
    const TSeenBox& box = f.watchdog.Boxes().front();
    QCOMPARE(box.Text, Question);
    QCOMPARE(box.Buttons, QStringList({"Да", "Нет"}));
    QCOMPARE(box.Icon, QMessageBox::Question);
    QCOMPARE(box.Title, QCoreApplication::applicationName());
    const bool yes = answer == QStringLiteral("Да");
    const bool preview = command == QStringLiteral("ActionPrintPreview");
    // The preview is a window of its own, which the watchdog closes.
    QCOMPARE(f.watchdog.Boxes().size(), yes && preview ? 2 : 1);
    QCOMPARE(outputs.PathsAsked, yes && command == QStringLiteral("ActionExportPdf") ? 1 : 0);
    QCOMPARE(outputs.PrintersAsked, yes && command == QStringLiteral("ActionPrint") ? 1 : 0);
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    const QString copied = clipboard != nullptr ? clipboard->text() : QString();
    QCOMPARE(!copied.isEmpty(), yes && command == QStringLiteral("ActionCopyResults"));
    if (!copied.isEmpty()) {
        QVERIFY(copied.contains(QStringLiteral("\t0,42\tотн. ед.")));
        QVERIFY(!copied.contains(QStringLiteral("0,43")));
    }

    f.watchdog.Clear();
    f.TypeIntoField(1, QStringLiteral("0,42"));
    action->trigger();
    QVERIFY(f.watchdog.Texts().isEmpty() || f.watchdog.Texts().front() != Question);
    if (!preview) {
        QCOMPARE(f.watchdog.Boxes().size(), 0);
    }
}

QTEST_MAIN(LastRunTest)
#include "last_run_test.moc"
