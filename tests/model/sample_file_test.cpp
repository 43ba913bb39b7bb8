// The sample file on its own: every text back as saved under one decimal separator and
// swapped under another; the layout of the JSON as other programs read it; what reading lets
// pass; and saving that leaves an existing file whole when it fails: under a path through a
// regular file, and when the new bytes cannot all be written (a file size limit, which holds
// for root too).
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include "file_size_limit.h"
#include "sample_texts.h"
#include "ui/documents/sample_file.h"

using namespace peskomer;
using namespace peskomer::testing;

// Saves samples as JSON, reads them back and compares the texts as flat lists of lines. The tables
// are filled by the _data slots, and the tests fetch their columns by name; registering
// TSampleTexts here is what lets it be such a column. Round trips and refusals go through real
// files in a temporary folder, while the layout and the lenient reading work on bytes alone,
// through ToJson and FromJson. The last tests compare a file's bytes before and after a save, or
// the texts before and after a separator is filled in.
Q_DECLARE_METATYPE(peskomer::TSampleTexts)

namespace {

// A file that cannot be opened ends the whole run through qFatal, so a caller cannot mistake it
// for an empty one.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", qPrintable(path));
    }
    return file.readAll();
}

// Opening with WriteOnly alone cuts an existing file to nothing first, so the file ends up with
// these bytes and no others. The file closes when the function returns, before a test reads it.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", qPrintable(path));
    }
}

// Works on its own copy: the caller's texts keep their identity, and everything but the identity
// is passed on as it came.
TSampleTexts WithIdentity(TSampleTexts texts) {
    texts.Identity = FilledIdentity();
    return texts;
}

std::optional<TReportHeader> ReportIf(bool report) {
    // The first branch has to be an optional already, because a plain header and std::nullopt have
    // no common type for the conditional.
    return report ? std::optional<TReportHeader>(FilledHeader()) : std::nullopt;
}

}  // namespace

// QtTest calls a slot's _data namesake first and then runs the test once for each row it added, so
// the two names must change together. The class has no fields, and each test that touches the disk
// makes its own QTemporaryDir, so no test depends on what another left.
class SampleFileTest : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void layout_data();
    void layout();
    void readingLetsPass_data();
    void readingLetsPass();
    void refusalsNameTheKeyAndTheFile_data();
    void refusalsNameTheKeyAndTheFile();
    void saveUnderARegularFileFails();
    void failedReplacementLeavesTheOldFileWhole();
    void saveReplacesTheWholeFile();
    void textsWithoutASeparatorAreTheWindows();
};

// A row gives the texts saved, whether a report goes with them, the separator of the window that
// opens the file, and the texts expected there. The last differ from the first just where the two
// separators differ.
void SampleFileTest::roundTrip_data() {
    QTest::addColumn<TSampleTexts>("saved");
    QTest::addColumn<bool>("report");
    QTest::addColumn<QString>("openedUnder");
    QTest::addColumn<TSampleTexts>("opened");
    const QString arabic = QStringLiteral("٫");
    // The second sign stands beside the first in one cell, which shows that the swap goes both
    // ways: "1.5,2" saved under a comma must open under a point as "1,5.2". Merely replacing
    // commas by points would give "1.5.2".
    const auto comma = [](CompositionMode mode) {
        return PatternTexts(CommaSign, PointSign, mode);
    };
    const auto point = [](CompositionMode mode) {
        return PatternTexts(PointSign, CommaSign, mode);
    };
    const CompositionMode percent = CompositionMode::Percent;
    const CompositionMode cumulative = CompositionMode::Cumulative;
    QTest::newRow("comma, percent") << comma(percent) << false << CommaSign << comma(percent);
    QTest::newRow("comma, cumulative, report")
        << WithIdentity(comma(cumulative)) << true << CommaSign << WithIdentity(comma(cumulative));
    QTest::newRow("point, percent, report")
        << WithIdentity(point(percent)) << true << PointSign << WithIdentity(point(percent));
    QTest::newRow("point, cumulative")
        << point(cumulative) << false << PointSign << point(cumulative);
    // The report's lines and the identity are no numbers: their commas and points stay.
    QTest::newRow("comma to point")
        << WithIdentity(comma(percent)) << true << PointSign << WithIdentity(point(percent));
    QTest::newRow("point to comma") << point(cumulative) << false << CommaSign << comma(cumulative);
    // The point is neither the old separator nor the new one here, so the expected pattern keeps
    // it as its second sign; just the comma changes.
    QTest::newRow("comma to another separator")
        << comma(percent) << false << arabic << PatternTexts(arabic, PointSign, percent);
    // The sheet's texts go with the sample's, the separator swapped in them too.
    const TSieveTexts commaSheet = PatternSheet(CommaSign, PointSign);
    QTest::newRow("comma, sheet") << WithSheet(comma(percent), commaSheet) << true << CommaSign
                                  << WithSheet(comma(percent), commaSheet);
    // The sheet has a mixed text of its own, "1.2,0", so its swap is tested in both directions
    // too, apart from that of the cells.
    QTest::newRow("comma to point, sheet")
        << WithSheet(comma(percent), commaSheet) << false << PointSign
        << WithSheet(point(percent), PatternSheet(PointSign, CommaSign));
}

