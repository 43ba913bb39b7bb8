// The file dialogs of every window: a save dialog appends the suffix to a name typed without
// one before it asks about replacing a file, so that the question names the file that will be
// written; it gives back the filter chosen; an open dialog starts in the folder of the current
// file and a save dialog on its name.
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/platform/file_dialogs.h"

using namespace peskomer;

namespace {

// Answers the next file dialog from the event loop: `act` gets it, then it is accepted. A
// question it asks then (about replacing a file) is recorded and answered "Yes".
struct TDialogAnswer {
    explicit TDialogAnswer(std::function<void(QFileDialog&)> act) {
        QTimer::singleShot(0, [this, act = std::move(act)] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                return;
            }
            Seen = true;
            act(*dialog);
            QTimer::singleShot(0, [this] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    Question = box->text();
                    box->button(QMessageBox::Yes)->click();
                }
            });
            static_cast<QDialog*>(dialog)->accept();
        });
    }
    bool Seen = false;
    QString Question;  // empty: none was asked
};

}  // namespace

class FileDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void saveAppendsTheSuffixBeforeAsking_data();
    void saveAppendsTheSuffixBeforeAsking();
    void saveGivesTheFilterChosen();
    void whereTheDialogsStart();

private:
    QTemporaryDir folder_;
};

void FileDialogsTest::saveAppendsTheSuffixBeforeAsking_data() {
    QTest::addColumn<QString>("existing");  // a file already in the folder, or none
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("asked");  // whether replacing it was asked about
    QTest::newRow("a new name") << ""
                                << "отчёт"
                                << "отчёт.pdf" << false;
    QTest::newRow("over a file of the name with the suffix") << "отчёт.pdf"
                                                             << "отчёт"
                                                             << "отчёт.pdf" << true;
    QTest::newRow("the suffix typed") << "отчёт.pdf"
                                      << "отчёт.pdf"
                                      << "отчёт.pdf" << true;
    QTest::newRow("over a file of the name without it") << "отчёт"
                                                        << "отчёт"
                                                        << "отчёт.pdf" << false;
}

void FileDialogsTest::saveAppendsTheSuffixBeforeAsking() {
    QFETCH(QString, existing);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(bool, asked);
    QTemporaryDir folder;
    if (!existing.isEmpty()) {
        QFile file(folder.filePath(existing));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    TDialogAnswer answer([&](QFileDialog& dialog) { dialog.selectFile(typed); });
    const TChosenFile chosen = AskFileToSave(
        nullptr,
        {QStringLiteral("Сохранить"), {PdfFilter()}, folder.path(), QStringLiteral(".pdf")});
    QVERIFY(answer.Seen);
    QCOMPARE(chosen.Path, folder.filePath(written));
    QCOMPARE(!answer.Question.isEmpty(), asked);
    if (asked) {
        QVERIFY2(answer.Question.contains(written), qPrintable(answer.Question));
    }
}

void FileDialogsTest::saveGivesTheFilterChosen() {
    const QStringList filters{QStringLiteral("Таблица CSV, UTF-8 (*.csv)"),
                              QStringLiteral("Таблица CSV, Windows-1251 (*.csv)")};
    for (const QString& filter : filters) {
        TDialogAnswer answer([&](QFileDialog& dialog) {
            QCOMPARE(dialog.selectedNameFilter(), filters.front());
            dialog.selectNameFilter(filter);
            dialog.selectFile(QStringLiteral("итоги"));
        });
        const TChosenFile chosen = AskFileToSave(
            nullptr, {QStringLiteral("Экспорт"), filters, folder_.path(), QStringLiteral(".csv")});
        QCOMPARE(chosen.Path, folder_.filePath(QStringLiteral("итоги.csv")));
        QCOMPARE(chosen.Filter, filter);
    }
}

// The current file of a document: the open dialog shows its folder, the save dialog offers it.
void FileDialogsTest::whereTheDialogsStart() {
    const QString current = folder_.filePath(QStringLiteral("проба.peskomer"));
    QFile file(current);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QStringList filters{QStringLiteral("Пробы Peskomer (*.peskomer)")};
    QString shown;
    QStringList selected;
    TDialogAnswer opening([&](QFileDialog& dialog) {
        shown = dialog.directory().absolutePath();
        selected = dialog.selectedFiles();
        dialog.selectFile(current);
    });
    QCOMPARE(AskFileToOpen(nullptr, {QStringLiteral("Открыть"), filters, current, {}}), current);
    QCOMPARE(shown, folder_.path());
    QVERIFY2(!selected.contains(current), qPrintable(selected.join(u' ')));
    TDialogAnswer saving([&](QFileDialog& dialog) {
        shown = dialog.directory().absolutePath();
        selected = dialog.selectedFiles();
    });
    const TChosenFile chosen = AskFileToSave(
        nullptr, {QStringLiteral("Сохранить"), filters, current, QStringLiteral(".peskomer")});
    QCOMPARE(shown, folder_.path());
    QCOMPARE(selected, QStringList{current});
    QCOMPARE(chosen.Path, current);
    QVERIFY(!saving.Question.isEmpty());  // it is there: replacing it is asked about
}

QTEST_MAIN(FileDialogsTest)
#include "file_dialogs_test.moc"
