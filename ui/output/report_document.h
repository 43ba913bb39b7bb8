// The report of a completed run as plain data: a title, tables of rows of texts, the grading
// curve and a footer line. Everything is taken from the run's snapshot and the session's
// header lines, with the texts the windows show: the grid's and fields' texts as read, the
// run's result rows (ui/model/result_rows.h, the table the main window's result labels are
// written from), the captions of the input and headings (ui/model/captions.h), the legend of
// the curve. Nothing is computed again; the only numbers written here are those of the inverse
// solution (as the inverse window writes them) and, in cumulative mode, the class contents the
// run converted the curve into (in the grid's number form, to the decimals of the typed
// values).
//
//     const TReportDocument report =
//         BuildReport(*lastRun.Snapshot(), lastRun.Inverse(), header, numbers);
//     QString text = ReportPlainText(report);   // ui/report/report_text.h
//     PaintReport(report, pdfWriter);           // ui/report/report_painter.h
//
// The tables, in order: the header lines and the sample's identity as far as they were filled
// in (none: no table), the class contents, with an attached sieve sheet its section
// (ui/output/report_sieve.h), the seven parameters, the results and verdicts, the filtration
// coefficients, the assessment (sand name, permeability class, remarks) and, while one counts for
// the run, the inverse solution. Each value row has its caption, its value and its unit as separate
// cells, so that a pasted table has columns; Terzaghi's range is one value "low – high", and
// Bochkov's velocity is one row, "1,45684 (1258,71287)" in "см/с (м/сут)". After the grading curve
// comes the section on internal stability (ui/report/report_criteria.h).
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "ui/base/number_format.h"
#include "ui/charts/grading_curve_plot.h"
#include "ui/model/report_header.h"
#include "ui/model/run_snapshot.h"
#include "ui/model/sample_identity.h"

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
    // Every column after the first holds figures (a sieve sheet's masses and percentages):
    // they share the width equally, right-aligned; otherwise the column count tells the layout.
    bool Figures = false;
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

// "Сведения о пробе": the header lines and the identity's parts that were filled in, caption
// and text; none, no table.
std::optional<TReportTable> ReportHeaderTable(const TReportHeader& header,
                                              const TSampleIdentity& identity);

// The report of the run `run`, for the sample of its texts' identity; `inverse`, when not
// null, is the inverse solution that counts for the run.
TReportDocument BuildReport(const TRunSnapshot& run, const TInverseShown* inverse,
                            const TReportHeader& header, const TNumberFormat& numbers);

// The identity's filled-in parts in one line: "Скв. 1, гл. 2,0 м, проба П-17".
QString IdentityLine(const TSampleIdentity& identity);

// The headings of a table of values: "Показатель", "Значение", "Ед. изм.".
QStringList ValueColumns();

}  // namespace peskomer
