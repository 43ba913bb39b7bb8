// The report as a PDF file: A4 portrait, the fonts embedded (so that the Cyrillic text can be
// selected and searched), the curve as vectors, written whole or not at all. The pages are
// painted into memory (a QPdfWriter over a QBuffer), and the bytes go to the atomic writer
// (survey/atomic_file.h) only when the painting is complete: a failure at any step (the pages
// cannot be painted, the folder cannot hold a new file, a write fails, the rename fails) leaves
// no new file behind and an existing file as it was.
//
//     const TPdfWrite result = WritePdf(report, WithPdfSuffix(path));
//     if (!result.Written) ShowErrorBox(... result.Reason ...);
#pragma once

#include <QByteArray>
#include <QString>

#include "ui/model/report_header.h"
#include "ui/model/sample_identity.h"
#include "ui/output/report_document.h"

namespace peskomer {

struct TPdfWrite {
    bool Written = false;
    QString Reason;  // why not: the writer's text, naming the file and the system's reason
};

// The PDF's bytes; empty when the pages could not be painted.
QByteArray PdfBytes(const TReportDocument& report);

TPdfWrite WritePdf(const TReportDocument& report, const QString& path);

// The name offered for the file: the identity's borehole, depth and sample number, those
// filled in, joined by "_", each with the characters a file name cannot hold on any common
// system (/ \ : * ? " < > | and control characters) replaced by "_" and its blanks and dots
// trimmed at both ends, then ".pdf": "Скв1_2,0_П-17.pdf". Without an identity,
// "peskomer-<the header's date as yyyy-MM-dd>.pdf".
QString SuggestedPdfName(const TSampleIdentity& identity, const TReportHeader& header);

// `path` with ".pdf" added unless it ends so, in any letter case.
QString WithPdfSuffix(const QString& path);

}  // namespace peskomer
