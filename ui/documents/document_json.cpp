/*
 * Turns JSON bytes into sample texts and report lines and back, through small readers that each
 * return a fault text, empty on success. Reading begins with ReadEnvelope, which parses and checks
 * the top object; ReadSampleBody and ReadReport then take their keys out of an object, with every
 * lookup going through Look. Writing starts from EnvelopeJson, the Write functions insert their
 * parts, and DocumentBytes makes the text. Both directions share the same name tables, so a
 * written key is the one looked up again. Outputs are filled along the way and may be partly
 * overwritten when a fault comes back.
 */
#include "ui/documents/document_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

namespace peskomer {

namespace {

// Written into new files and compared for equality on reading, so raising it makes ReadEnvelope
// refuse files that carry the former number.
constexpr int FormatVersion = 1;
constexpr char DateForm[] = "yyyy-MM-dd";

struct TModeName {
    CompositionMode Mode;
    const char* Name;
};
// Searched by name in ReadMode and by mode in WriteSampleBody. A mode without a row here would be
// written with no "mode" key, which ReadMode then refuses as missing.
constexpr TModeName ModeNames[] = {{CompositionMode::Percent, "percent"},
                                   {CompositionMode::Cumulative, "cumulative"}};

// The session's header lines under their keys in "report".
struct THeaderLine {
    const char* Key;
    QString TReportHeader::*Line;
};
// A row added here is read, written and counted by HeaderFilledIn at once. The date is handled
// apart because it is a QDate and not a QString member.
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

QString Latin(const char* text) {
    return QString::fromLatin1(text);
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

// "строку", "строки" or "строк", as the accusative after the count `n` has it.
QString Strings(std::size_t n) {
    // 1, 21 and 101 pass; 11 ends in 1 too but is kept out by the second test and falls through to
    // "строк".
    if (n % 10 == 1 && n % 100 != 11) {
        return QStringLiteral("строку");
    }
    // 22 gives "строки"; 12 has the same last digit, but 12 % 100 lies within 12 to 14, so it
    // gives "строк".
    if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14)) {
        return QStringLiteral("строки");
    }
    return QStringLiteral("строк");
}

// A text longer than a field of the window holds would be cut there without a word.
QString TooLong(const QString& name) {
    return QStringLiteral("%1 длиннее %2 знаков").arg(name).arg(SampleTextLimit);
}

QString ParseObject(const QByteArray& bytes, TRepeatWording wording, QJsonObject& object) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        return QStringLiteral("это не JSON (%1, байт %2)")
            .arg(error.errorString())
            .arg(error.offset);
    }
    // Scans the raw bytes because a QJsonObject holds one value per key, so a repeat can no longer
    // be seen in it. The scan follows only strings and punctuation and relies on the parse above
    // having accepted the bytes.
    if (const std::optional<TJsonPath> repeated = RepeatedKey(bytes)) {
        return wording(*repeated);
    }
    if (!document.isObject()) {
        return QStringLiteral("в файле не объект JSON");
    }
    object = document.object();
    return {};
}

// Why `separator` cannot stand between a number's digits: what the number conversion
// (engine/number_text.h) reads as part of a number or trims off, or a quote, which would have
// every number of an exported table quoted; empty when it can.
QString SeparatorFault(const QString& separator) {
    // Counted in code points, so a character that takes two UTF-16 units still counts as one.
    const QList<uint> characters = separator.toUcs4();
    if (characters.isEmpty()) {
        return QStringLiteral("пустое поле «decimalSeparator»");
    }
    if (characters.size() > 1) {
        return QStringLiteral("«decimalSeparator» должно быть одним знаком, а не ") +
               Quoted(separator);
    }
    const char32_t c = characters.front();
    QString what;
    // QChar's tests go by Unicode class: digits of other scripts are refused as well as 0 to 9,
    // and below, a no-break space as well as a plain one.
    if (QChar::isDigit(c)) {
        what = QStringLiteral("цифрой");
    } else if (c == U'+' || c == U'-') {
        what = QStringLiteral("знаком числа");
    } else if (c == U'e' || c == U'E') {
        what = QStringLiteral("буквой порядка");
    } else if (QChar::isSpace(c)) {
        what = QStringLiteral("пробелом");
    } else if (c == U'"' || c == U'\'') {
        what = QStringLiteral("кавычкой");
    }
    return what.isEmpty() ? QString()
                          : QStringLiteral("«decimalSeparator» не может быть %1: %2")
                                .arg(what, Quoted(separator));
}

