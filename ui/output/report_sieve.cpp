/*
 * Rebuilds the sieve section from the texts kept in a run's snapshot. SieveTables evaluates the
 * sheet again, reading its numbers by the report's number format, and passes the outcome to
 * FiguresTable and the whole result to LinesTable. The two tables come together or not at all.
 * Masses that were typed are shown as typed, with only the blanks around them trimmed, while the
 * sum and the loss come already formatted from SieveLossTexts.
 */
#include "ui/output/report_sieve.h"

#include "ui/model/assessment_lines.h"
#include "ui/model/sieve_rows.h"

namespace peskomer {

namespace {

const QString Title = QStringLiteral("Ситовый анализ");

// A row built here has three cells even without a unit, the last one then being empty.
TReportRow Values(const QString& caption, const QString& value, const QString& unit = {}) {
    return {TReportRowKind::Values, {caption, value, unit}};
}

TReportTable FiguresTable(const TSieveTexts& texts, const TSheetOutcome& outcome,
                          const TNumberFormat& numbers) {
    const QString grams = QStringLiteral("г");
    TReportTable table{Title, ValueColumns(), {}};
    table.Rows.push_back(Values(QStringLiteral("Способ рассева"), MethodText(texts.Method)));
    table.Rows.push_back(
        Values(QStringLiteral("Масса средней пробы m"), texts.SampleMass.trimmed(), grams));
    // Under any other method a text left in WashedMass stays out of the report.
    if (texts.Method == SievingMethod::Washed) {
        table.Rows.push_back(Values(QStringLiteral("Масса после промывки и высушивания"),
                                    texts.WashedMass.trimmed(), grams));
    }
    table.Rows.push_back(
        Values(QStringLiteral("Обломки крупнее 2 мм"), FragmentsText(texts.Fragments)));
    const TSieveLossTexts loss = SieveLossTexts(outcome, numbers);
    table.Rows.push_back(Values(QStringLiteral("Сумма масс фракций"), loss.Sum, grams));
    // Both places are filled in one call, so neither text is searched for place marks: "0,5" and
    // "0,1" give "0,5 (0,1 %)".
    table.Rows.push_back(Values(loss.Gain ? QStringLiteral("Прибавка массы при просеивании")
                                          : QStringLiteral("Потеря массы при просеивании"),
                                QStringLiteral("%1 (%2 %)").arg(loss.Loss, loss.Percent), grams));
    for (const TRemark& remark : outcome.Remarks) {
        table.Rows.push_back({TReportRowKind::Line, {RemarkLine(remark)}});
    }
    return table;
}

TReportTable LinesTable(const TSieveTexts& texts, const TSieveResult& result,
                        const TNumberFormat& numbers) {
    TReportTable table{Title + QStringLiteral(": остатки на ситах"), SieveColumns(), {}, true};
    for (const TSieveRow& row : SieveRows(texts, result, numbers)) {
        // Rows that SieveRows gives but marks as outside the sheet are skipped.
        if (row.InSheet) {
            table.Rows.push_back({TReportRowKind::Values,
                                  {row.Caption, row.Mass.trimmed(), row.Partial, row.Finer}});
        }
    }
    return table;
}

}  // namespace

std::vector<TReportTable> SieveTables(const TRunSnapshot& run, const TNumberFormat& numbers) {
    if (!run.Texts.Sieve) {
        return {};
    }
    const TSieveTexts& texts = *run.Texts.Sieve;
    const TSieveResult result = EvaluateSieve(texts, numbers.Reading());
    if (!result.Accepted()) {
        return {};  // an attached sheet is accepted: its transfer wrote the grid
    }
    return {FiguresTable(texts, result.Outcome, numbers), LinesTable(texts, result, numbers)};
}

}  // namespace peskomer
