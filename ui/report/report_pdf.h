// The report as a PDF file: A4 portrait, the fonts embedded (so that the Cyrillic text can be
// selected and searched), the curve as vectors, written atomically. The file is painted onto a
// QPdfWriter whose device is a QSaveFile: the pages go into a temporary file beside the target,
// which takes the target's name only when everything was written and flushed. A failure at any
// step (the folder cannot hold a new file, a write fails, the rename fails) leaves no new file
// behind and an existing file as it was.
//
//     const TPdfWrite result = WritePdf(report, WithPdfSuffix(path));
//     if (!result.Written) ShowErrorBox(... result.Reason ...);
#pragma once

#include <QString>

#include "ui/report/report_document.h"
#include "ui/report/report_header.h"

namespace peskomer {

struct TPdfWrite {
    bool Written = false;
    QString Reason;  // why not, as the system says it
};

TPdfWrite WritePdf(const TReportDocument& report, const QString& path);

// The name offered for the file: the header's sample entry without the characters a file
// name cannot hold on any common system (/ \ : * ? " < > | and control characters), its blanks
// and dots trimmed at both ends, then "-" and the header's date as yyyy-MM-dd, then ".pdf";
// "peskomer-<date>.pdf" when nothing of the entry is left.
QString SuggestedPdfName(const TReportHeader& header);

// `path` with ".pdf" added unless it ends so, in any letter case.
QString WithPdfSuffix(const QString& path);

}  // namespace peskomer