QString ReadSeparator(const QJsonObject& root, QString& separator) {
    QJsonValue value;
    if (QString fault = Look(root, "decimalSeparator", QJsonValue::String, TNeed::Optional, value);
        !fault.isEmpty() || value.isUndefined()) {
        // Returns the fault or, for an absent key, an empty text; in both cases `separator` keeps
        // the default the caller put there.
        return fault;
    }
    if (QString fault = SeparatorFault(value.toString()); !fault.isEmpty()) {
        return fault;
    }
    separator = value.toString();
    return {};
}

QString ReadMode(const QJsonObject& object, TSampleTexts& texts) {
    QJsonValue value;
    if (QString fault = Look(object, "mode", QJsonValue::String, TNeed::Required, value);
        !fault.isEmpty()) {
        return fault;
    }
    // The match is exact, so "Percent" is an unknown mode.
    const auto mode = std::find_if(std::begin(ModeNames), std::end(ModeNames),
                                   [&](const TModeName& m) { return value == Latin(m.Name); });
    if (mode == std::end(ModeNames)) {
        return QStringLiteral("неизвестный режим ") + Quoted(value.toString());
    }
    texts.Mode = mode->Mode;
    return {};
}

QString ReadCells(const QJsonObject& object, TSampleTexts& texts) {
    // The number of strings demanded is the size texts.Cells has on entry. The element's noun must
    // be feminine to agree with "должна" in the fault of ReadTexts.
    return ReadTexts(object, QStringLiteral("cells"), QStringLiteral("cells"),
                     QStringLiteral("ячейка"), TNeed::Required, texts.Cells);
}

QString ReadFields(const QJsonObject& object, TSampleTexts& texts) {
    QJsonValue value;
    if (QString fault = Look(object, "fields", QJsonValue::Object, TNeed::Required, value);
        !fault.isEmpty()) {
        return fault;
    }
    const QJsonObject fields = value.toObject();
    // texts.Fields runs parallel to SampleParameters: the text under the name of parameter i lands
    // in field i, so both must keep the same order and length.
    for (std::size_t i = 0; i < std::size(SampleParameters); ++i) {
        const QString key = Latin(SampleParameters[i].Name);
        if (QString fault = ReadText(fields, key, QStringLiteral("fields.") + key, texts.Fields[i]);
            !fault.isEmpty()) {
            return fault;
        }
    }
    return {};
}

QString ReadIdentity(const QJsonObject& object, TSampleIdentity& identity) {
    // Cleared before the lookup, so that a sample without "identity" does not keep the identity
    // `texts` held before.
    identity = TSampleIdentity{};
    QJsonValue value;
    if (QString fault = Look(object, "identity", QJsonValue::Object, TNeed::Optional, value);
        !fault.isEmpty() || value.isUndefined()) {
        return fault;
    }
    const QJsonObject lines = value.toObject();
    for (const TIdentityLine& line : IdentityLines) {
        const QString key = Latin(line.Key);
        if (QString fault =
                ReadText(lines, key, QStringLiteral("identity.") + key, identity.*line.Line);
            !fault.isEmpty()) {
            return fault;
        }
    }
    return {};
}

