// The survey file: every text of every sample back as saved, under one separator and swapped
// under the other; each refusal naming the sample; a save that fails leaving the old file whole.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include "file_size_limit.h"
#include "sample_texts.h"
#include "ui/documents/survey_file.h"

using namespace peskomer;
using namespace peskomer::testing;

namespace {

// Builds survey texts in memory, passes them through the survey file's writer and reader, and
// checks what comes back. The round trip flattens the survey it read and an expected one into
// lists of lines with Listing and compares the two. The refusals start from JSON the writer made
// itself, break one thing in it through Edited, EditSample or WithRepeat, and expect a fault that
// begins with a given text. The last test puts a size limit on a save over an existing file, then
// reads that file again. Sample indexes count from 0 in the code and from 1 in the faults.
TSurveyTexts PatternSurvey(const QString& decimal, const QString& other) {
    TSurveyTexts survey;
    survey.DecimalSeparator = decimal;
    survey.Report = FilledHeader();
    TSampleTexts first = PatternTexts(decimal, other, CompositionMode::Percent);
    // The identity is text: its commas and points stay as typed under any separator.
    first.Identity = {QStringLiteral("Скв. 1, \"старая\""), QStringLiteral("2,5"),
                      QStringLiteral("П-1")};
    TSampleTexts second = PatternTexts(decimal, other, CompositionMode::Cumulative);
    // Two of the three identity texts are empty, so an empty text has to come back as empty and in
    // its own place.
    second.Identity = {QString(), QStringLiteral("глубоко"), QString()};
    survey.Samples = {first, second, TSampleTexts{}};
    // The blank sample does not come from PatternTexts, so it is given the survey's separator by
    // hand.
    survey.Samples[2].DecimalSeparator = decimal;
    return survey;
}

// The same with a laboratory table's form: its extra columns, their texts, and cells as the
// table had them (never swapped: they are the table's, not the locale's).
TSurveyTexts TableSurvey(const QString& decimal, const QString& other) {
    TSurveyTexts survey = PatternSurvey(decimal, other);
    // The form's own separator is a comma whatever `decimal` is. In the rows saved or opened with
    // a point it must still come back as a comma, and Listing prints it.
    survey.Table = TTableForm{';',
                              ',',
                              survey::TextEncoding::Windows1251,
                              true,
                              {"Проба", "Интервал, м", "Пористость", "Описание"}};
    // The order matters: each sample's extra texts below stand in the order of these two names,
    // "1,5-1,9" under the first and "Песок; серый" under the second.
    survey.ExtraColumns = {QStringLiteral("Интервал, м"), QStringLiteral("Описание")};
    // One entry per sample, in the order of `Samples`. The imported cells hold both signs, "1
    // 250,5" and "0.9807", so a swap in either direction would change at least one of them and
    // fail the comparison. The third entry has empty extra texts and no imported cells.
    survey.SampleTables = {{{QStringLiteral("1,5-1,9"), QStringLiteral("Песок; серый")},
                            {{QStringLiteral("FiltrationCoef"), QStringLiteral("1 250,5")},
                             {QStringLiteral("WaterUnitWeight"), QStringLiteral("0.9807")}}},
                           {{QString(), QStringLiteral("Супесь")},
                            {{QStringLiteral("Mode"), QStringLiteral("Cumulative")}}},
                           {{QString(), QString()}, {}}};
    return survey;
}

// Every text of the survey, with where it stands, for a comparison that names the one that
// differs.
QStringList Listing(const TSurveyTexts& survey) {
    // One line per text lets QCOMPARE point at the first index that differs and print both lines.
    // The separators of the survey and its samples are left out, so roundTrip checks them on their
    // own.
    QStringList lines;
    for (std::size_t i = 0; i < survey.Samples.size(); ++i) {
        const TSampleTexts& s = survey.Samples[i];
        // Numbered from 1, as the faults number samples: the first sample's cells read "1.cell
        // ...".
        const QString at = QStringLiteral("%1.").arg(i + 1);
        lines << at + "identity " + s.Identity.Borehole + "|" + s.Identity.Depth + "|" +
                     s.Identity.SampleId;
        lines << at + "mode " + QString::number(static_cast<int>(s.Mode));
        for (const QString& cell : s.Cells) {
            lines << at + "cell " + cell;
        }
        for (const QString& field : s.Fields) {
            lines << at + "field " + field;
        }
    }
    // Runs over the tables' own count, not the samples'. A survey read back with more or fewer
    // tables than were built gives a list of another length, and the comparison fails.
    for (std::size_t i = 0; i < survey.SampleTables.size(); ++i) {
        const TSampleTable& table = survey.SampleTables[i];
        lines << QStringLiteral("%1.extra ").arg(i + 1) + table.Extra.join(u'|');
        for (const auto& [name, text] : table.Imported) {
            lines << QStringLiteral("%1.imported ").arg(i + 1) + name + "=" + text;
        }
    }
    if (survey.Table) {
        const TTableForm& form = *survey.Table;
        // The header is joined with + after the last arg(), so a percent sign in a column's name
        // could not be taken for a placeholder. front() and back() need a header with at least one
        // name, as TableSurvey's has.
        lines << QStringLiteral("table %1 %2 %3 %4 ")
                         .arg(QLatin1Char(form.Delimiter))
                         .arg(QLatin1Char(form.DecimalSeparator))
                         .arg(static_cast<int>(form.Encoding))
                         .arg(form.CrLf) +
                     QString::fromStdString(form.Header.front() + "|" + form.Header.back());
        lines << "extra columns " + survey.ExtraColumns.join(u'|');
    }
    if (survey.Report) {
        lines << "report " + survey.Report->Object + "|" + survey.Report->PerformedBy + "|" +
                     survey.Report->CheckedBy + "|" + survey.Report->Date.toString(Qt::ISODate);
    }
    return lines;
}

QByteArray Edited(const QByteArray& json, const std::function<void(QJsonObject&)>& edit) {
    // A key cannot be doubled this way, since a QJsonObject holds one value for a key; WithRepeat
    // works on the bytes for that reason.
    QJsonObject root = QJsonDocument::fromJson(json).object();
    edit(root);
    return QJsonDocument(root).toJson();
}

void EditSample(QJsonObject& root, int index, const std::function<void(QJsonObject&)>& edit) {
    // Qt's JSON values are copies, so the edited sample has to go back into the array and the
    // array back into the root. Without either step the edit would be lost.
    QJsonArray samples = root.value("samples").toArray();
    QJsonObject sample = samples[index].toObject();
    edit(sample);
    samples[index] = sample;
    root.insert("samples", samples);
}

// `json` with the key of `text`'s `nth` occurrence (from 1) written once more before it.
QByteArray WithRepeat(const QByteArray& json, const QByteArray& text, int nth) {
    // Starting from -1 makes the first search begin at 0, and each later one a byte past the last
    // match. `text` must occur at least `nth` times in the writer's exact spelling, the space
    // after the colon included.
    qsizetype at = -1;
    for (int i = 0; i < nth; ++i) {
        at = json.indexOf(text, at + 1);
    }
    // For `"samples": ` the result reads `"samples": 0, "samples": [`. The real value stays last,
    // so a parser that keeps the last of two equal keys would see a good survey; only a check for
    // repeats refuses it. The insertion is made in a copy, as `json` is const.
    return QByteArray(json).insert(at, text + "0, ");
}

}  // namespace

