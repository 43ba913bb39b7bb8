// Sample texts for the sample-file tests: a window's input written from a pattern under any
// decimal separator, and a flat listing of every text for comparisons that name the one that
// differs.
#pragma once

#include <QStringList>

#include "ui/documents/sample_file.h"

namespace peskomer::testing {

// Eleven cells and seven fields, all different, among them an empty cell, an empty field, a
// text that is no number and a pasted text with both separators. In the pattern "#" stands
// for the decimal separator and "~" for the other of comma and point.
inline TSampleTexts PatternTexts(const QString& decimal, const QString& other,
                                 CompositionMode mode) {
    const auto put = [&](const char* pattern) {
        return QString::fromUtf8(pattern)
            .replace(QLatin1Char('#'), decimal)
            .replace(QLatin1Char('~'), other);
    };
    TSampleTexts texts;
    texts.Mode = mode;
    const char* cells[] = {"0",   "12#2", "3#6", "14#1", "36#2", "24#8",
                           "9#1", "0#5",  "",    "abc",  "1~5#2"};
    for (std::size_t i = 0; i < texts.Cells.size(); ++i) {
        texts.Cells[i] = put(cells[i]);
    }
    const char* fields[] = {"0#42", "90", "2#6", "0#9807", "", "0#0176", "-6#5E-1"};
    for (std::size_t i = 0; i < texts.Fields.size(); ++i) {
        texts.Fields[i] = put(fields[i]);
    }
    texts.DecimalSeparator = decimal;
    return texts;
}

// A sieve sheet written from a pattern as PatternTexts is: washed, angular, its masses all
// different, among them an empty one, one that is no number and a pasted one with both
// separators.
inline TSieveTexts PatternSheet(const QString& decimal, const QString& other) {
    const auto put = [&](const char* pattern) {
        return QString::fromUtf8(pattern)
            .replace(QLatin1Char('#'), decimal)
            .replace(QLatin1Char('~'), other);
    };
    TSieveTexts sheet;
    sheet.Method = SievingMethod::Washed;
    sheet.Fragments = Roundness::Angular;
    sheet.SampleMass = put("2500");
    sheet.WashedMass = put("2301#5");
    const char* retained[] = {"",      "0",   "12#5",  "40",   "61#5",  "36",
                              "220#5", "310", "402#3", "5x15", "480#2", "1~2#0"};
    for (std::size_t i = 0; i < sheet.Retained.size(); ++i) {
        sheet.Retained[i] = put(retained[i]);
    }
    sheet.Pan = put("0#6");
    sheet.FinerThan = {put("3#2"), put("1#5"), put("0#70")};
    return sheet;
}

inline TSampleTexts WithSheet(TSampleTexts texts, const TSieveTexts& sheet) {
    texts.Sieve = sheet;
    return texts;
}

inline const QString CommaSign = QStringLiteral(",");
inline const QString PointSign = QStringLiteral(".");

// A header the user has filled in, with a comma and a point that are no decimal separators.
inline TReportHeader FilledHeader() {
    TReportHeader header;
    header.Object = QStringLiteral("Объект №7, дамба");
    header.PerformedBy = QStringLiteral("Иванова А. П.");
    header.CheckedBy = QString();
    header.Date = QDate(2023, 11, 5);
    return header;
}

// A sample's identity with a comma and a point that are no decimal separators.
inline TSampleIdentity FilledIdentity() {
    return {QStringLiteral("Скв. 3"), QStringLiteral("1.5"), QStringLiteral("П-17, верх")};
}

// Every text as "name=text" lines, in a fixed order.
inline QStringList Flattened(const TSampleTexts& texts) {
    QStringList lines;
    lines << QStringLiteral("mode=%1").arg(texts.Mode == CompositionMode::Percent
                                               ? QStringLiteral("percent")
                                               : QStringLiteral("cumulative"));
    for (std::size_t i = 0; i < texts.Cells.size(); ++i) {
        lines << QStringLiteral("cells[%1]=%2").arg(i + 1).arg(texts.Cells[i]);
    }
    for (std::size_t i = 0; i < texts.Fields.size(); ++i) {
        lines << QStringLiteral("fields.%1=%2")
                     .arg(QLatin1String(SampleParameters[i].Name), texts.Fields[i]);
    }
    lines << QStringLiteral("separator=%1").arg(texts.DecimalSeparator);
    lines << "identity.borehole=" + texts.Identity.Borehole
          << "identity.depth=" + texts.Identity.Depth
          << "identity.sampleId=" + texts.Identity.SampleId;
    if (!texts.Sieve) {
        return lines << QStringLiteral("sieve=none");
    }
    TSieveTexts sheet = *texts.Sieve;
    lines << "sieve.method=" + MethodText(sheet.Method)
          << "sieve.fragments=" + FragmentsText(sheet.Fragments);
    int i = 0;
    for (const QString* text : AllTexts(sheet)) {
        lines << QStringLiteral("sieve.text%1=%2").arg(++i).arg(*text);
    }
    return lines;
}

// The session's header lines as "report.name=text" lines, or "report=none".
inline QStringList FlattenedReport(const std::optional<TReportHeader>& report) {
    if (!report) {
        return {QStringLiteral("report=none")};
    }
    const TReportHeader& r = *report;
    return {"report.Object=" + r.Object, "report.PerformedBy=" + r.PerformedBy,
            "report.CheckedBy=" + r.CheckedBy, "report.Date=" + r.Date.toString(Qt::ISODate)};
}

}  // namespace peskomer::testing
