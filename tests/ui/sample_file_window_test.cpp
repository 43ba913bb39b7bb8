// The sample-file commands of the main window, through their shortcuts, with the file dialogs
// answered by the test: the example saved, cleared, opened and computed again in the same
// locale and across locales; the first save asking for a name and the later ones not; the
// recent files; refused files that leave everything as it was; a save that fails; opening that
// computes nothing; the report's header lines going out and coming back.
#include <QAction>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "form1_fixture.h"
#include "tests/model/sample_texts.h"
#include "ui/model/captions.h"
#include "ui/windows/main_window/main_menu.h"

using namespace peskomer;
using namespace peskomer::testing;

namespace {

// Answers the file dialogs with the paths the test sets, and counts the questions.
struct TPaths {
    // The askers capture this object and hand back `Open` and `Save` as they stand when the
    // question comes, so a test can change the answer between two commands. The object must stay
    // at its address for as long as a command may ask. Building a second one on the same fixture
    // puts its own askers in place of the first's.
    explicit TPaths(TProgramFixture& f) {
        f.windows.Samples().SetPathAskers({[this](const QString& start) {
                                               // Counted before the answer is given, so a cancelled
                                               // dialog counts as a question too.
                                               ++Opens;
                                               Starts << start;
                                               return Open;
                                           },
                                           [this](const QString& start) {
                                               ++Saves;
                                               Starts << start;
                                               return Save;
                                           }});
    }
    // Left empty, a path stands for a dialog the user cancelled.
    QString Open;
    QString Save;
    int Opens = 0;
    int Saves = 0;
    QStringList Starts;  // where each question started
};

// The key goes to the widget that has the focus, as real typing would, so the shortcut has to work
// from inside an input field as well. The form itself gets it when nothing has the focus. An
// inactive form is brought back first.
void Press(const TProgramFixture& f, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (!f.form->isActiveWindow()) {
        f.Reactivate();
    }
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : f.form, key, modifiers);
    QTest::qWait(20);  // the watchdog's turn
}
// The answer has to be in `TPaths` before this call: the command asks, reads and loads while the
// key press is being handled. Without a `TPaths` on the fixture a real file dialog comes up
// instead.
void OpenFile(const TProgramFixture& f) {
    Press(f, Qt::Key_O, Qt::ControlModifier);
}
void SaveFile(const TProgramFixture& f) {
    Press(f, Qt::Key_S, Qt::ControlModifier);
}
void SaveFileAs(const TProgramFixture& f) {
    Press(f, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
}

// The text comes with its "&" mnemonic and, once there is a current file, that file's name in «»,
// so comparing it also shows which file Ctrl+S would write to.
QString SaveEntry(const TProgramFixture& f) {
    return FindControl<QWidget>(*f.form, "MenuBar")
        ->findChild<QAction*>(QStringLiteral("ActionSaveSample"))
        ->text();
}

// The recent files' entries as the "Файл" menu lists them.
QList<QAction*> RecentActions(const TProgramFixture& f) {
    QList<QAction*> recent;
    // The menu is reached through the open action's parent, so that action has to stay a child of
    // the "Файл" menu itself; with another kind of parent the cast below gives null.
    auto* open = f.form->findChild<QAction*>(QStringLiteral("ActionOpenSample"));
    for (QAction* action : qobject_cast<QMenu*>(open->parent())->actions()) {
        // Matched by the start of the name, as the entries are numbered: ActionRecent1,
        // ActionRecent2 and so on. They are gathered in menu order, which lets the tests check the
        // order too.
        if (action->objectName().startsWith(QStringLiteral("ActionRecent"))) {
            recent << action;
        }
    }
    return recent;
}

// Each entry's text and path.
QStringList RecentEntries(const TProgramFixture& f) {
    QStringList entries;
    for (const QAction* action : RecentActions(f)) {
        entries << action->text() + QStringLiteral(" ") + action->data().toString();
    }
    return entries;
}

QStringList HeaderLines(const TReportHeader& header) {
    return FlattenedReport(header);
}

// Takes the raw bytes of the record, padding included. That suits comparing one record with itself
// at a later time; two records with equal members could still differ in their padding, and memory
// held through a pointer would show up as an address.
template <typename T>
QString Hex(const T& record) {
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(&record), sizeof record).toHex());
}

