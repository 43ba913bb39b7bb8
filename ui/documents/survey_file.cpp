#include "ui/documents/survey_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "ui/base/file_reading.h"
#include "ui/base/file_writing.h"
#include "ui/documents/sample_json.h"

namespace peskomer {

namespace {

constexpr char FormatName[] = "peskomer-survey";
constexpr int FormatVersion = 1;

QString Latin(const char* text) {
    return QString::fromLatin1(text);
}

// The identity's texts under their keys in "identity".
struct TIdentityKey {
    const char* Key;
    QString TSampleIdentity::*Text;
};
const TIdentityKey IdentityKeys[] = {{"borehole", &TSampleIdentity::Borehole},
                                     {"depth", &TSampleIdentity::Depth},
                                     {"sampleId", &TSampleIdentity::SampleId}};

TSurveyReading Refused(const QString& fault) {
    return {std::nullopt, fault};
}

QString Look(const QJsonObject& object, const QString& key, const QString& path,
             QJsonValue::Type type, TJsonNeed need, QJsonValue& value) {
    return LookJson(object, key, path, type, need, value);
}

QString ReadHead(const QJsonObject& root, TSurveyTexts& survey) {
    QJsonValue value;
    if (QString fault = Look(root, Latin("format"), Latin("format"), QJsonValue::String,
                             TJsonNeed::Required, value);
        !fault.isEmpty()) {
        return fault;
    }
    if (value.toString() != Latin(FormatName)) {
        return QStringLiteral("неизвестный формат ") + QuotedText(value.toString());
    }
    if (QString fault = Look(root, Latin("version"), Latin("version"), QJsonValue::Double,
                             TJsonNeed::Required, value);
        !fault.isEmpty()) {
        return fault;
    }
    if (value.toDouble() != FormatVersion) {
        return QStringLiteral("неизвестная версия ") + QString::number(value.toDouble());
    }
    if (QString fault = Look(root, Latin("decimalSeparator"), Latin("decimalSeparator"),
                             QJsonValue::String, TJsonNeed::Optional, value);
        !fault.isEmpty()) {
        return fault;
    }
    if (value.isString()) {
        if (value.toString().isEmpty()) {
            return QStringLiteral("пустое поле «decimalSeparator»");
        }
        survey.DecimalSeparator = value.toString();
    }
    if (QString fault = Look(root, Latin("report"), Latin("report"), QJsonValue::Object,
                             TJsonNeed::Optional, value);
        !fault.isEmpty()) {
        return fault;
    }
    if (value.isObject()) {
        survey.Report = TReportHeader{};
        return ReadReportHeader(value.toObject(), *survey.Report);
    }
    return {};
}

QString ReadIdentity(const QJsonObject& sample, TSampleIdentity& identity) {
    QJsonValue value;
    if (QString fault = Look(sample, Latin("identity"), Latin("identity"), QJsonValue::Object,
                             TJsonNeed::Optional, value);
        !fault.isEmpty() || !value.isObject()) {
        return fault;
    }
    const QJsonObject object = value.toObject();
    for (const TIdentityKey& key : IdentityKeys) {
        if (QString fault =
                Look(object, Latin(key.Key), QStringLiteral("identity.") + Latin(key.Key),
                     QJsonValue::String, TJsonNeed::Optional, value);
            !fault.isEmpty()) {
            return fault;
        }
        identity.*key.Text = value.toString();
    }
    return {};
}

QString ReadSample(const QJsonValue& value, const QString& separator, TSampleTexts& texts) {
    if (!value.isObject()) {
        return QStringLiteral("должна быть объектом");
    }
    const QJsonObject sample = value.toObject();
    texts.DecimalSeparator = separator;
    if (QString fault = ReadIdentity(sample, texts.Identity); !fault.isEmpty()) {
        return fault;
    }
    return ReadSampleBody(sample, texts);
}

QString ReadSamples(const QJsonObject& root, TSurveyTexts& survey) {
    QJsonValue value;
    if (QString fault = Look(root, Latin("samples"), Latin("samples"), QJsonValue::Array,
                             TJsonNeed::Required, value);
        !fault.isEmpty()) {
        return fault;
    }
    const QJsonArray samples = value.toArray();
    survey.Samples.reserve(static_cast<std::size_t>(samples.size()));
    for (qsizetype i = 0; i < samples.size(); ++i) {
        TSampleTexts texts;
        if (QString fault = ReadSample(samples[i], survey.DecimalSeparator, texts);
            !fault.isEmpty()) {
            return QStringLiteral("проба %1: ").arg(i + 1) + fault;
        }
        survey.Samples.push_back(std::move(texts));
    }
    return {};
}

QJsonObject SampleJson(const TSampleTexts& texts) {
    QJsonObject identity;
    for (const TIdentityKey& key : IdentityKeys) {
        identity.insert(Latin(key.Key), texts.Identity.*key.Text);
    }
    QJsonObject sample;
    sample.insert(Latin("identity"), identity);
    WriteSampleBody(texts, sample);
    return sample;
}

}  // namespace

QByteArray SurveyToJson(const TSurveyTexts& survey) {
    QJsonObject root;
    root.insert(Latin("format"), Latin(FormatName));
    root.insert(Latin("version"), FormatVersion);
    root.insert(Latin("decimalSeparator"), survey.DecimalSeparator);
    if (survey.Report) {
        root.insert(Latin("report"), ReportHeaderJson(*survey.Report));
    }
    QJsonArray samples;
    for (const TSampleTexts& texts : survey.Samples) {
        samples.append(SampleJson(WithSeparator(texts, survey.DecimalSeparator)));
    }
    root.insert(Latin("samples"), samples);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

TSurveyReading SurveyFromJson(const QByteArray& bytes, const QString& separator) {
    QJsonObject root;
    if (QString fault = ParseJsonObject(bytes, root); !fault.isEmpty()) {
        return Refused(fault);
    }
    TSurveyTexts survey;
    survey.DecimalSeparator = separator;
    if (QString fault = ReadHead(root, survey); !fault.isEmpty()) {
        return Refused(fault);
    }
    if (QString fault = ReadSamples(root, survey); !fault.isEmpty()) {
        return Refused(fault);
    }
    return {std::move(survey), {}};
}

TSurveyReading ReadSurveyFile(const QString& path, const QString& separator) {
    const QString failed =
        QStringLiteral("Не удалось открыть журнал проб %1: ").arg(QuotedText(path));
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
    reading.Survey->DecimalSeparator = separator;
    return reading;
}

QString WriteSurveyFile(const QString& path, const TSurveyTexts& survey) {
    // The writer's text names the file and the system's reason.
    const QString fault = WriteWholeFile(path, SurveyToJson(survey));
    return fault.isEmpty() ? fault : QStringLiteral("Не удалось сохранить журнал проб: ") + fault;
}

}  // namespace peskomer
