// The report of the last completed run as plain data: a title, tables of rows of texts, the
// grading curve and a footer line. Everything is taken from the run's snapshot and the
// session's header lines, with the texts the windows show: the grid's and fields' texts as
// read, the run's result rows (ui/result_rows.h, the table the main window's result labels
// are written from), the captions of the main window's input and headings, the legend of the
// curve. Nothing is computed again; the only numbers written here are those of the inverse
// solution (as the inverse window writes them) and, in cumulative mode, the class contents the
// run converted the curve into (in the grid's number form, to the decimals of the typed
// values).
//
//     const TReportDocument report =
//         BuildReport(lastRun, header, form1.Identity(), ReadCaptions(form1), numbers);
//     QString text = ReportPlainText(report);   // ui/report/report_text.h
//     PaintReport(report, pdfWriter);           // ui/report/report_painter.h
//
// The tables, in order: the header lines and the sample's identity as far as they were filled
// in (none: no table), the class
// contents, the seven parameters, the results and verdicts, the filtration coefficients, the
// assessment (sand name, permeability class, remarks) and, while one counts for the run, the
// inverse solution. Each value row has its caption, its value and its unit as separate cells,
// so that a pasted table has columns; Terzaghi's range is one value "low – high", and Bochkov's
// velocity is one row, "1,45684 (1258,71287)" in "см/с (м/сут)". After the grading curve comes
// the section on internal stability (ui/report/report_criteria.h).
#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "ui/base/number_format.h"
#include "ui/charts/grading_curve_plot.h"
#include "ui/model/report_header.h"
#include "ui/model/run_snapshot.h"
#include "ui/model/sample_identity.h"

class QWidget;

namespace peskomer {

struct TCriteriaSection;

enum class TReportRowKind {
    Values,  // caption, value, unit (or the cells of the class table)
    Line,    // one text across the table: a verdict, a remark, a note
};

struct TReportRow {
    TReportRowKind Kind = TReportRowKind::Values;
    QStringList Cells;  // one cell for a Line
};

struct TReportTable {
    QString Title;
    QStringList Columns;  // column headings; empty for a table without a heading row
    std::vector<TReportRow> Rows;
};

struct TReportDocument {
    QString Title;
    std::vector<TReportTable> Tables;
    QString CurveTitle;
    std::optional<TGradingCurvePlot> Curve;
    QString Program;  // the program's name and version
    QString RunTime;  // when the run completed, "dd.MM.yyyy hh:mm"
    QString Sample;   // the sample's identity in one line, for the footer of every page
    // The section on internal stability, after the curve.
    std::shared_ptr<const TCriteriaSection> Criteria;
};

// The captions of the main window that the report repeats, as its controls show them.
struct TMainWindowCaptions {
    std::map<int, QString> Labels;  // LabelN's text, by N
    QString FractionsTitle;         // the title of the class grid's group
    QString PercentMode;            // the two radio buttons
    QString CumulativeMode;
    QString ContentRow;  // the caption of the grid's content row
};

// Reads the captions from the main window's controls (Label1..Label44, GroupBox1,
// RadioButton1, RadioButton2, StringGrid1). Only labels that never show a value are used: the
// input's captions and the headings.
TMainWindowCaptions ReadCaptions(const QWidget& mainWindow);

// "Сведения о пробе": the header lines and the identity's parts that were filled in, caption
// and text; none, no table.
std::optional<TReportTable> ReportHeaderTable(const TReportHeader& header,
                                              const TSampleIdentity& identity);

// The report of the snapshot of `lastRun`, which must hold one, for the sample `identity`.
TReportDocument BuildReport(const TLastRun& lastRun, const TReportHeader& header,
                            const TSampleIdentity& identity, const TMainWindowCaptions& captions,
                            const TNumberFormat& numbers);

// The identity's filled-in parts in one line: "Скв. 1, гл. 2,0 м, проба П-17".
QString IdentityLine(const TSampleIdentity& identity);

}  // namespace peskomer