// Everything an open or save may change, or must leave: the window's input, its labels, the
// "Обратная задача" button, the caption, the sample and results records, the last run, the
// report header, the current file and the menu's entries.
QStringList State(TProgramFixture& f) {
    QStringList state = Flattened(f.form->Texts());
    const auto labels = f.AllLabels();
    for (auto label = labels.begin(); label != labels.end(); ++label) {
        state << label.key() + QLatin1Char('=') + label.value();
    }
    // A run is told by its time down to the millisecond, and no run gives an empty string. A run
    // that was dropped or computed anew in the meantime therefore changes this line.
    const TRunSnapshot* run = f.windows.LastRun().Snapshot();
    state << QStringLiteral("inverse=%1").arg(f.InverseVisible())
          << "caption=" + f.form->windowTitle() << "sample=" + Hex(f.sample)
          << "results=" + Hex(f.results)
          << "run=" + (run != nullptr ? run->Time.toString(Qt::ISODateWithMs) : QString())
          << HeaderLines(f.windows.ReportHeader()) << "current=" + f.windows.Samples().CurrentFile()
          << "save entry=" + SaveEntry(f) << RecentEntries(f);
    return state;
}

// A valid file of a cumulative sample with a report, written by hand.
QJsonObject ValidFile() {
    // The cells are running totals: 12,2, then 12,2 + 3,6 = 15,8, then + 14,1 = 29,9, up to 100 in
    // the seventh cell, which the last four repeat. There is no "identity" here, which the tests
    // of older files rely on. A slip in this literal would give an empty object, and the "valid,
    // accepted" row would fail.
    return QJsonDocument::fromJson(R"({"format": "peskomer-sample", "version": 1,
        "decimalSeparator": ",", "mode": "cumulative",
        "cells": ["0", "12,2", "15,8", "29,9", "66,1", "90,9", "100", "100", "100", "100", "100"],
        "fields": {"Porosity": "0,3", "FlowAngle": "0", "RockUnitWeight": "2,65",
                   "WaterUnitWeight": "1", "FiltrationCoef": "2", "Viscosity": "",
                   "WaterTemperature": "10"},
        "report": {"Object": "Дамба", "Date": "2023-11-05"}})")
        .object();
}

// Starts from a fresh valid file at each call, so a case differs from it by its own change and
// nothing carries over from one row to the next.
template <typename Change>
QByteArray Changed(Change change) {
    QJsonObject file = ValidFile();
    change(file);
    return QJsonDocument(file).toJson();
}

// Sets `key` of the object `at` of `file` ("" for the file itself) to `value`, or removes it.
QByteArray With(const QString& at, const QString& key, const QJsonValue& value) {
    return Changed([&](QJsonObject& file) {
        // `value()` returns a copy, so the changed object has to be put back below. An object the
        // file lacks comes out empty and is thereby created: `With("identity", "depth", 2)` adds
        // an identity holding that one key.
        QJsonObject inner = at.isEmpty() ? file : file.value(at).toObject();
        // An undefined value is the request to remove the key; JSON has no such value, so it
        // cannot clash with one a case wants to write. A JSON null would be inserted as null.
        if (value.isUndefined()) {
            inner.remove(key);
        } else {
            inner.insert(key, value);
        }
        if (at.isEmpty()) {
            file = inner;
        } else {
            file.insert(at, inner);
        }
    });
}
QByteArray Without(const QString& key) {
    return With(QString(), key, QJsonValue::Undefined);
}
// Replaces the whole array, so the caller decides both the number of cells and their types.
QByteArray Cells(QJsonArray cells) {
    return With(QString(), QStringLiteral("cells"), cells);
}
// `cells` and one more, longer than a field holds.
QJsonArray Longer(QJsonArray cells) {
    // The array was taken by value, so the caller's stays as it was. Given ten cells this makes
    // eleven, the right number, which leaves the length of cell 11 as the one thing to refuse.
    cells << QString(SampleTextLimit + 1, u'5');
    return cells;
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

enum TFileKind { Written, Missing, Folder, Large };

}  // namespace

class SampleFileWindowTest : public QObject {
    Q_OBJECT

private slots:
    void exampleSurvivesSaveClearAndOpen_data();
    void exampleSurvivesSaveClearAndOpen();
    void saveAsksForANameOnlyTheFirstTime();
    void recentFiles();
    void refusedFileChangesNothing_data();
    void refusedFileChangesNothing();
    void failedSaveChangesNothing();
    void anotherSampleDropsTheRun_data();
    void anotherSampleDropsTheRun();
    void reportHeaderGoesOutAndComesBack();
    void viscosityWorkedOutFromTheTemperatureIsKeptSo();
    void fileDialogsAskAndCancel_data();
    void fileDialogsAskAndCancel();
};

