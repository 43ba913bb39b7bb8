// The assessment of a completed run: remarks on what its results rest on, the sand's name by
// its grain-size composition (ГОСТ 25100) and the permeability class of the typed filtration
// coefficient. Every check reads values that the run stored; nothing here recomputes a
// formula of the run.
//
// Severity. A warning says that results rest on something the formulas are not meant for: a
// negative class content or a falling cumulative curve (the grading itself is not physical),
// d10, d17 or d60 read off the curve extended beyond 10 mm, a coarse-grained soil instead of a
// sand, a carried particle beyond the measured classes, a critical gradient that is not
// positive, or fines that may make the soil clayey. A remark says that a value is
// unusual but the results computed from it are what the formulas give: a porosity or a water
// temperature outside the usual range, a typed filtration coefficient far from the estimates,
// or a soil mostly coarser than 10 mm whose coarse sieves were not given, so that its name
// could not weigh the share coarser than 200 mm.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/soil_model.h"

namespace peskomer {

// The fragments of a coarse soil: "окатанные" (gravel, pebbles, boulders) or "неокатанные"
// (grus, rubble, blocks), as the sheet or the register says; rounded unless said otherwise.
enum class Roundness { Rounded, Angular };

// What the eleven classes do not tell of a coarse soil: its fragments' roundness and, from the
// sieves 20 to 200 mm, the share of the sample coarser than 200 mm (none when they were not
// sieved).
struct TCoarseGrading {
    Roundness Fragments = Roundness::Rounded;
    std::optional<double> CoarserThan200{};  // %
};

// What the run read besides the sample: how the grid was read, the eleven grid values as
// typed (converted to numbers, before ConvertComposition), whether the viscosity was
// computed from the water temperature, and what names a coarse soil.
struct TRunReading {
    CompositionMode Mode = CompositionMode::Percent;
    TClassValues TypedValues;
    bool ViscosityFromTemperature = false;
    TCoarseGrading Coarse{};
};

enum class TRemarkSeverity { Remark, Warning };

struct TRemark {
    std::string Code;  // short, stable, ASCII: for the batch tool
    TRemarkSeverity Severity = TRemarkSeverity::Remark;
    std::string Text;  // Russian, UTF-8; names classes by their grid captions, never a number
                       // the user typed
};

// The remarks on a completed run, at most one per code, in this order (all thresholds strict):
//   negative-content       warning  some F[k] < 0; names every such class
//   falling-curve          warning  cumulative mode, some typed value below the one before;
//                                   names both classes of every fall
//   porosity-range         remark   n < 0.20 or n > 0.60
//   temperature-range      remark   viscosity from the temperature and t < 0 or t > 40 °C
//   d10-extrapolated       warning  D10 > 10 mm
//   d17-extrapolated       warning  D17 > 10 mm
//   d60-extrapolated       warning  D60 > 10 mm
//   coarse-grained         warning  ClassifySand (with the reading's Coarse) names a coarse
//                                   soil, not a sand; the text names it
//   kf-above-computed      remark   Kf > 10 * the largest computed coefficient
//   kf-below-computed      remark   10 * Kf < the smallest computed coefficient
//   carried-beyond-bounds  warning  MaxCarriedDiameter > 10 mm
//   critical-gradient-not-positive
//                          warning  CriticalGradient <= 0: the packing term
//                                   0.82 - 1.8 n + 0.0062 (h - 5) is negative (the run stores
//                                   not the term but the gradient, so the gradient is read);
//                                   gradient and velocity are kept as computed
//   clayey-fines           warning  F[1] > ClayFinesLimit: the soil may be clayey (супесь,
//                                   суглинок); the sand's name holds only for a plasticity
//                                   index below 1, and is kept
//   coarse-sieves-missing  remark   the name is Pebbles or Rubble and the reading has no share
//                                   coarser than 200 mm: the soil may be Boulders or Blocks
// The computed coefficients are KSlichter, KKozeny, KTerzaghiLow, KTerzaghiHigh and KKrueger.
// A coefficient of 0 or less (Terzaghi's for n <= 0.13) is outside its formula's range and is
// no estimate of a filtration coefficient, so the comparison takes only the positive ones;
// with none positive neither Kf remark is made.
std::vector<TRemark> AssessSample(const TSoilSample& sample, const TSoilResults& results,
                                  const TRunReading& reading);

// The codes of AssessSample's remarks, in the same order, joined by "|" and appended to
// `codes`, without building their texts (the batch tool asks for them on every row).
void AppendRemarkCodes(const TSoilSample& sample, const TSoilResults& results,
                       const TRunReading& reading, std::string& codes);

// Class k as the remarks' texts name it: its grid caption in quotes, "«0,1-0,25»".
std::string QuotedCaption(int k);

// The content of class 1 ("Меньше 0,005"), %, above which the soil may be cohesive.
inline constexpr double ClayFinesLimit = 10;

// The share of the sample coarser than the lower bound of class k, %:
// F[11] + F[10] + ... + F[k], added in double from the coarsest class down.
double ShareCoarserThan(const TClassValues& fraction, int k);

// The classes whose lower bounds are the bounds of the classification.
inline constexpr int ClassFrom10mm = 11;  // "Более 10"
inline constexpr int ClassFrom2mm = 9;    // "2-5"
inline constexpr int ClassFrom05mm = 7;   // "0,5-1"
inline constexpr int ClassFrom025mm = 6;  // "0,25-0,5"
inline constexpr int ClassFrom01mm = 5;   // "0,1-0,25"

// The soil's name by its grain-size composition: the coarse soils, each with rounded and with
// angular fragments, then the sands.
enum class SandName {
    Boulders,  // "валунный грунт"
    Blocks,    // "глыбовый грунт"
    Pebbles,   // "галечниковый грунт"
    Rubble,    // "щебенистый грунт"
    Gravel,    // "гравийный грунт"
    Grus,      // "дресвяный грунт"
    Gravelly,
    Coarse,
    Medium,
    Fine,
    Silty,
};

// The first rule that holds, with s(d) the share coarser than d mm, s(200) the coarse
// grading's CoarserThan200 (a rule on it never holds without one):
//   s(200) > 50   Boulders, angular Blocks   (not a sand)
//   s(10) > 50    Pebbles, angular Rubble    (not a sand)
//   s(2) > 50     Gravel, angular Grus       (not a sand)
//   s(2) > 25     Gravelly  "песок гравелистый"
//   s(0.5) > 50   Coarse    "песок крупный"
//   s(0.25) > 50  Medium    "песок средней крупности"
//   s(0.1) >= 75  Fine      "песок мелкий"
//   otherwise     Silty     "песок пылеватый"
// Without a coarse grading the fragments are rounded and the coarse sieves not given.
SandName ClassifySand(const TClassValues& fraction, const TCoarseGrading& coarse = {});
const char* SandNameText(SandName name);
// Boulders to Grus: more than half of the sample coarser than 2 mm.
bool IsCoarseSoil(SandName name);

enum class PermeabilityClass {
    Impermeable,
    WeaklyPermeable,
    Permeable,
    StronglyPermeable,
    VeryStronglyPermeable,
};

// By the filtration coefficient Kf, m/day:
//   Kf < 0.005         Impermeable            "неводопроницаемый"
//   0.005 <= Kf < 0.3  WeaklyPermeable        "слабоводопроницаемый"
//   0.3 <= Kf < 3      Permeable              "водопроницаемый"
//   3 <= Kf <= 30      StronglyPermeable      "сильноводопроницаемый"
//   Kf > 30            VeryStronglyPermeable  "очень сильноводопроницаемый"
// A bound shared by two ranges belongs to the upper one, except 30, since only "more than 30"
// is very strongly permeable.
PermeabilityClass ClassifyPermeability(double filtrationCoef);
const char* PermeabilityClassText(PermeabilityClass permeability);

}  // namespace peskomer
