// The criteria of internal stability against their plain reading (plain_criteria.h), every
// figure, mark, verdict and remark bit for bit, over generated gradings: laboratory-like ones
// and awkward ones (empty classes, tiny contents whose H / F lies beyond the double range, a
// class of almost the whole sample, negative contents, contents from a cumulative curve).
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>

#include "engine/engine.h"
#include "engine/example_sample.h"
#include "tests/engine/plain_criteria.h"

namespace peskomer {
namespace {

// Draws from the generator's raw bits, so that every platform draws the same gradings.
class TDraw {
public:
    explicit TDraw(std::uint64_t seed) : bits_(seed) {}
    double Unit() { return static_cast<double>(bits_() >> 11) * 0x1p-53; }  // [0, 1)
    int Below(int n) { return static_cast<int>(bits_() % static_cast<std::uint64_t>(n)); }
    int Class() { return 1 + Below(ClassCount); }
    template <typename T, std::size_t N>
    T Of(const T (&values)[N]) {
        return values[Below(static_cast<int>(N))];
    }

private:
    std::mt19937_64 bits_;
};

// A laboratory's grading: a few classes, each in hundredths of a per cent, adding up to 100.
TClassValues Laboratory(TDraw& draw) {
    long weights[ClassCount + 1] = {};
    long total = 0;
    const int classes = 1 + draw.Below(ClassCount);
    for (int i = 0; i < classes; ++i) {
        const long w = 1 + draw.Below(1000);
        weights[draw.Class()] += w;
        total += w;
    }
    TClassValues f;
    long left = 10000;
    int last = 0;
    for (int k = 1; k <= ClassCount; ++k) {
        const long hundredths = weights[k] * 10000 / total;
        left -= hundredths;
        f[k] = static_cast<double>(hundredths) / 100;
        last = weights[k] > 0 ? k : last;
    }
    f[last] = static_cast<double>(weights[last] * 10000 / total + left) / 100;
    return f;
}

constexpr double Tiny[] = {1e-300, 1e-307, 3e-308, 1e-310, 5e-324, 1e-20, 1e-9, 1e-6};

// Some classes emptied into another, then tiny contents where classes are empty.
TClassValues TinyContents(TDraw& draw) {
    TClassValues f = Laboratory(draw);
    for (int i = draw.Below(3); i > 0; --i) {
        const int from = draw.Class();
        const int to = draw.Class();
        const double moved = f[from];
        f[from] = 0;
        f[to] += moved;
    }
    for (int i = 1 + draw.Below(3); i > 0; --i) {
        const int k = draw.Class();
        if (f[k] == 0) {
            f[k] = draw.Of(Tiny);
        }
    }
    return f;
}

// One class holds all but a hair, the hair spread over one or two others.
TClassValues NearlyOneClass(TDraw& draw) {
    constexpr double Hairs[] = {1e-5, 1e-6, 1e-9, 1e-14, 1e-300, 0};
    TClassValues f;
    const double hair = draw.Of(Hairs);
    f[draw.Class()] = 100 - hair;
    f[draw.Class()] += hair / 2;
    f[draw.Class()] += hair / 2;
    return f;
}

// A negative content balanced by another class.
TClassValues Negative(TDraw& draw) {
    constexpr double Amounts[] = {1e-12, 0.5, 5, 30};
    TClassValues f = Laboratory(draw);
    const double amount = draw.Of(Amounts);
    f[draw.Class()] -= amount;
    f[draw.Class()] += amount;
    return f;
}

// Typed as a cumulative curve with two decimals: the contents differ from their hundredths in
// the last bits.
TClassValues FromCumulative(TDraw& draw) {
    const TClassValues percent = Laboratory(draw);
    TClassValues cumulative;
    long hundredths = 0;
    for (int k = 1; k <= ClassCount; ++k) {
        hundredths += std::lround(percent[k] * 100);
        cumulative[k] = static_cast<double>(hundredths) / 100;
    }
    return ConvertComposition(cumulative, CompositionMode::Cumulative);
}

// Most of the sample above 10 mm, or in class 1: the diameters read on the coarse tail and
// inside class 1.
TClassValues Ends(TDraw& draw) {
    TClassValues f = Laboratory(draw);
    const int end = draw.Below(2) == 0 ? 1 : ClassCount;
    for (int k = 1; k <= ClassCount; ++k) {
        if (k != end && draw.Below(2) == 0) {
            f[end] += f[k];
            f[k] = 0;
        }
    }
    return f;
}

std::uint64_t Bits(double x) {
    return std::bit_cast<std::uint64_t>(x);
}

// FNV-1a of a name: each family draws its own gradings.
std::uint64_t Seed(const char* name) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char* c = name; *c != 0; ++c) {
        hash = (hash ^ static_cast<unsigned char>(*c)) * 0x100000001b3;
    }
    return hash;
}