void SampleFileWindowTest::exampleSurvivesSaveClearAndOpen_data() {
    QTest::addColumn<QLocale>("savedUnder");
    QTest::addColumn<QLocale>("openedUnder");
    QTest::addColumn<bool>("percent");
    QTest::addColumn<QString>("d10");  // Label12 after the run
    // The decimal sign of the expected label follows the locale the file is opened under, not the
    // one it was saved under. The leading spaces are part of the label's text.
    QTest::newRow("comma, percent") << Comma << Comma << true << "   0,00910";
    QTest::newRow("point, cumulative") << Point << Point << false << "   0.00910";
    QTest::newRow("comma to point, cumulative") << Comma << Point << false << "   0.00910";
    QTest::newRow("point to comma, percent") << Point << Comma << true << "   0,00910";
}

// The file holds the example as "Пример" wrote it; after "Очистить" and the other mode chosen,
// opening it brings back the texts and the mode, and "Вычислить" shows the example's results.
void SampleFileWindowTest::exampleSurvivesSaveClearAndOpen() {
    QFETCH(QLocale, savedUnder);
    QFETCH(QLocale, openedUnder);
    QFETCH(bool, percent);
    QFETCH(QString, d10);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("example.peskomer"));
    // Held by pointer so that the first program can be taken down before one under another locale
    // is built; the two do not exist at the same time.
    auto saving = std::make_unique<TProgramFixture>(savedUnder);
    TPaths savingPaths(*saving);
    savingPaths.Save = path;
    saving->ChooseMode(percent);
    saving->Example();
    SaveFile(*saving);
    QCOMPARE(savingPaths.Saves, 1);

    std::unique_ptr<TProgramFixture> other;
    // With equal locales `other` stays empty and the same window opens the file. With different
    // ones the file on disk is all that passes from the first program to the second.
    if (openedUnder != savedUnder) {
        saving.reset();
        other = std::make_unique<TProgramFixture>(openedUnder);
    }
    TProgramFixture& f = other ? *other : *saving;
    // Under equal locales this replaces the askers of `savingPaths`, so the count of openings
    // below starts from zero in both cases.
    TPaths paths(f);
    paths.Open = path;
    // What to expect comes from "Пример" itself under the opening locale. For comma to point, the
    // texts read back must thus equal the ones the program would write with points, with no
    // conversion done by the test.
    f.ChooseMode(percent);
    f.Example();
    const QStringList example = Flattened(f.form->Texts());
    f.Compute();
    const auto results = f.AllLabels();
    QCOMPARE(f.Text("Label12"), d10);

    // The other mode and the cleared fields make sure that what is compared below came from the
    // file and was not left over from the reference run.
    f.ChooseMode(!percent);
    f.Clear();
    OpenFile(f);
    QCOMPARE(paths.Opens, 1);
    QCOMPARE(Flattened(f.form->Texts()), example);
    f.Compute();
    QCOMPARE(f.watchdog.Texts(), QStringList());
    QCOMPARE(f.AllLabels(), results);
}

void SampleFileWindowTest::saveAsksForANameOnlyTheFirstTime() {
    TProgramFixture f;
    TPaths paths(f);
    QTemporaryDir dir;
    const QString caption = QString::fromUtf8(Captions::WindowCaption);
    QCOMPARE(SaveEntry(f), QStringLiteral("&Сохранить пробу"));
    f.Example();
    paths.Save = dir.filePath(QStringLiteral("проба"));
    SaveFile(f);
    const QString first = dir.filePath(QStringLiteral("проба.peskomer"));
    QCOMPARE(paths.Saves, 1);
    QCOMPARE(paths.Starts, QStringList{QString()});
    QCOMPARE(f.windows.Samples().CurrentFile(), first);
    QCOMPARE(SaveEntry(f), QStringLiteral("&Сохранить пробу «проба.peskomer»"));
    QCOMPARE(f.form->windowTitle(), caption);

    f.TypeIntoField(1, QStringLiteral("0,5"));
    SaveFile(f);
    QCOMPARE(paths.Saves, 1);
    QCOMPARE(ReadSampleFile(first, CommaSign).Texts->Fields[0], QStringLiteral("0,5"));

    paths.Save.clear();  // the dialog cancelled
    SaveFileAs(f);
    QCOMPARE(paths.Saves, 2);
    QCOMPARE(paths.Starts.last(), first);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"проба.peskomer"});
    QCOMPARE(f.windows.Samples().CurrentFile(), first);

    paths.Save = dir.filePath(QStringLiteral("b.PESKOMER"));
    SaveFileAs(f);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             QStringList({"b.PESKOMER", "проба.peskomer"}));
    QCOMPARE(f.windows.Samples().CurrentFile(), paths.Save);
    QCOMPARE(SaveEntry(f), QStringLiteral("&Сохранить пробу «b.PESKOMER»"));

    const QStringList before = State(f);
    paths.Open.clear();  // the dialog cancelled
    OpenFile(f);
    QCOMPARE(paths.Opens, 1);
    QCOMPARE(State(f), before);
    QCOMPARE(f.watchdog.Texts(), QStringList());
    QCOMPARE(f.form->windowTitle(), caption);
}

