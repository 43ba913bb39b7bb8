// The JSON pieces that the sample file and the survey file share: the envelope ("format",
// "version", "decimalSeparator" around the object), the way a key is looked up and a fault
// worded, one sample's "mode", "cells", "fields" and "identity", and the session's header
// lines in "report". Faults are Russian and name the key by its path ("identity.depth"); the
// file's reader puts its lead with the file's name before them.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>
#include <span>

#include "ui/documents/json_keys.h"
#include "ui/model/report_header.h"
#include "ui/model/sample_texts.h"

namespace peskomer {

// The most characters a field of the window holds (a line editor's maxLength): no text of a
// file may be longer.
inline constexpr int SampleTextLimit = 32767;

// «text», as a fault quotes a key or a value.
QString Quoted(const QString& text);

enum class TNeed { Required, Optional };

// Looks up `key` of `object`, named `path` in a fault. A fault when the key is required and
// absent, or present with another type than `type`; an absent optional key leaves `value`
// undefined.
QString Look(const QJsonObject& object, const QString& key, const QString& path,
             QJsonValue::Type type, TNeed need, QJsonValue& value);
// A key of the file's top object, its own path.
QString Look(const QJsonObject& object, const char* key, QJsonValue::Type type, TNeed need,
             QJsonValue& value);

// The optional text `key` of `object` (absent: empty), no longer than a field of the window
// holds (SampleTextLimit).
QString ReadText(const QJsonObject& object, const QString& key, const QString& path, QString& text);
// The array `key` of `object`, exactly `texts.size()` strings, each no longer than a field
// holds; a fault names the array by `path` and a string by `element` and its number from 1
// ("ячейка 3 в «cells» должна быть строкой"). An absent optional array leaves `texts` as they
// were.
QString ReadTexts(const QJsonObject& object, const QString& key, const QString& path,
                  const QString& element, TNeed need, std::span<QString> texts);

// What every file of the program holds around its content.
struct TEnvelope {
    QJsonObject Object;        // the whole top object
    QString DecimalSeparator;  // the file's, or the reader's default when it names none
};

// How a file words a key that one of its objects holds twice, given the key's path.
using TRepeatWording = QString (*)(const TJsonPath& path);
// "поле «fields.Porosity» повторяется".
QString RepeatedKeyFault(const TJsonPath& path);

// The top object of `bytes` with "format" `format`, "version" 1 and the decimal separator;
// `separator` when the file names none. The fault, in this order: not JSON, a key repeated in
// any object (worded by `wording`), not an object, a missing or unknown "format" or "version",
// a "decimalSeparator" that cannot part a number's digits: empty, longer than one character, a
// digit, "+" or "-", "e" or "E", a blank or a quote ("٫", a locale's own, is one).
QString ReadEnvelope(const QByteArray& bytes, const char* format, const QString& separator,
                     TEnvelope& envelope, TRepeatWording wording = RepeatedKeyFault);
QJsonObject EnvelopeJson(const char* format, const QString& separator);
// The object indented, UTF-8, as both files are written.
QByteArray DocumentBytes(const QJsonObject& object);

// "mode", "cells", "fields" and "identity" of one sample, each text no longer than a field
// holds: into `texts` (a field missing from "fields" and an identity missing altogether are
// empty), or the fault.
QString ReadSampleBody(const QJsonObject& object, TSampleTexts& texts);
void WriteSampleBody(const TSampleTexts& texts, QJsonObject& object);

// "report" of `object`, when there: its lines "Object", "PerformedBy", "CheckedBy" (absent:
// empty) and "Date" (ГГГГ-ММ-ДД; absent: today, "": none). Without "report", `header` stays
// nullopt.
QString ReadReport(const QJsonObject& object, std::optional<TReportHeader>& header);
void WriteReport(const TReportHeader& header, QJsonObject& object);

// Whether `header` holds anything the user gave, and so goes into a file: a session line
// filled in or a date other than today.
bool HeaderFilledIn(const TReportHeader& header);

}  // namespace peskomer
