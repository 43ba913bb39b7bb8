// The statistics of one characteristic over the values of one engineering-geological element
// (ИГЭ), by the rules for soil test results of ГОСТ 20522: the normative value, the scatter,
// the exclusion of outliers and the design values at the confidence probabilities 0.85 and
// 0.95. The caller gives the values of the rows that formed the figure, each with its row's
// identifier; a row that could not form it is simply not given.
//
// Symbols. n: the number of values; Xi: a value; Xn: the normative value; S: the standard
// deviation; V: the coefficient of variation; ν: the critical value of the outlier test; tα:
// Student's coefficient at the confidence probability α; ρα: the index of accuracy. Xn, S, the
// minimum, the maximum and the design values are in the characteristic's own unit; V and ρα
// are relative.
//
// What is formed, by n (after the exclusion): n = 1, Xn and the minimum and maximum; n = 2,
// also S, V and the design values; n >= 3, the same after the exclusion, which is tried while
// at least three values remain. Every figure is formed from the values left after it.
//
// Evaluation, so that every caller gets the figures bit for bit. Each formula is evaluated in
// Ext (extended precision) in the order written, from the stored doubles of the figures it
// names, and stored with Store. A sum Σ runs over the kept values in the order given, with
// Neumaier's compensation (a running sum s and correction c, both Ext; for each term x:
// u = s + x, c += (s - u) + x when |s| >= |x|, else c += (x - u) + s, then s = u; the total is
// s + c), so that the sums neither lose the small terms nor depend on a long group's order.
// The values must be finite (a NaN or an infinity faults, ArithmeticFault).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/assessment.h"

namespace peskomer {

// Which limit of V applies to a characteristic.
enum class CharacteristicKind {
    Ordinary,          // V up to 0.30
    PorosityOrWeight,  // porosity and the specific weights (of the rock, of water): up to 0.15
};

// The largest V that raises no warning: 0.30 or 0.15.
double VariationLimit(CharacteristicKind kind);

// One row's value of the characteristic.
struct TElementValue {
    std::size_t Row = 0;  // the caller's identifier of the row (its number in the register, ...)
    double Value = 0;
};

// A value that the outlier test excluded.
struct TExcludedValue {
    std::size_t Row = 0;
    double Value = 0;
    int Pass = 0;  // 1 for the test on every value, 2 for the one repeated after it, ...
};

// The one-sided confidence probabilities α of the design values, as Student's quantiles take
// them.
inline constexpr std::array<long double, 2> DesignProbabilities = {0.85L, 0.95L};

// A design value at α, with tα = StudentCoefficient(α, n - 1):
//   Rho     ρα = tα * V / √n
//   Lower   Xn * (1 - ρα)
//   Upper   Xn * (1 + ρα)
// Xn ρα = tα S / √n is never negative, so Lower <= Upper whatever the sign of Xn. Which bound
// a design takes depends on the characteristic: the engineer decides.
struct TDesignValue {
    long double Probability = 0;  // α
    double Rho = 0;
    double Lower = 0;
    double Upper = 0;
};

enum class StatisticsWarning {
    FewValues,      // n < 6
    HighVariation,  // |V| > VariationLimit(kind)
};
inline constexpr int StatisticsWarningCount = 2;

struct TElementStatistics {
    std::size_t Count = 0;  // n, after the exclusion
    double Normative = 0;   // Xn = Σ Xi / n
    double Minimum = 0;
    double Maximum = 0;
    // S = √(Σ (Xi - Xn)² / (n - 1)), about the stored Xn (a second pass over the values, so no
    // cancellation of large squares); n >= 2.
    std::optional<double> StandardDeviation;
    // V = S / Xn; with S and Xn != 0 (negative when Xn is).
    std::optional<double> Variation;
    // At DesignProbabilities, in their order; with V.
    std::optional<std::array<TDesignValue, DesignProbabilities.size()>> Design;
    // By pass, and in the order given within a pass.
    std::vector<TExcludedValue> Excluded;
    std::array<bool, StatisticsWarningCount> Warnings{};  // by StatisticsWarning
};

// The statistics of the values, or nothing when none is given.
//
// The outlier test, while n >= 3: with Xn and S of the kept values and ν = OutlierCriterion(n),
// every kept value with |Xi - Xn| > ν * S (strict, evaluated as Ext(Xi) - Ext(Xn) and
// Ext(ν) * Ext(S)) is excluded at once; when some were, Xn and S are formed again from the rest
// and the test is repeated. With S = 0 nothing is excluded. Since the squared ratios
// (Xi - Xn)² / S² add up to n - 1, a pass never leaves fewer than two values.
std::optional<TElementStatistics> ComputeElementStatistics(std::span<const TElementValue> values,
                                                           CharacteristicKind kind);

bool HasWarning(const TElementStatistics& statistics, StatisticsWarning warning);

// The critical value of the outlier test for n >= 3 values, unrounded: the two-sided test at
// the significance 0.05 on the deviations from Xn in units of S (divisor n - 1),
//   ν = (n - 1) / √n * √(t² / (n - 2 + t²)),
// t the upper 0.05 / (2n) quantile of Student's distribution with n - 2 degrees of freedom
// (Boost.Math, extended precision), evaluated in this order with t² as t * t.
// ν < (n - 1) / √n, the largest ratio that n values can show. Tables that measure deviations in
// units of S with the divisor n print ν √(n / (n - 1)) instead (2.07 at n = 6): the same
// exclusions, other units.
long double OutlierCriterion(std::size_t n);

// Student's one-sided coefficient tα: the quantile with P(T <= tα) = α of Student's
// distribution with K >= 1 degrees of freedom (Boost.Math, extended precision), unrounded;
// tables print it to two decimals (K = 3: 1.25 at 0.85, 2.35 at 0.95).
long double StudentCoefficient(long double probability, std::size_t freedom);

// Stable ASCII codes, for the batch tool: "few-values", "high-variation".
const char* StatisticsWarningCode(StatisticsWarning warning);
// Russian texts (UTF-8): "меньше шести определений", "коэффициент вариации больше
// допустимого: ИГЭ неоднороден по характеристике".
const char* StatisticsWarningText(StatisticsWarning warning);
// The warnings that hold, in their order, with their codes and texts; each a warning.
std::vector<TRemark> StatisticsWarnings(const TElementStatistics& statistics);

}  // namespace peskomer