// Newest first, at most five, each once; an entry opens its file.
void SampleFileWindowTest::recentFiles() {
    TProgramFixture f;
    TPaths paths(f);
    QTemporaryDir dir;
    const auto file = [&](const char* name) {
        return dir.filePath(QString::fromLatin1(name) + QStringLiteral(".peskomer"));
    };
    f.Example();
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) {
        // Marks each file by a porosity made from its name: the hex code of the letter, so "a"
        // (0x61) gives 0,61, "c" gives 0,63 and "e" gives 0,65. The field then tells which file
        // was opened. Letters a to f keep the code free of hex letters.
        f.TypeIntoField(1, QStringLiteral("0,") + QString::fromLatin1(name).toUtf8().toHex());
        paths.Save = file(name);
        SaveFileAs(f);
    }
    // After the six saves the list is f, e, d, c, b, with "a" pushed out as the sixth. Opening "c"
    // moves it from fourth place to the front, giving c, f, e, d, b with nothing listed twice.
    paths.Open = file("c");
    OpenFile(f);
    QCOMPARE(f.Field(1)->text(), QStringLiteral("0,63"));
    const auto entry = [&](int number, const char* name) {
        // The last two places are filled in one call, so a "%" followed by a digit in the
        // temporary path would not be taken for another place.
        return QStringLiteral("&%1 %2.peskomer %3").arg(number).arg(name, file(name));
    };
    QCOMPARE(RecentEntries(f), QStringList({entry(1, "c"), entry(2, "f"), entry(3, "e"),
                                            entry(4, "d"), entry(5, "b")}));

    // Index 2 is the third entry, "e". Triggering it opens the path the entry carries, without a
    // question, and moves it up: e, c, f, d, b.
    QCOMPARE(RecentActions(f)[2]->objectName(), QStringLiteral("ActionRecent3"));
    RecentActions(f)[2]->trigger();
    QCOMPARE(f.watchdog.Texts(), QStringList());
    QCOMPARE(f.Field(1)->text(), QStringLiteral("0,65"));
    QCOMPARE(f.windows.Samples().CurrentFile(), file("e"));
    QCOMPARE(RecentEntries(f), QStringList({entry(1, "e"), entry(2, "c"), entry(3, "f"),
                                            entry(4, "d"), entry(5, "b")}));
}

