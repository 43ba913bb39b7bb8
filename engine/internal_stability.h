// Five published geometric criteria of internal stability (suffusion), read on the program's
// own grading curve of a completed run: the percentage finer than d is WashoutForDiameter, the
// diameter at a percentage is the effective-diameter ladder (DiameterAtPercent), and d10, d60
// and h are the run's own. They are a second opinion beside the run's verdicts and change
// none of them.
//
// Symbols. P(d): % of the sample finer than d mm. D(p): the diameter, mm, below which p % lies.
// Fk: the content of class k, %; lg: the decimal logarithm; h = d60 / d10, the run's
// NonUniformity.
//
// Where a criterion stands on a class bound b (0.005 ... 10 mm), P(b) is the bound's cumulative
// sum F1 + ... + Fk (WashoutAtBound), never WashoutForDiameter of b as a double: the double lies
// a hair off the bound and would read a sliver of the next class, making splits and ratios
// that are not in the sample.
//
// Nothing here faults or ends a run: a figure that cannot be formed is left empty and its
// criterion is "не определяется" with the reason. Every record is fixed in size, so one
// evaluation allocates nothing.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/assessment.h"
#include "engine/soil_model.h"

namespace peskomer {

enum class StabilityVerdict { Stable, Unstable, NotDetermined };

enum class NotDeterminedReason {
    None,
    NegativeContent,     // the grading holds a negative content: no criterion is applied
    NoSplit,             // Kézdi: no class bound with content on both sides
    NonPositiveDivisor,  // a divisor of the figure is 0 or negative
};

struct TCriterionVerdict {
    StabilityVerdict Value = StabilityVerdict::NotDetermined;
    NotDeterminedReason Reason = NotDeterminedReason::None;  // None unless NotDetermined
};

// A figure of the criteria: empty when it cannot be formed. Extrapolated: it rests on the curve
// read beyond 10 mm (the coarse tail) or inside class 1 (interpolated from 0 mm), where no
// class bound was measured.
struct TStabilityFigure {
    std::optional<double> Value;
    bool Extrapolated = false;
};

// One breakpoint of the Kenney–Lau shape curve: F = P(D), H = min(P(4D), 100) - P(D), %. The
// percentage finer never exceeds 100: the coarse tail, which grows past 100 beyond the largest
// grain it implies, is read as 100 there.
struct TShapePoint {
    double Diameter = 0;        // D, mm
    double F = 0;               // %
    double H = 0;               // %
    bool Extrapolated = false;  // D inside class 1 or 4D beyond 10 mm
};

// The breakpoints of H and F over 0 < F <= the curve's limit, ascending in D: the class bounds,
// a quarter of each class bound (where 4D is a bound), D(15), D(limit) and D(100) / 4 (where
// P(4D) reaches 100 %). Between two neighbours both F and H are straight in D, so the points
// joined by straight lines are the exact H-F curve, and H / F, a ratio of two straight
// functions, is monotone. Below the first point, towards F = 0, H / F grows without bound (or
// stays 3 inside class 1, where H = 3 F): the least value over the range lies at a point.
struct TShapeCurve {
    static constexpr int Capacity = 24;
    std::array<TShapePoint, Capacity> Points{};
    int Count = 0;
};

// The shape curve of contents with no negative class, for 0 < F <= limitF, %.
TShapeCurve KenneyLauShapeCurve(const TClassValues& fraction, double limitF);

// Kézdi, Á. (1979), Soil Physics: Selected Topics, Developments in Geotechnical Engineering 25,
// Elsevier, Amsterdam. The curve is split at each class bound b_k where
// both parts hold content, 0 < P(b_k) < 100 (each beyond the run's tolerance on the total,
// 1e-5 %: contents of 0.04, 93.32 and 6.64 add up to 99.999999999999986 as doubles, which is no
// coarser part). The finer part's d'85 = D(0.85 P(b_k)), the coarser part's
// D'15 = D(P(b_k) + 0.15 (100 - P(b_k))), mm.
// Ratio = max over the splits of D'15 / d'85, at the smallest such bound on a tie; unstable
// when Ratio > 4 (exactly 4 is stable).
struct TKezdiResult {
    TStabilityFigure Ratio;               // Extrapolated: d'85 or D'15 of that split
    std::optional<double> SplitDiameter;  // b_k, mm
    int SplitClass = 0;                   // k, the class whose upper bound is b_k
    TCriterionVerdict Verdict;
};

// Kenney, T. C. & Lau, D. (1985), Internal stability of granular filters, Canadian Geotechnical
// Journal 22(2), 215–225; the limit of F and the bound H/F = 1 from their reply (1986), CGJ
// 23(3), 420–423.
// F = P(D), H = P(4D) - P(D), %, over 0 < F <= Fmax, Fmax = 20 % when h > 3, else 30 %.
// MinRatio = (H/F)min over the shape curve's points, at the smallest D on a tie; unstable when
// (H/F)min < 1 (exactly 1 is stable). A point whose H/F lies beyond the double range (F of a
// content near 1e-307 % under an H of some per cent) is never the least, and the point at
// D(15), where F = 15, always has a ratio: the minimum is always formed.
struct TKenneyLauResult {
    TStabilityFigure MinRatio;          // Extrapolated: the point of the minimum
    std::optional<double> MinF;         // F at the minimum, %
    std::optional<double> MinDiameter;  // D at the minimum, mm
    std::optional<double> LimitF;       // Fmax, %
    TShapeCurve Shape;                  // over 0 < F <= Fmax
    TCriterionVerdict Verdict;
};

// Li, M. & Fannin, R. J. (2008), Comparison of two criteria for internal stability of granular
// soil, Canadian Geotechnical Journal 45(9), 1303–1309. On the Kenney–Lau range and points:
// unstable when some D has 0 < F < 15 and H < F, or 15 <= F <= Fmax and H < 15. At F = 15 the
// two rules coincide; above it H is compared with 15, not with F.
struct TLiFanninResult {
    bool Extrapolated = false;  // the range reads the curve inside class 1 or beyond 10 mm
    TCriterionVerdict Verdict;
};

// Burenkova, V. V. (1993), Assessment of suffusion in non-cohesive and graded soils, in
// Brauns, J., Heibaum, M. & Schuler, U. (eds.), Filters in Geotechnical and Hydraulic
// Engineering, Proceedings of the 1st International Conference on Geo-Filters (Karlsruhe 1992),
// Balkema, 357–360.
// h' = D90 / D60, h'' = D90 / D15; non-suffusive (zone II, stable) when
// 0.76 lg h'' + 1 < h' < 1.86 lg h'' + 1, suffusive (unstable) otherwise, both bounds strict.
struct TBurenkovaResult {
    TStabilityFigure CoarseRatio;  // h'
    TStabilityFigure FineRatio;    // h''
    TCriterionVerdict Verdict;
};

enum class WanFellGroup {
    SandGravel,      // P(0.075 mm) <= 10 %
    SiltSandGravel,  // P(0.075 mm) > 10 %
};

// Wan, C. F. & Fell, R. (2004), Experimental investigation of internal instability of soils in
// embankment dams and their foundations, UNICIV Report No. R-429, University of New South Wales;
// (2008), Assessing the potential of internal instability and suffusion in embankment dams and
// their foundations, ASCE J. Geotech. Geoenviron. Eng. 134(3), 401–407. The probability of internal
// instability P = 1 / (1 + e^(-Z)), with
//   sand-gravel:       Z = 3.875 lg h'' - 3.591 h' + 2.436
//   silt-sand-gravel:  Z = 2.378 lg h'' - 3.648 h' + 3.701
// It is a probability, not a verdict.
struct TWanFellResult {
    TStabilityFigure Probability;       // 0 ... 1
    std::optional<WanFellGroup> Group;  // the group whose formula was used
};

// Why a criterion may not apply to a run, in this order.
enum class CriteriaRemark {
    NegativeContent,       // some Fk < 0: no criterion is applied at all
    CohesiveFines,         // F1 > 10 %: the geometric criteria are for cohesionless soils
    OutsideBurenkovaData,  // h > 200 or D90 > 100 mm: outside the data of Burenkova's chart
    Extrapolated,          // some figure read inside class 1 or beyond 10 mm
};
inline constexpr int CriteriaRemarkCount = 4;

struct TInternalStability {
    // The curve's figures, mm; CurvatureCoef Cc = D30^2 / (d10 d60), relative units.
    TStabilityFigure D5, D15, D20, D30, D85, D90, CurvatureCoef;
    TKezdiResult Kezdi;
    TKenneyLauResult KenneyLau;
    TLiFanninResult LiFannin;
    TBurenkovaResult Burenkova;
    TWanFellResult WanFell;
    std::array<bool, CriteriaRemarkCount> Remarks{};  // by CriteriaRemark
};

// Every figure, verdict and remark of a completed run (its sample and results). With a negative
// content nothing is formed: every figure is empty and every verdict NotDetermined.
TInternalStability AssessInternalStability(const TSoilSample& sample, const TSoilResults& results);

bool HasRemark(const TInternalStability& stability, CriteriaRemark remark);

// Stable ASCII codes, for the batch tool. A verdict: "Stable", "Unstable", and "" when not
// determined. A group: "SandGravel", "SiltSandGravel". A remark: "criteria-negative-content",
// "criteria-cohesive-fines", "criteria-outside-burenkova-data", "criteria-extrapolated".
const char* VerdictCode(StabilityVerdict verdict);
const char* GroupCode(WanFellGroup group);
const char* CriteriaRemarkCode(CriteriaRemark remark);

// The codes of the run's criteria remarks, in their order, joined by "|" and appended to
// `codes`, without building their texts.
void AppendCriteriaRemarkCodes(const TInternalStability& stability, std::string& codes);

// Russian display texts (UTF-8).
enum class StabilityCriterion { Kezdi, KenneyLau, LiFannin, Burenkova, WanFell };
inline constexpr int StabilityCriterionCount = 5;

// "Кезди", "Кенни и Лау", "Ли и Фаннин", "Буренкова", "Буренкова, модификация Ван и Фелла".
const char* CriterionName(StabilityCriterion criterion);
// The publication: authors, year, title, where it appeared.
const char* CriterionSource(StabilityCriterion criterion);
// "устойчив", "неустойчив", "не определяется".
const char* VerdictText(StabilityVerdict verdict);
// Why a criterion is not determined; "" for None.
const char* NotDeterminedReasonText(NotDeterminedReason reason);
// "песчано-гравийный грунт", "пылевато-песчано-гравийный грунт".
const char* GroupText(WanFellGroup group);

// The run's criteria remarks, in their order, with their texts; every one is a warning (the
// criteria rest on something they are not meant for).
std::vector<TRemark> CriteriaRemarks(const TInternalStability& stability);

// The lines of Burenkova's chart, h' = D90 / D60 against h'' = D90 / D15 (h'' > 0), as the
// criteria above draw them. The bounds of zone II: h' = 0.76 lg h'' + 1 (lower) and
// h' = 1.86 lg h'' + 1 (upper), with these slopes.
inline constexpr long double BurenkovaLowerSlope = 0.76L;
inline constexpr long double BurenkovaUpperSlope = 1.86L;
double BurenkovaLowerBound(double fineRatio);
double BurenkovaUpperBound(double fineRatio);

// Wan & Fell's line of equal probability P (0 < P < 1) of the group: Z = ln(P / (1 - P))
// solved for h' in Z = a lg h'' - b h' + c, that is h' = (a lg h'' + c - Z) / b, with the
// group's a, b, c as in TWanFellResult. A straight line on a chart with h'' on a log axis.
double WanFellCoarseRatioAt(WanFellGroup group, double probability, double fineRatio);

}  // namespace peskomer
