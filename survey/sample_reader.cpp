/*
 * Turns a sample's texts into numbers, stopping at the first text that cannot be used. ReadSample
 * and ReadComposition each build a short-lived TSampleReading over the caller's objects; its steps
 * are chained with &&, so a step runs only if those before it succeeded. A step reports trouble
 * through Fail, which fills the result and answers false. Values go straight into the caller's
 * sample and reading with no rollback, so the order of the steps decides what a failed reading
 * leaves behind.
 */
#include "survey/sample_reader.h"

#include "engine/arithmetic.h"
#include "engine/input_conversion.h"
#include "engine/number_text.h"
#include "survey/names.h"
#include "survey/viscosity_memo.h"

namespace peskomer::survey {

std::optional<double> TNumberReading::Number(std::string_view text) const {
    return ParseNumber(text, separator_, digitGroups_);
}

std::optional<CompositionMode> ModeOfText(std::string_view text) {
    // Tested before folding, so a text of blanks alone is not taken as percent: it matches no word
    // below and gives nothing.
    if (text.empty()) {
        return CompositionMode::Percent;
    }
    const std::string word = FoldedName(text);
    if (word == "процентный" || word == "percent") {
        return CompositionMode::Percent;
    }
    if (word == "интегральный" || word == "cumulative") {
        return CompositionMode::Cumulative;
    }
    return std::nullopt;
}

const char* EmptyFieldMessage(const TSampleParameter& parameter) {
    return parameter.EmptyMessage != nullptr ? parameter.EmptyMessage : TemperatureEmptyMessage;
}

int ParameterIndex(const TSampleParameter& parameter) {
    int i = 0;
    // The loop stops at the last element without comparing it, so a parameter whose field is not
    // in the table would get the last index instead of running past the end.
    while (i + 1 < SampleParameterCount && SampleParameters[i].Member != parameter.Member) {
        ++i;
    }
    return i;
}

namespace {

// Where the viscosity and the temperature stand among SampleParameters.
constexpr int ViscosityIndex = 5;
constexpr int TemperatureIndex = 6;
// CheckEmpty and Viscosity pick these two texts by number, so reordering SampleParameters has to
// break the build here rather than swap viscosity and temperature silently.
static_assert(SampleParameters[ViscosityIndex].Member == &TSoilSample::Viscosity);
static_assert(SampleParameters[TemperatureIndex].Member == &TSoilSample::WaterTemperature);

TReadPlace ParameterPlace(int i) {
    return {TReadPlaceKind::Parameter, 0, &SampleParameters[i]};
}

// One reading: each step stores what it read, or records the failure and answers false.
class TSampleReading {
public:
    TSampleReading(const TSampleTextViews& texts, const TNumberReading& numbers,
                   TSoilSample& sample, TRunReading& reading, TSampleReadResult& result)
        : texts_(texts), numbers_(numbers), sample_(sample), reading_(reading), result_(result) {}

    bool Read() {
        sample_.Fraction = {};
        return CheckEmpty() && Composition() && RequiredParameters() && Viscosity() && Target();
    }
    bool ReadComposition() {
        sample_.Fraction = {};
        return Composition();
    }

private:
    bool Fail(TReadPlace place, TReadFailureKind kind, std::string_view text) {
        result_.Failure.emplace();
        result_.Failure->Place = place;
        result_.Failure->Kind = kind;
        // Text is a string of its own, so the failure can outlive the views it was read from.
        result_.Failure->Text = text;
        return false;
    }

    bool Fail(TReadPlace place, std::string_view text, const ArithmeticFault& fault) {
        // Comes first because the other overload replaces the whole Failure; fault fields set
        // before it would be lost.
        Fail(place, TReadFailureKind::Fault, text);
        result_.Failure->Fault = fault.kind();
        result_.Failure->FaultText = fault.what();
        return false;
    }

    // The grammar of the text at `place`: the one it was typed in, or the reading's.
    const TNumberReading& NumbersAt(const TReadPlace& place) const {
        const TTypedTexts* typed = texts_.Typed;
        if (typed == nullptr) {
            return numbers_;
        }
        // Just class cells, parameters and the target are read as numbers, so the last branch
        // stands for the target velocity. The mode and the composition as a whole do not come
        // through here.
        const bool own =
            place.Kind == TReadPlaceKind::Class ? typed->Cells[place.Class]
            : place.Kind == TReadPlaceKind::Parameter
                ? typed->Parameters[static_cast<std::size_t>(ParameterIndex(*place.Parameter))]
                : typed->TargetVelocity;
        return own ? typed->Numbers : numbers_;
    }

    // On a refusal `value` is left as it was, so a sample's field keeps its earlier number when
    // its new text is not one.
    bool Number(std::string_view text, TReadPlace place, double& value) {
        if (const std::optional<double> number = NumbersAt(place).Number(text)) {
            value = *number;
            return true;
        }
        return Fail(place, TReadFailureKind::NotANumber, text);
    }

    bool Parameter(int i, double& value) {
        return Number(texts_.Parameters[static_cast<std::size_t>(i)], ParameterPlace(i), value);
    }