class SurveyFileTest : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void refusalsNameTheSample_data();
    void refusalsNameTheSample();
    void failedSaveLeavesTheOldFileWhole();
};

void SurveyFileTest::roundTrip_data() {
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<bool>("table");
    // Four pairs of separators, without and with a table's form, give eight rows; the suffix keeps
    // their names apart.
    for (const bool table : {false, true}) {
        const char* form = table ? ", a table's form" : "";
        QTest::addRow("comma, comma%s", form) << CommaSign << CommaSign << table;
        QTest::addRow("point, point%s", form) << PointSign << PointSign << table;
        QTest::addRow("comma, point%s", form) << CommaSign << PointSign << table;
        QTest::addRow("point, comma%s", form) << PointSign << CommaSign << table;
    }
}

// Saved under one locale and opened under another, every text comes back with the
// separators swapped, and nothing else changed.
void SurveyFileTest::roundTrip() {
    QFETCH(QString, saved);
    QFETCH(QString, opened);
    QFETCH(bool, table);
    // Both builders have the same signature, so one pointer serves the saved survey and the
    // expected one.
    const auto pattern = table ? TableSurvey : PatternSurvey;
    QTemporaryDir folder;
    const QString path = folder.filePath("survey.peskomer-survey");
    const TSurveyTexts survey = pattern(saved, saved == CommaSign ? PointSign : CommaSign);
    // The writer returns the fault's text, and an empty one means the save succeeded.
    QCOMPARE(WriteSurveyFile(path, survey), QString());
    const TSurveyReading reading = ReadSurveyFile(path, opened);
    // Stops the test here with the reader's fault as the message, before the survey is
    // dereferenced below.
    QVERIFY2(reading.Survey, qPrintable(reading.Fault));
    // The same builder with the opened separator first. Saved with a comma and opened with a
    // point, the file holds pattern(comma, point) and must read as pattern(point, comma), so both
    // signs have to change places, not just one. With equal separators nothing may change.
    const TSurveyTexts expected = pattern(opened, opened == CommaSign ? PointSign : CommaSign);
    QCOMPARE(Listing(*reading.Survey), Listing(expected));
    QCOMPARE(reading.Survey->DecimalSeparator, opened);
    for (const TSampleTexts& texts : reading.Survey->Samples) {
        QCOMPARE(texts.DecimalSeparator, opened);
    }
}

