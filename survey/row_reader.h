// One row of the table into a soil sample: the row's cells handed to ReadSample, the one
// reading of a sample, and its failure worded for the row's Status.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/assessment.h"
#include "engine/soil_model.h"
#include "survey/input_layout.h"
#include "survey/row_outcome.h"
#include "survey/sample_reader.h"

namespace peskomer::survey {

struct TRowInput {
    TSoilSample Sample;
    // The mode, the class cells as numbers, the viscosity's origin, the fragments' roundness
    // and, from a row's sieve sheet, the share coarser than 200 mm.
    TRunReading Reading;
    std::optional<double> TargetVelocity;  // m/day; none when the cell is empty or absent
    TSheetUse Sheet;
};

struct TReadOutcome {
    bool Ok = false;
    std::string Message;  // why the row cannot be computed, when not Ok
    TRowInput Input;
};

// The cells of a row that were typed in another grammar than the table's (TTypedTexts), by
// the layout's columns; a column past the end of Columns is the table's.
struct TTypedCells {
    TNumberReading Numbers;
    std::span<const bool> Columns;
};

// ReadSample over the row's cells of Mode, Fraction1..Fraction11, the seven parameters and
// TargetVelocity (an absent column is an empty cell), read as `numbers` says; a row computed
// from its sieve sheet (ReadRowSheet, read first) gives ReadSample the sheet's contents
// instead of its mode and class cells. The message names a column as the header names it and
// carries no key of the tool's own: an empty field gets the window's message ("Заполните поле
// пористости!"), a text that is not a number "Пористость: '0,4a' не является числом", an
// unknown mode the words it may be, a cumulative step beyond the largest double the overflow's
// text with the first and the last class columns ("Floating point overflow (Меньше 0,005 …
// Более 10)"), a temperature whose viscosity overflows its column and the fault's text, and a
// sheet ReadRowSheet's message. A row with typed contents beside an accepted sheet gets
// sieve-disagrees where they differ (SheetDisagreement). `fields` has the header's count. The
// cells that `typed` marks are read with its grammar instead.
TReadOutcome ReadRow(const TInputLayout& layout, std::span<const std::string_view> fields,
                     const TNumberReading& numbers, const TTypedCells* typed = nullptr);

// "Пористость: '0,4a' не является числом": the message of a cell that is not a number.
std::string NotANumberMessage(std::string_view column, std::string_view text);

}  // namespace peskomer::survey