void SampleFileTest::roundTrip() {
    QFETCH(TSampleTexts, saved);
    QFETCH(bool, report);
    QFETCH(QString, openedUnder);
    QFETCH(TSampleTexts, opened);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("проба.peskomer"));
    // An empty string is success; otherwise the comparison prints the message that the save
    // returned.
    QCOMPARE(WriteSampleFile(path, saved, ReportIf(report)), QString());
    const TSampleReading reading = ReadSampleFile(path, openedUnder);
    // The fault is compared before the texts are asked for, so that a failed reading shows its
    // reason and not just a missing value.
    QCOMPARE(reading.Fault, QString());
    // Must come before the texts are dereferenced: on failure QVERIFY leaves the test, and an
    // empty optional is never read.
    QVERIFY(reading.Texts.has_value());
    QCOMPARE(Flattened(*reading.Texts), Flattened(opened));
    QCOMPARE(FlattenedReport(reading.Report), FlattenedReport(ReportIf(report)));
}

// The expected JSON is compared after parsing, so its line breaks and indents are free. What
// counts is which keys there are and what they hold.
void SampleFileTest::layout_data() {
    QTest::addColumn<TSampleTexts>("texts");
    QTest::addColumn<bool>("report");
    QTest::addColumn<QByteArray>("expected");
    // Without a report or a sheet the keys "report" and "sieve" are absent, not null or empty,
    // whereas an empty identity is still written with its three lines. Texts that are no number,
    // such as "abc", are saved as typed.
    QTest::newRow("comma, percent, no report")
        << PatternTexts(CommaSign, PointSign, CompositionMode::Percent) << false
        << QByteArray(R"({"format": "peskomer-sample", "version": 1, "decimalSeparator": ",",
            "mode": "percent",
            "cells": ["0", "12,2", "3,6", "14,1", "36,2", "24,8", "9,1", "0,5", "", "abc", "1.5,2"],
            "fields": {"Porosity": "0,42", "FlowAngle": "90", "RockUnitWeight": "2,6",
                       "WaterUnitWeight": "0,9807", "FiltrationCoef": "", "Viscosity": "0,0176",
                       "WaterTemperature": "-6,5E-1"},
            "identity": {"borehole": "", "depth": "", "sampleId": ""}})");
    // The cells are the same as in percent mode but for the separator: the mode is saved as a word
    // beside them, and the cells are not converted by it.
    QTest::newRow("point, cumulative, report")
        << WithIdentity(PatternTexts(PointSign, CommaSign, CompositionMode::Cumulative)) << true
        << QByteArray(R"({"format": "peskomer-sample", "version": 1, "decimalSeparator": ".",
            "mode": "cumulative",
            "cells": ["0", "12.2", "3.6", "14.1", "36.2", "24.8", "9.1", "0.5", "", "abc", "1,5.2"],
            "fields": {"Porosity": "0.42", "FlowAngle": "90", "RockUnitWeight": "2.6",
                       "WaterUnitWeight": "0.9807", "FiltrationCoef": "", "Viscosity": "0.0176",
                       "WaterTemperature": "-6.5E-1"},
            "identity": {"borehole": "Скв. 3", "depth": "1.5", "sampleId": "П-17, верх"},
            "report": {"Object": "Объект №7, дамба", "PerformedBy": "Иванова А. П.",
                       "CheckedBy": "", "Date": "2023-11-05"}})");
    // Twelve retained masses stand in one array, with the pan and the three finer parts under keys
    // of their own. Even "5x15" is kept as a string, so a sheet can be saved before its texts are
    // valid.
    QTest::newRow("comma, percent, sheet")
        << WithSheet(PatternTexts(CommaSign, PointSign, CompositionMode::Percent),
                     PatternSheet(CommaSign, PointSign))
        << false
        << QByteArray(R"({"format": "peskomer-sample", "version": 1, "decimalSeparator": ",",
            "mode": "percent",
            "cells": ["0", "12,2", "3,6", "14,1", "36,2", "24,8", "9,1", "0,5", "", "abc", "1.5,2"],
            "fields": {"Porosity": "0,42", "FlowAngle": "90", "RockUnitWeight": "2,6",
                       "WaterUnitWeight": "0,9807", "FiltrationCoef": "", "Viscosity": "0,0176",
                       "WaterTemperature": "-6,5E-1"},
            "identity": {"borehole": "", "depth": "", "sampleId": ""},
            "sieve": {"method": "washed", "fragments": "angular", "sampleMass": "2500",
                      "washedMass": "2301,5",
                      "retained": ["", "0", "12,5", "40", "61,5", "36", "220,5", "310", "402,3",
                                   "5x15", "480,2", "1.2,0"],
                      "pan": "0,6", "finerThan": ["3,2", "1,5", "0,70"]}})");
}

