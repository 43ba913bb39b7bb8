// A laboratory's sieve analysis sheet as the user typed it into "Ситовый анализ": the one record
// of the sheet's texts that the sheet window, the main window (while the sheet belongs to its
// sample), the sample file, the last run's snapshot and the report hold; and its one reading
// into the engine's sheet (engine/sieve_analysis.h) by the window's number grammar.
//
//     TSieveTexts sheet;
//     sheet.SampleMass = "2500";
//     sheet.Retained[5] = "120,5";                   // the 10 mm sieve
//     const TSieveResult result = EvaluateSieve(sheet, numbers.Reading());
//     if (result.Accepted()) ... result.Outcome.Contents;   // the eleven contents, %
//     const TSieveLossLine loss = SieveLossLine(result, numbers);  // "Сумма масс фракций …"
//
// The texts are kept exactly as typed, an empty one as "": an empty text is a field not given
// (engine/sieve_analysis.h says what that means for each); any other text is read by the
// number grammar, blanks only included, and one that it refuses refuses the sheet with the
// sieve or the field named: "Масса на сите 0,25 мм: '3,6а' не является числом".
#pragma once

#include <QString>
#include <array>
#include <vector>

#include "engine/assessment.h"
#include "engine/sieve_analysis.h"
#include "engine/soil_model.h"
#include "survey/sample_reader.h"
#include "ui/base/number_format.h"

namespace peskomer {

// The sieves of the sheet, coarsest first: 200, 100, 60, 40, 20, then 10 ... 0.1 mm.
inline constexpr int SieveCount = CoarseSieveCount + MainSieveCount;
// Sieve i's opening, mm.
double SieveDiameter(int i);
// A sieve's or a fine bound's diameter as the sheet and its messages name it, with the decimal
// comma as the grid's captions have it: "0,25".
QString SieveCaption(double diameter);

struct TSieveTexts {
    SievingMethod Method = SievingMethod::Dry;
    Roundness Fragments = Roundness::Rounded;  // "окатанные" or "неокатанные"
    QString SampleMass;                        // m, g
    QString WashedMass;                        // m_w, g, after washing and drying
    std::array<QString, SieveCount> Retained;  // g on 200 ... 0.1 mm
    QString Pan;                               // g
    std::array<QString, FineBoundCount> FinerThan;  // % finer than 0.05, 0.01, 0.005 mm

    friend bool operator==(const TSieveTexts&, const TSieveTexts&) = default;
};

// Every text of the sheet, for a change made to all alike (a decimal separator swapped): m,
// m_w, the sieves, the pan, the fine part.
std::vector<QString*> AllTexts(TSieveTexts& sheet);

// The sheet read and computed.
struct TSieveResult {
    // Why the sheet gives no contents: a text that is no number, or the engine's refusal
    // (Russian); empty when accepted.
    QString Refusal;
    // Every text was a number and the engine read the masses: the outcome's sum of the
    // fractions and loss hold figures, also when the loss refuses the sheet.
    bool MassesRead = false;
    TSheetOutcome Outcome;  // the engine's, once every text was read

    bool Accepted() const { return Refusal.isEmpty(); }
};

// The sheet's texts by `numbers`, then ComputeSieveSheet.
TSieveResult EvaluateSieve(const TSieveTexts& sheet, const survey::TNumberReading& numbers);

// What the sheet gives the main window's grid: each of the eleven contents, classes 1..11 at
// 0..10, with its two decimals ("12,30", "0,00"), each text reading back as its content.
std::array<QString, ClassCount> SieveCellTexts(const TSheetOutcome& outcome,
                                               const TNumberFormat& numbers);

// The figures of the sum and the loss with their two decimals (masses to 0,01 g): "2498,60",
// "1,40", "0,06", a gain as its size with Gain set.
struct TSieveLossTexts {
    QString Sum;      // g
    QString Loss;     // g
    QString Percent;  // %, the engine's 100 L / m
    bool Gain = false;
};
TSieveLossTexts SieveLossTexts(const TSheetOutcome& outcome, const TNumberFormat& numbers);

// The line under the sheet: "Сумма масс фракций 2498,60 г, потеря 1,40 г (0,06 %)" (a gain:
// "прибавка"); after it, when the sheet is refused, the refusal; only the refusal when the
// masses were not read.
struct TSieveLossLine {
    QString Text;
    bool Refused = false;
};
TSieveLossLine SieveLossLine(const TSieveResult& result, const TNumberFormat& numbers);

// The method and the fragments in words: "без промывки", "с промывкой"; "окатанные",
// "неокатанные".
QString MethodText(SievingMethod method);
QString FragmentsText(Roundness fragments);

}  // namespace peskomer
