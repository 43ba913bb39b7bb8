// The pieces of the sample file's JSON that the survey file (ui/register/survey_file.h) shares:
// one sample's "mode", "cells", "fields" and "identity", the report's header lines, and the way
// a key is looked up and a fault worded. Faults are Russian and name the key's path.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include "ui/model/report_header.h"

namespace peskomer {

struct TSampleTexts;

// The JSON object that `bytes` hold, or the fault: not JSON, or not an object.
QString ParseJsonObject(const QByteArray& bytes, QJsonObject& object);

// «text», as a fault quotes a key or a value.
QString QuotedText(const QString& text);

enum class TJsonNeed { Required, Optional };

// Looks up `key` of `object`, named `path` in a fault. A fault when the key is required and
// absent, or present with another type than `type`; an absent optional key leaves `value`
// undefined.
QString LookJson(const QJsonObject& object, const QString& key, const QString& path,
                 QJsonValue::Type type, TJsonNeed need, QJsonValue& value);

// "mode", "cells", "fields" and "identity" of one sample (each text no longer than a field
// holds): into `texts`, or the fault.
QString ReadSampleBody(const QJsonObject& object, TSampleTexts& texts);
void WriteSampleBody(const TSampleTexts& texts, QJsonObject& object);

// The session's header lines of "report" ("Object", "PerformedBy", "CheckedBy", "Date").
QString ReadReportHeader(const QJsonObject& report, TReportHeader& header);
QJsonObject ReportHeaderJson(const TReportHeader& header);

}  // namespace peskomer
