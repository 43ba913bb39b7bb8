// The register's table form: a laboratory's export (Windows-1251, ';', the decimal comma, CR LF,
// Russian headers, two extra text columns, one field quoted for its ';') imported and written
// back byte for byte as peskomer-batch writes it, under either locale and in either encoding; a
// typed cell written in the table's form; a register without a form in the locale's; a table of
// another form added (its columns the register lacks become extra columns) or put in its place,
// each one step of the undo stack.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/documents/survey_file.h"
#include "ui/register/register_model.h"
#include "ui/register/register_survey.h"
#include "ui/register/register_table.h"

using namespace peskomer;

namespace {

const QString Comma = QStringLiteral(",");
const QString Point = QStringLiteral(".");
const QString Survey = QStringLiteral(PESKOMER_SOURCE_DIR "/tests/data/laboratory_survey.csv");

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The built peskomer-batch on `input`, with `arguments` before it: its output.
QByteArray Batch(const QString& input, const QStringList& arguments = {}) {
    QTemporaryDir folder;
    const QString output = folder.filePath("out.csv");
    QProcess tool;
    tool.start(QStringLiteral(PESKOMER_BATCH), arguments + QStringList{input, "-o", output});
    if (!tool.waitForFinished(60000) || tool.exitCode() > 1) {
        qWarning("peskomer-batch: %s", tool.readAllStandardError().constData());
        return {};
    }
    return FileBytes(output);
}

// `bytes` written to a file of `folder`, for the batch tool.
QString Written(const QTemporaryDir& folder, const char* name, const QByteArray& bytes) {
    const QString path = folder.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        return {};
    }
    return path;
}

void Import(TRegisterModel& model, const QByteArray& bytes, TImportMode mode) {
    const std::optional<TTableForm>& form = model.Layout().Form();
    TImportedTable table =
        ImportTable(bytes.toStdString(), mode == TImportMode::Add && form ? &*form : nullptr);
    QVERIFY2(table.Fault.isEmpty(), qPrintable(table.Fault));
    model.Import(std::move(table), mode, QStringLiteral("Импорт таблицы"));
    QTRY_VERIFY_WITH_TIMEOUT(!model.Computing(), 20000);
}

QByteArray Export(const TRegisterModel& model, survey::TextEncoding wanted) {
    const std::optional<TTableForm>& form = model.Layout().Form();
    return ExportTable(
        model.Rows(), model.Layout(),
        survey::OutputEncoding(wanted, form ? form->Encoding : survey::TextEncoding::Utf8));
}

QStringList Captions(const TRegisterModel& model, int first, int count) {
    QStringList captions;
    for (int section = first; section < first + count; ++section) {
        captions << model.headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    return captions;
}

QString Text(const TRegisterModel& model, int place, int column) {
    return model.index(place, column).data().toString();
}

// A script's table in the other form: UTF-8, ',' and the point, LF, the tool's names, the mode,
// the soil's description as the survey has it and a remark of its own.
const char* const OtherTable =
    "SampleId,Mode,Fraction1,Fraction2,Fraction3,Fraction4,Fraction5,Fraction6,Fraction7,"
    "Fraction8,Fraction9,Fraction10,Fraction11,Porosity,FlowAngle,RockUnitWeight,"
    "WaterUnitWeight,FiltrationCoef,Viscosity,WaterTemperature,описание грунта,Примечание\n"
    "П-201,cumulative,0.8,3.1,12.6,30.2,58.9,82.4,95.1,98.3,99.5,100,100,0.36,180,2.66,1,12.5,,"
    "6.5,\"Песок мелкий, серый\",повторный отбор\n";

}  // namespace

class RegisterFormTest : public QObject {
    Q_OBJECT

private slots:
    void extraColumnsStandAfterTheIdentity();
    void exportIsTheBatchToolsOutput_data();
    void exportIsTheBatchToolsOutput();
    void typedCellsAreWrittenInTheTablesForm();
    void withoutAFormTheLocalesForm_data();
    void withoutAFormTheLocalesForm();
    void addedTableKeepsTheRegistersForm();
    void replacingTableBringsItsForm();
    void keptInTheSurveyFile_data();
    void keptInTheSurveyFile();
};