// The file as JSON: every key and value, the Cyrillic as UTF-8 bytes, not escaped.
void SampleFileTest::layout() {
    QFETCH(TSampleTexts, texts);
    QFETCH(bool, report);
    QFETCH(QByteArray, expected);
    const QByteArray bytes = ToJson(texts, ReportIf(report));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // Has to pass first: a document that failed to parse gives an empty object, and the next
    // comparison would then hide the real cause.
    QCOMPARE(error.error, QJsonParseError::NoError);
    // Objects are equal whatever the order of their keys, but one key too many or too few makes
    // them differ.
    QCOMPARE(document.object(), QJsonDocument::fromJson(expected).object());
    // Parsing turns an escaped letter and a plain one into the same text, so the comparison above
    // cannot tell them apart. The raw bytes are therefore searched for the Cyrillic object line,
    // which just the report rows have.
    if (report) {
        QVERIFY(bytes.contains(FilledHeader().Object.toUtf8()));
    }
}

void SampleFileTest::readingLetsPass_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("line");  // a line of Flattened that the reading must give
    // Left without its closing brace and without a separator: each row appends its further keys
    // and then closes the object.
    const QByteArray head = R"({"format": "peskomer-sample", "version": 1, "mode": "percent",
        "cells": ["0", "1,5", "0", "0", "0", "0", "0", "0", "0", "0", "98,5"])";
    const QByteArray fields = R"(, "fields": {"Porosity": "0,42"})";
    // clang-format off
    QTest::newRow("no separator: the locale's, texts as they are") << head + fields + "}" << "fields.Porosity=0,42";
    // The separator comes from the reader's argument, a point, yet "0,42" in the row above keeps
    // its comma: with no separator named in the file there is nothing to swap from.
    QTest::newRow("no separator: the separator") << head + fields + "}" << "separator=.";
    QTest::newRow("a field left out reads empty") << head + fields + "}" << "fields.Viscosity=";
    QTest::newRow("no report") << head + fields + "}" << "report=none";
    // Skipping covers both levels, the top one and the inside of "fields", and does not depend on
    // the value: both unknown keys hold numbers where the known fields hold strings.
    QTest::newRow("unknown keys skipped") << head + R"(, "comment": 5, "fields": {"Porosity": "0,42", "Colour": 1}})" << "fields.Porosity=0,42";
    // The replacement is made in a copy, so the rows below still start from the unchanged head.
    QTest::newRow("version written 1.0") << QByteArray(head).replace("\"version\": 1", "\"version\": 1.0") + fields + "}" << "mode=percent";
    QTest::newRow("report line left out reads empty") << head + fields + R"(, "report": {"Object": "Дамба"}})" << "report.CheckedBy=";
    QTest::newRow("no identity, no report: an empty identity") << head + fields + "}" << "identity.sampleId=";
    // The whole line becomes the sample number; the depth written inside it, "гл. 2,5 м", is not
    // split off into the identity's depth.
    QTest::newRow("older file: its sample line is the sample number") << head + fields + R"(, "report": {"Sample": "Скв. 3, гл. 2,5 м"}})" << "identity.sampleId=Скв. 3, гл. 2,5 м";
    QTest::newRow("older file: no borehole") << head + fields + R"(, "report": {"Sample": "Скв. 3"}})" << "identity.borehole=";
    // An "identity" object, even one with the depth alone, puts the older line out of use: the
    // sample number reads empty, not "Скв. 3".
    QTest::newRow("identity over the older line") << head + fields + R"(, "identity": {"depth": "4"}, "report": {"Sample": "Скв. 3"}})" << "identity.sampleId=";
    QTest::newRow("identity line left out reads empty") << head + fields + R"(, "identity": {"depth": "4"}})" << "identity.depth=4";
    // A missing date and an empty one differ: without the key the reading fills in the current
    // day, while "" in the next row stays empty as a date left out on purpose.
    QTest::newRow("report date left out is today") << head + fields + R"(, "report": {"Object": "Дамба"}})" << "report.Date=" + QDate::currentDate().toString(Qt::ISODate);
    QTest::newRow("report date empty is none") << head + fields + R"(, "report": {"Date": ""}})" << "report.Date=";
    // FromJson keeps the separator that the file names, although the test passes a point. It is
    // ReadSampleFile, in the round trip, that gives the texts under the window's separator.
    QTest::newRow("a locale's own separator") << head + R"(, "decimalSeparator": "٫")" + fields + "}" << "separator=٫";
    // A repeated key is a fault within one object only. The second "Porosity" lies in the report,
    // where it is an unknown key and is skipped.
    QTest::newRow("the same key in two objects") << head + R"(, "fields": {"Porosity": "0,42"}, "report": {"Porosity": "1"}})" << "fields.Porosity=0,42";
    QTest::newRow("no sheet") << head + fields + "}" << "sieve=none";
    QTest::newRow("a sheet's fragments left out are rounded") << head + fields + R"(, "sieve": {"method": "dry"}})" << "sieve.fragments=окатанные";
    QTest::newRow("a sheet's text left out reads empty") << head + fields + R"(, "sieve": {"method": "dry", "retained": ["", "", "", "", "", "", "", "", "", "", "", "7"]}})" << "sieve.text1=";
    // The sheet's texts are numbered in one run with the sample mass and the washed mass ahead of
    // the sieves, so the twelfth sieve is text 2 + 12 = 14.
    QTest::newRow("a sheet's masses in their order") << head + fields + R"(, "sieve": {"method": "dry", "retained": ["", "", "", "", "", "", "", "", "", "", "", "7"]}})" << "sieve.text14=7";
    // clang-format on
}

