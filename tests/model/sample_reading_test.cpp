// The model's reading of a sample over the texts a window holds, beyond the survey reader's
// own tests: the texts under a comma, a point and another locale's separator; a text that is
// no number quoted back whole, Cyrillic and pasted ones too, as the window's message quotes
// it; the mode from the record; the order of the checks by the window's messages, and what
// each failure leaves stored; the viscosity of a temperature as its field's "%6.4f" text read
// back; a cumulative difference beyond a double. Linked against the model alone: no window
// and no application object stand under it.
#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/arithmetic.h"
#include "engine/example_sample.h"
#include "engine/input_conversion.h"
#include "print_texts.h"
#include "ui/base/number_format.h"
#include "ui/model/sample_reading.h"

namespace peskomer {
namespace {

using survey::TReadFailure;
using survey::TReadFailureKind;
using survey::TReadPlaceKind;
using survey::TSampleReadResult;
using P = TParameter;

// A row of any table below by its name, when an expectation fails.
template <typename Case>
requires requires(const Case& row) {
    row.Name;
}
void PrintTo(const Case& row, std::ostream* out) {
    *out << row.Name;
}

const QString CommaSign = QStringLiteral(",");
const QString PointSign = QStringLiteral(".");
const QString ArabicSign = QStringLiteral("\u066B");  // the Arabic decimal separator

// The worked example as "Пример" puts it into the window: every value in the general number
// form of `separator`, the viscosity typed.
TSampleTexts ExampleTexts(const QString& separator = CommaSign,
                          const TClassValues& cells = ExamplePercent) {
    const TNumberFormat numbers(separator);
    TSampleTexts texts;
    for (int k = 1; k <= ClassCount; ++k) {
        texts.Cell(k) = numbers.General(cells[k]);
    }
    for (const TExampleParameter& parameter : ExampleParameters) {
        texts.Field(ParameterFor(parameter.Field)) = numbers.General(parameter.Value);
    }
    texts.DecimalSeparator = separator;
    return texts;
}

// What the caller's records hold before the reading: values no step would store.
constexpr double Untouched = -7.25;
constexpr bool UntouchedFlag = true;

struct TRead {
    TSampleReadResult Result;
    TSoilSample Sample;
    TRunReading Reading;
};

TRead Read(const TSampleTexts& texts, const TNumberFormat& numbers) {
    TRead read;
    for (int k = 1; k <= ClassCount; ++k) {
        read.Sample.Fraction[k] = Untouched;
        read.Reading.TypedValues[k] = Untouched;
    }
    for (const TSampleParameter& parameter : SampleParameters) {
        read.Sample.*parameter.Member = Untouched;
    }
    read.Reading.Mode = CompositionMode::Cumulative;
    read.Reading.ViscosityFromTemperature = UntouchedFlag;
    read.Result = ReadSampleTexts(texts, numbers.Reading(), read.Sample, read.Reading);
    return read;
}

// How far a failed reading of the example got: the composition stored (the contents, the
// mode, the typed values) or not, the first `Parameters` of the seven stored, and the
// viscosity's flag stored or left.
struct TStored {
    bool Composition = false;
    int Parameters = 0;
    bool ViscosityFlag = false;
};

void ExpectStored(const TRead& read, const TSampleTexts& texts, const TStored& stored) {
    const TSoilSample example = ExampleSample();
    // Cleared to zeros first, the example's once the eleven cells are read.
    EXPECT_EQ(read.Sample.Fraction, stored.Composition ? ExamplePercent : TClassValues{});
    for (int k = 1; k <= ClassCount; ++k) {
        EXPECT_EQ(read.Reading.TypedValues[k], stored.Composition ? ExamplePercent[k] : Untouched);
    }
    EXPECT_EQ(read.Reading.Mode,
              stored.Composition ? CompositionMode::Percent : CompositionMode::Cumulative);
    for (int i = 0; i < ParameterCount; ++i) {
        const TSampleParameter& parameter = SampleParameters[i];
        EXPECT_EQ(read.Sample.*parameter.Member,
                  i < stored.Parameters ? example.*parameter.Member : Untouched)
            << parameter.Name;
    }
    EXPECT_EQ(read.Reading.ViscosityFromTemperature,
              stored.ViscosityFlag ? texts.Field(P::Viscosity).isEmpty() : UntouchedFlag);
}

// The whole example read: the window's sample as "Пример" stores it, the temperature left as
// it was beside the typed viscosity.
void ExpectTheExample(const TRead& read) {
    ASSERT_TRUE(read.Result.Ok()) << read.Result.Failure->Text;
    EXPECT_EQ(read.Sample.Fraction, ExamplePercent);
    const TSoilSample example = ExampleSample();
    for (const TSampleParameter& parameter : SampleParameters) {
        const bool typed = parameter.Member != &TSoilSample::WaterTemperature;
        EXPECT_EQ(read.Sample.*parameter.Member, typed ? example.*parameter.Member : Untouched)
            << parameter.Name;
    }
    EXPECT_EQ(read.Reading.Mode, CompositionMode::Percent);
    EXPECT_EQ(read.Reading.TypedValues, ExamplePercent);
    EXPECT_FALSE(read.Reading.ViscosityFromTemperature);
}

// ---- The decimal separator: the window's locale's, none other.

struct TSeparatorCase {
    const char* Name;
    QLocale::Language Language;  // the window's numbers come from this locale
    QLocale::Territory Territory;
    QString Typed;  // the separator the texts are typed with
    bool Reads;     // it is the locale's
};

const TSeparatorCase SeparatorCases[] = {
    {"CommaUnderRussian", QLocale::Russian, QLocale::Russia, CommaSign, true},
    {"PointUnderEnglish", QLocale::English, QLocale::UnitedStates, PointSign, true},
    {"ArabicUnderArabic", QLocale::Arabic, QLocale::Egypt, ArabicSign, true},
    {"PointUnderRussian", QLocale::Russian, QLocale::Russia, PointSign, false},
    {"CommaUnderEnglish", QLocale::English, QLocale::UnitedStates, CommaSign, false},
    {"CommaUnderArabic", QLocale::Arabic, QLocale::Egypt, CommaSign, false},
    {"ArabicUnderRussian", QLocale::Russian, QLocale::Russia, ArabicSign, false},
};

class SampleTextsSeparators : public ::testing::TestWithParam<TSeparatorCase> {};

// Typed with the locale's separator the example reads whole; typed with another one it stops
// at its first text with a separator, class 2's "12,2", quoted as typed.
TEST_P(SampleTextsSeparators, ReadWithTheLocalesSeparatorOnly) {
    const TSeparatorCase& row = GetParam();
    const TNumberFormat numbers{QLocale(row.Language, row.Territory)};
    const TSampleTexts texts = ExampleTexts(row.Typed);
    const TRead read = Read(texts, numbers);
    ASSERT_EQ(numbers.DecimalSeparator() == row.Typed, row.Reads)
        << numbers.DecimalSeparator().toStdString();
    if (row.Reads) {
        ExpectTheExample(read);
        return;
    }
    ASSERT_FALSE(read.Result.Ok());
    const TReadFailure& failure = *read.Result.Failure;
    EXPECT_EQ(failure.Kind, TReadFailureKind::NotANumber);
    EXPECT_EQ(failure.Place.Kind, TReadPlaceKind::Class);
    EXPECT_EQ(failure.Place.Class, 2);
    EXPECT_EQ(QString::fromStdString(failure.Text), "12" + row.Typed + "2");
    ExpectStored(read, texts, {});
}

INSTANTIATE_TEST_SUITE_P(Locales, SampleTextsSeparators, ::testing::ValuesIn(SeparatorCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---- Texts that are not numbers: where the reading stops, the text quoted whole, what it
// stored before.

struct TNotANumberCase {
    const char* Name;
    int Cell;                // 1..11, or 0 for a field
    std::optional<P> Field;  // the field, when Cell is 0
    const char* Text;        // UTF-8, as typed or pasted
    bool EmptyViscosity;     // Edit6 emptied: the temperature is read
    TStored Stored;
};

const TStored NothingStored{};
TStored CompositionAnd(int parameters, bool viscosityFlag = false) {
    return {true, parameters, viscosityFlag};
}

const TNotANumberCase NotANumberCases[] = {
    // Typed through the key filter, which lets signs and separators through anywhere.
    {"Cell3MinusInside", 3, {}, "1-2", false, NothingStored},
    {"Cell11TwoSigns", 11, {}, "--", false, NothingStored},
    {"Cell1TwoSeparators", 1, {}, "0,,1", false, NothingStored},
    {"Cell6LoneSeparator", 6, {}, ",", false, NothingStored},
    {"PorosityTwoSeparators", 0, P::Porosity, "0,4,2", false, CompositionAnd(0)},
    {"RockUnitWeightLonePlus", 0, P::RockUnitWeight, "+", false, CompositionAnd(2)},
    {"ViscosityLoneMinus", 0, P::Viscosity, "-", false, CompositionAnd(5, true)},
    {"TemperatureWithEmptyViscosity", 0, P::WaterTemperature, "6,5-", true,
     CompositionAnd(5, true)},
    // Pasted, unfiltered: blanks, Cyrillic, tabs and line ends, a no-break blank, a character
    // beyond the basic plane (two UTF-16 units, four UTF-8 bytes).
    {"PorosityOneBlank", 0, P::Porosity, " ", false, CompositionAnd(0)},
    {"FiltrationCoefWithItsUnit", 0, P::FiltrationCoef, "1,3 м", false, CompositionAnd(4)},
    {"Cell4CyrillicWord", 4, {}, "четырнадцать", false, NothingStored},
    {"Cell2SpreadsheetRow", 2, {}, "12,2\t3,6\t14,1", false, NothingStored},
    {"WaterUnitWeightWithLineEnd", 0, P::WaterUnitWeight, "0,9807\r\n", false, CompositionAnd(3)},
    {"RockUnitWeightGroupedByNoBreakBlank", 0, P::RockUnitWeight,
     "2\xC2\xA0"
     "600",
     false, CompositionAnd(2)},
    {"Cell7BeyondTheBasicPlane", 7, {}, "9,1\xF0\x9F\x98\x80", false, NothingStored},
};

class SampleTextsNotANumber : public ::testing::TestWithParam<TNotANumberCase> {};

TEST_P(SampleTextsNotANumber, StopsThereAndQuotesTheTextWhole) {
    const TNotANumberCase& row = GetParam();
    const QString typed = QString::fromUtf8(row.Text);
    TSampleTexts texts = ExampleTexts();
    if (row.EmptyViscosity) {
        texts.Field(P::Viscosity).clear();
    }
    (row.Cell != 0 ? texts.Cell(row.Cell) : texts.Field(*row.Field)) = typed;

    const TRead read = Read(texts, TNumberFormat(CommaSign));

    ASSERT_FALSE(read.Result.Ok());
    const TReadFailure& failure = *read.Result.Failure;
    EXPECT_EQ(failure.Kind, TReadFailureKind::NotANumber);
    if (row.Cell != 0) {
        EXPECT_EQ(failure.Place.Kind, TReadPlaceKind::Class);
        EXPECT_EQ(failure.Place.Class, row.Cell);
    } else {
        EXPECT_EQ(failure.Place.Kind, TReadPlaceKind::Parameter);
        EXPECT_EQ(failure.Place.Parameter, &ParameterOf(*row.Field));
    }
    // The window's message quotes the failure's text: every character as it stood.
    const QString quoted = QString::fromStdString(failure.Text);
    EXPECT_EQ(quoted, typed);
    EXPECT_EQ(TConversionError(quoted).Message(),
              "'" + typed + "' is not a valid floating point value");
    ExpectStored(read, texts, row.Stored);
}

INSTANTIATE_TEST_SUITE_P(Texts, SampleTextsNotANumber, ::testing::ValuesIn(NotANumberCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---- The order of the checks, as the window's messages show it.

struct TEmptyCase {
    const char* Name;
    std::vector<P> Emptied;
    P Place;
    const char* Message;  // the window's "Error" box
};

const TEmptyCase EmptyCases[] = {
    {"Porosity", {P::Porosity}, P::Porosity, "Заполните поле пористости!"},
    {"FlowAngle", {P::FlowAngle}, P::FlowAngle, "Заполните поле направления фильтрации!"},
    {"RockUnitWeight", {P::RockUnitWeight}, P::RockUnitWeight, "Заполните поле плотности пород!"},
    {"WaterUnitWeight", {P::WaterUnitWeight}, P::WaterUnitWeight, "Заполните поле плотности воды!"},
    {"FiltrationCoef",
     {P::FiltrationCoef},
     P::FiltrationCoef,
     "Заполните поле коэффициента фильтрации, хотябы приблизительно!"},
    {"ViscosityAndTemperature",
     {P::Viscosity, P::WaterTemperature},
     P::WaterTemperature,
     "Заполните поле температуры грунта!"},
    {"PorosityBeforeFlowAngle",
     {P::FlowAngle, P::Porosity},
     P::Porosity,
     "Заполните поле пористости!"},
    {"RockUnitWeightBeforeTemperature",
     {P::WaterTemperature, P::Viscosity, P::RockUnitWeight},
     P::RockUnitWeight,
     "Заполните поле плотности пород!"},
    {"Everything",
     {P::Porosity, P::FlowAngle, P::RockUnitWeight, P::WaterUnitWeight, P::FiltrationCoef,
      P::Viscosity, P::WaterTemperature},
     P::Porosity,
     "Заполните поле пористости!"},
};

class SampleTextsEmptyFields : public ::testing::TestWithParam<TEmptyCase> {};

// The empty fields are checked before anything is read: a cell that is no number and empty
// cells wait, and nothing but the cleared contents is stored.
TEST_P(SampleTextsEmptyFields, AreCheckedFirstInTheWindowsOrder) {
    const TEmptyCase& row = GetParam();
    TSampleTexts texts = ExampleTexts();
    for (const P field : row.Emptied) {
        texts.Field(field).clear();
    }
    texts.Cell(3).clear();
    texts.Cell(11).clear();
    texts.Cell(5) = QStringLiteral("1-2");

    const TRead read = Read(texts, TNumberFormat(CommaSign));

    ASSERT_FALSE(read.Result.Ok());
    const TReadFailure& failure = *read.Result.Failure;
    EXPECT_EQ(failure.Kind, TReadFailureKind::Empty);
    EXPECT_EQ(failure.Place.Kind, TReadPlaceKind::Parameter);
    EXPECT_EQ(failure.Place.Parameter, &ParameterOf(row.Place));
    EXPECT_EQ(QString::fromUtf8(survey::EmptyFieldMessage(*failure.Place.Parameter)),
              QString::fromUtf8(row.Message));
    EXPECT_TRUE(failure.Text.empty());
    ExpectStored(read, texts, NothingStored);
}

INSTANTIATE_TEST_SUITE_P(Fields, SampleTextsEmptyFields, ::testing::ValuesIn(EmptyCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---- The mode: the record's, never a word to refuse.

struct TModeCase {
    const char* Name;
    CompositionMode Mode;
    TClassValues Typed;
};

const TModeCase ModeCases[] = {
    {"PercentContents", CompositionMode::Percent, ExamplePercent},
    {"CumulativeCurve", CompositionMode::Cumulative, ExampleCumulative},
    // Each read in the other mode: a falling curve gives negative contents, and the run, not
    // the reading, refuses the total.
    {"PercentContentsReadAsACurve", CompositionMode::Cumulative, ExamplePercent},
    {"CurveReadAsContents", CompositionMode::Percent, ExampleCumulative},
};

class SampleTextsModes : public ::testing::TestWithParam<TModeCase> {};

TEST_P(SampleTextsModes, ConvertTheCellsByTheRecordsMode) {
    const TModeCase& row = GetParam();
    TSampleTexts texts = ExampleTexts(CommaSign, row.Typed);
    texts.Mode = row.Mode;
    const TRead read = Read(texts, TNumberFormat(CommaSign));
    ASSERT_TRUE(read.Result.Ok()) << read.Result.Failure->Text;
    EXPECT_EQ(read.Reading.Mode, row.Mode);
    EXPECT_EQ(read.Reading.TypedValues, row.Typed);
    EXPECT_EQ(read.Sample.Fraction, ConvertComposition(row.Typed, row.Mode));
}

INSTANTIATE_TEST_SUITE_P(Modes, SampleTextsModes, ::testing::ValuesIn(ModeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---- The viscosity: typed, or from the temperature as the text the window writes into
// Edit6 and reads back.

struct TViscosityCase {
    const char* Name;
    QString Separator;
    const char* Viscosity;    // "#" for the separator
    const char* Temperature;  // "#" for the separator
    const char* Shown;        // Edit6's "%6.4f" text afterwards; "" when typed
    double Value;             // the viscosity read, stokes
};

const TViscosityCase ViscosityCases[] = {
    {"FromTemperatureComma", CommaSign, "", "6#5", "0,0145", 0.0145},
    {"FromTemperaturePoint", PointSign, "", "20", "0.0102", 0.0102},
    {"FromTemperatureArabic", ArabicSign, "", "6#5", "0\u066B0145", 0.0145},
    {"FromTemperatureTrailingZero", CommaSign, "", "17", "0,0110", 0.011},
    {"TypedTemperatureEmpty", CommaSign, "0#0176", "", "", 0.0176},
    {"TypedTemperatureNotANumber", CommaSign, "0#0176", "--", "", 0.0176},
    // A viscosity written back from 6,5 degrees stays: the new temperature is not read.
    {"WrittenBackWinsOverANewTemperature", CommaSign, "0#0145", "20", "", 0.0145},
};

QString Local(const char* pattern, const QString& separator) {
    return QString::fromUtf8(pattern).replace(QLatin1Char('#'), separator);
}

class SampleTextsViscosity : public ::testing::TestWithParam<TViscosityCase> {};

TEST_P(SampleTextsViscosity, TypedOrFromTheTemperature) {
    const TViscosityCase& row = GetParam();
    const TNumberFormat numbers(row.Separator);
    TSampleTexts texts = ExampleTexts(row.Separator);
    texts.Field(P::Viscosity) = Local(row.Viscosity, row.Separator);
    texts.Field(P::WaterTemperature) = Local(row.Temperature, row.Separator);
    const TRead read = Read(texts, numbers);
    ASSERT_TRUE(read.Result.Ok()) << read.Result.Failure->Text;
    EXPECT_EQ(read.Sample.Viscosity, row.Value);
    const bool fromTemperature = *row.Viscosity == '\0';
    EXPECT_EQ(read.Reading.ViscosityFromTemperature, fromTemperature);
    if (!fromTemperature) {
        EXPECT_EQ(read.Sample.WaterTemperature, Untouched);
        return;
    }
    EXPECT_EQ(read.Sample.WaterTemperature, numbers.ToDouble(texts.Field(P::WaterTemperature)));
    const QString shown = numbers.Fixed(read.Sample.Viscosity, 6, 4);
    EXPECT_EQ(shown, QString::fromUtf8(row.Shown));
    EXPECT_EQ(numbers.ToDouble(shown), read.Sample.Viscosity);
}

INSTANTIATE_TEST_SUITE_P(Fields, SampleTextsViscosity, ::testing::ValuesIn(ViscosityCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Every temperature of liquid water to a tenth of a degree, under each separator: the
// viscosity read is the double of the text Edit6 shows, so that a run of the written-back
// text gives the same figures.
TEST(SampleTextsViscosityText, IsTheWindowsTextReadBackAtEveryTenthOfADegree) {
    for (const QString& separator : {CommaSign, PointSign, ArabicSign}) {
        const TNumberFormat numbers(separator);
        TSampleTexts texts = ExampleTexts(separator);
        texts.Field(P::Viscosity).clear();
        for (int tenths = -300; tenths <= 1000; ++tenths) {
            texts.Field(P::WaterTemperature) = numbers.General(tenths / 10.0);
            const TRead read = Read(texts, numbers);
            ASSERT_TRUE(read.Result.Ok()) << tenths;
            const QString shown = numbers.Fixed(read.Sample.Viscosity, 6, 4);
            ASSERT_EQ(numbers.ToDouble(shown), read.Sample.Viscosity)
                << tenths << " " << shown.toStdString();
        }
    }
}

// ---- A cumulative curve whose step is beyond the largest double.

struct TOverflowCase {
    const char* Name;
    const char* Curve[ClassCount];
    std::optional<double> Last;  // the last class's content; none: the overflow
};

const TOverflowCase OverflowCases[] = {
    {"LastStep", {"0", "10", "20", "30", "40", "50", "60", "70", "100", "-1E308", "1E308"}, {}},
    {"InnerStep",
     {"0", "10", "20", "30", "-1E308", "1E308", "100", "100", "100", "100", "100"},
     {}},
    {"JustWithinADouble",
     {"0", "10", "20", "30", "40", "50", "60", "70", "100", "-8,9E307", "8,9E307"},
     8.9e307 - -8.9e307},
};

class SampleTextsCumulativeOverflow : public ::testing::TestWithParam<TOverflowCase> {};

// The run ends at the conversion with the overflow, which the window throws again as its
// kind, before anything infinite reaches the sample: its contents stay cleared, the
// parameters and the reading as they were.
TEST_P(SampleTextsCumulativeOverflow, FaultsAtTheConversion) {
    const TOverflowCase& row = GetParam();
    TSampleTexts texts = ExampleTexts();
    texts.Mode = CompositionMode::Cumulative;
    for (int k = 1; k <= ClassCount; ++k) {
        texts.Cell(k) = QString::fromUtf8(row.Curve[k - 1]);
    }
    const TRead read = Read(texts, TNumberFormat(CommaSign));
    if (row.Last) {
        ASSERT_TRUE(read.Result.Ok()) << read.Result.Failure->Text;
        EXPECT_EQ(read.Sample.Fraction[ClassCount], *row.Last);
        return;
    }
    ASSERT_FALSE(read.Result.Ok());
    const TReadFailure& failure = *read.Result.Failure;
    EXPECT_EQ(failure.Kind, TReadFailureKind::Fault);
    EXPECT_EQ(failure.Place.Kind, TReadPlaceKind::Composition);
    EXPECT_EQ(failure.Fault, ArithmeticFault::Overflow);
    EXPECT_STREQ(ArithmeticFault(failure.Fault).what(), "Floating point overflow");
    EXPECT_TRUE(failure.Text.empty());
    ExpectStored(read, texts, NothingStored);
}

INSTANTIATE_TEST_SUITE_P(Curves, SampleTextsCumulativeOverflow, ::testing::ValuesIn(OverflowCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace peskomer