void RegisterFormTest::extraColumnsStandAfterTheIdentity() {
    TRegisterModel model{TNumberFormat(Comma)};
    Import(model, FileBytes(Survey), TImportMode::Replace);
    QCOMPARE(model.rowCount(), 30);
    const int first = model.ColumnOf(TColumnKind::Identity, 2) + 1;
    QCOMPARE(Captions(model, 0, first + 3),
             (QStringList{"№", "Выработка", "Глубина, м", "Проба", "Интервал, м", "Описание грунта",
                          "Режим"}));
    const TTableForm& form = *model.Layout().Form();
    QCOMPARE(form.Encoding, survey::TextEncoding::Windows1251);
    QCOMPARE(form.Delimiter, ';');
    QCOMPARE(form.DecimalSeparator, ',');
    QVERIFY(form.CrLf);
    QCOMPARE(form.Header.size(), 23u);
    QCOMPARE(Text(model, 11, first + 1),
             QStringLiteral("Песок пылеватый, серый; с прослоями супеси до 2 см"));
    QCOMPARE(Text(model, 0, first), QStringLiteral("1,5-1,9"));
    QVERIFY(model.flags(model.index(0, first)) & Qt::ItemIsEditable);
    for (int place = 0; place < model.rowCount(); ++place) {
        QCOMPARE(Text(model, place, model.ColumnOf(TColumnKind::Status)), QString());
    }
    // An extra column's cell edited, and undone.
    model.setData(model.index(0, first), QStringLiteral("1,5-2,0"), Qt::EditRole);
    QCOMPARE(Text(model, 0, first), QStringLiteral("1,5-2,0"));
    model.UndoStack()->undo();
    QCOMPARE(Text(model, 0, first), QStringLiteral("1,5-1,9"));
}

void RegisterFormTest::exportIsTheBatchToolsOutput_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("wanted");  // survey::TextEncoding
    QTest::addColumn<QStringList>("arguments");
    for (const QString& locale : {Comma, Point}) {
        const char* name = locale == Comma ? "comma" : "point";
        QTest::addRow("the table's encoding, %s locale", name)
            << locale << static_cast<int>(survey::TextEncoding::Windows1251) << QStringList();
        QTest::addRow("UTF-8, %s locale", name)
            << locale << static_cast<int>(survey::TextEncoding::Utf8)
            << QStringList{"--encoding", "utf-8"};
    }
}

void RegisterFormTest::exportIsTheBatchToolsOutput() {
    QFETCH(QString, locale);
    QFETCH(int, wanted);
    QFETCH(QStringList, arguments);
    TRegisterModel model{TNumberFormat(locale)};
    Import(model, FileBytes(Survey), TImportMode::Replace);
    const QByteArray batch = Batch(Survey, arguments);
    QVERIFY(batch.size() > 30000);
    QCOMPARE(Export(model, static_cast<survey::TextEncoding>(wanted)), batch);
}

// Typed under a point locale, a cell goes out with the table's comma; the table's own cells as
// the table had them; and the batch tool reads the export back to the same table.
void RegisterFormTest::typedCellsAreWrittenInTheTablesForm() {
    const QByteArray table =
        "Проба;Меньше 0,005;0,005-0,01;0,01-0,05;0,05-0,1;0,1-0,25;0,25-0,5;0,5-1;1-2;2-5;5-10;"
        "Более 10;Пористость;Направление;Удельный вес породы;Удельный вес воды;Кф;Вязкость;"
        "Температура\n"
        "П-1;0;12,2;3,6;14,1;36,2;24,8;9,1;0;0;0;0;0,42;90;2,6;0,9807;1\xC2\xA0"
        "250,5;;6,5\n";
    TRegisterModel model{TNumberFormat(Point)};
    Import(model, table, TImportMode::Replace);
    model.setData(model.index(0, model.ColumnOf(TColumnKind::Field, 0)), QStringLiteral("0.38"),
                  Qt::EditRole);
    QTRY_VERIFY(!model.Computing());
    const QByteArray exported = Export(model, survey::TextEncoding::Utf8);
    const QList<QByteArray> lines = exported.split('\n');
    QVERIFY2(lines[1].startsWith("П-1;0;12,2;3,6;14,1;36,2;24,8;9,1;0;0;0;0;0,38;90;2,6;0,9807;"
                                 "1\xC2\xA0"
                                 "250,5;;6,5;"),
             lines[1].constData());
    QTemporaryDir folder;
    QCOMPARE(Batch(Written(folder, "export.csv", exported)), exported);
}

void RegisterFormTest::withoutAFormTheLocalesForm_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("comma locale") << Comma
                                  << QByteArray(
                                         "Borehole;Depth;SampleId;Mode;Fraction1;Fraction2;"
                                         "Fraction3;Fraction4;Fraction5;Fraction6;Fraction"
                                         "7;Fraction8;Fraction9;Fraction10;Fraction11;Poro"
                                         "sity;FlowAngle;RockUnitWeight;WaterUnitWeight;Fi"
                                         "ltrationCoef;Viscosity;WaterTemperature;");
    QTest::newRow("point locale") << Point
                                  << QByteArray(
                                         "Borehole,Depth,SampleId,Mode,Fraction1,Fraction2,"
                                         "Fraction3,Fraction4,Fraction5,Fraction6,Fraction"
                                         "7,Fraction8,Fraction9,Fraction10,Fraction11,Poro"
                                         "sity,FlowAngle,RockUnitWeight,WaterUnitWeight,Fi"
                                         "ltrationCoef,Viscosity,WaterTemperature,");
}