void SampleFileTest::readingLetsPass() {
    QFETCH(QByteArray, json);
    QFETCH(QString, line);
    const TSampleReading reading = FromJson(json, PointSign);
    QCOMPARE(reading.Fault, QString());
    QVERIFY(reading.Texts.has_value());
    const QStringList lines = Flattened(*reading.Texts) + FlattenedReport(reading.Report);
    // Looks for one line among all of them, so a row fixes a single fact and says nothing of the
    // rest. When the line is missing, the message lists everything that was read.
    QVERIFY2(lines.contains(line), qPrintable(lines.join(QLatin1Char('\n'))));
}

void SampleFileTest::refusalsNameTheKeyAndTheFile_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("fault");  // after the lead that names the file
    // A sample that reads without a fault; each row spoils one thing in it, so the message
    // expected can come from that change alone.
    const QByteArray good = R"({"format": "peskomer-sample", "version": 1,
        "decimalSeparator": ",", "mode": "percent",
        "cells": ["0", "1,5", "0", "0", "0", "0", "0", "0", "0", "0", "98,5"],
        "fields": {"Porosity": "0,42"}, "identity": {"depth": "2"}, "report": {"Object": "Дамба"}})";
    // Replaces in a copy and returns it by value, leaving the good sample for the next row. A text
    // that is not found changes nothing, and the row then fails in the test because the sample
    // reads.
    const auto with = [&good](const char* text, const char* replacement) {
        QByteArray json = good;
        return json.replace(text, replacement);
    };
    // The text goes between the JSON quotes as it is, so a separator that is itself a double quote
    // has to be passed with its backslash.
    const auto separator = [&with](const char* text) {
        return with(R"("decimalSeparator": ",")",
                    QByteArray(R"("decimalSeparator": ")") + text + R"(")");
    };
    // clang-format off
    QTest::newRow("a top key twice") << with(R"("mode": "percent")", R"("mode": "percent", "mode": "cumulative")") << "поле «mode» повторяется";
    QTest::newRow("a field twice") << with(R"("Porosity": "0,42")", R"("Porosity": "0,42", "Porosity": "0,5")") << "поле «fields.Porosity» повторяется";
    QTest::newRow("an identity line twice, once escaped") << with(R"("depth": "2")", R"("depth": "2", "depth": "3")") << "поле «identity.depth» повторяется";
    QTest::newRow("a report line twice") << with(R"("Object": "Дамба")", R"("Object": "Дамба", "Object": "")") << "поле «report.Object» повторяется";
    // Adds the sheet as one more top key after the report, taking any JSON value, so that a row
    // can also pass an array in place of an object.
    const auto sheet = [&with](const char* sieve) {
        return with(R"("report": {"Object": "Дамба"})",
                    QByteArray(R"("report": {"Object": "Дамба"}, "sieve": )") + sieve);
    };
    QTest::newRow("a sheet's key twice") << sheet(R"({"method": "dry", "pan": "1", "pan": "2"})") << "поле «sieve.pan» повторяется";
    QTest::newRow("a sheet that is no object") << sheet(R"(["dry"])") << "«sieve» должно быть объектом";
    QTest::newRow("a sheet without its method") << sheet(R"({"pan": "1"})") << "нет поля «sieve.method»";
    QTest::newRow("a sheet's unknown method") << sheet(R"({"method": "wet"})") << "неизвестное значение «wet» поля «sieve.method»";
    QTest::newRow("a sheet's unknown fragments") << sheet(R"({"method": "dry", "fragments": "round"})") << "неизвестное значение «round» поля «sieve.fragments»";
    // A JSON number is refused, not turned into text: 2500 without quotes is a fault although
    // "2500" is a valid mass.
    QTest::newRow("a sheet's mass a number") << sheet(R"({"method": "dry", "sampleMass": 2500})") << "«sieve.sampleMass» должно быть строкой";
    QTest::newRow("a sheet of eleven sieves") << sheet(R"({"method": "dry", "retained": ["", "", "", "", "", "", "", "", "", "", ""]})") << "«sieve.retained» должно содержать 12 строк, а не 11";
    // The message counts sieves from one: the eleven before it are strings, and the number in the
    // last place is called 12.
    QTest::newRow("a sheet's sieve a number") << sheet(R"({"method": "dry", "retained": ["", "", "", "", "", "", "", "", "", "", "", 7]})") << "строка 12 в «sieve.retained» должна быть строкой";
    QTest::newRow("a sheet's fine part of two") << sheet(R"({"method": "dry", "finerThan": ["1", "2"]})") << "«sieve.finerThan» должно содержать 3 строки, а не 2";
    QTest::newRow("separator of two characters") << separator(",,") << "«decimalSeparator» должно быть одним знаком, а не «,,»";
    QTest::newRow("separator a digit") << separator("1") << "«decimalSeparator» не может быть цифрой: «1»";
    // Digits of other scripts are refused like the ASCII ones, so a test for 0 to 9 alone would
    // let this row through.
    QTest::newRow("separator an Arabic-Indic digit") << separator("٣") << "«decimalSeparator» не может быть цифрой: «٣»";
    // Signs and the exponent letter are part of texts such as "-6,5E-1"; as separators they would
    // make such a text ambiguous. The letter is refused in both cases.
    QTest::newRow("separator a minus") << separator("-") << "«decimalSeparator» не может быть знаком числа: «-»";
    QTest::newRow("separator a plus") << separator("+") << "«decimalSeparator» не может быть знаком числа: «+»";
    QTest::newRow("separator e") << separator("e") << "«decimalSeparator» не может быть буквой порядка: «e»";
    QTest::newRow("separator E") << separator("E") << "«decimalSeparator» не может быть буквой порядка: «E»";
    QTest::newRow("separator a blank") << separator(" ") << "«decimalSeparator» не может быть пробелом: « »";
    QTest::newRow("separator a no-break space") << separator("\u00a0") << "«decimalSeparator» не может быть пробелом: «\u00a0»";
    QTest::newRow("separator a quote") << separator(R"(\")") << "«decimalSeparator» не может быть кавычкой: «\"»";
    QTest::newRow("separator an apostrophe") << separator("'") << "«decimalSeparator» не может быть кавычкой: «'»";
    // clang-format on
}