QString ReadDate(const QJsonObject& report, QDate& date) {
    QJsonValue value;
    if (QString fault = Look(report, Latin("Date"), QStringLiteral("report.Date"),
                             QJsonValue::String, TNeed::Optional, value);
        !fault.isEmpty() || value.isUndefined()) {
        // An absent date leaves `date` untouched, so the value a fresh TReportHeader starts with
        // stays.
        return fault;
    }
    const QString text = value.toString();
    date = QDate::fromString(text, Latin(DateForm));
    // An empty text also parses to an invalid date, but it stands for "no date" and passes;
    // "2024-02-30" is invalid without being empty and is a fault.
    if (!text.isEmpty() && !date.isValid()) {
        return QStringLiteral("«report.Date» должно быть датой ГГГГ-ММ-ДД, а не ") + Quoted(text);
    }
    return {};
}

}  // namespace

QString ReadTexts(const QJsonObject& object, const QString& key, const QString& path,
                  const QString& element, TNeed need, std::span<QString> texts) {
    QJsonValue value;
    if (QString fault = Look(object, key, path, QJsonValue::Array, need, value);
        !fault.isEmpty() || value.isUndefined()) {
        return fault;
    }
    const QJsonArray array = value.toArray();
    // Must come before the loop, which indexes `texts` by the array's positions. For 22 texts and
    // an array of 20 the fault reads "«cells» должно содержать 22 строки, а не 20".
    if (array.size() != static_cast<qsizetype>(texts.size())) {
        return QStringLiteral("%1 должно содержать %2 %3, а не %4")
            .arg(Quoted(path))
            .arg(texts.size())
            .arg(Strings(texts.size()))
            .arg(array.size());
    }
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QString place =
            QStringLiteral("%1 %2 в %3").arg(element).arg(i + 1).arg(Quoted(path));
        if (!array[i].isString()) {
            return place + QStringLiteral(" должна быть строкой");
        }
        if (array[i].toString().size() > SampleTextLimit) {
            return TooLong(place);
        }
        // Stored one by one: a fault at the third string leaves the first two already replaced, so
        // the caller should use `texts` only after an empty fault.
        texts[static_cast<std::size_t>(i)] = array[i].toString();
    }
    return {};
}

QString Quoted(const QString& text) {
    return QStringLiteral("«%1»").arg(text);
}

QString Look(const QJsonObject& object, const QString& key, const QString& path,
             QJsonValue::Type type, TNeed need, QJsonValue& value) {
    value = object.value(key);
    if (value.isUndefined()) {
        return need == TNeed::Required ? QStringLiteral("нет поля ") + Quoted(path) : QString();
    }
    // A JSON null is present but of type Null, so it is a fault even for an optional key; only
    // leaving the key out counts as absent.
    if (value.type() != type) {
        return Quoted(path) + QStringLiteral(" должно быть ") + TypeName(type);
    }
    return {};
}

QString Look(const QJsonObject& object, const char* key, QJsonValue::Type type, TNeed need,
             QJsonValue& value) {
    return Look(object, Latin(key), Latin(key), type, need, value);
}

QString ReadText(const QJsonObject& object, const QString& key, const QString& path,
                 QString& text) {
    QJsonValue value;
    if (QString fault = Look(object, key, path, QJsonValue::String, TNeed::Optional, value);
        !fault.isEmpty()) {
        return fault;
    }
    // An undefined value converts to an empty string, so an absent key clears `text` instead of
    // keeping its former content. The length is checked after storing: 32767 UTF-16 units pass,
    // 32768 give a fault.
    text = value.toString();
    return text.size() > SampleTextLimit ? TooLong(Quoted(path)) : QString();
}

QString RepeatedKeyFault(const TJsonPath& path) {
    return QStringLiteral("поле %1 повторяется").arg(Quoted(PathText(path)));
}