void SurveyFileTest::refusalsNameTheSample_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("fault");
    // A valid document as the writer makes it. Each row that starts from it breaks one thing, so
    // the fault can only come from that.
    const QByteArray good = SurveyToJson(PatternSurvey(CommaSign, PointSign));
    QTest::newRow("not JSON") << QByteArray("{\"format\": ") << "это не JSON";
    QTest::newRow("another format")
        << Edited(good, [](QJsonObject& r) { r.insert("format", "peskomer-sample"); })
        << "неизвестный формат «peskomer-sample»";
    QTest::newRow("version 2") << Edited(good, [](QJsonObject& r) { r.insert("version", 2); })
                               << "неизвестная версия 2";
    QTest::newRow("no samples") << Edited(good, [](QJsonObject& r) { r.remove("samples"); })
                                << "нет поля «samples»";
    QTest::newRow("sample not an object") << Edited(good, [](QJsonObject& r) {
        QJsonArray samples = r.value("samples").toArray();
        samples[1] = 5;
        r.insert("samples", samples);
    }) << "проба 2: должна быть объектом";
    // The writer gives 11 cells even for the blank third sample, so taking one off leaves the 10
    // that the fault reports.
    QTest::newRow("ten cells") << Edited(good, [](QJsonObject& r) {
        EditSample(r, 2, [](QJsonObject& s) {
            QJsonArray cells = s.value("cells").toArray();
            cells.removeLast();
            s.insert("cells", cells);
        });
    }) << "проба 3: «cells» должно содержать 11 строк, а не 10";
    QTest::newRow("unknown mode") << Edited(good, [](QJsonObject& r) {
        EditSample(r, 0, [](QJsonObject& s) { s.insert("mode", "sieve"); });
    }) << "проба 1: неизвестный режим «sieve»";
    QTest::newRow("depth a number") << Edited(good, [](QJsonObject& r) {
        EditSample(r, 1, [](QJsonObject& s) {
            QJsonObject identity = s.value("identity").toObject();
            // A JSON number where the text "2,5" is expected: the reader must refuse it, not
            // convert it. The fault gives the path of the field inside the sample.
            identity.insert("depth", 2.5);
            s.insert("identity", identity);
        });
    }) << "проба 2: «identity.depth» должно быть строкой";
    QTest::newRow("no fields") << Edited(good, [](QJsonObject& r) {
        EditSample(r, 1, [](QJsonObject& s) { s.remove("fields"); });
    }) << "проба 2: нет поля «fields»";
    // "samples":[A, B], "samples":[C] would open with C alone.
    QTest::newRow("samples twice")
        << WithRepeat(good, R"("samples": )", 1) << "поле «samples» повторяется";
    // "Porosity" stands once in each sample's fields, so its second occurrence belongs to sample
    // 2; in the next row the third "identity" belongs to sample 3 in the same way.
    QTest::newRow("a key twice in a sample")
        << WithRepeat(good, R"("Porosity": )", 2) << "проба 2: поле «fields.Porosity» повторяется";
    QTest::newRow("identity twice in a sample")
        << WithRepeat(good, R"("identity": )", 3) << "проба 3: поле «identity» повторяется";
    // The report belongs to the whole survey, so this fault starts with the field's path and names
    // no sample.
    QTest::newRow("a report line twice")
        << WithRepeat(good, R"("CheckedBy": )", 1) << "поле «report.CheckedBy» повторяется";
    QTest::newRow("separator a digit")
        << Edited(good, [](QJsonObject& r) { r.insert("decimalSeparator", "1"); })
        << "«decimalSeparator» не может быть цифрой: «1»";
    // The table's form.
    const QByteArray table = SurveyToJson(TableSurvey(CommaSign, PointSign));
    // Puts one value into the table's form and leaves the rest valid. The table is a copy inside
    // the root, so it is inserted again after the change.
    const auto form = [&table](const char* key, const QJsonValue& value) {
        return Edited(table, [key, value](QJsonObject& r) {
            QJsonObject t = r.value("table").toObject();
            t.insert(key, value);
            r.insert("table", t);
        });
    };
    QTest::newRow("another encoding")
        << form("encoding", "koi8-r") << "неизвестная кодировка «koi8-r»";
    QTest::newRow("a tab between columns")
        << form("delimiter", "\t") << "неизвестный разделитель столбцов «\t»";
    QTest::newRow("two characters as the separator")
        << form("decimalSeparator", ",,") << "неизвестный десятичный разделитель «,,»";
    // Only the beginning of the fault is given; the test compares with startsWith, so the rest of
    // the sentence may be worded freely.
    QTest::newRow("line ends a text") << form("crlf", "да") << "«table.crlf» должно быть";
    // Array positions count from 1 in the faults: the 5 is the second name, hence "header[2]".
    QTest::newRow("a name no text")
        << form("header", QJsonArray{"Проба", 5}) << "«table.header[2]» должно быть строкой";
    // The form is taken away while the extra columns stay, two parts that are valid only together.
    QTest::newRow("extra columns without a table")
        << Edited(table, [](QJsonObject& r) { r.remove("table"); })
        << "есть «extraColumns», но нет «table»";
    QTest::newRow("an extra column twice") << Edited(table, [](QJsonObject& r) {
        r.insert("extraColumns", QJsonArray{"Описание", "Описание"});
    }) << "столбец «Описание» назван в «extraColumns» дважды";
    QTest::newRow("a sample's extra column not among them") << Edited(table, [](QJsonObject& r) {
        EditSample(r, 1, [](QJsonObject& s) { s.insert("extra", QJsonObject{{"Цвет", "серый"}}); });
    }) << "проба 2: столбца «Цвет» нет в «extraColumns»";
    QTest::newRow("an imported text a number") << Edited(table, [](QJsonObject& r) {
        EditSample(r, 0, [](QJsonObject& s) { s.insert("imported", QJsonObject{{"Mode", 1}}); });
    }) << "проба 1: «imported.Mode» должно быть строкой";
}

