#include "survey/row_reader.h"

#include "survey/names.h"

namespace peskomer::survey {

namespace {

std::string_view Cell(std::span<const std::string_view> fields, int column) {
    return column == NoColumn ? std::string_view() : fields[static_cast<std::size_t>(column)];
}

TSampleTextViews RowTexts(const TInputLayout& layout, std::span<const std::string_view> fields) {
    TSampleTextViews texts;
    texts.Mode = Cell(fields, layout.Mode);
    for (int k = 1; k <= ClassCount; ++k) {
        texts.Cells[k] = Cell(fields, layout.Fraction[k]);
    }
    for (int i = 0; i < SampleParameterCount; ++i) {
        texts.Parameters[static_cast<std::size_t>(i)] =
            Cell(fields, layout.SampleParameterColumn(i));
    }
    texts.TargetVelocity = Cell(fields, layout.TargetVelocity);
    return texts;
}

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

// The column's name as the header writes it, without the blanks around it.
std::string Name(const TInputLayout& layout, int column) {
    return std::string(TrimBlanks(layout.Names[static_cast<std::size_t>(column)]));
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
        case TReadPlaceKind::Composition:
            break;
    }
    return NoColumn;
}

std::string Message(const TInputLayout& layout, const TReadFailure& failure) {
    const std::string text = "'" + failure.Text + "'";
    switch (failure.Kind) {
        case TReadFailureKind::Empty:
            return EmptyFieldMessage(*failure.Place.Parameter);
        case TReadFailureKind::NotANumber:
            return Name(layout, Column(layout, failure.Place)) + ": " + text +
                   " не является числом";
        case TReadFailureKind::NotAMode:
            return Name(layout, layout.Mode) + ": " + text +
                   " — ожидается процентный или интегральный (percent или cumulative)";
        case TReadFailureKind::Fault:
            break;
    }
    if (failure.Place.Kind == TReadPlaceKind::Composition) {
        return failure.FaultText + " (" + Name(layout, layout.Fraction[1]) + " … " +
               Name(layout, layout.Fraction[ClassCount]) + ")";
    }
    return Name(layout, Column(layout, failure.Place)) +
           ": вязкость по температуре: " + failure.FaultText;
}

}  // namespace

TReadOutcome ReadRow(const TInputLayout& layout, std::span<const std::string_view> fields,
                     const TNumberReading& numbers, const TTypedCells* typed) {
    TReadOutcome outcome;
    TSampleTextViews texts = RowTexts(layout, fields);
    const TTypedTexts typedTexts = typed != nullptr ? TypedTexts(layout, *typed) : TTypedTexts{};
    texts.Typed = typed != nullptr ? &typedTexts : nullptr;
    const TSampleReadResult read =
        ReadSample(texts, numbers, outcome.Input.Sample, outcome.Input.Reading);
    outcome.Ok = read.Ok();
    outcome.Input.TargetVelocity = read.TargetVelocity;
    if (!outcome.Ok) {
        outcome.Message = Message(layout, *read.Failure);
    }
    return outcome;
}

}  // namespace peskomer::survey
