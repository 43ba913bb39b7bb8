/*
 * Turns a sample's texts into JSON and back, and reads and writes them as files. Reading goes from
 * the bytes through FromJson to the head, the body and the optional report, stopping at the first
 * fault; ReadSampleFile then brings the texts to the caller's decimal separator. The readers
 * return a fault text, empty on success, and fill their output as they go. Cells and fields stay
 * texts throughout: nothing here parses them as numbers. The functions after the unnamed namespace
 * also offer the body and header parts on their own.
 */
#include "ui/sample_file/sample_file.h"

#include "ui/sample_file/sample_json.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <algorithm>

namespace peskomer {

namespace {

// ToJson writes this name and version, and ReadHead refuses a file with others, so changing either
// makes existing files unreadable.
constexpr char FormatName[] = "peskomer-sample";
constexpr int FormatVersion = 1;
constexpr char DateForm[] = "yyyy-MM-dd";

// One table serves both directions: ReadBody looks the mode up by name, WriteSampleBody by value.
// A mode missing here would be written without its "mode" key, which ReadBody then refuses.
struct TModeName {
    CompositionMode Mode;
    const char* Name;
};
constexpr TModeName ModeNames[] = {{CompositionMode::Percent, "percent"},
                                   {CompositionMode::Cumulative, "cumulative"}};

// The header's lines under their keys in "report".
struct THeaderLine {
    const char* Key;
    QString TReportHeader::*Line;
};
// Reading, writing and HeaderFilledIn all loop over this table, so a text line added here reaches
// all three. The date is not a QString and is handled apart in each.
const THeaderLine HeaderLines[] = {{"Object", &TReportHeader::Object},
                                   {"Sample", &TReportHeader::Sample},
                                   {"PerformedBy", &TReportHeader::PerformedBy},
                                   {"CheckedBy", &TReportHeader::CheckedBy}};

QString Latin(const char* text) {
    return QString::fromLatin1(text);
}

TSampleReading Refused(const QString& fault) {
    return {std::nullopt, fault};
}

// The Russian instrumental of a JSON type, for "должно быть …".
QString TypeName(QJsonValue::Type type) {
    switch (type) {
        case QJsonValue::String:
            return QStringLiteral("строкой");
        case QJsonValue::Double:
            return QStringLiteral("числом");
        case QJsonValue::Array:
            return QStringLiteral("массивом");
        case QJsonValue::Object:
            return QStringLiteral("объектом");
        // Booleans and null end here; no caller in this file asks for them.
        default:
            return QStringLiteral("значением");
    }
}

using TNeed = TJsonNeed;

// For keys at the root, where the key is also the path shown in a fault.
QString Look(const QJsonObject& object, const char* key, QJsonValue::Type type, TNeed need,
             QJsonValue& value) {
    return LookJson(object, Latin(key), Latin(key), type, need, value);
}

// For nested keys: the fault names the full path, such as "report.Date", while the lookup uses the
// bare key.
QString Look(const QJsonObject& object, const QString& key, const QString& path,
             QJsonValue::Type type, TNeed need, QJsonValue& value) {
    return LookJson(object, key, path, type, need, value);
}

QString ReadHeaderLines(const QJsonObject& report, TReportHeader& header) {
    QJsonValue value;
    for (const THeaderLine& line : HeaderLines) {
        const QString path = QStringLiteral("report.") + Latin(line.Key);
        if (QString fault =
                Look(report, Latin(line.Key), path, QJsonValue::String, TNeed::Optional, value);
            !fault.isEmpty()) {
            return fault;
        }
        // An absent key leaves value undefined and toString() empty, so the line is cleared, not
        // kept from before.
        header.*line.Line = value.toString();
    }
    if (QString fault = Look(report, Latin("Date"), QStringLiteral("report.Date"),
                             QJsonValue::String, TNeed::Optional, value);
        !fault.isEmpty()) {
        return fault;
    }
    // Without the key the header keeps the date it came with. An empty text gives an invalid date
    // and no fault, matching what HeaderLinesJson writes for an invalid date.
    if (value.isString()) {
        const QString text = value.toString();
        header.Date = QDate::fromString(text, Latin(DateForm));
        if (!text.isEmpty() && !header.Date.isValid()) {
            return QStringLiteral("«report.Date» должно быть датой ГГГГ-ММ-ДД, а не ") +
                   QuotedText(text);
        }
    }
    return {};
}

// "format", "version" and "decimalSeparator".
QString ReadHead(const QJsonObject& root, TSampleTexts& texts) {
    QJsonValue value;
    if (QString fault = Look(root, "format", QJsonValue::String, TNeed::Required, value);
        !fault.isEmpty()) {
        return fault;
    }
    if (value.toString() != Latin(FormatName)) {
        return QStringLiteral("неизвестный формат ") + QuotedText(value.toString());
    }
    if (QString fault = Look(root, "version", QJsonValue::Double, TNeed::Required, value);
        !fault.isEmpty()) {
        return fault;
    }
    // Compared as a double, without rounding: 1 and 1.0 pass, 1.5 is refused.
    if (value.toDouble() != FormatVersion) {
        return QStringLiteral("неизвестная версия ") + QString::number(value.toDouble());
    }
    if (QString fault = Look(root, "decimalSeparator", QJsonValue::String, TNeed::Optional, value);
        !fault.isEmpty()) {
        return fault;
    }
    // Without the key the separator set by FromJson stays.
    if (value.isString()) {
        // Swapped would match an empty separator at every position without moving on, and never
        // end.
        if (value.toString().isEmpty()) {
            return QStringLiteral("пустое поле «decimalSeparator»");
        }
        texts.DecimalSeparator = value.toString();
    }
    return {};
}

// "mode", "cells" and "fields".
QString ReadBody(const QJsonObject& root, TSampleTexts& texts) {
    QJsonValue value;
    if (QString fault = Look(root, "mode", QJsonValue::String, TNeed::Required, value);
        !fault.isEmpty()) {
        return fault;
    }
    // The match is exact, letter case included: "Percent" is refused.
    const auto mode = std::find_if(std::begin(ModeNames), std::end(ModeNames),
                                   [&](const TModeName& m) { return value == Latin(m.Name); });
    if (mode == std::end(ModeNames)) {
        return QStringLiteral("неизвестный режим ") + QuotedText(value.toString());
    }
    texts.Mode = mode->Mode;
    if (QString fault = Look(root, "cells", QJsonValue::Array, TNeed::Required, value);
        !fault.isEmpty()) {
        return fault;
    }
    const QJsonArray cells = value.toArray();
    // The exact count is checked first, so the loop below stays inside both the JSON array and
    // texts.Cells.
    if (cells.size() != ClassCount) {
        return QStringLiteral("«cells» должно содержать %1 строк, а не %2")
            .arg(ClassCount)
            .arg(cells.size());
    }
    for (int k = 0; k < ClassCount; ++k) {
        if (!cells[k].isString()) {
            // Cells are numbered from 1 in the message: index 0 is reported as cell 1.
            return QStringLiteral("ячейка %1 в «cells» должна быть строкой").arg(k + 1);
        }
        texts.Cells[static_cast<std::size_t>(k)] = cells[k].toString();
    }
    if (QString fault = Look(root, "fields", QJsonValue::Object, TNeed::Required, value);
        !fault.isEmpty()) {
        return fault;
    }
    const QJsonObject fields = value.toObject();
    for (std::size_t i = 0; i < std::size(SampleParameters); ++i) {
        // Names and Fields are paired by index in SampleParameters, here and in WriteSampleBody.
        // Keys in "fields" that are not in that table are ignored.
        const QString key = Latin(SampleParameters[i].Name);
        if (QString fault = Look(fields, key, QStringLiteral("fields.") + key, QJsonValue::String,
                                 TNeed::Optional, value);
            !fault.isEmpty()) {
            return fault;
        }
        texts.Fields[i] = value.toString();  // an absent field stays empty
    }
    return {};
}

// "report", when there is one.
QString ReadReport(const QJsonObject& root, TSampleTexts& texts) {
    QJsonValue value;
    if (QString fault = Look(root, "report", QJsonValue::Object, TNeed::Optional, value);
        !fault.isEmpty()) {
        return fault;
    }
    if (value.isObject()) {
        // Starts from a default header, so a report without a date gets today's. Without a
        // "report" object texts.Report is left alone.
        texts.Report = TReportHeader{};
        return ReadHeaderLines(value.toObject(), *texts.Report);
    }
    return {};
}

QJsonObject HeaderLinesJson(const TReportHeader& header) {
    QJsonObject report;
    for (const THeaderLine& line : HeaderLines) {
        report.insert(Latin(line.Key), header.*line.Line);
    }
    report.insert(Latin("Date"),
                  header.Date.isValid() ? header.Date.toString(Latin(DateForm)) : QString());
    return report;
}

// Exchanges a and b in a single pass: with "," and "." the text "1,234.5" becomes "1.234,5". Two
// replacements in a row would turn both separators into the same one. Both a and b must be
// non-empty, or the position stops advancing; where both match, a wins.
QString Swapped(const QString& text, const QString& a, const QString& b) {
    QString out;
    for (qsizetype at = 0; at < text.size();) {
        const QStringView rest = QStringView(text).mid(at);
        if (rest.startsWith(a)) {
            out += b;
            at += a.size();
        } else if (rest.startsWith(b)) {
            out += a;
            at += b.size();
        } else {
            out += text[at++];
        }
    }
    return out;
}

}  // namespace

QString QuotedText(const QString& text) {
    return QStringLiteral("«%1»").arg(text);
}

// Returns the fault, or an empty string. An absent optional key is no fault and leaves value
// undefined, which is why callers test isString() or isObject() afterwards. A key holding null is
// present with the wrong type, so it is a fault even when optional.
QString LookJson(const QJsonObject& object, const QString& key, const QString& path,
                 QJsonValue::Type type, TJsonNeed need, QJsonValue& value) {
    value = object.value(key);
    if (value.isUndefined()) {
        return need == TNeed::Required ? QStringLiteral("нет поля ") + QuotedText(path) : QString();
    }
    if (value.type() != type) {
        return QuotedText(path) + QStringLiteral(" должно быть ") + TypeName(type);
    }
    return {};
}

// On a fault texts may be partly filled, for example with the mode set and the cells not, so the
// caller should drop them.
QString ReadSampleBody(const QJsonObject& object, TSampleTexts& texts) {
    return ReadBody(object, texts);
}

// Inserts its three keys into the caller's object and leaves the others there, so the body can sit
// beside other data.
void WriteSampleBody(const TSampleTexts& texts, QJsonObject& object) {
    for (const TModeName& mode : ModeNames) {
        if (mode.Mode == texts.Mode) {
            object.insert(Latin("mode"), Latin(mode.Name));
        }
    }
    QJsonArray cells;
    for (const QString& cell : texts.Cells) {
        cells.append(cell);
    }
    object.insert(Latin("cells"), cells);
    QJsonObject fields;
    for (std::size_t i = 0; i < std::size(SampleParameters); ++i) {
        fields.insert(Latin(SampleParameters[i].Name), texts.Fields[i]);
    }
    object.insert(Latin("fields"), fields);
}

QString ReadReportHeader(const QJsonObject& report, TReportHeader& header) {
    return ReadHeaderLines(report, header);
}

QJsonObject ReportHeaderJson(const TReportHeader& header) {
    return HeaderLinesJson(header);
}

QString SwappedSeparators(const QString& text, const QString& a, const QString& b) {
    return Swapped(text, a, b);
}

QByteArray ToJson(const TSampleTexts& texts) {
    QJsonObject root;
    root.insert(Latin("format"), Latin(FormatName));
    root.insert(Latin("version"), FormatVersion);
    // The texts are written as they stand; this key tells the reader which separator they use.
    root.insert(Latin("decimalSeparator"), texts.DecimalSeparator);
    WriteSampleBody(texts, root);
    if (texts.Report) {
        root.insert(Latin("report"), HeaderLinesJson(*texts.Report));
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// The separator given here is only what is assumed for a file that names none; the texts are not
// converted to it.
TSampleReading FromJson(const QByteArray& bytes, const QString& separator) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        // The offset is where the parser stopped in the bytes.
        return Refused(
            QStringLiteral("это не JSON (%1, байт %2)").arg(error.errorString()).arg(error.offset));
    }
    if (!document.isObject()) {
        return Refused(QStringLiteral("в файле не объект JSON"));
    }
    TSampleTexts texts;
    texts.DecimalSeparator = separator;
    const QJsonObject root = document.object();
    // The head goes first, so a file of another format or version is reported as such and not by
    // some missing body key.
    if (QString fault = ReadHead(root, texts); !fault.isEmpty()) {
        return Refused(fault);
    }
    if (QString fault = ReadBody(root, texts); !fault.isEmpty()) {
        return Refused(fault);
    }
    if (QString fault = ReadReport(root, texts); !fault.isEmpty()) {
        return Refused(fault);
    }
    return {std::move(texts), {}};
}

// Exchanges the two separators instead of only replacing the old one. Going from "," to ".",
// "0,42" becomes "0.42", while a stray "0.42" becomes "0,42" and does not pass for a text in the
// new form. Equal separators leave the texts untouched.
TSampleTexts WithSeparator(TSampleTexts texts, const QString& separator) {
    if (texts.DecimalSeparator != separator) {
        for (QString& cell : texts.Cells) {
            cell = Swapped(cell, texts.DecimalSeparator, separator);
        }
        for (QString& field : texts.Fields) {
            field = Swapped(field, texts.DecimalSeparator, separator);
        }
        texts.DecimalSeparator = separator;
    }
    return texts;
}

bool HeaderFilledIn(const TReportHeader& header) {
    for (const THeaderLine& line : HeaderLines) {
        if (!(header.*line.Line).isEmpty()) {
            return true;
        }
    }
    // Today's date is the default and does not count as filled in. Any other date does, an invalid
    // one included, even when the four lines are empty.
    return header.Date != QDate::currentDate();
}

TSampleReading ReadSampleFile(const QString& path, const QString& separator) {
    const QString failed = QStringLiteral("Не удалось открыть пробу %1: ").arg(QuotedText(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return Refused(failed + file.errorString());
    }
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it got before a failure, so the error is checked before the bytes
    // are parsed; otherwise a read error would show as broken JSON.
    if (file.error() != QFileDevice::NoError) {
        return Refused(failed + file.errorString());
    }
    TSampleReading reading = FromJson(bytes, separator);
    if (!reading.Texts) {
        return Refused(failed + reading.Fault);
    }
    // Here the texts take the caller's separator, whichever one the file named.
    reading.Texts = WithSeparator(std::move(*reading.Texts), separator);
    return reading;
}

QString WriteSampleFile(const QString& path, const TSampleTexts& texts) {
    const QString failed =
        QStringLiteral("Не удалось сохранить пробу в %1: ").arg(QuotedText(path));
    // Unbuffered, and written piece by piece: a buffered QSaveFile takes a short write (a full
    // disk, a file size limit) for a complete one and commits the cut-off file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return failed + file.errorString();
    }
    const QByteArray bytes = ToJson(texts);
    // Each round continues where the last write stopped: if 600 of 1000 bytes were taken, the next
    // one offers the 400 from offset 600.
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 piece = file.write(bytes.constData() + written, bytes.size() - written);
        // Zero counts as a failure too, since the loop would otherwise repeat without progress.
        if (piece <= 0) {
            // Taken before cancelWriting, so the text is that of the failed write.
            const QString reason = file.errorString();
            file.cancelWriting();  // the temporary file goes, the old one stays
            return failed + reason;
        }
        written += piece;
    }
    // Only commit puts the new file in the target's place; until then an existing sample is
    // unchanged.
    if (!file.commit()) {
        return failed + file.errorString();
    }
    return {};
}

}  // namespace peskomer