QString ReadEnvelope(const QByteArray& bytes, const char* format, const QString& separator,
                     TEnvelope& envelope, TRepeatWording wording) {
    QJsonObject root;
    if (QString fault = ParseObject(bytes, wording, root); !fault.isEmpty()) {
        return fault;
    }
    QJsonValue value;
    if (QString fault = Look(root, "format", QJsonValue::String, TNeed::Required, value);
        !fault.isEmpty()) {
        return fault;
    }
    if (value.toString() != Latin(format)) {
        return QStringLiteral("неизвестный формат ") + Quoted(value.toString());
    }
    if (QString fault = Look(root, "version", QJsonValue::Double, TNeed::Required, value);
        !fault.isEmpty()) {
        return fault;
    }
    // Compared as a double, so 1.0 is accepted as 1, while 1.5 is refused and not cut down to 1.
    if (value.toDouble() != FormatVersion) {
        return QStringLiteral("неизвестная версия ") + QString::number(value.toDouble());
    }
    // The default goes in first; ReadSeparator replaces it only with a separator that has passed
    // SeparatorFault.
    envelope.DecimalSeparator = separator;
    if (QString fault = ReadSeparator(root, envelope.DecimalSeparator); !fault.isEmpty()) {
        return fault;
    }
    // Handed over last, so envelope.Object changes only when every check has passed.
    envelope.Object = std::move(root);
    return {};
}

QJsonObject EnvelopeJson(const char* format, const QString& separator) {
    QJsonObject root;
    root.insert(Latin("format"), Latin(format));
    root.insert(Latin("version"), FormatVersion);
    // Written without a check: a separator that SeparatorFault rejects would give a file that
    // ReadEnvelope refuses. QJsonObject keeps its keys sorted, so the order of these inserts does
    // not show in the file.
    root.insert(Latin("decimalSeparator"), separator);
    return root;
}

QByteArray DocumentBytes(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

QString ReadSampleBody(const QJsonObject& object, TSampleTexts& texts) {
    // The first fault ends the reading, so a wrong mode is reported before a wrong cell, and the
    // parts after it stay as they were in `texts`.
    if (QString fault = ReadMode(object, texts); !fault.isEmpty()) {
        return fault;
    }
    if (QString fault = ReadCells(object, texts); !fault.isEmpty()) {
        return fault;
    }
    if (QString fault = ReadFields(object, texts); !fault.isEmpty()) {
        return fault;
    }
    return ReadIdentity(object, texts.Identity);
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
        // Empty texts are written too, so the file holds a key for each parameter.
        fields.insert(Latin(SampleParameters[i].Name), texts.Fields[i]);
    }
    object.insert(Latin("fields"), fields);
    QJsonObject identity;
    for (const TIdentityLine& line : IdentityLines) {
        identity.insert(Latin(line.Key), texts.Identity.*line.Line);
    }
    object.insert(Latin("identity"), identity);
}

QString ReadReport(const QJsonObject& object, std::optional<TReportHeader>& header) {
    QJsonValue value;
    if (QString fault = Look(object, "report", QJsonValue::Object, TNeed::Optional, value);
        !fault.isEmpty() || value.isUndefined()) {
        return fault;
    }
    const QJsonObject report = value.toObject();
    // From here on `header` has a value even if a line below fails, so success is told by the
    // empty fault and not by the optional. Lines are read into a fresh header, and nothing from an
    // earlier one remains.
    header = TReportHeader{};
    for (const THeaderLine& line : HeaderLines) {
        const QString key = Latin(line.Key);
        if (QString fault =
                ReadText(report, key, QStringLiteral("report.") + key, (*header).*line.Line);
            !fault.isEmpty()) {
            return fault;
        }
    }
    return ReadDate(report, header->Date);
}

void WriteReport(const TReportHeader& header, QJsonObject& object) {
    QJsonObject report;
    for (const THeaderLine& line : HeaderLines) {
        report.insert(Latin(line.Key), header.*line.Line);
    }
    // A missing date is written as "" and not left out, because ReadDate takes an absent key as
    // the default date and only "" as none.
    report.insert(Latin("Date"),
                  header.Date.isValid() ? header.Date.toString(Latin(DateForm)) : QString());
    object.insert(Latin("report"), report);
}

bool HeaderFilledIn(const TReportHeader& header) {
    for (const THeaderLine& line : HeaderLines) {
        if (!(header.*line.Line).isEmpty()) {
            return true;
        }
    }
    // An invalid date differs from today as well, so a cleared date counts as given and is kept.
    // Today is the day of the call.
    return header.Date != QDate::currentDate();
}

}  // namespace peskomer