// A file that would lose a text without a word, or whose numbers a separator would turn into
// something else, is refused with the key and the file named.
void SampleFileTest::refusalsNameTheKeyAndTheFile() {
    QFETCH(QByteArray, json);
    QFETCH(QString, fault);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("проба.peskomer"));
    // The bytes are written directly, because WriteSampleFile starts from texts and could not be
    // made to produce a repeated key or a value of the wrong type.
    Write(path, json);
    const TSampleReading reading = ReadSampleFile(path, CommaSign);
    // A refusal gives no texts at all, so a caller cannot go on with half a sample.
    QVERIFY(!reading.Texts.has_value());
    // The fault is joined on after the path has been put in, so nothing in it is taken for a
    // placeholder.
    QCOMPARE(reading.Fault, QStringLiteral("Не удалось открыть пробу «%1»: ").arg(path) + fault);
}

// The folder named in the path is a regular file: nothing can be made there, and that file
// stays as it was.
void SampleFileTest::saveUnderARegularFileFails() {
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("old.peskomer"));
    const TSampleTexts texts = PatternTexts(CommaSign, PointSign, CompositionMode::Percent);
    QCOMPARE(WriteSampleFile(old, texts), QString());
    const QByteArray before = Bytes(old);
    // The parent of this path is the file just saved. The system answers "Not a directory"
    // whatever the permissions, so the failure does not depend on who runs the test.
    const QString path = old + QStringLiteral("/new.peskomer");
    QCOMPARE(WriteSampleFile(path, texts),
             QStringLiteral("Не удалось сохранить пробу: не удаётся создать временный файл для "
                            "«%1»: Not a directory")
                 .arg(path));
    QCOMPARE(Bytes(old), before);
    // The old file must be the only one listed: a temporary file left behind by the failed save
    // would show here as a second name.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.peskomer"});
}

