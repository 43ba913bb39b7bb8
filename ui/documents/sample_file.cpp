/*
 * Turns one sample's texts into JSON bytes and back, and puts file access around both directions.
 * Reading is a chain of steps over one parsed envelope: each step returns a fault text, empty on
 * success, and the first one that is not empty ends the reading. FromJson leaves the texts in the
 * file's separator, and ReadSampleFile then moves them to the caller's. Writing converts nothing,
 * since the separator goes into the file with the texts.
 */
#include "ui/documents/sample_file.h"

#include "ui/base/file_reading.h"
#include "ui/base/file_writing.h"
#include "ui/documents/sieve_json.h"

namespace peskomer {

namespace {

constexpr char FormatName[] = "peskomer-sample";

// Both optionals stay empty, so a fault found late never hands out the part of the sample read
// before it.
TSampleReading Refused(const QString& fault) {
    return {std::nullopt, std::nullopt, fault};
}

// A file written before the identity had its own object kept whatever the user typed about the
// sample in the report's "Sample" line: it becomes the sample's number.
QString ReadOlderSampleLine(const QJsonObject& root, TSampleIdentity& identity) {
    // The key's presence alone decides: an "identity" with empty texts still keeps the "Sample"
    // line from being used.
    if (root.contains(QStringLiteral("identity"))) {
        return {};
    }
    return ReadText(root.value(QStringLiteral("report")).toObject(), QStringLiteral("Sample"),
                    QStringLiteral("report.Sample"), identity.SampleId);
}

// "viscosityFromTemperature": a viscosity only counts as worked out from a temperature that is
// there to work it out.
QString ReadViscosityOrigin(const QJsonObject& root, TSampleTexts& texts) {
    QJsonValue value;
    if (QString fault =
            Look(root, "viscosityFromTemperature", QJsonValue::Bool, TNeed::Optional, value);
        !fault.isEmpty()) {
        return fault;
    }
    // An absent key leaves `value` undefined, which toBool() gives as false. The two fields must
    // already be read, so this step has to follow ReadSampleBody.
    texts.ViscosityFromTemperature = value.toBool() &&
                                     !texts.Field(TParameter::Viscosity).isEmpty() &&
                                     !texts.Field(TParameter::WaterTemperature).isEmpty();
    return {};
}

// Every `a` of `text` becomes `b` and every `b` becomes `a`.
QString Swapped(const QString& text, const QString& a, const QString& b) {
    // One pass over the text, because two whole replacements in a row would merge the separators.
    // With "," and ".", "1.234,5" becomes "1,234.5"; replacing "," first would give "1.234.5" and
    // lose the difference. Neither `a` nor `b` may be empty: an empty match would not move `at`.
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

QByteArray ToJson(const TSampleTexts& texts, const std::optional<TReportHeader>& report) {
    QJsonObject root = EnvelopeJson(FormatName, texts.DecimalSeparator);
    WriteSampleBody(texts, root);
    // Written only when true, as a missing key reads back as false.
    if (texts.ViscosityFromTemperature) {
        root.insert(QStringLiteral("viscosityFromTemperature"), true);
    }
    if (texts.Sieve) {
        WriteSieve(*texts.Sieve, root);
    }
    if (report) {
        WriteReport(*report, root);
    }
    return DocumentBytes(root);
}

TSampleReading FromJson(const QByteArray& bytes, const QString& separator) {
    TEnvelope envelope;
    if (QString fault = ReadEnvelope(bytes, FormatName, separator, envelope); !fault.isEmpty()) {
        return Refused(fault);
    }
    TSampleTexts texts;
    texts.DecimalSeparator = envelope.DecimalSeparator;
    std::optional<TReportHeader> report;
    if (QString fault = ReadSampleBody(envelope.Object, texts); !fault.isEmpty()) {
        return Refused(fault);
    }
    if (QString fault = ReadViscosityOrigin(envelope.Object, texts); !fault.isEmpty()) {
        return Refused(fault);
    }
    if (QString fault = ReadSieve(envelope.Object, texts.Sieve); !fault.isEmpty()) {
        return Refused(fault);
    }
    if (QString fault = ReadReport(envelope.Object, report); !fault.isEmpty()) {
        return Refused(fault);
    }
    // Comes after ReadSampleBody, so the older line is put into an identity that step has finished
    // with.
    if (QString fault = ReadOlderSampleLine(envelope.Object, texts.Identity); !fault.isEmpty()) {
        return Refused(fault);
    }
    return {std::move(texts), std::move(report), {}};
}

TSampleTexts WithSeparator(TSampleTexts texts, const QString& separator) {
    // The identity is not among the texts swapped below: a depth of "2,0" stays so under any
    // separator.
    if (!texts.DecimalSeparator.isEmpty() && texts.DecimalSeparator != separator) {
        for (QString& cell : texts.Cells) {
            cell = Swapped(cell, texts.DecimalSeparator, separator);
        }
        for (QString& field : texts.Fields) {
            field = Swapped(field, texts.DecimalSeparator, separator);
        }
        // The pointers lead into the sheet itself, so the swap changes it in place; the empty
        // vector stands in when there is no sheet.
        for (QString* text : texts.Sieve ? AllTexts(*texts.Sieve) : std::vector<QString*>{}) {
            *text = Swapped(*text, texts.DecimalSeparator, separator);
        }
    }
    // Set last, since the loops above need the old separator.
    texts.DecimalSeparator = separator;
    return texts;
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
    // The prefix is added only to a real fault, because callers take an empty result as saved.
    return fault.isEmpty() ? fault : QStringLiteral("Не удалось сохранить пробу: ") + fault;
}

}  // namespace peskomer
