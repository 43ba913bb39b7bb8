#include "engine/sieve_analysis.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

#include "engine/largest_remainder.h"
#include "engine/number_text.h"

namespace peskomer {

namespace {

constexpr std::int64_t Hundred = 10000;              // 100 % in hundredths
constexpr std::int64_t LossAllowed = 100;            // 1 % in hundredths
constexpr int ClassFinerThan01 = ClassFrom01mm - 1;  // "0,05-0,1"

// The sheet's masses, g, read and checked: all finite and not negative, m above zero.
struct TMasses {
    long double Sample = 0;     // m
    long double WashedOut = 0;  // m - m_w; 0 without washing
    bool CoarseSieved = false;
    std::array<long double, CoarseSieveCount> Coarse{};  // 0 when not sieved
    std::array<long double, MainSieveCount> Main{};
    long double Pan = 0;

    // The mass finer than 0.1 mm: the pan and what was washed out.
    long double Fines() const { return Pan + WashedOut; }
    // The mass of "Более 10": the coarse sieves and the 10 mm sieve.
    long double CoarserThan10() const {
        return std::accumulate(Coarse.begin(), Coarse.end(), Main[0]);
    }
    long double Sum() const {
        return std::accumulate(Main.begin() + 1, Main.end(), CoarserThan10() + Fines());
    }
};

using TRefusal = std::optional<std::string>;
// The percentages finer than 0.05, 0.01 and 0.005 mm; none when not determined.
using TFines = std::optional<std::array<long double, FineBoundCount>>;

// A figure of a message, with the decimal comma: a diameter, mm, "0,25"; a typed percentage.
std::string Shortest(double value) {
    std::string text;
    AppendNumber(text, value, ',');
    return text;
}

// A retained mass: empty 0 g; `where` is "на сите 10 мм" or "в поддоне".
TRefusal ReadRetained(const std::optional<double>& field, const std::string& where,
                      long double& mass) {
    mass = field.value_or(0);
    if (!std::isfinite(mass)) {
        return "Масса " + where + " не число";
    }
    if (mass < 0) {
        return "Отрицательная масса " + where;
    }
    return std::nullopt;
}

TRefusal ReadSampleMass(const TSieveSheet& sheet, TMasses& masses) {
    if (!sheet.SampleMass) {
        return "Не задана масса средней пробы";
    }
    masses.Sample = *sheet.SampleMass;
    if (!std::isfinite(masses.Sample)) {
        return "Масса средней пробы не число";
    }
    if (!(masses.Sample > 0)) {
        return "Масса средней пробы должна быть больше 0 г";
    }
    if (sheet.Method == SievingMethod::Dry) {
        return std::nullopt;
    }
    if (!sheet.WashedMass) {
        return "Не задана масса пробы после промывки и высушивания";
    }
    const long double washed = *sheet.WashedMass;
    if (!std::isfinite(washed)) {
        return "Масса пробы после промывки не число";
    }
    if (washed < 0) {
        return "Отрицательная масса пробы после промывки";
    }
    if (washed > masses.Sample) {
        return "Масса пробы после промывки больше массы средней пробы";
    }
    masses.WashedOut = masses.Sample - washed;
    return std::nullopt;
}

TRefusal ReadMasses(const TSieveSheet& sheet, TMasses& masses) {
    if (TRefusal refusal = ReadSampleMass(sheet, masses)) {
        return refusal;
    }
    for (const std::optional<double>& field : sheet.CoarseRetained) {
        masses.CoarseSieved = masses.CoarseSieved || field.has_value();
    }
    for (int i = 0; i < CoarseSieveCount; ++i) {
        const std::string where = "на сите " + Shortest(CoarseSieves[i]) + " мм";
        if (TRefusal refusal = ReadRetained(sheet.CoarseRetained[i], where, masses.Coarse[i])) {
            return refusal;
        }
    }
    for (int i = 0; i < MainSieveCount; ++i) {
        const std::string where = "на сите " + Shortest(MainSieves[i]) + " мм";
        if (TRefusal refusal = ReadRetained(sheet.Retained[i], where, masses.Main[i])) {
            return refusal;
        }
    }
    return ReadRetained(sheet.Pan, "в поддоне", masses.Pan);
}

std::string FinerThanText(int bound) {
    return "мельче " + Shortest(FineBounds[bound]) + " мм";
}

// The fine part: all three percentages or none, each finite and not negative.
TRefusal ReadFines(const TSieveSheet& sheet, TFines& fines) {
    std::string missing;
    int given = 0;
    for (int i = 0; i < FineBoundCount; ++i) {
        if (sheet.FinerThan[i]) {
            ++given;
        } else {
            missing += (missing.empty() ? "" : " и ") + Shortest(FineBounds[i]);
        }
    }
    if (given == 0) {
        return std::nullopt;
    }
    if (given < FineBoundCount) {
        return "Не задано содержание частиц мельче " + missing +
               " мм: задайте все три содержания мелкой части или ни одного";
    }
    fines.emplace();
    for (int i = 0; i < FineBoundCount; ++i) {
        (*fines)[i] = *sheet.FinerThan[i];
        if (!std::isfinite((*fines)[i])) {
            return "Содержание частиц " + FinerThanText(i) + " не число";
        }
        if ((*fines)[i] < 0) {
            return "Отрицательное содержание частиц " + FinerThanText(i);
        }
    }
    return std::nullopt;
}

TRefusal LossRefusal(std::int64_t lossHundredths) {
    std::string figure;
    AppendFixed(figure, std::abs(lossHundredths), 2, ",");
    if (lossHundredths > LossAllowed) {
        return "Потеря массы при просеивании " + figure +
               " % больше допустимого 1 %: анализ следует повторить";
    }
    if (lossHundredths < -LossAllowed) {
        return "Сумма масс фракций больше массы пробы на " + figure +
               " % (допустимо 1 %): анализ следует повторить";
    }
    return std::nullopt;
}

// The sheet's unrounded P(0.1), %, in the message: to 0.0001, trailing zeros dropped down to
// two decimals, so that it shows how it differs from the typed percentage.
std::string SieveFinesText(long double percent) {
    std::string text;
    AppendFixed(text, std::llround(percent * 10000), 4, ",");
    for (int i = 0; i < 2 && text.back() == '0'; ++i) {
        text.pop_back();
    }
    return text;
}

// 0 <= P(0.005) <= P(0.01) <= P(0.05) <= P(0.1), the fine percentages finest last.
TRefusal CheckFineOrder(const std::array<long double, FineBoundCount>& fines,
                        long double finerThan01) {
    for (int i = FineBoundCount - 1; i > 0; --i) {
        if (fines[i] > fines[i - 1]) {
            return "Содержание частиц " + FinerThanText(i) + " (" +
                   Shortest(static_cast<double>(fines[i])) + " %) больше содержания частиц " +
                   FinerThanText(i - 1) + " (" + Shortest(static_cast<double>(fines[i - 1])) +
                   " %)";
        }
    }
    if (fines[0] > finerThan01) {
        return "Содержание частиц " + FinerThanText(0) + " (" +
               Shortest(static_cast<double>(fines[0])) +
               " %) больше содержания частиц мельче 0,1 мм по ситовому анализу (" +
               SieveFinesText(finerThan01) + " %)";
    }
    return std::nullopt;
}

// The unrounded class contents in hundredths, finest class first; finerThan01 is P(0.1), %.
std::array<TUnitShare, ClassCount> ClassShares(const TMasses& masses, long double sum,
                                               long double finerThan01, const TFines& fines) {
    ByClass<long double> q;
    q[ClassCount] = Hundred * masses.CoarserThan10() / sum;
    for (int i = 1; i < MainSieveCount; ++i) {
        q[ClassCount - i] = Hundred * masses.Main[i] / sum;
    }
    q[ClassFinerThan01] = 100 * finerThan01;
    if (fines) {
        // P(0.1) - P(0.05), P(0.05) - P(0.01), P(0.01) - P(0.005), P(0.005), as hundredths.
        const long double finer[] = {finerThan01, (*fines)[0], (*fines)[1], (*fines)[2], 0};
        for (int i = 0; i <= FineBoundCount; ++i) {
            q[ClassFinerThan01 - i] = 100 * (finer[i] - finer[i + 1]);
        }
    }
    std::array<TUnitShare, ClassCount> shares;
    for (int k = 1; k <= ClassCount; ++k) {
        shares[k - 1] = UnitShare(q[k]);
    }
    return shares;
}

// The hundredths of "Более 10" over its sieves in proportion to their masses, coarsest first:
// the coarse sieves when sieved, then 10 mm.
std::vector<std::int64_t> SplitCoarserThan10(const TMasses& masses, std::int64_t units) {
    std::vector<long double> sieves;  // finest first, as RoundToTotal breaks its ties
    sieves.push_back(masses.Main[0]);
    if (masses.CoarseSieved) {
        sieves.insert(sieves.end(), masses.Coarse.rbegin(), masses.Coarse.rend());
    }
    const long double total = masses.CoarserThan10();
    std::vector<TUnitShare> shares;
    for (const long double mass : sieves) {
        shares.push_back(total > 0 ? UnitShare(units * mass / total) : TUnitShare{});
    }
    std::vector<std::int64_t> split = RoundToTotal(shares, units);
    return {split.rbegin(), split.rend()};
}

std::vector<TSheetLine> SheetLines(const TMasses& masses, const ByClass<std::int64_t>& units,
                                   bool finesDetermined) {
    std::vector<TSheetLine> lines;
    std::int64_t coarser = 0;  // hundredths at and above the line
    const auto add = [&](double diameter, std::optional<double> retained, std::int64_t partial) {
        coarser += partial;
        lines.push_back(
            {diameter, retained, FixedValue(partial, 2), FixedValue(Hundred - coarser, 2)});
    };
    const std::vector<std::int64_t> split = SplitCoarserThan10(masses, units[ClassCount]);
    std::size_t next = 0;
    for (int i = 0; masses.CoarseSieved && i < CoarseSieveCount; ++i) {
        add(CoarseSieves[i], static_cast<double>(masses.Coarse[i]), split[next++]);
    }
    add(MainSieves[0], static_cast<double>(masses.Main[0]), split[next]);
    for (int i = 1; i < MainSieveCount; ++i) {
        add(MainSieves[i], static_cast<double>(masses.Main[i]), units[ClassCount - i]);
    }
    for (int i = 0; finesDetermined && i < FineBoundCount; ++i) {
        add(FineBounds[i], std::nullopt, units[ClassFinerThan01 - i]);
    }
    return lines;
}

// The usual mass of the average sample by its content coarser than 2 mm.
struct TUsualMass {
    std::int64_t CoarserThan2UpTo;  // hundredths of a percent: the row holds contents up to it
    double Grams;
    const char* Soil;  // for the remark's text
};

constexpr TUsualMass UsualMasses[] = {
    {0, 100, "без частиц крупнее 2 мм"},
    {1000, 500, "с частицами крупнее 2 мм до 10 %"},
    {2000, 1000, "с частицами крупнее 2 мм до 20 %"},
    {std::numeric_limits<std::int64_t>::max(), 2000, "с частицами крупнее 2 мм более 20 %"},
};

std::vector<TRemark> MassRemarks(double sampleMass, std::int64_t coarserThan2) {
    const TUsualMass* row = UsualMasses;
    while (coarserThan2 > row->CoarserThan2UpTo) {
        ++row;
    }
    if (!(sampleMass < row->Grams)) {
        return {};
    }
    return {{"sample-mass-small", TRemarkSeverity::Warning,
             std::string("Масса средней пробы меньше обычной для грунта ") + row->Soil + ": " +
                 Shortest(row->Grams) + " г"}};
}

// 100 L / m in hundredths, halves away from zero. A gain has no bound: beyond 10^13 % it is
// written as 10^13 %, which keeps the figure an exact double.
std::int64_t LossHundredths(long double loss, long double sampleMass) {
    constexpr long double Largest = 1e15L;
    const long double ratio = Hundred * loss / sampleMass;
    return ratio < -Largest ? -static_cast<std::int64_t>(Largest) : std::llround(ratio);
}

void Accept(const TMasses& masses, long double sum, long double finerThan01, const TFines& fines,
            TSheetOutcome& outcome) {
    const std::vector<std::int64_t> rounded =
        RoundToTotal(ClassShares(masses, sum, finerThan01, fines), Hundred);
    ByClass<std::int64_t> units;
    for (int k = 1; k <= ClassCount; ++k) {
        units[k] = rounded[static_cast<std::size_t>(k - 1)];
        outcome.Contents[k] = FixedValue(units[k], 2);
    }
    outcome.Lines = SheetLines(masses, units, fines.has_value());
    if (masses.CoarseSieved) {
        outcome.Coarse.CoarserThan200 = outcome.Lines.front().PartialPercent;
    }
    std::int64_t coarserThan2 = 0;
    for (int k = ClassFrom2mm; k <= ClassCount; ++k) {
        coarserThan2 += units[k];
    }
    outcome.Remarks = MassRemarks(static_cast<double>(masses.Sample), coarserThan2);
}

}  // namespace

TSheetOutcome ComputeSieveSheet(const TSieveSheet& sheet) {
    TSheetOutcome outcome;
    outcome.Coarse.Fragments = sheet.Fragments;
    TMasses masses;
    TFines fines;
    TRefusal refusal = ReadMasses(sheet, masses);
    if (!refusal) {
        refusal = ReadFines(sheet, fines);
    }
    if (refusal) {
        outcome.Refusal = *refusal;
        return outcome;
    }
    const long double sum = masses.Sum();
    const std::int64_t loss = LossHundredths(masses.Sample - sum, masses.Sample);
    outcome.FractionSum = static_cast<double>(sum);
    outcome.LossGrams = static_cast<double>(masses.Sample - sum);
    outcome.LossPercent = FixedValue(loss, 2);
    refusal = LossRefusal(loss);
    // Within the loss allowed the sum is at least 0.99 m, above zero.
    const long double finerThan01 = refusal ? 0 : 100 * masses.Fines() / sum;
    if (!refusal && fines) {
        refusal = CheckFineOrder(*fines, finerThan01);
    }
    if (refusal) {
        outcome.Refusal = *refusal;
        return outcome;
    }
    Accept(masses, sum, finerThan01, fines, outcome);
    return outcome;
}

}  // namespace peskomer
