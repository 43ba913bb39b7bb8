// A sample of the main window kept in a file: the ".peskomer" format and its reading and
// writing.
//
// The file is a JSON object in UTF-8:
//     {"format": "peskomer-sample", "version": 1, "decimalSeparator": ",",
//      "mode": "percent" | "cumulative", "cells": [11 strings, classes 1..11],
//      "fields": {"Porosity": "0,42", "FlowAngle": "90", ..., "WaterTemperature": "6,5"},
//      "identity": {"borehole": "Скв. 1", "depth": "2,0", "sampleId": "П-17"},
//      "viscosityFromTemperature": true,
//      "sieve": {"method": "dry", "fragments": "rounded", "sampleMass": "2500", …},
//      "report": {"Object": …, "PerformedBy": …, "CheckedBy": …, "Date": "2024-05-17"}}
// It holds the texts exactly as they stood in the window, an empty field as "", typed with
// the decimal separator it names; "identity" is the sample's (always written), "report" holds
// the session's header lines and is there only when they were filled in.
// "viscosityFromTemperature" is there, true, when the viscosity's text is the one a run worked out
// from the temperature beside it (TSampleTexts::ViscosityFromTemperature); a program that does not
// know the key reads the text as typed and gets the same figures. "sieve" is the sieve analysis
// sheet, there while it belongs to the sample (ui/documents/sieve_json.h); a file without it opens
// with no sheet. A file written before "identity" kept the sample in "report"'s "Sample" line: it
// is read as the identity's sample number; a file with neither has an empty identity. Opening under
// another separator swaps the file's separator and the locale's in every text of the sample and its
// sheet, so "0,42" saved under a comma locale opens as "0.42" under a point one.
//
// Reading refuses only what is structurally wrong, with a message in Russian that names the
// fault: not JSON, a key that an object holds twice (JSON readers keep one of the two without a
// word), another "format", a "version" other than 1, a missing "format", "version", "mode", "cells"
// or "fields", a value of the wrong JSON type, a sheet refused as sieve_json.h says, not eleven
// cells, an unknown mode, a separator that cannot part a number's digits (document_json.h), a
// report date that is not a date, a text longer than a field of the window holds (SampleTextLimit
// characters), naming the text, and a file larger than SampleFileLimitMiB. Keys it does not know
// are skipped; a field missing from "fields" is read as empty, a file without "decimalSeparator" as
// typed with the locale's separator. Whether the texts are numbers is not its business: "Вычислить"
// judges them as it judges typed text.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "ui/documents/document_json.h"
#include "ui/model/report_header.h"
#include "ui/model/sample_texts.h"

namespace peskomer {

inline constexpr char SampleFileSuffix[] = ".peskomer";

// The largest sample file read, in MiB: one with every text as long as a field holds, each
// character written as a \u escape, is under 5 MiB.
inline constexpr int SampleFileLimitMiB = 16;

// A sample read from bytes or from a file: the texts and the session's header lines when the
// file has them, or why there are none.
struct TSampleReading {
    std::optional<TSampleTexts> Texts;
    std::optional<TReportHeader> Report;
    QString Fault;  // empty when Texts is set
};

// Indented JSON, UTF-8; "report" only with a `report`.
QByteArray ToJson(const TSampleTexts& texts, const std::optional<TReportHeader>& report = {});

// The texts as the file holds them, with the file's separator (the locale's, `separator`,
// when it names none); or the fault, e.g. "нет поля «cells»", "неизвестная версия 2".
TSampleReading FromJson(const QByteArray& bytes, const QString& separator);

// `texts` as typed with `separator`: when the two separators differ, each one is put in the
// other's place in every cell, field and text of the sheet; texts that name no separator are taken
// as typed with `separator`.
TSampleTexts WithSeparator(TSampleTexts texts, const QString& separator);

// Reads `path` and gives its texts with `separator`. A fault reads "Не удалось открыть пробу
// «path»: <reason>", the reason being the system's or FromJson's.
TSampleReading ReadSampleFile(const QString& path, const QString& separator);

// Writes `texts` to `path` through the atomic writer (survey/atomic_file.h), so that `path`
// holds either its old bytes or all of the new ones. Returns the fault, empty when saved:
// "Не удалось сохранить пробу: <the writer's text, naming the file and the reason>".
QString WriteSampleFile(const QString& path, const TSampleTexts& texts,
                        const std::optional<TReportHeader>& report = {});

}  // namespace peskomer
