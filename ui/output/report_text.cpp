#include "ui/output/report_text.h"

#include "ui/output/report_criteria.h"

namespace peskomer {

namespace {

// How a table's columns share its width, %, and align their cells, by the kind of table its
// column count tells: caption and text; caption, value and unit; criterion, figures, verdict
// and remarks; the eleven classes. A table of figures has its own.
struct TColumnLayout {
    int Width;
    const char* Align;
    bool Small = false;  // the eleven class columns take a smaller font
};

TColumnLayout ColumnLayout(qsizetype columns, qsizetype column, bool figures) {
    if (figures) {
        const int rest = static_cast<int>(76 / std::max<qsizetype>(columns - 1, 1));
        return column == 0 ? TColumnLayout{100 - rest * static_cast<int>(columns - 1), "left"}
                           : TColumnLayout{rest, "right"};
    }
    if (columns == 2) {
        return column == 0 ? TColumnLayout{40, "left"} : TColumnLayout{60, "left"};
    }
    if (columns == 3) {
        const TColumnLayout layout[] = {{61, "left"}, {25, "right"}, {14, "left"}};
        return layout[column];
    }
    if (columns == 4) {
        const TColumnLayout layout[] = {{18, "left"}, {44, "left"}, {18, "left"}, {20, "left"}};
        return layout[column];
    }
    // Equal class columns after a caption column that takes what they leave.
    const int rest = static_cast<int>(88 / std::max<qsizetype>(columns - 1, 1));
    const int first = 100 - rest * static_cast<int>(columns - 1);
    return column == 0 ? TColumnLayout{first, "left", true} : TColumnLayout{rest, "center", true};
}

qsizetype ColumnCount(const TReportTable& table) {
    qsizetype count = table.Columns.size();
    for (const TReportRow& row : table.Rows) {
        if (row.Kind == TReportRowKind::Values) {
            count = std::max(count, row.Cells.size());
        }
    }
    return count;
}

// A page breaks a narrow column's heading after a hyphen ("0,005-0,01"), where the line
// breaking rules of text would not (a hyphen before a digit holds on to it).
QString Escaped(const QString& text, THtmlFor use) {
    QString html = text.toHtmlEscaped();
    if (use == THtmlFor::Page) {
        html.replace(QLatin1Char('-'), QStringLiteral("-&#8203;"));
    }
    return html;
}

QString Cell(const char* tag, const QString& text, TColumnLayout layout, bool first, THtmlFor use) {
    QString html =
        QStringLiteral("<%1 align=\"%2\"").arg(QLatin1String(tag), QLatin1String(layout.Align));
    if (first) {
        html += QStringLiteral(" width=\"%1%\"").arg(layout.Width);
    }
    // Room between a number or unit and the rule beside it, more than above and below.
    html += layout.Small ? QStringLiteral(
                               " style=\"padding-left:3px; padding-right:3px;"
                               " font-size:8pt\"")
                         : QStringLiteral(" style=\"padding-left:4px; padding-right:4px\"");
    const bool heading = tag[1] == 'h';
    return html + QStringLiteral(">%1</%2>")
                      .arg(heading ? Escaped(text, use) : text.toHtmlEscaped(), QLatin1String(tag));
}

}  // namespace

QString TableHtml(const TReportTable& table, THtmlFor use) {
    const qsizetype columns = ColumnCount(table);
    QString html = QStringLiteral(
                       "<p style=\"margin-top:0; margin-bottom:3px; font-weight:bold;"
                       " font-size:10.5pt\">%1</p>\n")
                       .arg(table.Title.toHtmlEscaped());
    html += QStringLiteral(
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" width=\"100%\""
        " style=\"border-collapse:collapse; border-color:#808080; border-style:solid\">\n");
    bool first = true;  // the first row carries the column widths
    if (!table.Columns.isEmpty()) {
        html += QStringLiteral("<thead><tr>");
        for (qsizetype c = 0; c < table.Columns.size(); ++c) {
            html +=
                Cell("th", table.Columns[c], ColumnLayout(columns, c, table.Figures), true, use);
        }
        html += QStringLiteral("</tr></thead>\n");
        first = false;
    }
    for (const TReportRow& row : table.Rows) {
        html += QStringLiteral("<tr>");
        if (row.Kind == TReportRowKind::Line) {
            html += QStringLiteral("<td colspan=\"%1\" style=\"padding-left:4px\"><b>%2</b></td>")
                        .arg(columns)
                        .arg(row.Cells.value(0).toHtmlEscaped());
        } else {
            for (qsizetype c = 0; c < row.Cells.size(); ++c) {
                html +=
                    Cell("td", row.Cells[c], ColumnLayout(columns, c, table.Figures), first, use);
            }
            first = false;
        }
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

QString ReportHtml(const TReportDocument& report) {
    QString html = QStringLiteral(
                       "<html><head><meta charset=\"utf-8\"><title>%1</title></head><body>\n"
                       "<p style=\"font-weight:bold; font-size:13pt\">%1</p>\n")
                       .arg(report.Title.toHtmlEscaped());
    for (const TReportTable* table : ReportTablesOf(report)) {
        html += TableHtml(*table, THtmlFor::Clipboard) + QStringLiteral("<p></p>\n");
    }
    return html + QStringLiteral("</body></html>\n");
}

QString ReportPlainText(const TReportDocument& report) {
    QString text = report.Title + QStringLiteral("\n\n");
    const QChar tab(QLatin1Char('\t'));
    for (const TReportTable* table : ReportTablesOf(report)) {
        text += table->Title + QLatin1Char('\n');
        if (!table->Columns.isEmpty()) {
            text += table->Columns.join(tab) + QLatin1Char('\n');
        }
        for (const TReportRow& row : table->Rows) {
            text += row.Cells.join(tab) + QLatin1Char('\n');
        }
        text += QLatin1Char('\n');
    }
    return text;
}

std::unique_ptr<QMimeData> ReportMimeData(const TReportDocument& report) {
    auto data = std::make_unique<QMimeData>();
    data->setHtml(ReportHtml(report));
    data->setText(ReportPlainText(report));
    return data;
}

}  // namespace peskomer
