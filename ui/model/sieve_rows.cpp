/*
 * Joins a sheet's typed masses with the percentages of its evaluated result into one table of
 * fixed length and order. Masses are taken from the texts whatever the outcome, percentages by
 * diameter from the result through LineAt, so a refused sheet keeps its rows but shows no
 * percentages. Both arguments must therefore come from the same sheet.
 */
#include "ui/model/sieve_rows.h"

#include <QStringList>

namespace peskomer {

namespace {

// The line of the accepted sheet at `diameter`, or null.
const TSheetLine* LineAt(const TSieveResult& result, double diameter) {
    // A refused result can still hold the engine's outcome, so its lines are withheld here.
    if (!result.Accepted()) {
        return nullptr;
    }
    for (const TSheetLine& line : result.Outcome.Lines) {
        // Exact equality needs the engine's lines to carry the very constants the rows are looked
        // up by; a recomputed diameter off in the last bit would find nothing.
        if (line.Diameter == diameter) {
            return &line;
        }
    }
    return nullptr;
}

QString Percent(double percent, const TNumberFormat& numbers) {
    return numbers.Fixed(percent, 0, 2);
}

TSieveRow LineRow(TSieveRowKind kind, int index, double diameter, const TSieveResult& result,
                  const TNumberFormat& numbers) {
    TSieveRow row;
    row.Kind = kind;
    row.Index = index;
    row.Caption = SieveCaption(diameter);
    if (const TSheetLine* line = LineAt(result, diameter)) {
        row.Partial = Percent(line->PartialPercent, numbers);
        row.Finer = Percent(line->FinerPercent, numbers);
        row.InSheet = true;
    }
    return row;
}

}  // namespace

std::vector<TSieveRow> SieveRows(const TSieveTexts& texts, const TSieveResult& result,
                                 const TNumberFormat& numbers) {
    std::vector<TSieveRow> rows;
    for (int i = 0; i < SieveCount; ++i) {
        rows.push_back(LineRow(TSieveRowKind::Sieve, i, SieveDiameter(i), result, numbers));
        rows.back().Mass = texts.Retained[static_cast<std::size_t>(i)];
    }
    TSieveRow pan;
    pan.Kind = TSieveRowKind::Pan;
    pan.Caption = QStringLiteral("Поддон");
    pan.Mass = texts.Pan;
    // The pan has no line of its own: if 4.2 % is finer than the last main sieve, the pan's
    // partial content is that 4.2 %.
    if (const TSheetLine* finest = LineAt(result, MainSieves.back())) {
        pan.Partial = Percent(finest->FinerPercent, numbers);
        pan.InSheet = true;
    }
    rows.push_back(pan);
    for (int i = 0; i < FineBoundCount; ++i) {
        rows.push_back(LineRow(TSieveRowKind::FineBound, i, FineBounds[static_cast<std::size_t>(i)],
                               result, numbers));
    }
    return rows;
}

QStringList SieveColumns() {
    return {QStringLiteral("Сито, мм"), QStringLiteral("Масса, г"),
            QStringLiteral("Частный остаток, %"), QStringLiteral("Полный проход, %")};
}

}  // namespace peskomer
