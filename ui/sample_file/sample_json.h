// The pieces of the sample file's JSON that the survey file (ui/register/survey_file.h) shares:
// one sample's "mode", "cells" and "fields", the report's header lines, the separator swap and
// the way a key is looked up and a fault worded. Faults are Russian and name the key's path.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include "ui/report/report_header.h"

namespace peskomer {

struct TSampleTexts;

// «text», as a fault quotes a key or a value.
QString QuotedText(const QString& text);

enum class TJsonNeed { Required, Optional };

// Looks up `key` of `object`, named `path` in a fault. A fault when the key is required and
// absent, or present with another type than `type`; an absent optional key leaves `value`
// undefined.
QString LookJson(const QJsonObject& object, const QString& key, const QString& path,
                 QJsonValue::Type type, TJsonNeed need, QJsonValue& value);

// "mode", "cells" and "fields" of one sample: into `texts`, or the fault.
QString ReadSampleBody(const QJsonObject& object, TSampleTexts& texts);
void WriteSampleBody(const TSampleTexts& texts, QJsonObject& object);

// The header lines of "report" ("Object", "Sample", "PerformedBy", "CheckedBy", "Date").
QString ReadReportHeader(const QJsonObject& report, TReportHeader& header);
QJsonObject ReportHeaderJson(const TReportHeader& header);

// Every `a` of `text` becomes `b` and every `b` becomes `a`.
QString SwappedSeparators(const QString& text, const QString& a, const QString& b);

}  // namespace peskomer
