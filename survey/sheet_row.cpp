/*
 * Settles whether a row's contents come from its sieve sheet or from its class cells, computes the
 * sheet where needed and compares typed contents with it. ReadRowSheet reads the roundness, picks
 * the source, then parses the sheet's cells for ComputeSieveSheet. If the sheet is the source,
 * trouble in it fails the row; if the typed contents are, the sheet serves just for comparison and
 * its trouble is dropped. SheetDisagreement makes that comparison later, once the sample has been
 * read.
 */
#include "survey/sheet_row.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/number_text.h"
#include "survey/names.h"
#include "survey/row_reader.h"

namespace peskomer::survey {

namespace {

// How far a typed content may lie from the sheet's, in thousandths of a percent: 0.005 %.
constexpr std::int64_t AgreementThousandths = 5;

// Reads the cell of `column` into `value`: empty, not given; false for a text that is not a
// number, with the row's message.
bool ReadCell(const TInputLayout& layout, std::span<const std::string_view> fields,
              const TNumberReading& numbers, int column, std::optional<double>& value,
              std::string& message) {
    const std::string_view text = CellAt(fields, column);
    // The optional stays unset here, which keeps an empty cell apart from a typed 0.
    if (text.empty()) {
        return true;
    }
    value = numbers.Number(text);
    if (!value) {
        message = NotANumberMessage(layout.ColumnName(column), text);
    }
    return value.has_value();
}

// The sheet's masses and fine percentages as the row's cells give them.
bool ReadCells(const TInputLayout& layout, std::span<const std::string_view> fields,
               const TNumberReading& numbers, TSieveSheet& sheet, std::string& message) {
    const TSheetColumns& columns = layout.Sheet;
    const auto read = [&](int column, std::optional<double>& value) {
        return ReadCell(layout, fields, numbers, column, value, message);
    };
    // Each read depends on `ok`, so the first bad cell stops the rest and the message names that
    // cell, not a later one.
    bool ok =
        read(columns.SampleMass, sheet.SampleMass) && read(columns.WashedMass, sheet.WashedMass);
    for (int i = 0; ok && i < CoarseSieveCount; ++i) {
        ok = read(columns.CoarseRetained[i], sheet.CoarseRetained[i]);
    }
    for (int i = 0; ok && i < MainSieveCount; ++i) {
        ok = read(columns.Retained[i], sheet.Retained[i]);
    }
    ok = ok && read(columns.Pan, sheet.Pan);
    for (int i = 0; ok && i < FineBoundCount; ++i) {
        ok = read(columns.FinerThan[i], sheet.FinerThan[i]);
    }
    // The method is inferred, not read: any washed mass that was given, even 0, makes the sheet
    // Washed.
    sheet.Method = sheet.WashedMass ? SievingMethod::Washed : SievingMethod::Dry;
    return ok;
}

bool ClassCellsEmpty(const TInputLayout& layout, std::span<const std::string_view> fields) {
    for (int k = 1; k <= ClassCount; ++k) {
        if (!CellAt(fields, layout.Fraction[k]).empty()) {
            return false;
        }
    }
    return true;
}

bool ReadRoundness(const TInputLayout& layout, std::span<const std::string_view> fields,
                   Roundness& fragments, std::string& message) {
    const int column = layout.Sheet.Roundness;
    const std::string_view text = CellAt(fields, column);
    const std::optional<Roundness> roundness = RoundnessOfText(text);
    if (!roundness) {
        message = layout.ColumnName(column) + ": '" + std::string(text) +
                  "' — ожидается окатанные или неокатанные";
        return false;
    }
    fragments = *roundness;
    return true;
}

// The sheet's content S of a class in hundredths of a percent.
std::int64_t Hundredths(double content) {
    // The product can land a hair off a whole number, so it is rounded to the nearest: 12.34 gives
    // 1234, where truncation might give 1233.
    return std::llround(content * 100);
}

bool Differs(double content, double sheet) {
    // The bounds are built from whole thousandths, so that adding 0.005 to a double does not blur
    // them. A sheet's 12.34 becomes 12340, with bounds 12.335 and 12.345; a typed 12.3 differs,
    // while a content equal to a bound still agrees.
    const std::int64_t thousandths = 10 * Hundredths(sheet);
    return content > FixedValue(thousandths + AgreementThousandths, 3) ||
           content < FixedValue(thousandths - AgreementThousandths, 3);
}

}  // namespace

std::optional<Roundness> RoundnessOfText(std::string_view text) {
    const std::string word = FoldedName(text);
    // Tested after folding, so a cell of blanks counts as empty and means rounded, unlike in
    // ModeOfText.
    if (word.empty() || word == "окатанные") {
        return Roundness::Rounded;
    }
    if (word == "неокатанные") {
        return Roundness::Angular;
    }
    return std::nullopt;
}

bool ReadRowSheet(const TInputLayout& layout, std::span<const std::string_view> fields,
                  const TNumberReading& numbers, TRowSheet& sheet, std::string& message) {
    // Read ahead of the sheet test because a table may have this column without a sheet. An
    // unknown word fails the row even when its contents are typed.
    if (layout.Sheet.Roundness != NoColumn &&
        !ReadRoundness(layout, fields, sheet.Coarse.Fragments, message)) {
        return false;
    }
    if (!layout.HasSheet()) {
        return true;
    }
    const bool massGiven = !CellAt(fields, layout.Sheet.SampleMass).empty();
    // Without class columns the sheet is the one possible source, even with no sample mass. With
    // them it needs a sample mass and every class cell empty: a single typed class makes the typed
    // contents win.
    sheet.FromSheet = !layout.HasClasses() || (massGiven && ClassCellsEmpty(layout, fields));
    if (!sheet.FromSheet && !massGiven) {
        return true;
    }
    TSieveSheet typed;
    typed.Fragments = sheet.Coarse.Fragments;
    // Kept apart from `message`, so that a bad cell in a sheet used just for comparison leaves no
    // text in a row that is still read.
    std::string unread;
    const bool read = ReadCells(layout, fields, numbers, typed, unread);
    if (!sheet.FromSheet) {
        if (read) {
            TSheetOutcome outcome = ComputeSieveSheet(typed);
            if (outcome.Accepted()) {
                sheet.Outcome = std::move(outcome);
            }
        }
        return true;
    }
    if (!read) {
        message = std::move(unread);
        return false;
    }
    sheet.Outcome = ComputeSieveSheet(typed);
    if (!sheet.Outcome->Accepted()) {
        message = sheet.Outcome->Refusal;
        return false;
    }
    // Replaces Coarse whole, so the roundness read above can reach the row only by way of
    // typed.Fragments.
    sheet.Coarse = sheet.Outcome->Coarse;
    return true;
}

std::optional<TRemark> SheetDisagreement(const TClassValues& contents, const TClassValues& sheet) {
    std::string classes;
    int count = 0;
    // Both arguments must hold each class's own percentages; running totals would differ from the
    // sheet in nearly every class.
    for (int k = 1; k <= ClassCount; ++k) {
        if (Differs(contents[k], sheet[k])) {
            // The count places the commas and later picks the singular or plural wording: the
            // first differing class adds no separator, the second adds one before its caption.
            classes += (count++ == 0 ? "" : ", ") + QuotedCaption(k);
        }
    }
    if (count == 0) {
        return std::nullopt;
    }
    return TRemark{"sieve-disagrees", TRemarkSeverity::Warning,
                   std::string(count == 1 ? "Содержание класса " : "Содержание классов ") +
                       classes +
                       " отличается от ситового анализа пробы больше чем на 0,005 %: расчёт "
                       "выполнен по введённому составу."};
}

}  // namespace peskomer::survey