// The limit lets a file grow to one byte less than the new sample: its writing fails at the
// last byte, and the file it was to replace keeps every old byte, with no temporary file left
// beside it.
void SampleFileTest::failedReplacementLeavesTheOldFileWhole() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.peskomer"));
    const TSampleTexts old = PatternTexts(CommaSign, PointSign, CompositionMode::Percent);
    QCOMPARE(WriteSampleFile(path, old), QString());
    const QByteArray before = Bytes(path);
    TSampleTexts longer = old;
    longer.Cells[9] = QString(4000, QLatin1Char('7'));  // a long pasted text

    // Declared outside the block so that the message outlives the limit and is compared once the
    // limit is gone.
    QString fault;
    {
        // The size is taken from the bytes of the same sample without a report, which is what the
        // save below writes: for N bytes the limit is N - 1. The limit lasts to the end of the
        // block.
        const TFileSizeLimit limit(static_cast<rlim_t>(ToJson(longer).size()) - 1);
        fault = WriteSampleFile(path, longer);
    }
    // The message names the file the user asked for, not the temporary one, followed by the
    // system's own text for the error.
    QCOMPARE(fault, QStringLiteral("Не удалось сохранить пробу: не удаётся записать «%1»: File too "
                                   "large")
                        .arg(path));
    QCOMPARE(Bytes(path), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"x.peskomer"});
    // Without the limit the same save goes through.
    QCOMPARE(WriteSampleFile(path, longer), QString());
    QCOMPARE(Bytes(path), ToJson(longer));
}

// A shorter sample over a longer file: the file holds the new bytes and nothing of the old.
void SampleFileTest::saveReplacesTheWholeFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.peskomer"));
    // The old content is longer than the new sample and is no JSON. Writing over it in place
    // without cutting it would leave a tail of z, and a save that first had to read the old file
    // would fail.
    Write(path, QByteArray(20000, 'z'));
    const TSampleTexts texts = PatternTexts(PointSign, CommaSign, CompositionMode::Cumulative);
    QCOMPARE(WriteSampleFile(path, texts), QString());
    QCOMPARE(Bytes(path), ToJson(texts));
}

// Texts handed over without a separator (as another window may make them) are taken as typed
// with the window's, unchanged.
void SampleFileTest::textsWithoutASeparatorAreTheWindows() {
    TSampleTexts texts = PatternTexts(CommaSign, PointSign, CompositionMode::Percent);
    // Only the separator's name is removed; the texts still have their commas, and one of them has
    // a point as well.
    texts.DecimalSeparator.clear();
    const TSampleTexts taken = WithSeparator(texts, CommaSign);
    // The lists include the separator, so this checks both that the comma was filled in and that
    // no text was swapped on the way: "1.5,2" stays as it is.
    QCOMPARE(Flattened(taken),
             Flattened(PatternTexts(CommaSign, PointSign, CompositionMode::Percent)));
}

// The test class is declared in a .cpp file, so its meta-object code has to be included at the
// end, after the class is complete.
QTEST_GUILESS_MAIN(SampleFileTest)
#include "sample_file_test.moc"
