// The one reading of a sample from its texts, for the main window, the register and the batch
// tool alike: the mode, the eleven class cells and the seven parameters as UTF-8 texts become
// a TSoilSample and a TRunReading, checked and stored in the order the main window has always
// read its grid and fields. A failure names where and how the reading stopped, never in words:
// each caller words it as it shows it.
//
//     TSampleTextViews texts;
//     texts.Mode = "процентный";
//     texts.Cells[2] = "12,2";   // class 2; an empty cell is 0
//     texts.Parameters = {"0,42", "90", "2,6", "0,9807", "1,3", "", "6,5"};  // SampleParameters
//     TSoilSample sample;
//     TRunReading reading;
//     const TSampleReadResult read = ReadSample(texts, TNumberReading(",", false), sample,
//                                               reading);  // a window's field: no groups
//     if (!read.Ok()) {
//         const TReadFailure& failure = *read.Failure;  // e.g. NotANumber at Class 3, "3,6a"
//         // A window shows EmptyFieldMessage(*failure.Place.Parameter) for Empty, its
//         // conversion error of failure.Text for NotANumber, ArithmeticFault(failure.Fault)
//         // for a Fault; a table's row words it with its column (ReadRow).
//     }
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/arithmetic.h"
#include "engine/assessment.h"
#include "engine/sample_fields.h"
#include "engine/soil_model.h"

namespace peskomer::survey {

// How a text becomes a number: ParseNumber with the decimal separator (UTF-8, as the window's
// locale or the table has it) and, in a table's cells only, digit groups ("2 560,4"); the
// window's fields never group digits.
class TNumberReading {
public:
    // Not explicit, so that a one-byte grammar is written {',', true}.
    TNumberReading(char separator = ',', bool digitGroups = false)
        : separator_(1, separator), digitGroups_(digitGroups) {}
    TNumberReading(std::string_view separator, bool digitGroups)
        : separator_(separator), digitGroups_(digitGroups) {}

    std::string_view Separator() const { return separator_; }
    bool DigitGroups() const { return digitGroups_; }
    std::optional<double> Number(std::string_view text) const;

private:
    std::string separator_;
    bool digitGroups_;
};

// The composition mode named by its word, the window's or the tool's: "процентный" or
// "percent" for each class's own content, "интегральный" or "cumulative" for running totals
// (ASCII and Cyrillic capitals alike, blanks around aside); an empty text is percent. Nothing
// for any other word.
std::optional<CompositionMode> ModeOfText(std::string_view text);

// The texts of a sample that were typed in a grammar of their own. A register's row of a
// laboratory table keeps its cells as the table had them, read with the table's grammar, while a
// cell edited since was typed under the window's (the locale's separator, no digit groups) and
// is read with that: "0.9807" stays refused in a table of commas, and a typed "2 560" stays
// refused although the table's grammar groups digits.
struct TTypedTexts {
    TNumberReading Numbers;                               // the grammar they were typed in
    ByClass<bool> Cells{};                                // classes 1..11
    std::array<bool, SampleParameterCount> Parameters{};  // as SampleParameters
    bool TargetVelocity = false;
};

// The texts of one sample, views the caller keeps alive during ReadSample.
struct TSampleTextViews {
    std::string_view Mode;            // as ModeOfText reads it
    ByClass<std::string_view> Cells;  // classes 1..11; an empty cell is 0
    std::array<std::string_view, SampleParameterCount> Parameters;  // as SampleParameters
    std::string_view TargetVelocity;  // m/day; empty: no inverse problem
    // The contents themselves, % (a sieve sheet's), instead of Mode and Cells, which then are
    // not read; read as percentages typed in the cells would be.
    const TClassValues* Contents = nullptr;
    const TTypedTexts* Typed = nullptr;  // none: every text is read with ReadSample's grammar
};

// Where a reading stopped.
enum class TReadPlaceKind {
    Mode,
    Class,        // one class cell: Class
    Composition,  // the eleven cells together: their conversion to contents
    Parameter,    // one of SampleParameters: Parameter
    TargetVelocity,
};

struct TReadPlace {
    TReadPlaceKind Kind = TReadPlaceKind::Mode;
    int Class = 0;                                // 1..11, at a class cell
    const TSampleParameter* Parameter = nullptr;  // an element of SampleParameters
    friend bool operator==(const TReadPlace&, const TReadPlace&) = default;
};

// How it stopped.
enum class TReadFailureKind {
    Empty,       // a required parameter, or the viscosity and the temperature both (at the
                 // temperature)
    NotANumber,  // a text the number reading refuses, blanks only included
    NotAMode,    // a mode ModeOfText does not know
    Fault,       // an arithmetic fault: a cumulative step beyond a double (at Composition) or
                 // the viscosity of the temperature (at the temperature)
};

struct TReadFailure {
    TReadPlace Place;
    TReadFailureKind Kind = TReadFailureKind::Empty;
    std::string Text;  // the text at the place; empty at Composition
    // For a Fault: the fault, which a caller may throw again, and its what().
    ArithmeticFault::Kind Fault = ArithmeticFault::Overflow;
    std::string FaultText;
};

struct TSampleReadResult {
    std::optional<TReadFailure> Failure;   // none: the sample is read whole
    std::optional<double> TargetVelocity;  // m/day, when its text is not empty
    bool Ok() const { return !Failure; }
};

// Reads `texts` into `sample` and `reading`, storing each value as soon as it is read, so
// that a failure leaves what was stored before it:
//   1. sample.Fraction set to zeros;
//   2. the first empty of the five required parameters, then the viscosity and the
//      temperature both empty, fail (Empty);
//   3. the mode (NotAMode);
//   4. the eleven cells (NotANumber), converted by ConvertComposition (Fault at
//      Composition); then sample.Fraction, reading.Mode and reading.TypedValues are stored;
//      with texts.Contents, steps 3 and 4 take the percent mode and those values instead;
//   5. the five required parameters, each stored as read (NotANumber);
//   6. reading.ViscosityFromTemperature is whether the viscosity's text is empty; if so the
//      temperature is read and stored and the viscosity is ViscosityForTemperature of it (the
//      double of its "%6.4f" text; Fault at the temperature), else the viscosity is read and
//      the temperature is left as it was;
//   7. the target velocity, when its text is not empty.
// Each number is read with `numbers`, or with texts.Typed->Numbers where Typed marks its text.
// The class total is not checked here: the run checks it.
TSampleReadResult ReadSample(const TSampleTextViews& texts, const TNumberReading& numbers,
                             TSoilSample& sample, TRunReading& reading);

// Steps 1, 3 and 4 of ReadSample alone: the class contents of the mode and the eleven cells,
// whatever the parameters hold (a preview of the run's class total while a sample is typed).
TSampleReadResult ReadComposition(const TSampleTextViews& texts, const TNumberReading& numbers,
                                  TSoilSample& sample, TRunReading& reading);

// The window's message for an Empty failure at `parameter`: its own EmptyMessage, or for the
// temperature (the viscosity and the temperature both empty) TemperatureEmptyMessage.
const char* EmptyFieldMessage(const TSampleParameter& parameter);

// SampleParameters' index of `parameter`, found by its field of TSoilSample.
int ParameterIndex(const TSampleParameter& parameter);

}  // namespace peskomer::survey