void SampleFileWindowTest::refusedFileChangesNothing_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("fault");  // empty: the file is accepted
    const QString fields = QStringLiteral("fields");
    const QString report = QStringLiteral("report");
    const QJsonArray ten = {"0", "0", "0", "0", "0", "0", "0", "0", "0", "100"};
    QJsonArray twelve = ten;
    twelve << "0"
           << "0";
    QJsonArray withNumber = twelve;
    withNumber.removeLast();
    withNumber[2] = 5;
    // clang-format off
    QTest::newRow("valid, accepted") << int(Written) << QJsonDocument(ValidFile()).toJson() << "";
    QTest::newRow("no such file") << int(Missing) << QByteArray() << "Файл или каталог не существует";
    QTest::newRow("a folder") << int(Folder) << QByteArray() << "открываемый файл является каталогом";
    QTest::newRow("larger than a sample file is") << int(Large) << QByteArray() << "файл больше 16 МБ";
    QTest::newRow("empty file") << int(Written) << QByteArray() << "это не JSON (недопустимое значение, байт 0)";
    QTest::newRow("not JSON") << int(Written) << QByteArray("{\"format\": ") << "это не JSON (незавершённый объект, байт 11)";
    QTest::newRow("an array") << int(Written) << QByteArray("[1, 2]") << "в файле не объект JSON";
    QTest::newRow("no format") << int(Written) << Without("format") << "нет поля «format»";
    QTest::newRow("format a number") << int(Written) << With("", "format", 1) << "«format» должно быть строкой";
    QTest::newRow("another format") << int(Written) << With("", "format", "peskomer-batch") << "неизвестный формат «peskomer-batch»";
    QTest::newRow("no version") << int(Written) << Without("version") << "нет поля «version»";
    QTest::newRow("version a string") << int(Written) << With("", "version", "1") << "«version» должно быть числом";
    QTest::newRow("version 2") << int(Written) << With("", "version", 2) << "неизвестная версия 2";
    QTest::newRow("no mode") << int(Written) << Without("mode") << "нет поля «mode»";
    QTest::newRow("mode unknown") << int(Written) << With("", "mode", "Percent") << "неизвестный режим «Percent»";
    QTest::newRow("separator a number") << int(Written) << With("", "decimalSeparator", 44) << "«decimalSeparator» должно быть строкой";
    QTest::newRow("separator empty") << int(Written) << With("", "decimalSeparator", "") << "пустое поле «decimalSeparator»";
    QTest::newRow("separator a digit") << int(Written) << With("", "decimalSeparator", "1") << "«decimalSeparator» не может быть цифрой: «1»";
    QTest::newRow("a key twice") << int(Written) << "{\"mode\": \"percent\", " + QJsonDocument(ValidFile()).toJson().mid(1) << "поле «mode» повторяется";
    QTest::newRow("no cells") << int(Written) << Without("cells") << "нет поля «cells»";
    QTest::newRow("cells an object") << int(Written) << With("", "cells", QJsonObject()) << "«cells» должно быть массивом";
    QTest::newRow("ten cells") << int(Written) << Cells(ten) << "«cells» должно содержать 11 строк, а не 10";
    QTest::newRow("twelve cells") << int(Written) << Cells(twelve) << "«cells» должно содержать 11 строк, а не 12";
    QTest::newRow("a cell a number") << int(Written) << Cells(withNumber) << "ячейка 3 в «cells» должна быть строкой";
    QTest::newRow("no fields") << int(Written) << Without(fields) << "нет поля «fields»";
    QTest::newRow("fields an array") << int(Written) << With("", fields, QJsonArray()) << "«fields» должно быть объектом";
    QTest::newRow("a field a number") << int(Written) << With(fields, "Viscosity", 0.0176) << "«fields.Viscosity» должно быть строкой";
    QTest::newRow("report an array") << int(Written) << With("", report, QJsonArray()) << "«report» должно быть объектом";
    QTest::newRow("report line a number") << int(Written) << With(report, "CheckedBy", 3) << "«report.CheckedBy» должно быть строкой";
    QTest::newRow("report date not a date") << int(Written) << With(report, "Date", "5.11.2023") << "«report.Date» должно быть датой ГГГГ-ММ-ДД, а не «5.11.2023»";
    QTest::newRow("identity an array") << int(Written) << With("", "identity", QJsonArray()) << "«identity» должно быть объектом";
    QTest::newRow("identity line a number") << int(Written) << With("identity", "depth", 2) << "«identity.depth» должно быть строкой";
    QTest::newRow("older sample line a number") << int(Written) << With(report, "Sample", 2) << "«report.Sample» должно быть строкой";
    QTest::newRow("a field as long as a field holds") << int(Written) << With(fields, "Porosity", QString(SampleTextLimit, u'1')) << "";
    QTest::newRow("a field longer") << int(Written) << With(fields, "Porosity", QString(SampleTextLimit + 1, u'1')) << "«fields.Porosity» длиннее 32767 знаков";
    QTest::newRow("a cell longer") << int(Written) << Cells(Longer(ten)) << "ячейка 11 в «cells» длиннее 32767 знаков";
    QTest::newRow("an identity line longer") << int(Written) << With("identity", "sampleId", QString(SampleTextLimit + 1, u'x')) << "«identity.sampleId» длиннее 32767 знаков";
    QTest::newRow("a report line longer") << int(Written) << With(report, "PerformedBy", QString(SampleTextLimit + 1, u'x')) << "«report.PerformedBy» длиннее 32767 знаков";
    // clang-format on
}

