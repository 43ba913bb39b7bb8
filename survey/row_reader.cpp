/*
 * Finds a row's cells through the layout's column numbers, hands them to ReadSample as texts, and
 * turns a failure back into a message for the row. ReadRow first lets ReadRowSheet settle whether
 * the sieve sheet replaces the class cells, then reads the sample, and adds what the sheet gave
 * once that has succeeded. The texts are views and pointers into the row's fields, the sheet and a
 * local TTypedTexts, so these must stay alive until ReadSample returns.
 */
#include "survey/row_reader.h"

#include "survey/names.h"
#include "survey/sheet_row.h"

namespace peskomer::survey {

namespace {

TSampleTextViews RowTexts(const TInputLayout& layout, std::span<const std::string_view> fields) {
    TSampleTextViews texts;
    texts.Mode = CellAt(fields, layout.Mode);
    for (int k = 1; k <= ClassCount; ++k) {
        texts.Cells[k] = CellAt(fields, layout.Fraction[k]);
    }
    for (int i = 0; i < SampleParameterCount; ++i) {
        texts.Parameters[static_cast<std::size_t>(i)] =
            CellAt(fields, layout.SampleParameterColumn(i));
    }
    texts.TargetVelocity = CellAt(fields, layout.TargetVelocity);
    return texts;
}

// The range test guards the span access, which has no check of its own: with three flags, column 5
// answers false before Columns is indexed. NoColumn answers false as well, so an absent column
// counts as the table's.
bool Typed(const TTypedCells& typed, int column) {
    return column != NoColumn && static_cast<std::size_t>(column) < typed.Columns.size() &&
           typed.Columns[static_cast<std::size_t>(column)];
}

TTypedTexts TypedTexts(const TInputLayout& layout, const TTypedCells& typed) {
    TTypedTexts texts{typed.Numbers};
    for (int k = 1; k <= ClassCount; ++k) {
        texts.Cells[k] = Typed(typed, layout.Fraction[k]);
    }
    for (int i = 0; i < SampleParameterCount; ++i) {
        texts.Parameters[static_cast<std::size_t>(i)] =
            Typed(typed, layout.SampleParameterColumn(i));
    }
    texts.TargetVelocity = Typed(typed, layout.TargetVelocity);
    return texts;
}

int Column(const TInputLayout& layout, const TReadPlace& place) {
    switch (place.Kind) {
        case TReadPlaceKind::Mode:
            return layout.Mode;
        case TReadPlaceKind::Class:
            return layout.Fraction[place.Class];
        case TReadPlaceKind::Parameter:
            return layout.SampleParameterColumn(ParameterIndex(*place.Parameter));
        case TReadPlaceKind::TargetVelocity:
            return layout.TargetVelocity;
        // The composition spans all the class columns, so no single one can be returned; Message
        // words that place itself before it asks for a column.
        case TReadPlaceKind::Composition:
            break;
    }
    return NoColumn;
}

std::string Message(const TInputLayout& layout, const TReadFailure& failure) {
    const std::string text = "'" + failure.Text + "'";
    switch (failure.Kind) {
        case TReadFailureKind::Empty:
            // The reading reports Empty at a parameter's place and nowhere else, so the pointer is
            // set here.
            return EmptyFieldMessage(*failure.Place.Parameter);
        case TReadFailureKind::NotANumber:
            return NotANumberMessage(layout.ColumnName(Column(layout, failure.Place)),
                                     failure.Text);
        case TReadFailureKind::NotAMode:
            return layout.ColumnName(layout.Mode) + ": " + text +
                   " — ожидается процентный или интегральный (percent или cumulative)";
        case TReadFailureKind::Fault:
            break;
    }
    // A fault comes either from converting the composition or from the temperature's viscosity.
    // Once the first is handled here, the wording below can speak of viscosity.
    if (failure.Place.Kind == TReadPlaceKind::Composition) {
        return failure.FaultText + " (" + layout.ColumnName(layout.Fraction[1]) + " … " +
               layout.ColumnName(layout.Fraction[ClassCount]) + ")";
    }
    return layout.ColumnName(Column(layout, failure.Place)) +
           ": вязкость по температуре: " + failure.FaultText;
}

// What the row's sheet gives a row that was read.
void UseSheet(TRowSheet& sheet, TRowInput& input) {
    // Taken even when there is no Outcome, because ReadRowSheet can set the roundness from its own
    // column in a table without a sheet.
    input.Reading.Coarse = sheet.Coarse;
    if (!sheet.Outcome) {
        return;
    }
    input.Sheet.FromSheet = sheet.FromSheet;
    if (sheet.FromSheet) {
        input.Sheet.MassLossPercent = sheet.Outcome->LossPercent;
        input.Sheet.Remarks = std::move(sheet.Outcome->Remarks);
    } else if (std::optional<TRemark> remark =
                   SheetDisagreement(input.Sample.Fraction, sheet.Outcome->Contents)) {
        input.Sheet.Remarks.push_back(std::move(*remark));
    }
}

}  // namespace

std::string NotANumberMessage(std::string_view column, std::string_view text) {
    return std::string(column) + ": '" + std::string(text) + "' не является числом";
}

TReadOutcome ReadRow(const TInputLayout& layout, std::span<const std::string_view> fields,
                     const TNumberReading& numbers, const TTypedCells* typed) {
    TReadOutcome outcome;
    TRowSheet sheet;
    if (!ReadRowSheet(layout, fields, numbers, sheet, outcome.Message)) {
        return outcome;
    }
    TSampleTextViews texts = RowTexts(layout, fields);
    // FromSheet implies a stored Outcome at this point: ReadRowSheet returns true for such a row
    // only after an accepted computation.
    texts.Contents = sheet.FromSheet ? &sheet.Outcome->Contents : nullptr;
    const TTypedTexts typedTexts = typed != nullptr ? TypedTexts(layout, *typed) : TTypedTexts{};
    texts.Typed = typed != nullptr ? &typedTexts : nullptr;
    const TSampleReadResult read =
        ReadSample(texts, numbers, outcome.Input.Sample, outcome.Input.Reading);
    outcome.Ok = read.Ok();
    outcome.Input.TargetVelocity = read.TargetVelocity;
    if (!outcome.Ok) {
        outcome.Message = Message(layout, *read.Failure);
        return outcome;
    }
    // Must follow ReadSample: the comparison with the sheet uses Sample.Fraction, which holds each
    // class's own content by then, even for a row typed as running totals.
    UseSheet(sheet, outcome.Input);
    return outcome;
}

}  // namespace peskomer::survey
