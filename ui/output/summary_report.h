// The summary report of the register: one PDF over every row of the survey, A4 landscape.
//
//     const QByteArray pdf = SummaryPdf(header, rows, withSampleReports, numbers, now);
//     const QString fault = WriteSummaryPdf(pdf, path);  // empty: written
//
// Its pages: the title and the report's header lines (object, performed by, checked by, date),
// then the table of every row in the register's order with its heading row on every page
// (summary_table.h), in bands of even width where its columns do not fit one page's width (the
// identity columns in each, a column empty in every row left out: summary_pages.h), and under it
// the legend of the short forms; then the computed rows' curves, eight to a plot; then, when
// asked for, the single-sample report of every computed row, as the main window's report shows that
// row computed but for the criteria's publications; and these, when a row was computed, once
// at the end. Every page has the footer: the program with the time of the report, the
// object, "Страница n из N" over the whole file (a long object, like a sample report's long
// identity, whole on the lines under them).
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "engine/soil_model.h"
#include "survey/row_outcome.h"
#include "ui/base/number_format.h"
#include "ui/model/report_header.h"
#include "ui/model/sample_texts.h"
#include "ui/output/report_document.h"

class QWidget;

namespace peskomer {

// One row of the register as the report shows it: the texts as typed and what computing
// them came to.
struct TSummaryRow {
    TSampleTexts Texts;           // with the identity
    survey::TRowOutcome Outcome;  // Ok, Status, Sample, Reading, Results
    // "Состояние" as the register shows it (a duplicate identity, a cancelled or waiting row);
    // when empty, the outcome's status, and nothing for a computed row.
    QString State;
    // The extra columns of the register's table, each its heading and the row's text; every
    // row has the same.
    std::vector<std::pair<QString, QString>> Extra = {};
};

// The PDF's bytes; `when` is the report's time in the footers and the sample reports' run time.
QByteArray SummaryPdf(const TReportHeader& header, const std::vector<TSummaryRow>& rows,
                      bool withSampleReports, const TNumberFormat& numbers, const QDateTime& when);

// Writes `pdf` (empty: its pages could not be painted) to `path` through the atomic writer:
// empty when written, else "Не удалось сохранить сводный отчёт: <the writer's text, naming the
// file and the reason>". A failed write leaves no file and an existing one as it was.
QString WriteSummaryPdf(const QByteArray& pdf, const QString& path);

// The name offered for the file: the object's name without the characters a file name cannot
// hold, ".pdf"; "peskomer-<the header's date>.pdf" without an object.
QString SuggestedSummaryName(const TReportHeader& header);

// What the save dialog gave: the path, ending in ".pdf" (empty: cancelled), and whether the
// sample reports go in.
struct TSummaryTarget {
    QString Path;
    bool WithSampleReports = false;
};

using TSummaryTargetAsker = std::function<TSummaryTarget(const QString& suggestedName)>;

// The save dialog over `parent`: Qt's own file dialog (a platform's dialog takes no check box
// of ours), "Сводный отчёт в PDF", filter "Документ PDF (*.pdf)", with the check box
// "С отчётами по пробам", off when it opens.
TSummaryTargetAsker SummaryPdfDialog(QWidget* parent);

}  // namespace peskomer
