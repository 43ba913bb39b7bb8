#include "ui/documents/sample_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

#include "ui/base/file_reading.h"
#include "ui/base/file_writing.h"
#include "ui/documents/sample_json.h"

namespace peskomer {

namespace {

constexpr char FormatName[] = "peskomer-sample";
constexpr int FormatVersion = 1;
constexpr char DateForm[] = "yyyy-MM-dd";

struct TModeName {
    CompositionMode Mode;
    const char* Name;
};
constexpr TModeName ModeNames[] = {{CompositionMode::Percent, "percent"},
                                   {CompositionMode::Cumulative, "cumulative"}};

// The session's header lines under their keys in "report".
struct THeaderLine {
    const char* Key;
    QString TReportHeader::*Line;
};
const THeaderLine HeaderLines[] = {{"Object", &TReportHeader::Object},
                                   {"PerformedBy", &TReportHeader::PerformedBy},
                                   {"CheckedBy", &TReportHeader::CheckedBy}};

// The sample's identity under its keys in "identity".
struct TIdentityLine {
    const char* Key;
    QString TSampleIdentity::*Line;
};
const TIdentityLine IdentityLines[] = {{"borehole", &TSampleIdentity::Borehole},
                                       {"depth", &TSampleIdentity::Depth},
                                       {"sampleId", &TSampleIdentity::SampleId}};

// A file written before the identity had its own object kept the sample in the report's lines.
constexpr char OldSampleKey[] = "Sample";

QString Latin(const char* text) {
    return QString::fromLatin1(text);
}

QString Quoted(const QString& text) {
    return QStringLiteral("«%1»").arg(text);
}

TSampleReading Refused(const QString& fault) {
    return {std::nullopt, std::nullopt, fault};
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
        default:
            return QStringLiteral("значением");
    }
}

enum class TNeed { Required, Optional };

// Looks up `key` of `object`, named `path` in a fault. A fault when the key is required and
// absent, or present with another type than `type`; an absent optional key leaves `value`
// undefined.
QString Look(const QJsonObject& object, const QString& key, const QString& path,
             QJsonValue::Type type, TNeed need, QJsonValue& value) {
    value = object.value(key);
    if (value.isUndefined()) {
        return need == TNeed::Required ? QStringLiteral("нет поля ") + Quoted(path) : QString();
    }
    if (value.type() != type) {
        return Quoted(path) + QStringLiteral(" должно быть ") + TypeName(type);
    }
    return {};
}

QString Look(const QJsonObject& object, const char* key, QJsonValue::Type type, TNeed need,
             QJsonValue& value) {
    return Look(object, Latin(key), Latin(key), type, need, value);
}

QString ReadHeader(const QJsonObject& report, TReportHeader& header) {
    QJsonValue value;
    for (const THeaderLine& line : HeaderLines) {
        const QString path = QStringLiteral("report.") + Latin(line.Key);
        if (QString fault =
                Look(report, Latin(line.Key), path, QJsonValue::String, TNeed::Optional, value);
            !fault.isEmpty()) {
            return fault;
        }
        header.*line.Line = value.toString();
    }
    if (QString fault = Look(report, Latin("Date"), QStringLiteral("report.Date"),
                             QJsonValue::String, TNeed::Optional, value);
        !fault.isEmpty()) {
        return fault;
    }
    if (value.isString()) {
        const QString text = value.toString();
        header.Date = QDate::fromString(text, Latin(DateForm));
        if (!text.isEmpty() && !header.Date.isValid()) {
            return QStringLiteral("«report.Date» должно быть датой ГГГГ-ММ-ДД, а не ") +
                   Quoted(text);
        }
    }
    return {};
}

// "identity"; without it, the sample line of an older file's "report" as the sample's number,
// since that line held whatever the user typed about the sample; neither: an empty identity.
QString ReadIdentity(const QJsonObject& root, const QJsonObject& report,
                     TSampleIdentity& identity) {
    QJsonValue value;
    if (QString fault = Look(root, "identity", QJsonValue::Object, TNeed::Optional, value);
        !fault.isEmpty()) {
        return fault;
    }
    if (!value.isObject()) {
        const QString path = QStringLiteral("report.") + Latin(OldSampleKey);
        if (QString fault =
                Look(report, Latin(OldSampleKey), path, QJsonValue::String, TNeed::Optional, value);
            !fault.isEmpty()) {
            return fault;
        }
        identity = TSampleIdentity{};
        identity.SampleId = value.toString();
        return {};
    }
    const QJsonObject lines = value.toObject();
    for (const TIdentityLine& line : IdentityLines) {
        const QString path = QStringLiteral("identity.") + Latin(line.Key);
        if (QString fault =
                Look(lines, Latin(line.Key), path, QJsonValue::String, TNeed::Optional, value);
            !fault.isEmpty()) {
            return fault;
        }
        identity.*line.Line = value.toString();
    }
    return {};
}

// A text longer than a field of the window holds would be cut there without a word.
QString TooLong(const QString& name) {
    return QStringLiteral("%1 длиннее %2 знаков").arg(name).arg(SampleTextLimit);
}

QString CheckLengths(const TSampleTexts& texts, const std::optional<TReportHeader>& report) {
    const auto tooLong = [](const QString& text) { return text.size() > SampleTextLimit; };
    for (std::size_t k = 0; k < texts.Cells.size(); ++k) {
        if (tooLong(texts.Cells[k])) {
            return TooLong(QStringLiteral("ячейка %1 в «cells»").arg(k + 1));
        }
    }
    for (std::size_t i = 0; i < texts.Fields.size(); ++i) {
        if (tooLong(texts.Fields[i])) {
            return TooLong(Quoted(QStringLiteral("fields.") + Latin(SampleParameters[i].Name)));
        }
    }
    for (const TIdentityLine& line : IdentityLines) {
        if (tooLong(texts.Identity.*line.Line)) {
            return TooLong(Quoted(QStringLiteral("identity.") + Latin(line.Key)));
        }
    }
    for (const THeaderLine& line : HeaderLines) {
        if (report && tooLong(*report.*line.Line)) {
            return TooLong(Quoted(QStringLiteral("report.") + Latin(line.Key)));
        }
    }
    return {};
}

QString ReadMode(const QJsonObject& root, TSampleTexts& texts) {
    QJsonValue value;
    if (QString fault = Look(root, "mode", QJsonValue::String, TNeed::Required, value);
        !fault.isEmpty()) {
        return fault;
    }
    const auto mode = std::find_if(std::begin(ModeNames), std::end(ModeNames),
                                   [&](const TModeName& m) { return value == Latin(m.Name); });
    if (mode == std::end(ModeNames)) {
        return QStringLiteral("неизвестный режим ") + Quoted(value.toString());
    }
    texts.Mode = mode->Mode;
    return {};
}

// "format", "version", "mode" and "decimalSeparator".
QString ReadHead(const QJsonObject& root, TSampleTexts& texts) {
    QJsonValue value;
    if (QString fault = Look(root, "format", QJsonValue::String, TNeed::Required, value);
        !fault.isEmpty()) {
        return fault;
    }
    if (value.toString() != Latin(FormatName)) {
        return QStringLiteral("неизвестный формат ") + Quoted(value.toString());
    }
    if (QString fault = Look(root, "version", QJsonValue::Double, TNeed::Required, value);
        !fault.isEmpty()) {
        return fault;
    }
    if (value.toDouble() != FormatVersion) {
        return QStringLiteral("неизвестная версия ") + QString::number(value.toDouble());
    }
    if (QString fault = ReadMode(root, texts); !fault.isEmpty()) {
        return fault;
    }
    if (QString fault = Look(root, "decimalSeparator", QJsonValue::String, TNeed::Optional, value);
        !fault.isEmpty()) {
        return fault;
    }
    if (value.isString()) {
        if (value.toString().isEmpty()) {
            return QStringLiteral("пустое поле «decimalSeparator»");
        }
        texts.DecimalSeparator = value.toString();
    }
    return {};
}

QString ReadCellsAndFields(const QJsonObject& root, TSampleTexts& texts) {
    QJsonValue value;
    if (QString fault = Look(root, "cells", QJsonValue::Array, TNeed::Required, value);
        !fault.isEmpty()) {
        return fault;
    }
    const QJsonArray cells = value.toArray();
    if (cells.size() != ClassCount) {
        return QStringLiteral("«cells» должно содержать %1 строк, а не %2")
            .arg(ClassCount)
            .arg(cells.size());
    }
    for (int k = 0; k < ClassCount; ++k) {
        if (!cells[k].isString()) {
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

// "cells", "fields" and "report".
QString ReadBody(const QJsonObject& root, TSampleTexts& texts,
                 std::optional<TReportHeader>& header) {
    if (QString fault = ReadCellsAndFields(root, texts); !fault.isEmpty()) {
        return fault;
    }
    QJsonValue value;
    if (QString fault = Look(root, "report", QJsonValue::Object, TNeed::Optional, value);
        !fault.isEmpty()) {
        return fault;
    }
    QJsonObject report;
    if (value.isObject()) {
        report = value.toObject();
        header = TReportHeader{};
        if (QString fault = ReadHeader(report, *header); !fault.isEmpty()) {
            return fault;
        }
    }
    return ReadIdentity(root, report, texts.Identity);
}

QJsonObject HeaderJson(const TReportHeader& header) {
    QJsonObject report;
    for (const THeaderLine& line : HeaderLines) {
        report.insert(Latin(line.Key), header.*line.Line);
    }
    report.insert(Latin("Date"),
                  header.Date.isValid() ? header.Date.toString(Latin(DateForm)) : QString());
    return report;
}

// Every `a` of `text` becomes `b` and every `b` becomes `a`.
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

QString ParseJsonObject(const QByteArray& bytes, QJsonObject& object) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        return QStringLiteral("это не JSON (%1, байт %2)")
            .arg(error.errorString())
            .arg(error.offset);
    }
    if (!document.isObject()) {
        return QStringLiteral("в файле не объект JSON");
    }
    object = document.object();
    return {};
}

QString QuotedText(const QString& text) {
    return Quoted(text);
}

QString LookJson(const QJsonObject& object, const QString& key, const QString& path,
                 QJsonValue::Type type, TJsonNeed need, QJsonValue& value) {
    return Look(object, key, path, type,
                need == TJsonNeed::Required ? TNeed::Required : TNeed::Optional, value);
}

QString ReadSampleBody(const QJsonObject& object, TSampleTexts& texts) {
    if (QString fault = ReadMode(object, texts); !fault.isEmpty()) {
        return fault;
    }
    if (QString fault = ReadCellsAndFields(object, texts); !fault.isEmpty()) {
        return fault;
    }
    if (QString fault = ReadIdentity(object, QJsonObject(), texts.Identity); !fault.isEmpty()) {
        return fault;
    }
    return CheckLengths(texts, std::nullopt);
}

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
    QJsonObject identity;
    for (const TIdentityLine& line : IdentityLines) {
        identity.insert(Latin(line.Key), texts.Identity.*line.Line);
    }
    object.insert(Latin("identity"), identity);
}

QString ReadReportHeader(const QJsonObject& report, TReportHeader& header) {
    return ReadHeader(report, header);
}

QJsonObject ReportHeaderJson(const TReportHeader& header) {
    return HeaderJson(header);
}

QByteArray ToJson(const TSampleTexts& texts, const std::optional<TReportHeader>& report) {
    QJsonObject root;
    root.insert(Latin("format"), Latin(FormatName));
    root.insert(Latin("version"), FormatVersion);
    root.insert(Latin("decimalSeparator"), texts.DecimalSeparator);
    WriteSampleBody(texts, root);
    if (report) {
        root.insert(Latin("report"), HeaderJson(*report));
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

TSampleReading FromJson(const QByteArray& bytes, const QString& separator) {
    QJsonObject root;
    if (QString fault = ParseJsonObject(bytes, root); !fault.isEmpty()) {
        return Refused(fault);
    }
    TSampleTexts texts;
    texts.DecimalSeparator = separator;
    std::optional<TReportHeader> report;
    if (QString fault = ReadHead(root, texts); !fault.isEmpty()) {
        return Refused(fault);
    }
    if (QString fault = ReadBody(root, texts, report); !fault.isEmpty()) {
        return Refused(fault);
    }
    if (QString fault = CheckLengths(texts, report); !fault.isEmpty()) {
        return Refused(fault);
    }
    return {std::move(texts), std::move(report), {}};
}

TSampleTexts WithSeparator(TSampleTexts texts, const QString& separator) {
    if (!texts.DecimalSeparator.isEmpty() && texts.DecimalSeparator != separator) {
        for (QString& cell : texts.Cells) {
            cell = Swapped(cell, texts.DecimalSeparator, separator);
        }
        for (QString& field : texts.Fields) {
            field = Swapped(field, texts.DecimalSeparator, separator);
        }
    }
    texts.DecimalSeparator = separator;
    return texts;
}

bool HeaderFilledIn(const TReportHeader& header) {
    for (const THeaderLine& line : HeaderLines) {
        if (!(header.*line.Line).isEmpty()) {
            return true;
        }
    }
    return header.Date != QDate::currentDate();
}

TSampleReading ReadSampleFile(const QString& path, const QString& separator) {
    const QString failed = QStringLiteral("Не удалось открыть пробу %1: ").arg(Quoted(path));
    QByteArray bytes;
    if (QString fault = ReadWholeFile(path, SampleFileLimitMiB, bytes); !fault.isEmpty()) {
        return Refused(failed + fault);
    }
    TSampleReading reading = FromJson(bytes, separator);
    if (!reading.Texts) {
        return Refused(failed + reading.Fault);
    }
    reading.Texts = WithSeparator(std::move(*reading.Texts), separator);
    return reading;
}

QString WriteSampleFile(const QString& path, const TSampleTexts& texts,
                        const std::optional<TReportHeader>& report) {
    const QString fault = WriteWholeFile(path, ToJson(texts, report));
    return fault.isEmpty() ? fault : QStringLiteral("Не удалось сохранить пробу: ") + fault;
}

}  // namespace peskomer
