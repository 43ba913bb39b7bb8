// A file handed to the program at start, as a file manager hands it over: opened once the
// main window is up, after its first activation has put zeros into the grid; a file that
// cannot be opened shows the "Error" box and leaves the window as without a file.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "form1_fixture.h"
#include "tests/model/sample_texts.h"

using namespace peskomer;
using namespace peskomer::testing;

namespace {

// The program's windows made as the entry point makes them, with `path` handed over before the
// main window is shown.
struct TStartedProgram : TMainWindowDriver {
    explicit TStartedProgram(const QString& path)
        : numbers(NumbersOfLocale(Comma)),
          windows((SetUpApplication(*qApp), sample), results, numbers, TStartupHold::None()) {
        form = &windows.Main();
        windows.OpenOnStart(path);
        windows.ShowMainWindow();
        Start();
    }

    TSoilSample sample;
    TSoilResults results;
    TNumberFormat numbers;
    TProgramWindows windows;
};

QStringList Cells(const TMainWindowDriver& program) {
    QStringList cells;
    for (int col = 1; col <= ClassCount; ++col) {
        cells << program.Cell(col);
    }
    return cells;
}

const QStringList Zeros(ClassCount, QStringLiteral("0"));

}  // namespace

class StartFileTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(dir.isValid()); }
    void aSampleOpensOverTheFirstActivation_data();
    void aSampleOpensOverTheFirstActivation();
    void aFileThatCannotBeOpenedShowsTheErrorBox_data();
    void aFileThatCannotBeOpenedShowsTheErrorBox();
    void withoutAFileNothingOpens();

private:
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            qFatal("cannot write %s", qPrintable(path));
        }
        return path;
    }

    QTemporaryDir dir;
};

void StartFileTest::aSampleOpensOverTheFirstActivation_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("sample suffix") << "проба.peskomer";
    QTest::newRow("any other name") << "проба от 5 мая.json";
}

void StartFileTest::aSampleOpensOverTheFirstActivation() {
    QFETCH(QString, name);
    const TSampleTexts texts = PatternTexts(CommaSign, PointSign, CompositionMode::Cumulative);
    const QString path = Write(name, ToJson(texts));
    TStartedProgram program(path);
    // The file's texts, not the zeros of the first activation, which came before them.
    QTRY_COMPARE(Cells(program).join(u'|'),
                 QStringList(texts.Cells.begin(), texts.Cells.end()).join(u'|'));
    QCOMPARE(Flattened(program.form->Texts()), Flattened(texts));
    QCOMPARE(program.windows.Samples().CurrentFile(), path);
    QCOMPARE(program.windows.Samples().RecentFiles(), QStringList{path});
    QCOMPARE(program.watchdog.Texts(), QStringList());
}

void StartFileTest::aFileThatCannotBeOpenedShowsTheErrorBox_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");  // in the box's text, after the path
    const QByteArray sample = ToJson(PatternTexts(CommaSign, PointSign, CompositionMode::Percent));
    QTest::newRow("no such file") << "нет.peskomer" << false << QByteArray()
                                  << "";  // the system's reason, in the locale's language
    QTest::newRow("not JSON") << "испорчена.peskomer" << true << QByteArray("{\"format\": ")
                              << "это не JSON";
    QTest::newRow("another format")
        << "чужой.peskomer" << true << QByteArray("{\"format\": \"other\"}")
        << "неизвестный формат «other»";
    // A register is told by its suffix, whatever it holds: it opens in "Журнал проб".
    QTest::newRow("register") << "реестр.peskomer-survey" << true << sample << "журнал проб «";
    QTest::newRow("register, capitals")
        << "РЕЕСТР.PESKOMER-SURVEY" << true << sample << "неизвестный формат «peskomer-sample»";
}

void StartFileTest::aFileThatCannotBeOpenedShowsTheErrorBox() {
    QFETCH(QString, name);
    QFETCH(bool, exists);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const QString path = exists ? Write(name, bytes) : dir.filePath(name);
    TStartedProgram program(path);
    QTRY_COMPARE(program.watchdog.Boxes().size(), 1);
    const TSeenBox& box = program.watchdog.Boxes().front();
    QCOMPARE(box.Title, QStringLiteral("Error"));
    QCOMPARE(box.Icon, QMessageBox::Critical);
    QVERIFY2(box.Text.startsWith(QStringLiteral("Не удалось открыть ")), qPrintable(box.Text));
    QVERIFY2(box.Text.contains(QStringLiteral("«%1»").arg(path)), qPrintable(box.Text));
    QVERIFY2(box.Text.contains(reason), qPrintable(box.Text));
    // The program goes on as it would without the file.
    QVERIFY(program.form->isVisible());
    QCOMPARE(Cells(program), Zeros);
    QCOMPARE(program.windows.Samples().CurrentFile(), QString());
    QCOMPARE(program.windows.Samples().RecentFiles(), QStringList());
}

void StartFileTest::withoutAFileNothingOpens() {
    TStartedProgram program{QString()};
    QTest::qWait(50);  // a queued open would have run by now
    QCOMPARE(Cells(program), Zeros);
    QCOMPARE(program.windows.Samples().CurrentFile(), QString());
    QCOMPARE(program.watchdog.Texts(), QStringList());
}

QTEST_MAIN(StartFileTest)
#include "start_file_test.moc"
