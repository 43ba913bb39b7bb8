// The sieve analysis sheet of a laboratory: the mass of the average sample, the sample's mass
// after washing, the masses retained on the sieves and in the pan, and the percentages finer
// than 0.05, 0.01 and 0.005 mm from the hydrometer or the pipette, turned into the eleven class
// contents to 0.01 % that add up to exactly 100. The sieves 10 ... 0.1 mm and the three fine
// bounds are the classes' bounds, so no content is interpolated.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/assessment.h"
#include "engine/soil_model.h"

namespace peskomer {

enum class SievingMethod {
    Dry,     // "без промывки"
    Washed,  // "с промывкой": the fines washed out over the 0.1 mm sieve before sieving
};

// The sieves and the fine bounds of the sheet, coarsest first, mm.
inline constexpr int CoarseSieveCount = 5;
inline constexpr std::array<double, CoarseSieveCount> CoarseSieves{200, 100, 60, 40, 20};
inline constexpr int MainSieveCount = 7;
inline constexpr std::array<double, MainSieveCount> MainSieves{10, 5, 2, 1, 0.5, 0.25, 0.1};
inline constexpr int FineBoundCount = 3;
inline constexpr std::array<double, FineBoundCount> FineBounds{0.05, 0.01, 0.005};

// The sheet as typed; an empty field is not given. The callers convert the texts.
struct TSieveSheet {
    SievingMethod Method = SievingMethod::Dry;
    Roundness Fragments = Roundness::Rounded;  // "Окатанность обломков"
    std::optional<double> SampleMass{};        // m, g
    std::optional<double> WashedMass{};        // m_w, g, after washing and drying; Washed only
    // g on 200 ... 20 mm; all five empty: not sieved, otherwise an empty one is 0 g.
    std::array<std::optional<double>, CoarseSieveCount> CoarseRetained{};
    std::array<std::optional<double>, MainSieveCount> Retained{};  // g on 10 ... 0.1 mm; empty 0 g
    std::optional<double> Pan{};                                   // g; empty 0 g
    // % of the whole sample finer than 0.05, 0.01 and 0.005 mm, taken as given: all three or
    // none (not determined).
    std::array<std::optional<double>, FineBoundCount> FinerThan{};
};

// One line of the sheet's table: a sieve, or a fine bound when the fine part was determined.
// Its partial content is what lies between its diameter and the line above (the coarser one);
// the pan's, below the last line, is the last line's FinerPercent.
struct TSheetLine {
    double Diameter = 0;               // mm
    std::optional<double> Retained{};  // g on the sieve; none for a fine bound
    double PartialPercent = 0;         // %, k / 100.0
    double FinerPercent = 0;           // % of the sample finer than Diameter, k / 100.0
};

struct TSheetOutcome {
    std::string Refusal;  // why the sheet gives no contents (Russian, UTF-8); empty: accepted
    // From the masses, also when the loss refuses the sheet; 0 when refused before them.
    double FractionSum = 0;  // the sum of the fractions, g
    double LossGrams = 0;    // L = m - sum, g; below zero a gain
    double LossPercent = 0;  // 100 L / m to 0.01 %, k / 100.0; the figure of the message
    // When accepted:
    TClassValues Contents;          // %, k / 100.0, the k adding up to 10000 exactly
    std::vector<TSheetLine> Lines;  // the coarse sieves when sieved, 10 ... 0.1 mm, fine bounds
    TCoarseGrading Coarse;          // the fragments and, when sieved, the share coarser than 200 mm
    std::vector<TRemark> Remarks;   // sample-mass-small

    bool Accepted() const { return Refusal.empty(); }
};

// The sheet's contents.
//
// Masses, g: m > 0 (an empty m, m <= 0 or m not a number is refused); with washing m_w is
// given and 0 <= m_w <= m; every other mass is empty or finite and not negative. The fine
// percentages are all three or none, finite and not negative; refused otherwise, each with a
// message naming the sieve or the bound.
//
// The sum of the fractions S = the retained masses + the pan, with washing + the washed-out
// mass m - m_w. The loss L = m - S; L% = 100 L / m rounded to 0.01 (halves away from zero).
// Accepted when |L%| <= 1.00, with the loss spread over the fractions in proportion to their
// masses: a content is 100 M / S for its mass M. Refused beyond, with |L%| in the message.
//
// The unrounded contents, %: "Более 10" is the coarse sieves' and the 10 mm sieve's masses
// together; "5-10" ... "0,1-0,25" the masses on 5 ... 0.1 mm; finer than 0.1 mm
// P(0.1) = 100 (pan + m - m_w) / S. Without the fine part "0,05-0,1" is P(0.1) whole and the
// finer classes 0; with it, which needs 0 <= P(0.005) <= P(0.01) <= P(0.05) <= P(0.1) (else
// refused), "0,05-0,1" = P(0.1) - P(0.05), "0,01-0,05" = P(0.05) - P(0.01),
// "0,005-0,01" = P(0.01) - P(0.005), "Меньше 0,005" = P(0.005). The contents are rounded to
// hundredths by RoundToTotal to 10000, finest class first. "Более 10"'s hundredths are split
// the same way over its sieves, in proportion to their masses, for the lines 200 ... 10 mm.
//
// The remark sample-mass-small (a warning) when m is below the usual mass of the average
// sample for the rounded content coarser than 2 mm: 100 g with none, 500 g up to 10 %,
// 1000 g up to 20 %, 2000 g above.
TSheetOutcome ComputeSieveSheet(const TSieveSheet& sheet);

}  // namespace peskomer
