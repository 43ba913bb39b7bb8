#include "engine/assessment.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

namespace peskomer {

namespace {

// The largest measured class bound, mm: the lower bound of class 11.
const double LargestBound = static_cast<double>(GrainClasses[ClassCount].LowerBound);

constexpr double LowestPorosity = 0.20;
constexpr double HighestPorosity = 0.60;
constexpr double LowestTemperature = 0;    // degrees Celsius
constexpr double HighestTemperature = 40;  // degrees Celsius
constexpr double KfAboveFactor = 10;       // how far off the estimates a typed Kf is remarked on

struct TRunView {
    const TSoilSample& Sample;
    const TSoilResults& Results;
    const TRunReading& Reading;
};

// A check gives the remark's text when it holds, nothing otherwise.
using TCheck = std::optional<std::string> (*)(const TRunView&);

std::string Caption(int k) {
    return std::string("«") + GrainClasses[k].GridCaption + "»";
}

std::optional<std::string> NegativeContent(const TRunView& run) {
    std::vector<int> negative;
    for (int k = 1; k <= ClassCount; ++k) {
        if (run.Sample.Fraction[k] < 0) {
            negative.push_back(k);
        }
    }
    if (negative.empty()) {
        return std::nullopt;
    }
    std::string text = negative.size() == 1 ? "Отрицательное содержание частиц в классе "
                                            : "Отрицательное содержание частиц в классах ";
    for (std::size_t i = 0; i < negative.size(); ++i) {
        text += (i == 0 ? "" : ", ") + Caption(negative[i]);
    }
    return text + ": такой состав физически невозможен, результаты по нему условны.";
}

std::optional<std::string> FallingCurve(const TRunView& run) {
    if (run.Reading.Mode != CompositionMode::Cumulative) {
        return std::nullopt;
    }
    std::string falls;
    for (int k = 2; k <= ClassCount; ++k) {
        if (run.Reading.TypedValues[k] < run.Reading.TypedValues[k - 1]) {
            falls += (falls.empty() ? "от " : ", от ") + Caption(k - 1) + " к " + Caption(k);
        }
    }
    if (falls.empty()) {
        return std::nullopt;
    }
    return "Интегральная кривая убывает: " + falls + ".";
}

std::optional<std::string> PorosityRange(const TRunView& run) {
    const double n = run.Sample.Porosity;
    if (n >= LowestPorosity && n <= HighestPorosity) {
        return std::nullopt;
    }
    return "Пористость вне пределов 0,20–0,60, обычных для песка.";
}

std::optional<std::string> TemperatureRange(const TRunView& run) {
    const double t = run.Sample.WaterTemperature;
    if (!run.Reading.ViscosityFromTemperature ||
        (t >= LowestTemperature && t <= HighestTemperature)) {
        return std::nullopt;
    }
    return "Температура воды вне пределов 0–40 °C: вязкость, вычисленная по ней, может быть "
           "неточной.";
}

// The sentence on a diameter read off the curve extended beyond the largest measured bound.
std::optional<std::string> Extrapolated(double d, const char* name, const char* dependents) {
    if (!(d > LargestBound)) {
        return std::nullopt;
    }
    return std::string(name) +
           " больше 10 мм: он получен продолжением кривой за наибольшую измеренную границу "
           "классов, 10 мм. На нём основаны " +
           dependents + ".";
}

std::optional<std::string> D10Extrapolated(const TRunView& run) {
    return Extrapolated(run.Results.D10, "Диаметр d10",
                        "коэффициент неоднородности, диаметр пор и всё, что из них следует, "
                        "а также коэффициенты фильтрации по Слихтеру, Козени и Терцаги");
}

std::optional<std::string> D17Extrapolated(const TRunView& run) {
    return Extrapolated(run.Results.D17, "Диаметр d17",
                        "диаметр пор и всё, что из него следует: максимальный выносимый "
                        "диаметр, процент выноса, критические градиент и скорость");
}

std::optional<std::string> D60Extrapolated(const TRunView& run) {
    return Extrapolated(run.Results.D60, "Диаметр d60",
                        "коэффициент неоднородности, диаметр пор и всё, что из них следует");
}

std::optional<std::string> CoarseGrained(const TRunView& run) {
    if (ClassifySand(run.Sample.Fraction) != SandName::CoarseGrained) {
        return std::nullopt;
    }
    return "Более 50 % образца крупнее 2 мм: это крупнообломочный грунт, а не песок, и формулы "
           "программы для него не предназначены.";
}

// The computed coefficients above zero, m/day.
std::vector<double> PositiveEstimates(const TSoilResults& results) {
    const std::array<double, 5> all{results.KSlichter, results.KKozeny, results.KTerzaghiLow,
                                    results.KTerzaghiHigh, results.KKrueger};
    std::vector<double> positive;
    std::copy_if(all.begin(), all.end(), std::back_inserter(positive),
                 [](double k) { return k > 0; });
    return positive;
}

std::optional<std::string> KfAboveComputed(const TRunView& run) {
    const std::vector<double> estimates = PositiveEstimates(run.Results);
    if (estimates.empty() ||
        !(run.Sample.FiltrationCoef >
          KfAboveFactor * *std::max_element(estimates.begin(), estimates.end()))) {
        return std::nullopt;
    }
    return "Введённый коэффициент фильтрации более чем в 10 раз больше наибольшего из "
           "расчётных (по Слихтеру, Козени, Терцаги и Крюгеру).";
}

std::optional<std::string> KfBelowComputed(const TRunView& run) {
    const std::vector<double> estimates = PositiveEstimates(run.Results);
    if (estimates.empty() || !(KfAboveFactor * run.Sample.FiltrationCoef <
                               *std::min_element(estimates.begin(), estimates.end()))) {
        return std::nullopt;
    }
    return "Введённый коэффициент фильтрации более чем в 10 раз меньше наименьшего из "
           "расчётных (по Слихтеру, Козени, Терцаги и Крюгеру).";
}

std::optional<std::string> CarriedBeyondBounds(const TRunView& run) {
    if (!(run.Results.MaxCarriedDiameter > LargestBound)) {
        return std::nullopt;
    }
    return "Максимальный выносимый диаметр частиц больше 10 мм, наибольшей измеренной границы "
           "классов: процент выноса получен продолжением кривой.";
}

struct TCheckRow {
    const char* Code;
    TRemarkSeverity Severity;
    TCheck Check;
};

constexpr TRemarkSeverity Remark = TRemarkSeverity::Remark;
constexpr TRemarkSeverity Warning = TRemarkSeverity::Warning;

// The checks in the order of the remarks.
constexpr TCheckRow Checks[] = {
    {"negative-content", Warning, NegativeContent},
    {"falling-curve", Warning, FallingCurve},
    {"porosity-range", Remark, PorosityRange},
    {"temperature-range", Remark, TemperatureRange},
    {"d10-extrapolated", Warning, D10Extrapolated},
    {"d17-extrapolated", Warning, D17Extrapolated},
    {"d60-extrapolated", Warning, D60Extrapolated},
    {"coarse-grained", Warning, CoarseGrained},
    {"kf-above-computed", Remark, KfAboveComputed},
    {"kf-below-computed", Remark, KfBelowComputed},
    {"carried-beyond-bounds", Warning, CarriedBeyondBounds},
};

struct TSandRule {
    SandName Name;
    int FromClass;     // the share coarser than this class's lower bound
    double Threshold;  // %
    bool Inclusive;    // the threshold itself satisfies the rule
};

constexpr TSandRule SandRules[] = {
    {SandName::CoarseGrained, ClassFrom2mm, 50, false},
    {SandName::Gravelly, ClassFrom2mm, 25, false},
    {SandName::Coarse, ClassFrom05mm, 50, false},
    {SandName::Medium, ClassFrom025mm, 50, false},
    {SandName::Fine, ClassFrom01mm, 75, true},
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
constexpr double VeryStronglyAbove = 30;  // m/day

}  // namespace

std::vector<TRemark> AssessSample(const TSoilSample& sample, const TSoilResults& results,
                                  const TRunReading& reading) {
    const TRunView run{sample, results, reading};
    std::vector<TRemark> remarks;
    for (const TCheckRow& row : Checks) {
        if (std::optional<std::string> text = row.Check(run)) {
            remarks.push_back({row.Code, row.Severity, std::move(*text)});
        }
    }
    return remarks;
}

double ShareCoarserThan(const TClassValues& fraction, int k) {
    double share = 0;
    for (int i = ClassCount; i >= k; --i) {
        share += fraction[i];
    }
    return share;
}

SandName ClassifySand(const TClassValues& fraction) {
    for (const TSandRule& rule : SandRules) {
        const double share = ShareCoarserThan(fraction, rule.FromClass);
        if (share > rule.Threshold || (rule.Inclusive && share == rule.Threshold)) {
            return rule.Name;
        }
    }
    return SandName::Silty;
}

const char* SandNameText(SandName name) {
    switch (name) {
        case SandName::CoarseGrained:
            return "крупнообломочный грунт";
        case SandName::Gravelly:
            return "песок гравелистый";
        case SandName::Coarse:
            return "песок крупный";
        case SandName::Medium:
            return "песок средней крупности";
        case SandName::Fine:
            return "песок мелкий";
        case SandName::Silty:
            break;
    }
    return "песок пылеватый";
}

PermeabilityClass ClassifyPermeability(double filtrationCoef) {
    for (const TPermeabilityRow& row : PermeabilityRows) {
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