// Rows typed in (from the main window, pasted, opened) and no table imported.
void RegisterFormTest::withoutAFormTheLocalesForm() {
    QFETCH(QString, locale);
    QFETCH(QByteArray, start);
    TRegisterModel model{TNumberFormat(locale)};
    TSampleTexts texts;
    texts.DecimalSeparator = locale;
    texts.Identity = {QStringLiteral("Скв. 1"), QStringLiteral("2") + locale + "0",
                      QStringLiteral("П-1")};
    const char* cells[] = {"0", "12,2", "3,6", "14,1", "36,2", "24,8", "9,1", "0", "0", "0", "0"};
    for (int k = 1; k <= ClassCount; ++k) {
        texts.Cell(k) = QString::fromUtf8(cells[k - 1]).replace(Comma, locale);
    }
    const char* fields[] = {"0,42", "90", "2,6", "0,9807", "1,3", "0,0176", ""};
    for (int i = 0; i < ParameterCount; ++i) {
        texts.Fields[static_cast<std::size_t>(i)] =
            QString::fromUtf8(fields[i]).replace(Comma, locale);
    }
    std::vector<TRegisterRow> rows;
    rows.push_back(model.NewRow(texts));
    model.Append(std::move(rows), QStringLiteral("Добавление"));
    QTRY_VERIFY(!model.Computing());
    // Computed as the texts alone are.
    const survey::TRowOutcome alone = ComputeSampleTexts(texts);
    QVERIFY(alone.Ok);
    QVERIFY(std::memcmp(&alone.Results, &model.Row(0).Figures->Results, sizeof alone.Results) == 0);
    const QByteArray exported = Export(model, survey::TextEncoding::Utf8);
    QVERIFY2(exported.startsWith(start), exported.left(200).constData());
    QVERIFY(!exported.contains('\r'));
    const QByteArray row = exported.split('\n')[1];
    QVERIFY2(row.startsWith(locale == Comma ? "Скв. 1;2,0;П-1;;0;12,2;3,6;"
                                            : "Скв. 1,2.0,П-1,,0,12.2,3.6,"),
             row.constData());
    QTemporaryDir folder;
    QCOMPARE(Batch(Written(folder, "export.csv", exported)), exported);
}

// The register's form stays; the table's columns it lacks (the mode, a remark) come after its
// own, a column it has (the soil's description, case aside) is filled; the added numbers take
// the register's comma.
void RegisterFormTest::addedTableKeepsTheRegistersForm() {
    TRegisterModel model{TNumberFormat(Comma)};
    Import(model, FileBytes(Survey), TImportMode::Replace);
    const TTableForm before = *model.Layout().Form();
    const int columns = model.columnCount();
    Import(model, OtherTable, TImportMode::Add);
    QCOMPARE(model.rowCount(), 31);
    const TTableForm& form = *model.Layout().Form();
    QCOMPARE(form.Encoding, survey::TextEncoding::Windows1251);
    QCOMPARE(form.Delimiter, ';');
    QCOMPARE(form.DecimalSeparator, ',');
    QCOMPARE(std::vector<std::string>(form.Header.begin(), form.Header.begin() + 23),
             before.Header);
    QCOMPARE(std::vector<std::string>(form.Header.begin() + 23, form.Header.end()),
             (std::vector<std::string>{"Mode", "Примечание"}));
    QCOMPARE(model.columnCount(), columns + 1);
    const int first = model.ColumnOf(TColumnKind::Identity, 2) + 1;
    QCOMPARE(Captions(model, first, 3),
             (QStringList{"Интервал, м", "Описание грунта", "Примечание"}));
    QCOMPARE(Text(model, 30, first + 1), QStringLiteral("Песок мелкий, серый"));
    QCOMPARE(Text(model, 30, first + 2), QStringLiteral("повторный отбор"));
    QCOMPARE(Text(model, 29, first + 2), QString());
    QCOMPARE(model.SampleTexts(30).Fields[0], QStringLiteral("0,36"));
    QCOMPARE(model.SampleTexts(30).Mode, CompositionMode::Cumulative);
    QCOMPARE(Text(model, 30, model.ColumnOf(TColumnKind::Status)), QString());
    // The export in the register's form, read back by the batch tool to itself.
    const QByteArray exported = Export(model, survey::TextEncoding::Windows1251);
    QVERIFY(exported.contains("\r\n"));
    QTemporaryDir folder;
    QCOMPARE(Batch(Written(folder, "export.csv", exported)), exported);
    // One step undoes it all.
    model.UndoStack()->undo();
    QCOMPARE(model.rowCount(), 30);
    QCOMPARE(*model.Layout().Form(), before);
    QCOMPARE(model.columnCount(), columns);
}

