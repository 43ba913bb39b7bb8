// The results of a completed run as rows of caption, value text and unit: the one table that
// the main window's result labels, the report, the clipboard and the register are written
// from, so that no figure is formatted twice and none is read back out of a label.
//
//     for (const TResultRow& row : ResultRows(snapshot.Results, numbers)) ...
//
// The rows stand in the order of the main window's result area: the mean diameter, the
// dispersity and the frost-heave class; the effective diameters, the non-uniformity and its two
// verdicts; the carried particle, the wash-out, the critical gradient and velocity, Bochkov's
// velocity (cm/s, then m/day) and gradient; then the four filtration coefficients (Terzaghi's
// as its low and high end). Numbers are written as the window writes them, "%10.3f" or
// "%10.5f" with the locale's separator, but without the padding blanks; a verdict's value is
// its text. Each row has a key that does not change with the language or the layout (the name
// of the result's field, or of the batch tool's verdict column), for tables that pick columns.
#pragma once

#include <QString>
#include <string_view>
#include <vector>

#include "engine/soil_model.h"
#include "ui/base/number_format.h"

namespace peskomer {

enum class TResultGroup {
    Results,     // "Вычисляемые данные"
    Filtration,  // "Коэффициенты фильтрации расчетные"
};

// How a row goes with the row before it when both are given on one line.
enum class TResultJoin {
    None,
    RangeEnd,   // the upper end of the range that the row before begins (Terzaghi's)
    OtherUnit,  // the row before's quantity in another unit (Bochkov's velocity in m/day)
};

struct TResultRow {
    const char* Key;  // "MeanDiameter", "D10", ..., "HomogeneityVerdict", "KTerzaghiHigh"
    TResultGroup Group = TResultGroup::Results;
    QString Caption;  // as the main window captions the value, inner blanks single
    QString Short;    // as a table's column heading names it: "d10, мм", "Iкр"
    QString Value;    // "0,00910", or a verdict's text
    QString Unit;     // "мм"; empty for a verdict
    TResultJoin Join = TResultJoin::None;

    bool IsVerdict() const { return Unit.isEmpty(); }
};

std::vector<TResultRow> ResultRows(const TSoilResults& results, const TNumberFormat& numbers);

// The value text of the row of `key` alone, as ResultRows writes it.
QString ResultValue(const TSoilResults& results, std::string_view key,
                    const TNumberFormat& numbers);

// The short caption of the row of `key`, one of ResultRows' keys, without a run.
QString ShortCaptionOf(std::string_view key);

// The row of `key` in `rows`; the key must be one of ResultRows'.
const TResultRow& ResultRowOf(const std::vector<TResultRow>& rows, std::string_view key);

}  // namespace peskomer
