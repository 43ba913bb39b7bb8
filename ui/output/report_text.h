// The report's tables as text: HTML (a word processor or a spreadsheet pastes it as tables)
// and plain text with tab-separated columns, both for the clipboard; the same HTML of each
// table is what the pages of the report are laid out from.
//
//     QGuiApplication::clipboard()->setMimeData(ReportMimeData(report).release());
//
// Plain text: the title, then each table: its title, its column headings, its rows, one line
// each with the cells joined by tabs (a verdict, a remark or a note is one cell), and an empty
// line after it.
#pragma once

#include <QMimeData>
#include <QString>
#include <memory>

#include "ui/output/report_document.h"

namespace peskomer {

// Where the HTML goes: the clipboard has the texts as they are; the pages have break
// opportunities in narrow headings.
enum class THtmlFor { Clipboard, Page };

// One table as an HTML fragment: its title as a paragraph, then the table.
QString TableHtml(const TReportTable& table, THtmlFor use);

// The title and every table as one HTML document (UTF-8).
QString ReportHtml(const TReportDocument& report);

QString ReportPlainText(const TReportDocument& report);

// Both forms, for the clipboard.
std::unique_ptr<QMimeData> ReportMimeData(const TReportDocument& report);

}  // namespace peskomer