    bool Empty(int i) const { return texts_.Parameters[static_cast<std::size_t>(i)].empty(); }

    bool CheckEmpty();
    bool Cells(TClassValues& values);
    bool Composition();
    bool RequiredParameters();
    bool Viscosity();
    bool Target();

    const TSampleTextViews& texts_;
    const TNumberReading& numbers_;
    TSoilSample& sample_;
    TRunReading& reading_;
    TSampleReadResult& result_;
};

// Runs over the parameters before any text is parsed, so an empty field is reported ahead of a
// malformed one: with the third parameter empty and the first \"0,4a\", the failure is Empty at
// the third.
bool TSampleReading::CheckEmpty() {
    // The count comes from RequiredParameters but the index goes into SampleParameters, so the
    // required ones must stand first there, in front of the viscosity. The name is qualified
    // because the class has a method of the same name, which would hide the table.
    for (int i = 0; i < static_cast<int>(std::size(peskomer::RequiredParameters)); ++i) {
        if (Empty(i)) {
            return Fail(ParameterPlace(i), TReadFailureKind::Empty, {});
        }
    }
    if (Empty(ViscosityIndex) && Empty(TemperatureIndex)) {
        return Fail(ParameterPlace(TemperatureIndex), TReadFailureKind::Empty, {});
    }
    return true;
}

bool TSampleReading::Cells(TClassValues& values) {
    for (int k = 1; k <= ClassCount; ++k) {
        // An empty cell does not reach the number parser, which is what lets it count as 0 instead
        // of failing as NotANumber.
        if (!texts_.Cells[k].empty() &&
            !Number(texts_.Cells[k], {TReadPlaceKind::Class, k}, values[k])) {
            return false;
        }
    }
    return true;
}

bool TSampleReading::Composition() {
    // A sheet's contents are already each class's own percentages, so the mode is forced to match
    // them and the row's mode text is not even checked.
    const std::optional<CompositionMode> mode =
        texts_.Contents != nullptr ? CompositionMode::Percent : ModeOfText(texts_.Mode);
    if (!mode) {
        return Fail({TReadPlaceKind::Mode}, TReadFailureKind::NotAMode, texts_.Mode);
    }
    TClassValues values;
    if (texts_.Contents != nullptr) {
        values = *texts_.Contents;
    } else if (!Cells(values)) {
        return false;
    }
    try {
        sample_.Fraction = ConvertComposition(values, *mode);
    } catch (const ArithmeticFault& fault) {
        return Fail({TReadPlaceKind::Composition}, {}, fault);
    }
    // Stored after the conversion, so a failed composition leaves the caller's earlier Mode and
    // TypedValues beside a Fraction of zeros. TypedValues keeps the numbers before conversion: for
    // a cumulative sample, the running totals.
    reading_.Mode = *mode;
    reading_.TypedValues = values;
    return true;
}

bool TSampleReading::RequiredParameters() {
    for (int i = 0; i < static_cast<int>(std::size(peskomer::RequiredParameters)); ++i) {
        if (!Parameter(i, sample_.*SampleParameters[i].Member)) {
            return false;
        }
    }
    return true;
}

bool TSampleReading::Viscosity() {
    reading_.ViscosityFromTemperature = Empty(ViscosityIndex);
    // A given viscosity wins over the temperature, whose text is then not parsed: \"6,5a\" beside
    // a viscosity of \"1,3\" fails nothing.
    if (!reading_.ViscosityFromTemperature) {
        return Parameter(ViscosityIndex, sample_.Viscosity);
    }
    if (!Parameter(TemperatureIndex, sample_.WaterTemperature)) {
        return false;
    }
    try {
        // The temperature is already stored here, so after a fault the sample holds the new
        // temperature with its earlier viscosity.
        sample_.Viscosity = ViscosityForTemperature(sample_.WaterTemperature);
    } catch (const ArithmeticFault& fault) {
        return Fail(ParameterPlace(TemperatureIndex), texts_.Parameters[TemperatureIndex], fault);
    }
    return true;
}

bool TSampleReading::Target() {
    if (texts_.TargetVelocity.empty()) {
        return true;
    }
    // Read into a local so that the result's optional stays empty on failure. Its presence, not
    // its value, is what asks for the inverse problem: \"0\" counts as a target, an empty text
    // does not.
    double target = 0;
    if (!Number(texts_.TargetVelocity, {TReadPlaceKind::TargetVelocity}, target)) {
        return false;
    }
    result_.TargetVelocity = target;
    return true;
}

}  // namespace

TSampleReadResult ReadComposition(const TSampleTextViews& texts, const TNumberReading& numbers,
                                  TSoilSample& sample, TRunReading& reading) {
    TSampleReadResult result;
    // The returned bool can be dropped, because a false answer has also filled result.Failure,
    // which Ok() tests.
    TSampleReading(texts, numbers, sample, reading, result).ReadComposition();
    return result;
}

TSampleReadResult ReadSample(const TSampleTextViews& texts, const TNumberReading& numbers,
                             TSoilSample& sample, TRunReading& reading) {
    TSampleReadResult result;
    TSampleReading(texts, numbers, sample, reading, result).Read();
    return result;
}

}  // namespace peskomer::survey
