/*
 * Reads the cells of one row into a TReadOutcome, stopping at the first problem. TRowReading works
 * on the caller's outcome by reference: its steps store values directly in Input, and a failing
 * step leaves its message through Fail and returns false, which the callers pass up. Read checks
 * the required cells for emptiness before it converts anything, so an empty required cell is
 * reported ahead of malformed text in another column.
 */
#include "survey/row_reader.h"

#include "engine/arithmetic.h"
#include "engine/input_conversion.h"
#include "engine/number_text.h"
#include "survey/names.h"
#include "survey/viscosity_memo.h"

namespace peskomer::survey {

namespace {

// A column the header lacks reads as an empty cell, so callers need no separate case for it. Any
// other column is used as an index as it stands, which is why `fields` must have the header's
// count.
std::string_view Cell(std::span<const std::string_view> fields, int column) {
    return column == NoColumn ? std::string_view() : fields[static_cast<std::size_t>(column)];
}

// Reading stops at the first problem, which Fail records.
class TRowReading {
public:
    TRowReading(const TInputLayout& layout, std::span<const std::string_view> fields,
                const TNumberReading& numbers, TReadOutcome& outcome)
        : layout_(layout), fields_(fields), numbers_(numbers), outcome_(outcome) {}

    // Returns false so that a step can record its message and stop in a single return statement.
    bool Fail(std::string message) {
        outcome_.Message = std::move(message);
        return false;
    }

    bool Empty(int column) const { return Cell(fields_, column).empty(); }

    // The number in `column`, or false with the message naming the column and the text.
    bool Number(int column, double& value) {
        // `column` must be a real one, since the failure message looks up its name; callers rule
        // out empty cells, and with them absent columns, beforehand. On failure `value` is left as
        // it was.
        const std::string_view text = Cell(fields_, column);
        if (const std::optional<double> number =
                ParseNumber(text, std::string_view(&numbers_.Separator, 1), numbers_.DigitGroups)) {
            value = *number;
            return true;
        }
        return Fail(layout_.Names[static_cast<std::size_t>(column)] + ": '" + std::string(text) +
                    "' не является числом");
    }

    bool Mode(CompositionMode& mode) {
        const std::string_view text = Cell(fields_, layout_.Mode);
        // Empty text is accepted before the message is built, so an absent Mode column never
        // reaches the name lookup below.
        if (text.empty() || SameName(text, "percent")) {
            mode = CompositionMode::Percent;
            return true;
        }
        if (SameName(text, "cumulative")) {
            mode = CompositionMode::Cumulative;
            return true;
        }
        return Fail(layout_.Names[static_cast<std::size_t>(layout_.Mode)] + ": '" +
                    std::string(text) + "' — ожидается percent или cumulative");
    }

    bool Read();

private:
    bool ReadFractions(CompositionMode mode);
    bool ReadViscosity();

    const TInputLayout& layout_;
    std::span<const std::string_view> fields_;
    const TNumberReading& numbers_;
    TReadOutcome& outcome_;
};

bool TRowReading::ReadFractions(CompositionMode mode) {
    TClassValues values;
    for (int k = 1; k <= ClassCount; ++k) {
        // Classes are numbered from 1. An empty cell skips the conversion and leaves the class at
        // its initial value.
        if (!Empty(layout_.Fraction[k]) && !Number(layout_.Fraction[k], values[k])) {
            return false;
        }
    }
    // The fault has to become a message here, because CalculateRow calls ReadRow outside its own
    // try block.
    try {
        outcome_.Input.Sample.Fraction = ConvertComposition(values, mode);
    } catch (const ArithmeticFault& fault) {
        return Fail(std::string(fault.what()) + " (Fraction1 … Fraction11)");
    }
    outcome_.Input.Reading.Mode = mode;
    outcome_.Input.Reading.TypedValues = values;
    return true;
}

bool TRowReading::ReadViscosity() {
    TSoilSample& sample = outcome_.Input.Sample;
    // A viscosity given in the table takes precedence: WaterTemperature is then not converted at
    // all, so bad text in that cell does not stop the row.
    if (!Empty(layout_.Viscosity)) {
        return Number(layout_.Viscosity, sample.Viscosity);
    }
    outcome_.Input.Reading.ViscosityFromTemperature = true;
    if (!Number(layout_.WaterTemperature, sample.WaterTemperature)) {
        return false;
    }
    try {
        sample.Viscosity = ViscosityForTemperature(sample.WaterTemperature);
    } catch (const ArithmeticFault& fault) {
        return Fail(layout_.Names[static_cast<std::size_t>(layout_.WaterTemperature)] +
                    ": вязкость по температуре: " + fault.what());
    }
    return true;
}

bool TRowReading::Read() {
    for (std::size_t i = 0; i < std::size(RequiredParameters); ++i) {
        if (Empty(layout_.Parameter[i])) {
            return Fail(RequiredParameters[i].EmptyMessage + std::string(" (") +
                        RequiredParameters[i].Name + ")");
        }
    }
    if (Empty(layout_.Viscosity) && Empty(layout_.WaterTemperature)) {
        return Fail(TemperatureEmptyMessage + std::string(" (Viscosity, WaterTemperature)"));
    }
    CompositionMode mode = CompositionMode::Percent;
    if (!Mode(mode) || !ReadFractions(mode)) {
        return false;
    }
    TSoilSample& sample = outcome_.Input.Sample;
    for (std::size_t i = 0; i < std::size(RequiredParameters); ++i) {
        // Parameter[i] and RequiredParameters[i] must describe the same quantity, as the index
        // alone links the column to the sample's member.
        if (!Number(layout_.Parameter[i], sample.*RequiredParameters[i].Member)) {
            return false;
        }
    }
    if (!ReadViscosity()) {
        return false;
    }
    if (!Empty(layout_.TargetVelocity)) {
        // The number goes through a local so that TargetVelocity stays without a value unless the
        // conversion succeeds; CalculateRow takes its presence as the request for the inverse
        // problem.
        double target = 0;
        if (!Number(layout_.TargetVelocity, target)) {
            return false;
        }
        outcome_.Input.TargetVelocity = target;
    }
    return true;
}

}  // namespace

TReadOutcome ReadRow(const TInputLayout& layout, std::span<const std::string_view> fields,
                     const TNumberReading& numbers) {
    TReadOutcome outcome;
    // After a failure Input may be partly filled, so it is meaningful only when Ok is true.
    outcome.Ok = TRowReading(layout, fields, numbers, outcome).Read();
    return outcome;
}

}  // namespace peskomer::survey
