// The report's section on internal stability: the criteria of the run as a table (the
// summing-up line first, then the criteria rows of ui/criteria/criteria_rows.h, then their
// notes), the H–F chart and Burenkova's chart, and the publications of the criteria. The
// pages lay it out after the grading curve; the clipboard has its two tables after the
// report's own.
//
//     report.Criteria = std::make_shared<const TCriteriaSection>(CriteriaSection(run, numbers));
#pragma once

#include "ui/base/number_format.h"
#include "ui/charts/stability_charts.h"
#include "ui/model/run_snapshot.h"
#include "ui/output/report_document.h"

namespace peskomer {

struct TCriteriaSection {
    TReportTable Table;  // "Внутренняя суффозионная устойчивость"
    TShapeCurveChart Shape;
    TBurenkovaChart Burenkova;
    TReportTable Sources;  // criterion and publication
};

TCriteriaSection CriteriaSection(const TRunSnapshot& run, const TNumberFormat& numbers);

// "Источники критериев внутренней устойчивости": each criterion and its publication, the same
// for every run.
TReportTable CriteriaSourcesTable();

// The report's tables for the clipboard: its own, then the criteria section's.
std::vector<const TReportTable*> ReportTablesOf(const TReportDocument& report);

}  // namespace peskomer
