// A row's sieve analysis sheet, read from the table's sheet columns (TSheetColumns): the
// contents of a row whose class cells are empty, or, beside contents typed in them, the sheet
// they are compared with; and the fragments' roundness of either.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/assessment.h"
#include "engine/sieve_analysis.h"
#include "survey/input_layout.h"
#include "survey/sample_reader.h"

namespace peskomer::survey {

struct TRowSheet {
    // The row is computed from its sheet: its SampleMass is filled and every class cell is
    // empty, or the table has no class columns.
    bool FromSheet = false;
    // The roundness of the Roundness cell (rounded without one); for a row computed from its
    // sheet, also the share coarser than 200 mm when the coarse sieves were given.
    TCoarseGrading Coarse;
    // The sheet computed: accepted for a row computed from it; for a row with typed contents,
    // the sheet to compare them with, present only when its cells are numbers and the engine
    // accepts it (a sheet that gives no contents is not compared).
    std::optional<TSheetOutcome> Outcome;
};

// "окатанные" (rounded, also for an empty text) or "неокатанные" (angular), case and blanks
// around aside; nothing for any other word.
std::optional<Roundness> RoundnessOfText(std::string_view text);

// Reads the row's roundness and sheet into `sheet`, or answers false with the row's message:
// a roundness that is none of the two words ("Roundness: 'угловатые' — ожидается окатанные или
// неокатанные"); for a row computed from its sheet also a cell that is not a number (worded as
// ReadRow words one, with the column as the header names it) or the engine's refusal of the
// sheet ("Потеря массы при просеивании 1,04 % больше допустимого 1 %: анализ следует
// повторить"). An empty cell is a mass or a percentage not given; a filled WashedMass makes
// the sheet washed. A table with neither SampleMass nor Roundness has nothing to read.
bool ReadRowSheet(const TInputLayout& layout, std::span<const std::string_view> fields,
                  const TNumberReading& numbers, TRowSheet& sheet, std::string& message);

// The warning sieve-disagrees, naming every class whose content differs from the sheet's S
// (in hundredths, as the sheet gives them) by more than 0.005 percentage points: the content
// lies outside [S - 0.005, S + 0.005], the bounds taken as the doubles of their decimals, so
// that a content typed exactly 0.005 off is not beyond it. Nothing when none differs.
std::optional<TRemark> SheetDisagreement(const TClassValues& contents, const TClassValues& sheet);

}  // namespace peskomer::survey
