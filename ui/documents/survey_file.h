// The register kept in a file: the ".peskomer-survey" format.
//
// A JSON object in UTF-8:
//     {"format": "peskomer-survey", "version": 1, "decimalSeparator": ",",
//      "report": {"Object": …, "PerformedBy": …, "CheckedBy": …, "Date": "2024-05-17"},
//      "samples": [{"identity": {"borehole": …, "depth": …, "sampleId": …},
//                   "mode": "percent", "cells": [11 strings], "fields": {"Porosity": …, …}}]}
// The envelope, "report" and each sample's keys are the sample file's, read by the same pieces
// (document_json.h) with the same refusals; a fault inside a sample refuses the whole file and
// names the sample by its number from 1 ("проба 3: нет поля «cells»"). Opening under another
// separator swaps the file's and the locale's in every cell and field; the identity is text
// and stays as typed. "report" is there when the header lines were filled in. A register with a
// table form adds "table" and "extraColumns" to the root and "extra" and "imported" to its
// samples (survey_table_json.h): texts as the table had them, never swapped.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "ui/documents/sample_file.h"
#include "ui/documents/survey_table_json.h"
#include "ui/model/report_header.h"

namespace peskomer {

inline constexpr char SurveyFileSuffix[] = ".peskomer-survey";
// The largest survey file read, in MiB: hundreds of thousands of samples.
inline constexpr int SurveyFileLimitMiB = 256;

struct TSurveyTexts {
    std::vector<TSampleTexts> Samples;       // each with its identity, mode, cells and fields
    std::optional<TReportHeader> Report;     // the header lines, when given
    QString DecimalSeparator;                // the one the texts were typed with
    std::optional<TTableForm> Table;         // the register's table form, when it has one
    QStringList ExtraColumns;                // the extra columns of that form, in their order
    std::vector<TSampleTable> SampleTables;  // by sample; none without a form
};

struct TSurveyReading {
    std::optional<TSurveyTexts> Survey;
    QString Fault;  // empty when Survey is set
};

QByteArray SurveyToJson(const TSurveyTexts& survey);
// The texts with the file's separator (`separator` when it names none), or the fault.
TSurveyReading SurveyFromJson(const QByteArray& bytes, const QString& separator);

// Reads `path` with the texts put into `separator`. A fault reads "Не удалось открыть журнал
// проб «path»: <reason>".
TSurveyReading ReadSurveyFile(const QString& path, const QString& separator);
// Writes atomically; the fault, empty when saved: "Не удалось сохранить журнал проб: не
// удаётся записать «path»: <reason>"; the old file then stays whole.
QString WriteSurveyFile(const QString& path, const TSurveyTexts& survey);

}  // namespace peskomer