// The differences between two evaluations, by name; empty when they agree bit for bit.
class TDifferences {
public:
    void Figure(const char* name, const TStabilityFigure& a, const TStabilityFigure& b) {
        Value(name, a.Value, b.Value);
        Same(name, a.Extrapolated == b.Extrapolated);
    }
    void Value(const char* name, const std::optional<double>& a, const std::optional<double>& b) {
        Same(name, a.has_value() == b.has_value() && (!a || Bits(*a) == Bits(*b)));
    }
    void Verdict(const char* name, const TCriterionVerdict& a, const TCriterionVerdict& b) {
        Same(name, a.Value == b.Value && a.Reason == b.Reason);
    }
    void Same(const char* name, bool same) {
        if (!same) {
            text_ += std::string(text_.empty() ? "" : ", ") + name;
        }
    }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

void CompareShape(TDifferences& d, const TShapeCurve& a, const TShapeCurve& b) {
    d.Same("shape points", a.Count == b.Count);
    for (int i = 0; i < std::min(a.Count, b.Count); ++i) {
        const TShapePoint& p = a.Points[static_cast<std::size_t>(i)];
        const TShapePoint& q = b.Points[static_cast<std::size_t>(i)];
        d.Same("shape point", Bits(p.Diameter) == Bits(q.Diameter) && Bits(p.F) == Bits(q.F) &&
                                  Bits(p.H) == Bits(q.H) && p.Extrapolated == q.Extrapolated);
    }
}

std::string Differences(const TInternalStability& a, const TInternalStability& b) {
    TDifferences d;
    d.Figure("D5", a.D5, b.D5);
    d.Figure("D15", a.D15, b.D15);
    d.Figure("D20", a.D20, b.D20);
    d.Figure("D30", a.D30, b.D30);
    d.Figure("D85", a.D85, b.D85);
    d.Figure("D90", a.D90, b.D90);
    d.Figure("Cc", a.CurvatureCoef, b.CurvatureCoef);
    d.Figure("Kezdi ratio", a.Kezdi.Ratio, b.Kezdi.Ratio);
    d.Value("Kezdi split", a.Kezdi.SplitDiameter, b.Kezdi.SplitDiameter);
    d.Same("Kezdi class", a.Kezdi.SplitClass == b.Kezdi.SplitClass);
    d.Verdict("Kezdi", a.Kezdi.Verdict, b.Kezdi.Verdict);
    d.Figure("(H/F)min", a.KenneyLau.MinRatio, b.KenneyLau.MinRatio);
    d.Value("F at the minimum", a.KenneyLau.MinF, b.KenneyLau.MinF);
    d.Value("D at the minimum", a.KenneyLau.MinDiameter, b.KenneyLau.MinDiameter);
    d.Value("Fmax", a.KenneyLau.LimitF, b.KenneyLau.LimitF);
    CompareShape(d, a.KenneyLau.Shape, b.KenneyLau.Shape);
    d.Verdict("Kenney-Lau", a.KenneyLau.Verdict, b.KenneyLau.Verdict);
    d.Same("Li-Fannin mark", a.LiFannin.Extrapolated == b.LiFannin.Extrapolated);
    d.Verdict("Li-Fannin", a.LiFannin.Verdict, b.LiFannin.Verdict);
    d.Figure("h'", a.Burenkova.CoarseRatio, b.Burenkova.CoarseRatio);
    d.Figure("h''", a.Burenkova.FineRatio, b.Burenkova.FineRatio);
    d.Verdict("Burenkova", a.Burenkova.Verdict, b.Burenkova.Verdict);
    d.Figure("P", a.WanFell.Probability, b.WanFell.Probability);
    d.Same("group", a.WanFell.Group == b.WanFell.Group);
    d.Same("remarks", a.Remarks == b.Remarks);
    return d.Text();
}

std::string Listed(const TClassValues& f) {
    std::ostringstream text;
    text.precision(17);
    for (int k = 1; k <= ClassCount; ++k) {
        text << (k == 1 ? "" : " ") << f[k];
    }
    return text.str();
}

struct GradingFamily {
    const char* Name;
    TClassValues (*Generate)(TDraw&);
    int Count;
    // What the family must show, that it tests what it says.
    std::function<bool(const TInternalStability&, int beyondRange)> Shows;
};

const GradingFamily Families[] = {
    {"Laboratory", Laboratory, 100000,
     [](const TInternalStability& s, int) { return s.Kezdi.SplitClass >= 8; }},
    {"TinyContents", TinyContents, 80000,
     [](const TInternalStability&, int beyondRange) { return beyondRange > 0; }},
    {"NearlyOneClass", NearlyOneClass, 30000,
     [](const TInternalStability& s, int) {
         return s.Kezdi.Verdict.Reason == NotDeterminedReason::NoSplit;
     }},
    {"Negative", Negative, 30000,
     [](const TInternalStability& s, int) {
         return HasRemark(s, CriteriaRemark::NegativeContent);
     }},
    {"FromCumulative", FromCumulative, 50000,
     [](const TInternalStability& s, int) { return s.Kezdi.Ratio.Value.has_value(); }},
    {"Ends", Ends, 50000, [](const TInternalStability& s, int) { return s.D90.Extrapolated; }},
};

// Failures name the row, not its bytes.
void PrintTo(const GradingFamily& row, std::ostream* os) {
    *os << row.Name;
}

class PlainReading : public ::testing::TestWithParam<GradingFamily> {};

TEST_P(PlainReading, GivesEveryFigureBitForBit) {
    const GradingFamily& family = GetParam();
    TDraw draw(Seed(family.Name));
    int compared = 0;
    int shown = 0;
    int failures = 0;
    for (int i = 0; i < family.Count; ++i) {
        const TSoilSample sample = ExampleParametersWith(family.Generate(draw));
        TSoilResults results;
        try {
            if (RunCalculation(sample, results) != FractionCheck::Balanced) {
                continue;
            }
        } catch (const ArithmeticFault&) {
            continue;  // no completed run to read
        }
        const testing::TPlainCriteria plain(sample, results);
        const TInternalStability expected = plain.Assess();
        const TInternalStability actual = AssessInternalStability(sample, results);
        ++compared;
        shown += family.Shows(expected, plain.RatiosBeyondRange()) ? 1 : 0;
        const std::string differences = Differences(actual, expected);
        if (!differences.empty() && ++failures <= 5) {
            ADD_FAILURE() << Listed(sample.Fraction) << ": " << differences;
        }
    }
    EXPECT_EQ(failures, 0);
    EXPECT_GT(compared, family.Count * 9 / 10);
    EXPECT_GT(shown, compared / 100) << "of " << compared;
}

INSTANTIATE_TEST_SUITE_P(Gradings, PlainReading, ::testing::ValuesIn(Families),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace peskomer
