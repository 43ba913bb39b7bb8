// The one reading of a sample from its texts, with no table: where and how each failure
// stops it, the order of the checks, what is stored up to the failure, the number grammar,
// the mode's words and the viscosity of a temperature.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/arithmetic.h"
#include "engine/example_sample.h"
#include "engine/input_conversion.h"
#include "engine/number_text.h"
#include "survey/sample_reader.h"

namespace peskomer::survey {
namespace {

// The worked example as the window holds it: every field filled, the viscosity typed.
TSampleTextViews ExampleTexts() {
    // The texts are views, not copies. They point at string literals, which live for the whole
    // program, so the returned struct stays valid after the local array of pointers is gone.
    TSampleTextViews texts;
    const char* cells[] = {"0", "12,2", "3,6", "14,1", "36,2", "24,8", "9,1", "0", "0", "0", "0"};
    for (int k = 1; k <= ClassCount; ++k) {
        // Classes are numbered from 1 and the array from 0, hence k - 1.
        texts.Cells[k] = cells[k - 1];
    }
    // The order is that of SampleParameters: porosity, flow angle, rock weight, water weight,
    // filtration coefficient, viscosity, temperature. Tests below rely on it when they use index
    // 4, 5 or 6 directly.
    texts.Parameters = {"0,42", "90", "2,6", "0,9807", "1,3", "0,0176", "6,5"};
    return texts;
}

// Finds a parameter's text by the sample member it fills, so that a case can name the member
// instead of a position. It works because Parameters and SampleParameters run in parallel: the
// index found in one is used in the other. The result is a reference, and assigning to it changes
// the caller's texts.
std::string_view& Field(TSampleTextViews& texts, double TSoilSample::*member) {
    for (int i = 0; i < SampleParameterCount; ++i) {
        if (SampleParameters[i].Member == member) {
            return texts.Parameters[static_cast<std::size_t>(i)];
        }
    }
    // The failure is recorded but does not leave the function, so some reference still has to be
    // returned. Mode merely serves as that reference.
    ADD_FAILURE() << "no such parameter";
    return texts.Mode;
}

// What the caller's records hold before the reading: values no step would store.
constexpr double Untouched = -7.25;
// Both markers are exact in binary, so comparing them with == is reliable.
constexpr double UntouchedCell = 77;

TSoilSample UntouchedSample() {
    TSoilSample sample;
    for (int k = 1; k <= ClassCount; ++k) {
        sample.Fraction[k] = UntouchedCell;
    }
    for (const TSampleParameter& parameter : SampleParameters) {
        // The member access binds tighter than the pointer-to-member operator, so this reads
        // parameter.Member first and then applies it to the sample.
        sample.*parameter.Member = Untouched;
    }
    return sample;
}

TRunReading UntouchedReading() {
    TRunReading reading;
    // The example's texts give Percent, so starting from Cumulative makes it visible whether the
    // mode was stored. The viscosity flag is not set here because the failure test runs with both
    // of its values.
    reading.Mode = CompositionMode::Cumulative;
    for (int k = 1; k <= ClassCount; ++k) {
        reading.TypedValues[k] = UntouchedCell;
    }
    return reading;
}

TReadPlace At(TReadPlaceKind kind) {
    return {kind};
}
TReadPlace AtClass(int k) {
    return {TReadPlaceKind::Class, k};
}
// The place carries the address of the entry in SampleParameters itself. The loop variable has to
// be a reference for that: a copy would leave a dangling pointer once the function returns.
TReadPlace AtParameter(double TSoilSample::*member) {
    for (const TSampleParameter& parameter : SampleParameters) {
        if (parameter.Member == member) {
            return {TReadPlaceKind::Parameter, 0, &parameter};
        }
    }
    return {};
}

using Changes = std::function<void(TSampleTextViews&)>;
using Stored = std::vector<std::pair<double TSoilSample::*, double>>;

// What a failed reading has stored: the composition (Fraction, reading.Mode and
// reading.TypedValues) or not, the parameters with their values (the rest untouched), and
// reading.ViscosityFromTemperature or not.
struct StoredValues {
    // True when the reading got past the mode, all the cells and the conversion. These are stored
    // together, so one flag covers all three.
    bool Composition = false;
    Stored Parameters;
    // Tells whether the flag was written, not what was written. The value expected then follows
    // from whether the viscosity text is empty.
    bool ViscosityFlag = false;
};

// Change spoils the example's texts, and the rest says how the reading must answer. Text is the
// offending text as given: it is empty for an empty field and for the composition as a whole, but
// "1e6" for a temperature that reads well and then overflows. FaultText is filled for arithmetic
// faults alone.
struct FailureCase {
    const char* Name;
    Changes Change;
    TReadPlace Place;
    TReadFailureKind Kind;
    const char* Text;
    const char* FaultText;
    StoredValues Stored;
};

using K = TReadFailureKind;
using P = TReadPlaceKind;
using S = TSoilSample;

// The five parameters that are needed whatever the viscosity, with the example's values in reading
// order. The table of cases copies this list while it is being initialised, so the definition has
// to stay above it.
const Stored FiveStored = {{&S::Porosity, 0.42},
                           {&S::FlowAngle, 90},
                           {&S::RockUnitWeight, 2.6},
                           {&S::WaterUnitWeight, 0.9807},
                           {&S::FiltrationCoef, 1.3}};

// Works on a copy, so the shared list keeps its five entries. The sixth is the viscosity when it
// was typed and the temperature when it was not.
Stored FiveAnd(double S::*member, double value) {
    Stored stored = FiveStored;
    stored.emplace_back(member, value);
    return stored;
}

const StoredValues Nothing{};
// Any failure after the cells leaves the composition stored, so that part is always true here. The
// viscosity flag is left out for failures among the first five parameters, because it is written
// after them.
StoredValues CompositionAnd(const Stored& parameters, bool viscosityFlag = false) {
    return {true, parameters, viscosityFlag};
}

// The cases follow the reading's own order: empty fields, mode, cells, conversion, parameters one
// by one, viscosity or temperature, target. Each later group therefore expects more to be stored
// than the one before. A change in the order of the checks shows up either as another place
// reported or as other values kept.
const FailureCase FailureCases[] = {
    // Empty fields, checked first, in the window's order.
    {"EmptyPorosity", [](auto& t) { Field(t, &S::Porosity) = ""; }, AtParameter(&S::Porosity),
     K::Empty, "", "", Nothing},
    {"EmptyFiltrationCoef", [](auto& t) { Field(t, &S::FiltrationCoef) = ""; },
     AtParameter(&S::FiltrationCoef), K::Empty, "", "", Nothing},
    {"FirstEmptyOfTheFive",
     [](auto& t) {
         // The flow angle is reported although the water weight is emptied first: the second
         // parameter comes before the fourth, whatever the order of the changes.
         Field(t, &S::WaterUnitWeight) = "";
         Field(t, &S::FlowAngle) = "";
     },
     AtParameter(&S::FlowAngle), K::Empty, "", "", Nothing},
    {"ViscosityAndTemperatureBothEmpty",
     [](auto& t) {
         // An empty temperature is a failure because the viscosity is empty too. The place named
         // is the temperature, not the viscosity.
         Field(t, &S::Viscosity) = "";
         Field(t, &S::WaterTemperature) = "";
     },
     AtParameter(&S::WaterTemperature), K::Empty, "", "", Nothing},
    {"TheFiveBeforeViscosityAndTemperature",
     [](auto& t) {
         Field(t, &S::Viscosity) = "";
         Field(t, &S::WaterTemperature) = "";
         Field(t, &S::FiltrationCoef) = "";
     },
     AtParameter(&S::FiltrationCoef), K::Empty, "", "", Nothing},
    {"EmptyBeforeModeAndCells",
     [](auto& t) {
         // Three things are wrong at once, and the empty field wins over the unknown mode and the
         // bad cell.
         t.Mode = "integral";
         t.Cells[1] = "x";
         Field(t, &S::RockUnitWeight) = "";
     },
     AtParameter(&S::RockUnitWeight), K::Empty, "", "", Nothing},
    // The mode, then the cells.
    {"UnknownMode", [](auto& t) { t.Mode = "integral"; }, At(P::Mode), K::NotAMode, "integral", "",
     Nothing},
    {"ModeBeforeCells",
     [](auto& t) {
         t.Mode = "Интегральная";
         t.Cells[1] = "x";
     },
     At(P::Mode), K::NotAMode, "Интегральная", "", Nothing},
    {"FirstClass", [](auto& t) { t.Cells[1] = "0,0,1"; }, AtClass(1), K::NotANumber, "0,0,1", "",
     Nothing},
    {"FirstBadCellOfSeveral",
     [](auto& t) {
         // Cells are read in rising order and before the parameters, so class 3 is reported ahead
         // of class 9 and of the porosity.
         t.Cells[9] = "a";
         t.Cells[3] = "3,6a";
         Field(t, &S::Porosity) = "b";
     },
     AtClass(3), K::NotANumber, "3,6a", "", Nothing},
    {"LastClassBlanks", [](auto& t) { t.Cells[11] = " "; }, AtClass(11), K::NotANumber, " ", "",
     Nothing},
    {"CumulativeStepBeyondADouble",
     [](auto& t) {
         // Both cells are valid numbers, but the step between them is 1e308 + 1e308 = 2e308, more
         // than a double holds. The failure therefore belongs to the composition and not to a
         // class, and even the typed values and the mode are not stored.
         t.Mode = "cumulative";
         t.Cells[10] = "-1e308";
         t.Cells[11] = "1e308";
     },
     At(P::Composition), K::Fault, "", "Floating point overflow", Nothing},
    // The parameters, each stored as it is read.
    {"Porosity", [](auto& t) { Field(t, &S::Porosity) = "0.42"; }, AtParameter(&S::Porosity),
     K::NotANumber, "0.42", "", CompositionAnd({})},
    {"ThirdParameter", [](auto& t) { Field(t, &S::RockUnitWeight) = "2,6a"; },
     AtParameter(&S::RockUnitWeight), K::NotANumber, "2,6a", "",
     CompositionAnd({{&S::Porosity, 0.42}, {&S::FlowAngle, 90}})},
    {"FiltrationCoefGroupedInAField", [](auto& t) { Field(t, &S::FiltrationCoef) = "1 300"; },
     AtParameter(&S::FiltrationCoef), K::NotANumber, "1 300", "",
     CompositionAnd({{&S::Porosity, 0.42},
                     {&S::FlowAngle, 90},
                     {&S::RockUnitWeight, 2.6},
                     {&S::WaterUnitWeight, 0.9807}})},
    {"Viscosity", [](auto& t) { Field(t, &S::Viscosity) = "0,01 76"; }, AtParameter(&S::Viscosity),
     K::NotANumber, "0,01 76", "", CompositionAnd(FiveStored, true)},
    {"TemperatureWhenViscosityIsEmpty",
     [](auto& t) {
         // With no viscosity the temperature is read in its place. The flag is already stored as
         // true when "warm" is refused, while the temperature itself keeps its old value.
         Field(t, &S::Viscosity) = "";
         Field(t, &S::WaterTemperature) = "warm";
     },
     AtParameter(&S::WaterTemperature), K::NotANumber, "warm", "",
     CompositionAnd(FiveStored, true)},
    {"TemperatureWhoseViscosityOverflows",
     [](auto& t) {
         // The text 1e6 is a good number and is stored as the temperature. The overflow comes
         // afterwards, in the viscosity derived from it, so the viscosity stays untouched.
         Field(t, &S::Viscosity) = "";
         Field(t, &S::WaterTemperature) = "1e6";
     },
     AtParameter(&S::WaterTemperature), K::Fault, "1e6", "Floating point overflow",
     CompositionAnd(FiveAnd(&S::WaterTemperature, 1e6), true)},
    {"TargetVelocity", [](auto& t) { t.TargetVelocity = "fast"; }, At(P::TargetVelocity),
     K::NotANumber, "fast", "", CompositionAnd(FiveAnd(&S::Viscosity, 0.0176), true)},
};

class SampleReaderFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(SampleReaderFailures, NameThePlaceAndKeepWhatWasStoredBefore) {
    const FailureCase& row = GetParam();
    TSampleTextViews texts = ExampleTexts();
    row.Change(texts);
    // Whichever value the caller's flag had, it is stored or left as the case says.
    for (const bool flagBefore : {false, true}) {
        SCOPED_TRACE(flagBefore);
        TSoilSample sample = UntouchedSample();
        TRunReading reading = UntouchedReading();
        reading.ViscosityFromTemperature = flagBefore;
        const TSampleReadResult read =
            ReadSample(texts, TNumberReading(',', false), sample, reading);
        // The failure is dereferenced next, so a reading that succeeds has to end the test here.
        ASSERT_FALSE(read.Ok());
        const TReadFailure& failure = *read.Failure;
        EXPECT_TRUE(failure.Place == row.Place);
        EXPECT_EQ(failure.Kind, row.Kind);
        EXPECT_EQ(failure.Text, row.Text);
        EXPECT_EQ(failure.FaultText, row.FaultText);
        // The fault code is checked through the message of the exception built from it, which must
        // agree with the text already in the failure.
        if (row.Kind == K::Fault) {
            EXPECT_STREQ(ArithmeticFault(failure.Fault).what(), row.FaultText);
        }
        EXPECT_FALSE(read.TargetVelocity.has_value());

        // The contents are zeros until the cells are read whole, the example's after.
        EXPECT_EQ(sample.Fraction, row.Stored.Composition ? ExamplePercent : TClassValues{});
        EXPECT_EQ(reading.TypedValues,
                  row.Stored.Composition ? ExamplePercent : UntouchedReading().TypedValues);
        EXPECT_EQ(reading.Mode,
                  row.Stored.Composition ? CompositionMode::Percent : CompositionMode::Cumulative);
        for (const TSampleParameter& parameter : SampleParameters) {
            double expected = Untouched;
            for (const auto& [member, value] : row.Stored.Parameters) {
                // A parameter the case does not list keeps the untouched marker, so this loop also
                // catches a value stored too early.
                expected = member == parameter.Member ? value : expected;
            }
            EXPECT_EQ(sample.*parameter.Member, expected) << parameter.Name;
        }
        // Index 5 is the viscosity. For the text "0,01 76" the flag must become false even if it
        // was true before, since a bad viscosity is still a typed one.
        EXPECT_EQ(reading.ViscosityFromTemperature,
                  row.Stored.ViscosityFlag ? texts.Parameters[5].empty() : flagBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Places, SampleReaderFailures, ::testing::ValuesIn(FailureCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A whole reading: the window's sample, its reading, the temperature left as it was when the
// viscosity is typed, and the target.
TEST(SampleReader, ReadsTheWholeSample) {
    TSampleTextViews texts = ExampleTexts();
    texts.TargetVelocity = "3,2";
    texts.Cells[8] = "";  // an empty cell is 0
    TSoilSample sample = UntouchedSample();
    TRunReading reading = UntouchedReading();
    const TSampleReadResult read = ReadSample(texts, TNumberReading(), sample, reading);
    ASSERT_TRUE(read.Ok());
    TSoilSample expected = ExampleSample();
    // The viscosity is typed, so the temperature text "6,5" is never stored and the marker must
    // survive.
    expected.WaterTemperature = Untouched;
    EXPECT_EQ(sample.Fraction, expected.Fraction);
    for (const TSampleParameter& parameter : SampleParameters) {
        EXPECT_EQ(sample.*parameter.Member, expected.*parameter.Member) << parameter.Name;
    }
    EXPECT_EQ(reading.Mode, CompositionMode::Percent);
    EXPECT_EQ(reading.TypedValues, ExamplePercent);
    EXPECT_FALSE(reading.ViscosityFromTemperature);
    EXPECT_EQ(read.TargetVelocity, 3.2);

    // A cumulative curve is converted; no target without its text.
    texts.Mode = "ИНТЕГРАЛЬНЫЙ";
    texts.TargetVelocity = "";
    const char* curve[] = {"0",   "12,2", "15,8", "29,9", "66,1", "90,9",
                           "100", "",     "100",  "100",  "100"};
    for (int k = 1; k <= ClassCount; ++k) {
        texts.Cells[k] = curve[k - 1];
    }
    ASSERT_TRUE(ReadSample(texts, TNumberReading(), sample, reading).Ok());
    TClassValues typed = ExampleCumulative;
    // The empty cell 8 counts as 0 in the curve as well. The curve falls from 100 to 0 and returns
    // to 100, giving contents of -100 and 100 for classes 8 and 9, and the reading still succeeds:
    // a falling curve does not stop it.
    typed[8] = 0;
    EXPECT_EQ(reading.Mode, CompositionMode::Cumulative);
    EXPECT_EQ(reading.TypedValues, typed);
    EXPECT_EQ(sample.Fraction, ConvertComposition(typed, CompositionMode::Cumulative));
}

// The composition alone reads the mode and the cells as the whole reading does, whatever the
// parameters hold, and stops at the same cell.
TEST(SampleReader, CompositionAloneWhateverTheParametersHold) {
    TSampleTextViews texts = ExampleTexts();
    texts.Parameters = {};  // every parameter empty: the whole reading stops at the first
    TSoilSample sample = UntouchedSample();
    TRunReading reading = UntouchedReading();
    ASSERT_TRUE(ReadComposition(texts, TNumberReading(), sample, reading).Ok());
    EXPECT_EQ(sample.Fraction, ExamplePercent);
    // The parameters are neither checked nor written, so the marker remains.
    EXPECT_EQ(sample.Porosity, Untouched);
    EXPECT_EQ(reading.TypedValues, ExamplePercent);

    texts.Cells[4] = "14,1a";
    const TSampleReadResult read = ReadComposition(texts, TNumberReading(), sample, reading);
    ASSERT_FALSE(read.Ok());
    EXPECT_EQ(read.Failure->Place, (TReadPlace{TReadPlaceKind::Class, 4}));
    EXPECT_EQ(read.Failure->Kind, TReadFailureKind::NotANumber);
    // The contents stored by the successful reading above are cleared by the failed one, so a
    // caller never keeps an old composition beside a new failure.
    EXPECT_EQ(sample.Fraction, TClassValues{});
}

// The viscosity of a temperature is the double of the four-decimal text the window writes
// into its field and reads back, for every temperature of liquid water to a tenth of a degree.
TEST(SampleReader, ViscosityOfATemperatureIsItsFourDecimalTextReadBack) {
    // Counting whole tenths avoids the drift of adding 0.1 repeatedly. The range is -30.0 to 100.0
    // degrees, both ends included.
    for (int tenths = -300; tenths <= 1000; ++tenths) {
        std::string typed;
        AppendNumber(typed, tenths / 10.0, ',');
        TSampleTextViews texts = ExampleTexts();
        // An empty viscosity makes the reading use the temperature. The temperature's view points
        // into typed, which is complete by now and outlives the reading.
        texts.Parameters[5] = "";
        texts.Parameters[6] = typed;
        TSoilSample sample;
        TRunReading reading;
        ASSERT_TRUE(ReadSample(texts, TNumberReading(), sample, reading).Ok()) << typed;
        char shown[32];
        std::snprintf(shown, sizeof shown, "%6.4f", sample.Viscosity);
        // Formatting to four decimals and parsing back must give the same double, which holds if
        // the viscosity was already rounded through such a text. The point passed to ParseNumber
        // matches what snprintf writes in the default C locale.
        EXPECT_EQ(ParseNumber(shown, "."), sample.Viscosity) << typed << " " << shown;
        EXPECT_EQ(sample.Viscosity, ViscosityFromTemperature(tenths / 10.0)) << typed;
        EXPECT_EQ(sample.WaterTemperature, tenths / 10.0);
        EXPECT_TRUE(reading.ViscosityFromTemperature);
    }
}

// The separator is a string and not a character because it may take several bytes in UTF-8, as the
// Arabic one does with two.
struct GrammarCase {
    const char* Name;
    const char* Separator;
    bool DigitGroups;
    const char* Text;
    std::optional<double> Value;  // none: not a number
};

const GrammarCase GrammarCases[] = {
    {"Comma", ",", false, "1,3", 1.3},
    {"PointRefusedByComma", ",", false, "1.3", std::nullopt},
    {"Point", ".", false, "1.3", 1.3},
    {"CommaRefusedByPoint", ".", false, "1,3", std::nullopt},
    {"ArabicSeparator", "\xD9\xAB", false,
     "1\xD9\xAB"
     "3",
     1.3},
    {"GroupsInATable", ",", true,
     "2\xC2\xA0"
     "560,4",
     2560.4},
    {"NoGroupsInAField", ",", false,
     "2\xC2\xA0"
     "560,4",
     std::nullopt},
    {"GroupsWithThePoint", ".", true, "2 560.4", 2560.4},
};

class SampleReaderGrammar : public ::testing::TestWithParam<GrammarCase> {};

// One grammar must serve a cell, a parameter and the target alike, so the same text is tried in
// each. Just one place is changed at a time, which makes any failure its own.
TEST_P(SampleReaderGrammar, ReadsEveryTextByTheGrammarGiven) {
    const GrammarCase& row = GetParam();
    const TNumberReading numbers(row.Separator, row.DigitGroups);
    // The same text in a cell, in a parameter and as the target.
    for (const int place : {0, 1, 2}) {
        TSampleTextViews texts;
        // A plain "1" has no separator and reads under every grammar here. The last entry, the
        // temperature, may stay empty because the viscosity before it is given.
        texts.Parameters = {"1", "1", "1", "1", "1", "1", ""};
        std::string_view& text = place == 0   ? texts.Cells[2]
                                 : place == 1 ? texts.Parameters[4]
                                              : texts.TargetVelocity;
        text = row.Text;
        TSoilSample sample;
        TRunReading reading;
        const TSampleReadResult read = ReadSample(texts, numbers, sample, reading);
        // With the text in cell 2 the contents come to 1.3 or 2560.4, far from 100, and the
        // reading must still succeed: it does not judge the sum.
        ASSERT_EQ(read.Ok(), row.Value.has_value()) << place;
        if (!row.Value) {
            EXPECT_EQ(read.Failure->Kind, TReadFailureKind::NotANumber);
            EXPECT_EQ(read.Failure->Text, row.Text);
            continue;
        }
        const double got = place == 0   ? reading.TypedValues[2]
                           : place == 1 ? sample.FiltrationCoef
                                        : read.TargetVelocity.value_or(0);
        EXPECT_EQ(got, *row.Value) << place;
    }
}

INSTANTIATE_TEST_SUITE_P(Grammars, SampleReaderGrammar, ::testing::ValuesIn(GrammarCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A register's row of a table of commas with digit groups, a cell typed since under a point
// locale: each text is read with the grammar it was written in, in a cell, a parameter and the
// target alike.
struct TypedCase {
    const char* Name;
    const char* Text;
    bool Typed;
    std::optional<double> Value;  // none: not a number
};

// The pairs show that the mark alone decides: "2 560" is 2560 as the table's text and refused as a
// typed one, while "0.9807" is refused from the table and read when typed.
const TypedCase TypedCases[] = {
    {"TablesCommaInTheTable", "2 560,4", false, 2560.4},
    {"TablesPointRefused", "0.9807", false, std::nullopt},
    {"TypedPoint", "0.9807", true, 0.9807},
    {"TypedCommaRefused", "0,42", true, std::nullopt},
    {"TypedGroupsRefused", "2 560", true, std::nullopt},
    {"TablesGroups", "2 560", false, 2560},
};

class SampleReaderTyped : public ::testing::TestWithParam<TypedCase> {};

TEST_P(SampleReaderTyped, ReadsEachTextByTheGrammarItWasWrittenIn) {
    const TypedCase& row = GetParam();
    for (const int place : {0, 1, 2}) {
        TSampleTextViews texts;
        texts.Parameters = {"1", "1", "1", "1", "1", "1", ""};
        texts.Cells[3] = "12,2";  // the table's, beside the typed one: a mark is its text's only
        // The grammar of typed texts travels with their marks, separately from the one passed to
        // ReadSample. The texts hold just a pointer to this object, so it has to live until the
        // reading is done.
        TTypedTexts typed{TNumberReading('.', false)};
        std::string_view& text = place == 0   ? texts.Cells[2]
                                 : place == 1 ? texts.Parameters[4]
                                              : texts.TargetVelocity;
        // The mark is chosen by the same place as the text. If the two selections drifted apart,
        // the text would be read by the table's grammar and its neighbour by the typed one.
        bool& mark = place == 0   ? typed.Cells[2]
                     : place == 1 ? typed.Parameters[4]
                                  : typed.TargetVelocity;
        text = row.Text;
        mark = row.Typed;
        texts.Typed = &typed;
        TSoilSample sample;
        TRunReading reading;
        const TSampleReadResult read =
            ReadSample(texts, TNumberReading(',', true), sample, reading);
        ASSERT_EQ(read.Ok(), row.Value.has_value()) << place;
        if (!row.Value) {
            EXPECT_EQ(read.Failure->Kind, TReadFailureKind::NotANumber);
            EXPECT_EQ(read.Failure->Text, row.Text);
            continue;
        }
        EXPECT_EQ(reading.TypedValues[3], 12.2);
        const double got = place == 0   ? reading.TypedValues[2]
                           : place == 1 ? sample.FiltrationCoef
                                        : read.TargetVelocity.value_or(0);
        EXPECT_EQ(got, *row.Value) << place;
    }
}

INSTANTIATE_TEST_SUITE_P(Grammars, SampleReaderTyped, ::testing::ValuesIn(TypedCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct ModeCase {
    const char* Name;
    const char* Text;
    std::optional<CompositionMode> Mode;  // none: not a mode
};

// An empty text means Percent, but a lone blank is refused. Blanks around a word are dropped and
// letter case is ignored, in Cyrillic as well, while other endings, short forms and longer phrases
// are not accepted.
const ModeCase ModeCases[] = {
    {"Empty", "", CompositionMode::Percent},
    {"Percent", "percent", CompositionMode::Percent},
    {"PercentInCapitalsWithBlanks", " PERCENT ", CompositionMode::Percent},
    {"Procentny", "процентный", CompositionMode::Percent},
    {"ProcentnyCapitalised", "Процентный", CompositionMode::Percent},
    {"ProcentnyInCapitals", "ПРОЦЕНТНЫЙ", CompositionMode::Percent},
    {"Cumulative", "Cumulative", CompositionMode::Cumulative},
    {"Integralny", "интегральный", CompositionMode::Cumulative},
    {"IntegralnyCapitalised", "Интегральный", CompositionMode::Cumulative},
    {"IntegralnyInCapitals", "ИНТЕГРАЛЬНЫЙ", CompositionMode::Cumulative},
    {"IntegralnyMixed", "иНТЕГРАЛЬНый", CompositionMode::Cumulative},
    {"Integral", "integral", std::nullopt},
    {"FeminineEnding", "интегральная", std::nullopt},
    {"ShortForm", "проц.", std::nullopt},
    {"WithTheWindowsNoun", "Процентный состав", std::nullopt},
    {"Blanks", " ", std::nullopt},
};

class SampleReaderModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(SampleReaderModes, TakeTheWindowsWordsAndTheTools) {
    const ModeCase& row = GetParam();
    // The word is checked twice, directly and through a whole reading, so the two cannot come to
    // differ.
    EXPECT_EQ(ModeOfText(row.Text), row.Mode);
    TSampleTextViews texts = ExampleTexts();
    texts.Mode = row.Text;
    TSoilSample sample;
    TRunReading reading;
    const TSampleReadResult read = ReadSample(texts, TNumberReading(), sample, reading);
    // The cells are the example's percentages even when the word is cumulative. Read as a curve
    // they fall from 12.2 to 3.6, which does not stop a reading, so success depends on the word
    // alone.
    ASSERT_EQ(read.Ok(), row.Mode.has_value());
    if (row.Mode) {
        EXPECT_EQ(reading.Mode, *row.Mode);
    } else {
        EXPECT_EQ(read.Failure->Kind, TReadFailureKind::NotAMode);
        // The refused text comes back as it was given, so the case of a single blank must return
        // that blank.
        EXPECT_EQ(read.Failure->Text, row.Text);
    }
}

INSTANTIATE_TEST_SUITE_P(Words, SampleReaderModes, ::testing::ValuesIn(ModeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace peskomer::survey