// Over a completed run and a current file: the box names the file and the fault, and the
// window, the records, the run on view, the header, the current file and the menu stay.
void SampleFileWindowTest::refusedFileChangesNothing() {
    QFETCH(int, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, fault);
    TProgramFixture f;
    TPaths paths(f);
    QTemporaryDir dir;
    f.Example();
    f.Compute();
    f.windows.ReportHeader() = FilledHeader();
    paths.Save = dir.filePath(QStringLiteral("good.peskomer"));
    SaveFile(f);
    f.TypeIntoField(1, QStringLiteral("0,4"));  // the window no longer as the file

    paths.Open = dir.filePath(QStringLiteral("other.peskomer"));
    if (kind == Written) {
        QFile file(paths.Open);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    } else if (kind == Folder) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("other.peskomer")));
    } else if (kind == Large) {
        QFile file(paths.Open);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize((qint64{SampleFileLimitMiB} << 20) + 1));  // sparse: no bytes written
    }
    const QStringList before = State(f);
    f.watchdog.Clear();
    OpenFile(f);
    if (fault.isEmpty()) {
        QCOMPARE(f.watchdog.Texts(), QStringList());
        // The field holds the text whole.
        QCOMPARE(f.Field(1)->text(), ReadSampleFile(paths.Open, CommaSign).Texts->Fields[0]);
        QCOMPARE(f.windows.Samples().CurrentFile(), paths.Open);
        return;
    }
    QCOMPARE(
        f.watchdog.Texts(),
        QStringList{QStringLiteral("Не удалось открыть пробу «%1»: ").arg(paths.Open) + fault});
    QCOMPARE(f.watchdog.Boxes().front().Title, QStringLiteral("Error"));
    QCOMPARE(f.watchdog.Boxes().front().Icon, QMessageBox::Critical);
    QCOMPARE(State(f), before);
}

// The folder named in the path is a regular file.
void SampleFileWindowTest::failedSaveChangesNothing() {
    TProgramFixture f;
    TPaths paths(f);
    QTemporaryDir dir;
    const QString regular = dir.filePath(QStringLiteral("regular"));
    QFile file(regular);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // A path that goes through a regular file cannot be created by any user, root included, so the
    // failure does not depend on the rights the test runs with.
    paths.Save = regular + QStringLiteral("/x.peskomer");
    f.Example();
    const QStringList before = State(f);
    SaveFile(f);
    QCOMPARE(f.watchdog.Texts(),
             QStringList{QStringLiteral("Не удалось сохранить пробу: не удаётся создать временный "
                                        "файл для «%1»: Not a directory")
                             .arg(paths.Save)});
    QCOMPARE(f.watchdog.Boxes().front().Title, QStringLiteral("Error"));
    QCOMPARE(State(f), before);
    SaveFile(f);  // still no current file: it asks again
    QCOMPARE(paths.Saves, 2);
}

void SampleFileWindowTest::anotherSampleDropsTheRun_data() {
    QTest::addColumn<bool>("fromFile");  // opened from a file, or loaded as the register does
    QTest::newRow("opened from a file") << true;
    QTest::newRow("loaded from the register") << false;
}

