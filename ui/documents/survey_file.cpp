/*
 * Turns a whole register of samples into JSON bytes and back, with file access around both.
 * Reading parses the envelope, then the report, the table form and the samples, and the first
 * fault refuses everything. The samples come last because the form and its extra columns decide
 * what is read from each. The file names one separator for all its samples, so writing brings each
 * sample to it, and ReadSurveyFile moves them all to the caller's.
 */
#include "ui/documents/survey_file.h"

#include <QJsonArray>

#include "ui/base/file_reading.h"
#include "ui/base/file_writing.h"

namespace peskomer {

namespace {

constexpr char FormatName[] = "peskomer-survey";

TSurveyReading Refused(const QString& fault) {
    return {std::nullopt, fault};
}

// A fault inside the sample at `index` (from 0), which the message counts from 1.
QString InSample(qsizetype index, const QString& fault) {
    // The fault is joined on after arg() has run, so a "%1" in a text that it quotes stays as it
    // is.
    return QStringLiteral("проба %1: ").arg(index + 1) + fault;
}

// A key repeated inside a sample is named as the sample's other faults are.
QString RepeatedInSurvey(const TJsonPath& path) {
    // The size is tested first, which makes path[1] valid and leaves at least one step to name.
    // The path samples, element 2, "cells" gives "проба 3: " and a fault about "cells" alone. A
    // second "samples" at the top has a path of one step and is named in full below.
    if (path.size() > 2 && path[0].Key == QLatin1String("samples") && path[1].Index >= 0) {
        return InSample(path[1].Index, RepeatedKeyFault(TJsonPath(path.begin() + 2, path.end())));
    }
    return RepeatedKeyFault(path);
}

// Needs the separator, the form and the extra columns of `survey` already set. On a fault `survey`
// is left half filled, and the caller drops it.
QString ReadSamples(const QJsonObject& root, TSurveyTexts& survey) {
    QJsonValue value;
    if (QString fault = Look(root, "samples", QJsonValue::Array, TNeed::Required, value);
        !fault.isEmpty()) {
        return fault;
    }
    const QJsonArray samples = value.toArray();
    survey.Samples.reserve(static_cast<std::size_t>(samples.size()));
    for (qsizetype i = 0; i < samples.size(); ++i) {
        if (!samples[i].isObject()) {
            return InSample(i, QStringLiteral("должна быть объектом"));
        }
        TSampleTexts texts;
        // Each sample carries the file's separator, which WithSeparator later needs to know what
        // to swap.
        texts.DecimalSeparator = survey.DecimalSeparator;
        if (QString fault = ReadSampleBody(samples[i].toObject(), texts); !fault.isEmpty()) {
            return InSample(i, fault);
        }
        survey.Samples.push_back(std::move(texts));
        // With a form, one table is added for each sample, so the same index serves both vectors;
        // without one SampleTables stays empty.
        if (survey.Table) {
            TSampleTable& table = survey.SampleTables.emplace_back();
            if (QString fault = ReadSampleTable(samples[i].toObject(), survey.ExtraColumns, table);
                !fault.isEmpty()) {
                return InSample(i, fault);
            }
        }
    }
    return {};
}

}  // namespace

QByteArray SurveyToJson(const TSurveyTexts& survey) {
    QJsonObject root = EnvelopeJson(FormatName, survey.DecimalSeparator);
    if (survey.Report) {
        WriteReport(*survey.Report, root);
    }
    WriteTableForm(survey.Table, survey.ExtraColumns, root);
    QJsonArray samples;
    for (std::size_t i = 0; i < survey.Samples.size(); ++i) {
        QJsonObject sample;
        // Samples may have been typed with different separators. In a register with ",", a sample
        // holding "0.42" under "." is written as "0,42". The conversion works on a copy, so the
        // register itself does not change.
        WriteSampleBody(WithSeparator(survey.Samples[i], survey.DecimalSeparator), sample);
        // There may be fewer tables than samples; a sample without one is written without table
        // keys.
        if (survey.Table && i < survey.SampleTables.size()) {
            WriteSampleTable(survey.SampleTables[i], survey.ExtraColumns, sample);
        }
        samples.append(sample);
    }
    root.insert(QStringLiteral("samples"), samples);
    return DocumentBytes(root);
}

TSurveyReading SurveyFromJson(const QByteArray& bytes, const QString& separator) {
    TEnvelope envelope;
    // The last argument words a repeated key's fault, so that it names the sample by number as
    // other faults do.
    if (QString fault = ReadEnvelope(bytes, FormatName, separator, envelope, RepeatedInSurvey);
        !fault.isEmpty()) {
        return Refused(fault);
    }
    TSurveyTexts survey;
    survey.DecimalSeparator = envelope.DecimalSeparator;
    if (QString fault = ReadReport(envelope.Object, survey.Report); !fault.isEmpty()) {
        return Refused(fault);
    }
    if (QString fault = ReadTableForm(envelope.Object, survey.Table, survey.ExtraColumns);
        !fault.isEmpty()) {
        return Refused(fault);
    }
    if (QString fault = ReadSamples(envelope.Object, survey); !fault.isEmpty()) {
        return Refused(fault);
    }
    return {std::move(survey), {}};
}

TSurveyReading ReadSurveyFile(const QString& path, const QString& separator) {
    const QString failed = QStringLiteral("Не удалось открыть журнал проб %1: ").arg(Quoted(path));
    QByteArray bytes;
    if (QString fault = ReadWholeFile(path, SurveyFileLimitMiB, bytes); !fault.isEmpty()) {
        return Refused(failed + fault);
    }
    TSurveyReading reading = SurveyFromJson(bytes, separator);
    if (!reading.Survey) {
        return Refused(failed + reading.Fault);
    }
    for (TSampleTexts& texts : reading.Survey->Samples) {
        texts = WithSeparator(std::move(texts), separator);
    }
    // Kept in step with the samples, since SurveyToJson converts them to this separator when the
    // register is saved.
    reading.Survey->DecimalSeparator = separator;
    return reading;
}

QString WriteSurveyFile(const QString& path, const TSurveyTexts& survey) {
    const QString fault = WriteWholeFile(path, SurveyToJson(survey));
    return fault.isEmpty() ? fault : QStringLiteral("Не удалось сохранить журнал проб: ") + fault;
}

}  // namespace peskomer
