/*
 * Builds the report's stability section from a run snapshot and lists the report's tables for
 * export. CriteriaSection assesses the run and hands the assessment to the table and the two
 * charts; the table of sources depends on no run. ReportTablesOf works later, on a finished
 * report, and only points at tables stored there.
 */
#include "ui/output/report_criteria.h"

#include "ui/model/criteria_rows.h"

namespace peskomer {

namespace {

TReportTable CriteriaTable(const TInternalStability& stability, double nonUniformity,
                           const TNumberFormat& numbers) {
    TReportTable table{
        QStringLiteral("Внутренняя суффозионная устойчивость"), CriteriaColumns(), {}};
    // A Line row has a single cell; the criteria's Values rows have four, which must follow the
    // order of CriteriaColumns.
    table.Rows.push_back({TReportRowKind::Line, {CriteriaSummary(stability, nonUniformity)}});
    for (const TCriteriaRow& row : CriteriaRows(stability, numbers)) {
        table.Rows.push_back(
            {TReportRowKind::Values, {row.Criterion, FiguresText(row), row.Verdict, row.Remarks}});
    }
    for (const QString& note : CriteriaNotes(stability)) {
        table.Rows.push_back({TReportRowKind::Line, {note}});
    }
    return table;
}

}  // namespace

TCriteriaSection CriteriaSection(const TRunSnapshot& run, const TNumberFormat& numbers) {
    // Assessed once, so that the table and both charts rest on the same figures.
    const TInternalStability stability = AssessInternalStability(run.Sample, run.Results);
    return {CriteriaTable(stability, run.Results.NonUniformity, numbers),
            TShapeCurveChart(stability.KenneyLau, numbers),
            TBurenkovaChart(stability.Burenkova, stability.WanFell, numbers),
            CriteriaSourcesTable()};
}

TReportTable CriteriaSourcesTable() {
    TReportTable table{QStringLiteral("Источники критериев внутренней устойчивости"),
                       {QStringLiteral("Критерий"), QStringLiteral("Публикация")},
                       {}};
    for (int c = 0; c < StabilityCriterionCount; ++c) {
        // The cast needs the enumerators to run from 0 to StabilityCriterionCount - 1 without
        // gaps.
        const auto criterion = static_cast<StabilityCriterion>(c);
        table.Rows.push_back({TReportRowKind::Values,
                              {QString::fromUtf8(CriterionName(criterion)),
                               QString::fromUtf8(CriterionSource(criterion))}});
    }
    return table;
}

// The pointers lead into `report` and its criteria section, so they hold only while the report
// lives and its list of tables is not changed.
std::vector<const TReportTable*> ReportTablesOf(const TReportDocument& report) {
    std::vector<const TReportTable*> tables;
    for (const TReportTable& table : report.Tables) {
        tables.push_back(&table);
    }
    // A report without a criteria section is allowed and yields just its own tables.
    if (report.Criteria) {
        tables.push_back(&report.Criteria->Table);
        tables.push_back(&report.Criteria->Sources);
    }
    return tables;
}

}  // namespace peskomer