// Over a completed run (its curve on view, an inverse solution counting for it), another sample
// goes in as saved, past the key filter: the results go as "Очистить" takes them, the run and
// its curve are dropped, the report and copy entries disabled, the records untouched; the next
// "Вычислить" judges the texts. Loaded texts leave no current file, so Ctrl+S asks for a name.
void SampleFileWindowTest::anotherSampleDropsTheRun() {
    QFETCH(bool, fromFile);
    TProgramFixture f;
    TPaths paths(f);
    QTemporaryDir dir;
    f.Example();
    f.Compute();
    f.windows.Inverse().SpeedButton2Click();
    QVERIFY(f.windows.LastRun().Inverse() != nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
    QVERIFY(f.windows.Curve().Plot() != nullptr);
    paths.Save = dir.filePath(QStringLiteral("first.peskomer"));
    SaveFile(f);
    const QString sampleRecord = Hex(f.sample);
    const QString resultsRecord = Hex(f.results);

    TSampleTexts texts = PatternTexts(CommaSign, PointSign, CompositionMode::Cumulative);
    texts.Identity = FilledIdentity();
    if (fromFile) {
        paths.Open = dir.filePath(QStringLiteral("pasted.peskomer"));
        QCOMPARE(WriteSampleFile(paths.Open, texts), QString());
        OpenFile(f);
    } else {
        f.windows.Samples().LoadTexts(texts);
    }
    QCOMPARE(f.watchdog.Texts(), QStringList());
    QCOMPARE(Flattened(f.form->Texts()), Flattened(texts));
    QCOMPARE(Flattened(f.windows.Samples().CurrentTexts()), Flattened(texts));
    QVERIFY(f.Find<QRadioButton>("RadioButton2")->isChecked());
    QCOMPARE(f.windows.LastRun().Snapshot(), nullptr);
    QCOMPARE(f.windows.LastRun().Inverse(), nullptr);
    QCOMPARE(f.windows.Curve().Plot(), nullptr);
    QVERIFY(!f.InverseVisible());
    for (const char* entry : {"ActionExportPdf", "ActionCopyResults", "ActionPrint",
                              "ActionPrintPreview", "ActionInverse", "ActionRemarks"}) {
        QVERIFY2(!f.form->findChild<QAction*>(QString::fromLatin1(entry))->isEnabled(), entry);
    }
    for (const char* slot : {"Label12", "Label20", "Label38", "Label39", "Label9"}) {
        QCOMPARE(f.Text(slot), QString());
    }
    QCOMPARE(f.Text("Label5"), QString::fromUtf8(Captions::MeanDiameterCaption));
    QCOMPARE(f.Text("Label43"), QString::fromUtf8(Captions::TerzaghiCaption));
    QCOMPARE(Hex(f.sample), sampleRecord);
    QCOMPARE(Hex(f.results), resultsRecord);
    const QString current = fromFile ? paths.Open : QString();
    QCOMPARE(f.windows.Samples().CurrentFile(), current);
    QCOMPARE(SaveEntry(f), fromFile ? QStringLiteral("&Сохранить пробу «pasted.peskomer»")
                                    : QStringLiteral("&Сохранить пробу"));

    paths.Save = dir.filePath(QStringLiteral("loaded.peskomer"));
    SaveFile(f);
    QCOMPARE(paths.Saves, fromFile ? 1 : 2);
    QCOMPARE(Flattened(*ReadSampleFile(fromFile ? paths.Open : paths.Save, CommaSign).Texts),
             Flattened(texts));

    f.Compute();
    QCOMPARE(f.watchdog.Texts(),
             QStringList{"Заполните поле коэффициента фильтрации, хотябы приблизительно!"});
    f.watchdog.Clear();
    f.TypeIntoField(5, QStringLiteral("1,3"));
    f.Compute();
    QCOMPARE(f.watchdog.Texts(), QStringList{"'abc' is not a valid floating point value."});
    QCOMPARE(f.Cell(9), QStringLiteral("0"));  // Read filled the empty cell
}

// Saved with the header when it was filled in, without it otherwise; opening takes the
// header from a file that has one and keeps the session's from one that has none.
void SampleFileWindowTest::reportHeaderGoesOutAndComesBack() {
    TProgramFixture f;
    TPaths paths(f);
    QTemporaryDir dir;
    const QString with = dir.filePath(QStringLiteral("with.peskomer"));
    const QString without = dir.filePath(QStringLiteral("without.peskomer"));
    f.Example();
    f.windows.ReportHeader() = FilledHeader();
    f.form->SetIdentity(FilledIdentity());
    paths.Save = with;
    SaveFileAs(f);
    QCOMPARE(HeaderLines(*ReadSampleFile(with, CommaSign).Report), HeaderLines(FilledHeader()));
    QCOMPARE(ReadSampleFile(with, CommaSign).Texts->Identity, FilledIdentity());

    f.windows.ReportHeader() = TReportHeader{};
    f.form->SetIdentity({});
    paths.Save = without;
    SaveFileAs(f);
    QVERIFY(!ReadSampleFile(without, CommaSign).Report.has_value());

    TReportHeader other;
    other.Object = QStringLiteral("Другой объект");
    f.windows.ReportHeader() = other;
    paths.Open = with;
    OpenFile(f);
    QCOMPARE(HeaderLines(f.windows.ReportHeader()), HeaderLines(FilledHeader()));
    QCOMPARE(f.form->Identity(), FilledIdentity());
    f.windows.ReportHeader() = other;
    paths.Open = without;
    OpenFile(f);
    QCOMPARE(HeaderLines(f.windows.ReportHeader()), HeaderLines(other));
    QCOMPARE(f.form->Identity(), TSampleIdentity{});

    // An older file: its report's sample line becomes the sample number; a file with neither
    // that line nor an identity empties the identity.
    const QString older = dir.filePath(QStringLiteral("older.peskomer"));
    QFile file(older);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QJsonObject json = ValidFile();
    json.insert(QStringLiteral("report"),
                QJsonObject{{"Object", "Дамба"}, {"Sample", "Скв. 3, гл. 2,5 м"}});
    file.write(QJsonDocument(json).toJson());
    file.close();
    paths.Open = older;
    OpenFile(f);
    QCOMPARE(f.form->Identity(), (TSampleIdentity{"", "", "Скв. 3, гл. 2,5 м"}));
    QCOMPARE(f.windows.ReportHeader().Object, QStringLiteral("Дамба"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(ValidFile()).toJson());
    file.close();
    OpenFile(f);
    QCOMPARE(f.form->Identity(), TSampleIdentity{});
    QCOMPARE(f.watchdog.Texts(), QStringList());
}

// A viscosity a run worked out from the temperature is saved with its text and marked so: opened
// again, it still counts as worked out (the next run says so); a file without the mark, as an
// older version of the program reads one, gives the same figures with the viscosity as typed.
void SampleFileWindowTest::viscosityWorkedOutFromTheTemperatureIsKeptSo() {
    QTemporaryDir dir;
    TProgramFixture f;
    TPaths paths(f);
    paths.Open = dir.filePath(QStringLiteral("by-hand.peskomer"));
    QFile hand(paths.Open);
    QVERIFY(hand.open(QIODevice::WriteOnly));
    hand.write(QJsonDocument(ValidFile()).toJson());
    hand.close();
    OpenFile(f);
    f.Compute();
    QCOMPARE(f.Field(6)->text(), QStringLiteral("0,0132"));
    const QString results = Hex(f.results);
    SaveFile(f);  // into the file it was opened from
    QCOMPARE(f.watchdog.Texts(), QStringList());
    const QJsonObject saved = QJsonDocument::fromJson(Bytes(paths.Open)).object();
    QCOMPARE(saved.value(QStringLiteral("viscosityFromTemperature")), QJsonValue(true));
    QCOMPARE(saved.value(QStringLiteral("fields")).toObject().value(QStringLiteral("Viscosity")),
             QJsonValue(QStringLiteral("0,0132")));

    for (const bool marked : {true, false}) {
        QJsonObject file = saved;
        if (!marked) {
            file.remove(QStringLiteral("viscosityFromTemperature"));
        }
        QFile again(paths.Open);
        QVERIFY(again.open(QIODevice::WriteOnly | QIODevice::Truncate));
        again.write(QJsonDocument(file).toJson());
        again.close();
        f.Clear();
        OpenFile(f);
        QCOMPARE(f.windows.Samples().CurrentTexts().ViscosityFromTemperature, marked);
        f.Compute();
        QCOMPARE(f.watchdog.Texts(), QStringList());
        QCOMPARE(f.windows.LastRun().Snapshot()->Reading.ViscosityFromTemperature, marked);
        QCOMPARE(Hex(f.results), results);
    }
}

void SampleFileWindowTest::fileDialogsAskAndCancel_data() {
    // Keys and modifiers travel through the table as `int` and are turned back into Qt's types
    // where the key is pressed.
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("title");
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("Ctrl+O") << ctrl << int(Qt::Key_O) << "Открыть пробу";
    QTest::newRow("Ctrl+S") << ctrl << int(Qt::Key_S) << "Сохранить пробу";
    QTest::newRow("Ctrl+Shift+S") << int(ctrl | Qt::ShiftModifier) << int(Qt::Key_S)
                                  << "Сохранить пробу";
}

// Without askers of the test the commands show the file dialogs, modally; cancelled (by the
// watchdog), they change nothing and write nothing.
void SampleFileWindowTest::fileDialogsAskAndCancel() {
    QFETCH(int, modifiers);
    QFETCH(int, key);
    QFETCH(QString, title);
    TProgramFixture f;
    f.Example();
    const QStringList before = State(f);
    // The dialogs could put a file named without a folder into the working directory, so its list
    // of files is compared as well.
    const QStringList files = QDir::current().entryList(QDir::Files);
    // The dialog is modal, so this call returns after it has been closed; the watchdog has to
    // cancel it from within the dialog's own event loop.
    Press(f, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f.watchdog.Boxes().size(), 1);
    QCOMPARE(f.watchdog.Boxes().front().ClassName, QStringLiteral("QFileDialog"));
    QCOMPARE(f.watchdog.Boxes().front().Title, title);
    QCOMPARE(State(f), before);
    QCOMPARE(QDir::current().entryList(QDir::Files), files);
}

// Creates the application object that the fixtures' widgets need before the tests run. The class
// is defined in this source file, so its moc output has to be included after it.
QTEST_MAIN(SampleFileWindowTest)
#include "sample_file_window_test.moc"