void RegisterFormTest::replacingTableBringsItsForm() {
    TRegisterModel model{TNumberFormat(Comma)};
    Import(model, FileBytes(Survey), TImportMode::Replace);
    const int columns = model.columnCount();
    Import(model, OtherTable, TImportMode::Replace);
    QCOMPARE(model.rowCount(), 1);
    const TTableForm& form = *model.Layout().Form();
    QCOMPARE(form.Encoding, survey::TextEncoding::Utf8);
    QCOMPARE(form.Delimiter, ',');
    QCOMPARE(form.DecimalSeparator, '.');
    QVERIFY(!form.CrLf);
    const int first = model.ColumnOf(TColumnKind::Identity, 2) + 1;
    QCOMPARE(Captions(model, first, 2), (QStringList{"описание грунта", "Примечание"}));
    QCOMPARE(model.SampleTexts(0).Fields[0], QStringLiteral("0,36"));  // in the locale's form
    QTemporaryDir folder;
    QCOMPARE(Export(model, survey::TextEncoding::Utf8),
             Batch(Written(folder, "other.csv", OtherTable)));
    model.UndoStack()->undo();
    QCOMPARE(model.rowCount(), 30);
    QCOMPARE(model.columnCount(), columns);
    QCOMPARE(model.Layout().Form()->Encoding, survey::TextEncoding::Windows1251);
}

void RegisterFormTest::keptInTheSurveyFile_data() {
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("opened");
    QTest::newRow("comma, comma") << Comma << Comma;
    QTest::newRow("comma, point") << Comma << Point;
    QTest::newRow("point, comma") << Point << Comma;
}

// Saved and opened again, under the same locale or another, the register is the same: its
// form, its extra columns and their texts, a typed cell, a table's number with digit groups and
// a table's text that is no number; its export, byte for byte.
void RegisterFormTest::keptInTheSurveyFile() {
    QFETCH(QString, saved);
    QFETCH(QString, opened);
    TRegisterModel before{TNumberFormat(saved)};
    Import(before, FileBytes(Survey), TImportMode::Replace);
    const QByteArray odd =
        "Проба;Меньше 0,005;0,005-0,01;0,01-0,05;0,05-0,1;0,1-0,25;0,25-0,5;0,5-1;1-2;2-5;5-10;"
        "Более 10;Пористость;Направление;Удельный вес породы;Удельный вес воды;Кф;Вязкость;"
        "Температура;Интервал, м\n"
        "П-301;0;12,2;3,6;14,1;36,2;24,8;9,1;0;0;0;0;0,42;90;2,6;1;1\xC2\xA0"
        "250,5;;6,5;8,0-8,4\n"
        "П-302;0;12,2;3,6;14,1;36,2;24,8;9,1;0;0;0;0;0,42;90;2,6;0.9807;1,3;;6,5;\n";
    Import(before, odd, TImportMode::Add);
    before.setData(before.index(0, before.ColumnOf(TColumnKind::Field, 0)),
                   QStringLiteral("0") + saved + "38", Qt::EditRole);
    QTRY_VERIFY(!before.Computing());
    const QByteArray exported = Export(before, survey::TextEncoding::Windows1251);
    QTemporaryDir folder;
    const QString path = folder.filePath("survey.peskomer-survey");
    TSurveyTexts survey = SurveyTexts(before.Rows(), before.Layout());
    survey.DecimalSeparator = saved;
    QCOMPARE(WriteSurveyFile(path, survey), QString());
    const TSurveyReading reading = ReadSurveyFile(path, opened);
    QVERIFY2(reading.Survey, qPrintable(reading.Fault));
    std::vector<TRegisterRow> rows;
    QCOMPARE(SurveyRows(*reading.Survey, opened, rows), QString());
    TRegisterModel after{TNumberFormat(opened)};
    after.Reset(std::move(rows), reading.Survey->Table);
    QTRY_VERIFY(!after.Computing());
    QCOMPARE(*after.Layout().Form(), *before.Layout().Form());
    QCOMPARE(after.Layout().Extras(), before.Layout().Extras());
    QCOMPARE(after.SampleTexts(0).Fields[0], QStringLiteral("0") + opened + "38");
    QCOMPARE(Text(after, 31, after.ColumnOf(TColumnKind::Status)),
             QStringLiteral("Удельный вес воды: '0.9807' не является числом"));
    QCOMPARE(Export(after, survey::TextEncoding::Windows1251), exported);
    // A form whose header has other extra columns than the file names is refused.
    TSurveyTexts fewer = *reading.Survey;
    fewer.ExtraColumns.removeLast();
    QVERIFY(SurveyRows(fewer, opened, rows).contains(QStringLiteral("«extraColumns»")));
}

QTEST_GUILESS_MAIN(RegisterFormTest)
#include "register_form_test.moc"