void SurveyFileTest::refusalsNameTheSample() {
    QFETCH(QByteArray, json);
    QFETCH(QString, fault);
    const TSurveyReading reading = SurveyFromJson(json, CommaSign);
    QVERIFY(!reading.Survey);
    // On a mismatch the whole fault is printed, since the prefix alone would not show what the
    // reader said.
    QVERIFY2(reading.Fault.startsWith(fault), qPrintable(reading.Fault));
    // From a file, the fault names the file.
    QTemporaryDir folder;
    const QString path = folder.filePath("broken.peskomer-survey");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(json);
    // Closing flushes the bytes to the disk before the reader opens the file by its path.
    file.close();
    const TSurveyReading fromFile = ReadSurveyFile(path, CommaSign);
    // Everything before the expected fault must be exactly the sentence with the path. If the
    // fault is not found, indexOf gives -1 and left(-1) returns the whole string, so the
    // comparison fails then too.
    QCOMPARE(fromFile.Fault.left(fromFile.Fault.indexOf(fault)),
             QStringLiteral("Не удалось открыть журнал проб «%1»: ").arg(path));
}

// The new bytes one byte too many for the file size limit: the save reports the file and the
// reason, and the old file is as it was.
void SurveyFileTest::failedSaveLeavesTheOldFileWhole() {
    QTemporaryDir folder;
    const QString path = folder.filePath("survey.peskomer-survey");
    const TSurveyTexts old = PatternSurvey(CommaSign, PointSign);
    QCOMPARE(WriteSurveyFile(path, old), QString());
    TSurveyTexts bigger = old;
    // A fourth sample makes the new bytes longer than the old file's, so a partial overwrite would
    // show.
    bigger.Samples.push_back(bigger.Samples.front());
    const QByteArray bytes = SurveyToJson(bigger);
    QString fault;
    {
        // The limit is held for the save alone; the block ends before the file is read and
        // checked.
        const TFileSizeLimit limit(static_cast<rlim_t>(bytes.size() - 1));
        fault = WriteSurveyFile(path, bigger);
    }
    QVERIFY2(fault.startsWith(QStringLiteral("Не удалось сохранить журнал проб: ")),
             qPrintable(fault));
    QVERIFY2(fault.contains(QStringLiteral("«%1»").arg(path)), qPrintable(fault));
    // The system's own text for EFBIG, the error of a write beyond the size limit.
    QVERIFY2(fault.contains(QStringLiteral("File too large")), qPrintable(fault));
    const TSurveyReading reading = ReadSurveyFile(path, CommaSign);
    QVERIFY(reading.Survey);
    QCOMPARE(Listing(*reading.Survey), Listing(old));
    // Hidden files are listed too, so a temporary file left behind under a dotted name would be
    // seen.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"survey.peskomer-survey"});
}

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(SurveyFileTest)
#include "survey_file_test.moc"
