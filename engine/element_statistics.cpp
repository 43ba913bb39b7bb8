/*
 * Turns the values of one characteristic into its mean, scatter, design values and warnings.
 * Outliers are removed first, in repeated passes, and the later figures are formed from what is
 * left. The steps share one statistics object and depend on their order: count and mean come
 * before the scatter, and the scatter before the warnings, which read the variation. The critical
 * values come from quantiles of Student's distribution.
 */
#include "engine/element_statistics.h"

#include <boost/math/distributions/students_t.hpp>
#include <cassert>
#include <cmath>

#include "engine/arithmetic.h"

namespace peskomer {

namespace {

constexpr double OrdinaryVariationLimit = 0.30;
constexpr double PorosityOrWeightVariationLimit = 0.15;
constexpr std::size_t FewValuesBelow = 6;
// The criterion uses n - 2 degrees of freedom, which must be at least 1.
constexpr std::size_t OutlierTestFrom = 3;  // n
constexpr long double OutlierSignificance = 0.05L;

struct TWarningRow {
    StatisticsWarning Warning;
    const char* Code;
    const char* Text;
};

// Code and text are looked up with the warning's numeric value as index, so the rows must stand in
// the order of the enum.
constexpr TWarningRow WarningRows[StatisticsWarningCount] = {
    {StatisticsWarning::FewValues, "few-values", "меньше шести определений"},
    {StatisticsWarning::HighVariation, "high-variation",
     "коэффициент вариации больше допустимого: ИГЭ неоднороден по характеристике"},
};

long double Magnitude(Ext x) {
    return std::fabs(x.value());
}

// Σ with Neumaier's compensation, as the header writes it.
class TCompensatedSum {
public:
    // The correction gathers the low digits that each addition rounds away. Adding 1, 1e40 and
    // -1e40 leaves sum_ at 0, but the second step puts the lost 1 into correction_, so the total
    // is 1.
    void Add(Ext x) {
        const Ext u = sum_ + x;
        correction_ =
            correction_ + (Magnitude(sum_) >= Magnitude(x) ? (sum_ - u) + x : (x - u) + sum_);
        sum_ = u;
    }
    Ext Total() const { return sum_ + correction_; }

private:
    Ext sum_ = 0;
    Ext correction_ = 0;
};

Ext CountOf(const std::vector<TElementValue>& values) {
    return static_cast<long double>(values.size());
}

// Xn = Σ Xi / n.
double MeanOf(const std::vector<TElementValue>& values) {
    TCompensatedSum sum;
    for (const TElementValue& v : values) {
        sum.Add(v.Value);
    }
    return Store(sum.Total() / CountOf(values));
}

// S = √(Σ (Xi - Xn)² / (n - 1)), each square (Xi - Xn) * (Xi - Xn); n >= 2.
double DeviationOf(const std::vector<TElementValue>& values, double mean) {
    TCompensatedSum sum;
    for (const TElementValue& v : values) {
        const Ext d = Ext(v.Value) - mean;
        sum.Add(d * d);
    }
    return Store(Sqrt(sum.Total() / (CountOf(values) - 1)));
}

// One pass of the outlier test: moves every value apart from the rest into `excluded`;
// whether it moved any.
bool ExcludePass(std::vector<TElementValue>& kept, int pass,
                 std::vector<TExcludedValue>& excluded) {
    const double mean = MeanOf(kept);
    // The mean and the limit are fixed before the loop, so every value of a pass is judged by the
    // same figures, whatever was excluded before it.
    const Ext limit = Ext(OutlierCriterion(kept.size())) * DeviationOf(kept, mean);
    std::vector<TElementValue> rest;
    rest.reserve(kept.size());
    for (const TElementValue& v : kept) {
        if (Magnitude(Ext(v.Value) - mean) > limit.value()) {
            excluded.push_back({v.Row, v.Value, pass});
        } else {
            rest.push_back(v);
        }
    }
    const bool moved = rest.size() != kept.size();
    kept = std::move(rest);
    return moved;
}

void ExcludeOutliers(std::vector<TElementValue>& kept, std::vector<TExcludedValue>& excluded) {
    // Each exclusion changes the mean and the deviation, hence the new pass. For nine values of 1
    // and one of 10, the mean is 1.9 and S about 2.85; the 10 lies 8.1 away, or 2.85 S, above the
    // criterion of about 2.29. The second pass finds nine equal values, moves none and ends the
    // loop.
    for (int pass = 1; kept.size() >= OutlierTestFrom; ++pass) {
        if (!ExcludePass(kept, pass, excluded)) {
            return;
        }
    }
}

// ρα = tα * V / √n, then Xn * (1 - ρα) and Xn * (1 + ρα).
TDesignValue DesignAt(long double probability, std::size_t n, double mean, double variation) {
    // Needs n >= 2, which the caller's check of Count ensures. With n = 4, mean 2 and variation
    // 0.1, t is about 2.35 at 0.95, so rho is about 0.118 and the bounds are about 1.76 and 2.24.
    const Ext t = StudentCoefficient(probability, n - 1);
    const double rho = Store(t * variation / Sqrt(static_cast<long double>(n)));
    return {probability, rho, Store(Ext(mean) * (1 - Ext(rho))), Store(Ext(mean) * (1 + Ext(rho)))};
}

void FormScatter(const std::vector<TElementValue>& kept, TElementStatistics& s) {
    const double deviation = DeviationOf(kept, s.Normative);
    s.StandardDeviation = deviation;
    // A zero mean would be the divisor of the variation. The deviation is already stored; the
    // variation and the design values stay empty.
    if (s.Normative == 0) {
        return;
    }
    const double variation = Store(Ext(deviation) / s.Normative);
    s.Variation = variation;
    s.Design.emplace();
    for (std::size_t i = 0; i < DesignProbabilities.size(); ++i) {
        (*s.Design)[i] = DesignAt(DesignProbabilities[i], s.Count, s.Normative, variation);
    }
}

void FormWarnings(CharacteristicKind kind, TElementStatistics& s) {
    s.Warnings[static_cast<int>(StatisticsWarning::FewValues)] = s.Count < FewValuesBelow;
    // An empty variation raises no warning. The absolute value matters because a negative mean
    // makes the variation negative, and a variation equal to the limit still passes.
    s.Warnings[static_cast<int>(StatisticsWarning::HighVariation)] =
        s.Variation && std::fabs(*s.Variation) > VariationLimit(kind);
}

}  // namespace

double VariationLimit(CharacteristicKind kind) {
    return kind == CharacteristicKind::PorosityOrWeight ? PorosityOrWeightVariationLimit
                                                        : OrdinaryVariationLimit;
}

std::optional<TElementStatistics> ComputeElementStatistics(std::span<const TElementValue> values,
                                                           CharacteristicKind kind) {
    // The mean divides by the count and the extremes start from the first value, so at least one
    // value is needed from here on.
    if (values.empty()) {
        return std::nullopt;
    }
    TElementStatistics s;
    std::vector<TElementValue> kept(values.begin(), values.end());
    ExcludeOutliers(kept, s.Excluded);
    s.Count = kept.size();
    s.Normative = MeanOf(kept);
    s.Minimum = s.Maximum = kept.front().Value;
    for (const TElementValue& v : kept) {
        s.Minimum = std::fmin(s.Minimum, v.Value);
        s.Maximum = std::fmax(s.Maximum, v.Value);
    }
    // One value has no scatter, as the deviation divides by n - 1.
    if (s.Count >= 2) {
        FormScatter(kept, s);
    }
    FormWarnings(kind, s);
    return s;
}

bool HasWarning(const TElementStatistics& statistics, StatisticsWarning warning) {
    return statistics.Warnings[static_cast<int>(warning)];
}

long double OutlierCriterion(std::size_t n) {
    assert(n >= OutlierTestFrom);
    const long double freedom = static_cast<long double>(n - 2);
    const boost::math::students_t_distribution<long double> student(freedom);
    // The significance is split over two sides and n values: at n = 6 the tail is 0.05 / 12, about
    // 0.0042, with 4 degrees of freedom, and the result is about 1.89. Asking for the complement
    // keeps the digits of so small a tail, which 1 - tail would partly lose.
    const long double tail = OutlierSignificance / (2 * static_cast<long double>(n));
    const Ext t = boost::math::quantile(boost::math::complement(student, tail));
    const Ext count = static_cast<long double>(n);
    return ((count - 1) / Sqrt(count) * Sqrt(t * t / (Ext(freedom) + t * t))).value();
}

long double StudentCoefficient(long double probability, std::size_t freedom) {
    assert(freedom >= 1);
    const boost::math::students_t_distribution<long double> student(
        static_cast<long double>(freedom));
    return boost::math::quantile(student, probability);
}

const char* StatisticsWarningCode(StatisticsWarning warning) {
    return WarningRows[static_cast<int>(warning)].Code;
}

const char* StatisticsWarningText(StatisticsWarning warning) {
    return WarningRows[static_cast<int>(warning)].Text;
}

std::vector<TRemark> StatisticsWarnings(const TElementStatistics& statistics) {
    std::vector<TRemark> warnings;
    for (const TWarningRow& row : WarningRows) {
        if (HasWarning(statistics, row.Warning)) {
            warnings.push_back({row.Code, TRemarkSeverity::Warning, row.Text});
        }
    }
    return warnings;
}

}  // namespace peskomer
