// A row of a table as a spreadsheet copies it: the first line of the clipboard's text, its
// values separated by tabs (or, in a line without a tab, by ";"), for "Вставить строку
// таблицы". Window-free, so that the splitting has a table test of its own.
//
//     const TTableRow row = ParseTableRow(QApplication::clipboard()->text(), QStringLiteral(","));
//     if (!row.Fits()) { ShowErrorBox(TableRowCountMessage(row.Count)); }
#pragma once

#include <QStringList>

#include "engine/sample_fields.h"
#include "engine/soil_model.h"

namespace peskomer {

// The eleven classes; or the classes, then the seven parameters in the order of the fields
// Edit1..Edit7 (Porosity, FlowAngle, RockUnitWeight, WaterUnitWeight, FiltrationCoef,
// Viscosity, WaterTemperature).
inline constexpr int ClassRowLength = ClassCount;
inline constexpr int SampleRowLength = ClassCount + SampleParameterCount;

struct TTableRow {
    int Count = 0;       // the values found on the line; 0 for an empty line
    QStringList Values;  // all of them, blanks around each dropped, "," and "." as `separator`

    bool Fits() const { return Count == ClassRowLength || Count == SampleRowLength; }
};

// The first line of `text` (up to a line feed, a carriage return before it dropped), split into
// its values. Either decimal separator, "," or ".", becomes `separator`, the locale's.
TTableRow ParseTableRow(const QString& text, const QString& separator);

// The message for a line of `count` values, which is not a row of the table.
QString TableRowCountMessage(int count);

}  // namespace peskomer
