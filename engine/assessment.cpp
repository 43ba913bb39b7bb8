/*
 * Turns one computed run, its sample, results and reading, into remarks on what makes the figures
 * doubtful, and names the soil and its permeability class. AssessSample and AppendRemarkCodes wrap
 * their arguments in a view and walk the same ordered table of checks, so the full remarks and the
 * bare codes agree in content and order. A check's text function runs after its condition has held
 * and may rely on that. The soil name comes from a second ordered table, read both by ClassifySand
 * and by the checks on coarse soil. Nothing here changes the run's figures, and the tables are
 * constant, so no state passes from one call to the next.
 */
#include "engine/assessment.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <utility>

namespace peskomer {

namespace {

// The largest measured class bound, mm: the lower bound of class 11.
const double LargestBound = static_cast<double>(GrainClasses[ClassCount].LowerBound);

// The limits themselves are within the usual range. The remark texts spell out these numbers, and
// the factor of 10 below, as literals, so a changed limit needs its text changed too.
constexpr double LowestPorosity = 0.20;
constexpr double HighestPorosity = 0.60;
constexpr double LowestTemperature = 0;    // degrees Celsius
constexpr double HighestTemperature = 40;  // degrees Celsius
constexpr double KfAboveFactor = 10;       // how far off the estimates a typed Kf is remarked on

// Holds references, not copies: it is built on the stack of AssessSample or AppendRemarkCodes and
// must not outlive their arguments.
struct TRunView {
    const TSoilSample& Sample;
    const TSoilResults& Results;
    const TRunReading& Reading;
};

// A check: whether its remark holds for a run, and the remark's text when it does. The two are
// apart so that the codes of a run's remarks can be had without building their texts.
struct TCheckRow {
    // AppendRemarkCodes joins the codes with "|", so a code must not contain that character.
    const char* Code;
    TRemarkSeverity Severity;
    bool (*Holds)(const TRunView&);
    // Called after Holds has returned true for the same run. CoarseGrainedText depends on this: it
    // dereferences a rule without testing for null.
    std::string (*Text)(const TRunView&);
};

bool Negative(const TRunView& run, int k) {
    return run.Sample.Fraction[k] < 0;
}

bool NegativeContent(const TRunView& run) {
    for (int k = 1; k <= ClassCount; ++k) {
        if (Negative(run, k)) {
            return true;
        }
    }
    return false;
}

// The count does two jobs: it puts a comma before every caption but the first, and it picks the
// singular or plural opening. With classes 2 and 5 negative it ends at 2, giving the plural and
// two captions.
std::string NegativeContentText(const TRunView& run) {
    std::string classes;
    int count = 0;
    for (int k = 1; k <= ClassCount; ++k) {
        if (Negative(run, k)) {
            classes += (count++ == 0 ? "" : ", ") + QuotedCaption(k);
        }
    }
    return (count == 1 ? "Отрицательное содержание частиц в классе "
                       : "Отрицательное содержание частиц в классах ") +
           classes + ": такой состав физически невозможен, результаты по нему условны.";
}

// The typed cumulative value of class k is below that of class k - 1.
bool FallsAt(const TRunView& run, int k) {
    // Equal neighbours are not a fall, since an empty class leaves the cumulative value unchanged.
    // k must be at least 2, as class 1 has no class before it.
    return run.Reading.TypedValues[k] < run.Reading.TypedValues[k - 1];
}

bool FallingCurve(const TRunView& run) {
    // Only cumulative values have to keep rising; contents typed class by class may go down
    // freely, so other modes are left out before the values are compared.
    if (run.Reading.Mode != CompositionMode::Cumulative) {
        return false;
    }
    for (int k = 2; k <= ClassCount; ++k) {
        if (FallsAt(run, k)) {
            return true;
        }
    }
    return false;
}

// Does not look at the mode again, since FallingCurve has already done so, but goes through all
// the classes to list every fall and not just the first.
std::string FallingCurveText(const TRunView& run) {
    std::string falls;
    for (int k = 2; k <= ClassCount; ++k) {
        if (FallsAt(run, k)) {
            falls +=
                (falls.empty() ? "от " : ", от ") + QuotedCaption(k - 1) + " к " + QuotedCaption(k);
        }
    }
    return "Интегральная кривая убывает: " + falls + ".";
}

bool PorosityRange(const TRunView& run) {
    const double n = run.Sample.Porosity;
    // Written as a negated "within the range" so that NaN, which fails both comparisons, gets the
    // remark as well.
    return !(n >= LowestPorosity && n <= HighestPorosity);
}

std::string PorosityRangeText(const TRunView&) {
    return "Пористость вне пределов 0,20–0,60, обычных для песка.";
}

bool TemperatureRange(const TRunView& run) {
    const double t = run.Sample.WaterTemperature;
    // A temperature matters here only if the viscosity was computed from it; with a typed
    // viscosity the remark would concern a number that was not used.
    return run.Reading.ViscosityFromTemperature &&
           !(t >= LowestTemperature && t <= HighestTemperature);
}

std::string TemperatureRangeText(const TRunView&) {
    return "Температура воды вне пределов 0–40 °C: вязкость, вычисленная по ней, может быть "
           "неточной.";
}

// The sentence on a diameter read off the curve extended beyond the largest measured bound.
std::string ExtrapolatedText(const char* name, const char* dependents) {
    return std::string(name) +
           " больше 10 мм: он получен продолжением кривой за наибольшую измеренную границу "
           "классов, 10 мм. На нём основаны " +
           dependents + ".";
}

bool D10Extrapolated(const TRunView& run) {
    // A diameter exactly on the bound is still a measured one; the remark starts above it. The
    // checks of d17, d60 and the carried diameter draw the line in the same way.
    return run.Results.D10 > LargestBound;
}

std::string D10ExtrapolatedText(const TRunView&) {
    return ExtrapolatedText("Диаметр d10",
                            "коэффициент неоднородности, диаметр пор и всё, что из них следует, "
                            "а также коэффициенты фильтрации по Слихтеру, Козени и Терцаги");
}

bool D17Extrapolated(const TRunView& run) {
    return run.Results.D17 > LargestBound;
}

std::string D17ExtrapolatedText(const TRunView&) {
    return ExtrapolatedText("Диаметр d17",
                            "диаметр пор и всё, что из него следует: максимальный выносимый "
                            "диаметр, процент выноса, критические градиент и скорость");
}

bool D60Extrapolated(const TRunView& run) {
    return run.Results.D60 > LargestBound;
}

std::string D60ExtrapolatedText(const TRunView&) {
    return ExtrapolatedText("Диаметр d60",
                            "коэффициент неоднородности, диаметр пор и всё, что из них следует");
}

// No class: the rule reads the coarse grading's share coarser than 200 mm.
constexpr int From200mm = 0;

struct TSandRule {
    SandName Rounded;   // the name when the rule holds
    SandName Angular;   // the name for angular fragments; a sand's is the same
    int FromClass;      // the share coarser than this class's lower bound, or From200mm
    const char* Bound;  // that bound, mm, as the texts write it
    double Threshold;   // %
    bool Inclusive;     // the threshold itself satisfies the rule
};

// "More than" everywhere but the fine sand's "75 % and more".
constexpr TSandRule SandRules[] = {
    {SandName::Boulders, SandName::Blocks, From200mm, "200", 50, false},
    {SandName::Pebbles, SandName::Rubble, ClassFrom10mm, "10", 50, false},
    {SandName::Gravel, SandName::Grus, ClassFrom2mm, "2", 50, false},
    {SandName::Gravelly, SandName::Gravelly, ClassFrom2mm, "2", 25, false},
    {SandName::Coarse, SandName::Coarse, ClassFrom05mm, "0,5", 50, false},
    {SandName::Medium, SandName::Medium, ClassFrom025mm, "0,25", 50, false},
    {SandName::Fine, SandName::Fine, ClassFrom01mm, "0,1", 75, true},
};

// The first rule that holds; nullptr for a silty sand.
const TSandRule* RuleThatHolds(const TClassValues& fraction, const TCoarseGrading& coarse) {
    // The order of the rules decides the name, because a coarse sample satisfies several. With 60
    // % coarser than 10 mm the 2 mm rules hold too, but the 10 mm rule comes first. With 30 %
    // coarser than 2 mm and nothing coarser than 10 mm, the 50 % rule fails and the 25 % rule
    // gives a gravelly sand.
    for (const TSandRule& rule : SandRules) {
        const std::optional<double> share = rule.FromClass == From200mm
                                                ? coarse.CoarserThan200
                                                : ShareCoarserThan(fraction, rule.FromClass);
        // An unknown share coarser than 200 mm skips its rule instead of counting as zero. Exactly
        // 75 % coarser than 0.1 mm makes a fine sand, while exactly 50 % coarser than 0.5 mm goes
        // on to the next rule.
        if (share && (*share > rule.Threshold || (rule.Inclusive && *share == rule.Threshold))) {
            return &rule;
        }
    }
    return nullptr;
}

SandName NameOf(const TSandRule& rule, Roundness fragments) {
    return fragments == Roundness::Rounded ? rule.Rounded : rule.Angular;
}

bool CoarseGrained(const TRunView& run) {
    return IsCoarseSoil(ClassifySand(run.Sample.Fraction, run.Reading.Coarse));
}

std::string CoarseGrainedText(const TRunView& run) {
    // Cannot be null here: CoarseGrained has found a coarse name from the same inputs, and a name
    // other than silty comes from a rule. The text's fixed "50 %" matches the threshold of the
    // rules that give coarse names.
    const TSandRule* rule = RuleThatHolds(run.Sample.Fraction, run.Reading.Coarse);
    return std::string("Более 50 % образца крупнее ") + rule->Bound + " мм: это " +
           SandNameText(NameOf(*rule, run.Reading.Coarse.Fragments)) +
           ", а не песок, и формулы программы для него не предназначены.";
}

// The smallest and the largest of the computed coefficients above zero, m/day; none when no
// coefficient is above zero.
std::optional<std::pair<double, double>> PositiveEstimates(const TSoilResults& results) {
    std::optional<std::pair<double, double>> range;
    for (const double k : {results.KSlichter, results.KKozeny, results.KTerzaghiLow,
                           results.KTerzaghiHigh, results.KKrueger}) {
        // Estimates of zero or below are passed over, as they would make the ratio to the typed
        // coefficient meaningless. Estimates of 0, 4, 2, 9 and 3 give the range 2 to 9.
        if (k > 0) {
            range = range ? std::pair{std::min(range->first, k), std::max(range->second, k)}
                          : std::pair{k, k};
        }
    }
    return range;
}

bool KfAboveComputed(const TRunView& run) {
    const auto estimates = PositiveEstimates(run.Results);
    // With estimates from 2 to 9 the remark needs a typed coefficient above 90; 90 itself passes.
    // Without a positive estimate there is nothing to compare with and no remark.
    return estimates && run.Sample.FiltrationCoef > KfAboveFactor * estimates->second;
}

std::string KfAboveComputedText(const TRunView&) {
    return "Введённый коэффициент фильтрации более чем в 10 раз больше наибольшего из "
           "расчётных (по Слихтеру, Козени, Терцаги и Крюгеру).";
}

bool KfBelowComputed(const TRunView& run) {
    const auto estimates = PositiveEstimates(run.Results);
    // The same factor is put on the typed side, which avoids a division: with a smallest estimate
    // of 2, coefficients below 0.2 are remarked on, a typed zero included.
    return estimates && KfAboveFactor * run.Sample.FiltrationCoef < estimates->first;
}

std::string KfBelowComputedText(const TRunView&) {
    return "Введённый коэффициент фильтрации более чем в 10 раз меньше наименьшего из "
           "расчётных (по Слихтеру, Козени, Терцаги и Крюгеру).";
}

bool CarriedBeyondBounds(const TRunView& run) {
    return run.Results.MaxCarriedDiameter > LargestBound;
}

std::string CarriedBeyondBoundsText(const TRunView&) {
    return "Максимальный выносимый диаметр частиц больше 10 мм, наибольшей измеренной границы "
           "классов: процент выноса получен продолжением кривой.";
}

bool CoarseSievesMissing(const TRunView& run) {
    const SandName name = ClassifySand(run.Sample.Fraction, run.Reading.Coarse);
    // Only these two names can change once the share coarser than 200 mm is known: more than 50 %
    // above 200 mm implies more than 50 % above 10 mm. A share that is given, even 0, settles the
    // name and silences the remark.
    return (name == SandName::Pebbles || name == SandName::Rubble) &&
           !run.Reading.Coarse.CoarserThan200;
}

std::string CoarseSievesMissingText(const TRunView& run) {
    const bool rounded = run.Reading.Coarse.Fragments == Roundness::Rounded;
    return std::string(
               "Более 50 % образца крупнее 10 мм, а сита 20–200 мм не заданы: без доли "
               "частиц крупнее 200 мм грунт назван ") +
           (rounded ? "галечниковым, хотя он может оказаться валунным."
                    : "щебенистым, хотя он может оказаться глыбовым.");
}

bool CriticalGradientNotPositive(const TRunView& run) {
    // Zero counts as well, but a NaN would not raise this remark.
    return run.Results.CriticalGradient <= 0;
}

std::string CriticalGradientNotPositiveText(const TRunView&) {
    return "Критический градиент не больше нуля: множитель 0,82 − 1,8·n + 0,0062·(h − 5) в его "
           "формуле при такой пористости и неоднородности отрицателен, и критические градиент и "
           "скорость по этой формуле физического смысла не имеют.";
}

bool ClayeyFines(const TRunView& run) {
    return run.Sample.Fraction[1] > ClayFinesLimit;
}

std::string ClayeyFinesText(const TRunView&) {
    return "Частиц мельче 0,005 мм больше 10 %: грунт может быть глинистым — супесью или "
           "суглинком. Название песка верно, только если число пластичности меньше 1.";
}

constexpr TRemarkSeverity Remark = TRemarkSeverity::Remark;
constexpr TRemarkSeverity Warning = TRemarkSeverity::Warning;

// The checks in the order of the remarks.
constexpr TCheckRow Checks[] = {
    {"negative-content", Warning, NegativeContent, NegativeContentText},
    {"falling-curve", Warning, FallingCurve, FallingCurveText},
    {"porosity-range", Remark, PorosityRange, PorosityRangeText},
    {"temperature-range", Remark, TemperatureRange, TemperatureRangeText},
    {"d10-extrapolated", Warning, D10Extrapolated, D10ExtrapolatedText},
    {"d17-extrapolated", Warning, D17Extrapolated, D17ExtrapolatedText},
    {"d60-extrapolated", Warning, D60Extrapolated, D60ExtrapolatedText},
    {"coarse-grained", Warning, CoarseGrained, CoarseGrainedText},
    {"kf-above-computed", Remark, KfAboveComputed, KfAboveComputedText},
    {"kf-below-computed", Remark, KfBelowComputed, KfBelowComputedText},
    {"carried-beyond-bounds", Warning, CarriedBeyondBounds, CarriedBeyondBoundsText},
    {"critical-gradient-not-positive", Warning, CriticalGradientNotPositive,
     CriticalGradientNotPositiveText},
    {"clayey-fines", Warning, ClayeyFines, ClayeyFinesText},
    {"coarse-sieves-missing", Remark, CoarseSievesMissing, CoarseSievesMissingText},
};

struct TPermeabilityRow {
    PermeabilityClass Class;
    double Below;  // m/day: the class holds coefficients below this
};

// A coefficient of 30 is still strongly permeable: the last class is "more than 30".
constexpr TPermeabilityRow PermeabilityRows[] = {
    {PermeabilityClass::Impermeable, 0.005},
    {PermeabilityClass::WeaklyPermeable, 0.3},
    {PermeabilityClass::Permeable, 3},
};
// Kept out of the table because its limit belongs to the class below it, whereas a table row's
// limit belongs to the class above.
constexpr double VeryStronglyAbove = 30;  // m/day

}  // namespace

std::vector<TRemark> AssessSample(const TSoilSample& sample, const TSoilResults& results,
                                  const TRunReading& reading) {
    const TRunView run{sample, results, reading};
    std::vector<TRemark> remarks;
    // The remarks come out in table order, not sorted by severity; a run with no findings gives an
    // empty vector.
    for (const TCheckRow& row : Checks) {
        if (row.Holds(run)) {
            remarks.push_back({row.Code, row.Severity, row.Text(run)});
        }
    }
    return remarks;
}

// Appends to what the string already holds without clearing it or putting a separator before the
// first code. Two findings add, for example, "porosity-range|clayey-fines"; none leave the string
// as it was.
void AppendRemarkCodes(const TSoilSample& sample, const TSoilResults& results,
                       const TRunReading& reading, std::string& codes) {
    const TRunView run{sample, results, reading};
    bool first = true;
    for (const TCheckRow& row : Checks) {
        if (row.Holds(run)) {
            codes += first ? "" : "|";
            codes += row.Code;
            first = false;
        }
    }
}

std::string QuotedCaption(int k) {
    return std::string("«") + GrainClasses[k].GridCaption + "»";
}

double ShareCoarserThan(const TClassValues& fraction, int k) {
    double share = 0;
    // Adds from the coarsest class down to k, k included. The order affects the last bits of the
    // sum, which RuleThatHolds compares with a threshold for equality. k must be at least 1, so
    // the From200mm marker, 0, must not get here.
    for (int i = ClassCount; i >= k; --i) {
        share += fraction[i];
    }
    return share;
}

SandName ClassifySand(const TClassValues& fraction, const TCoarseGrading& coarse) {
    const TSandRule* rule = RuleThatHolds(fraction, coarse);
    // Every composition gets a name: one that meets no rule is silty, even if its contents do not
    // add up to 100 %.
    return rule != nullptr ? NameOf(*rule, coarse.Fragments) : SandName::Silty;
}

const char* SandNameText(SandName name) {
    switch (name) {
        case SandName::Boulders:
            return "валунный грунт";
        case SandName::Blocks:
            return "глыбовый грунт";
        case SandName::Pebbles:
            return "галечниковый грунт";
        case SandName::Rubble:
            return "щебенистый грунт";
        case SandName::Gravel:
            return "гравийный грунт";
        case SandName::Grus:
            return "дресвяный грунт";
        case SandName::Gravelly:
            return "песок гравелистый";
        case SandName::Coarse:
            return "песок крупный";
        case SandName::Medium:
            return "песок средней крупности";
        case SandName::Fine:
            return "песок мелкий";
        // Leaves the switch for the shared return below, so that every path returns a text. Having
        // no default lets compilers warn when a new name is not handled.
        case SandName::Silty:
            break;
    }
    return "песок пылеватый";
}

bool IsCoarseSoil(SandName name) {
    // Relies on the order in which SandName is declared: the coarse soils must stand before
    // Gravelly and the other sands from it onwards.
    return name < SandName::Gravelly;
}

PermeabilityClass ClassifyPermeability(double filtrationCoef) {
    for (const TPermeabilityRow& row : PermeabilityRows) {
        // The rows must stay in rising order, since the first limit above the coefficient wins. A
        // limit belongs to the next class: 0.005 is weakly permeable and 3 strongly permeable, as
        // is everything up to and including 30. A negative coefficient falls into the first class.
        if (filtrationCoef < row.Below) {
            return row.Class;
        }
    }
    return filtrationCoef > VeryStronglyAbove ? PermeabilityClass::VeryStronglyPermeable
                                              : PermeabilityClass::StronglyPermeable;
}

const char* PermeabilityClassText(PermeabilityClass permeability) {
    switch (permeability) {
        case PermeabilityClass::Impermeable:
            return "неводопроницаемый";
        case PermeabilityClass::WeaklyPermeable:
            return "слабоводопроницаемый";
        case PermeabilityClass::Permeable:
            return "водопроницаемый";
        case PermeabilityClass::StronglyPermeable:
            return "сильноводопроницаемый";
        case PermeabilityClass::VeryStronglyPermeable:
            break;
    }
    return "очень сильноводопроницаемый";
}

}  // namespace peskomer
