// The codes and Russian texts of the internal-stability criteria and their remarks.
#include <string>

#include "engine/internal_stability.h"

namespace peskomer {

namespace {

// Ties a remark to the machine-readable code that CriteriaRemarkCode, AppendCriteriaRemarkCodes
// and CriteriaRemarks give out. The code is a string literal, so a pointer to it stays valid for
// the whole run.
struct TRemarkRow {
    CriteriaRemark Remark;
    const char* Code;
};

// The remarks in their order.
constexpr TRemarkRow RemarkRows[CriteriaRemarkCount] = {
    {CriteriaRemark::NegativeContent, "criteria-negative-content"},
    {CriteriaRemark::CohesiveFines, "criteria-cohesive-fines"},
    {CriteriaRemark::OutsideBurenkovaData, "criteria-outside-burenkova-data"},
    {CriteriaRemark::Extrapolated, "criteria-extrapolated"},
};

// CriteriaRemarkCode uses a remark's integer value as the row index, so a row out of place would
// give out another remark's code. A forgotten row is caught too: if CriteriaRemarkCount grew to 5
// with four rows written, the fifth would be zero-filled, its Remark would be 0 instead of 4, and
// the build would stop.
static_assert(
    [] {
        for (int i = 0; i < CriteriaRemarkCount; ++i) {
            if (RemarkRows[i].Remark != static_cast<CriteriaRemark>(i)) {
                return false;
            }
        }
        return true;
    }(),
    "the rows follow the order of CriteriaRemark");

// One candidate for the list in ExtrapolatedText: the name to print and whether to print it.
struct TNamedFigure {
    const char* Name;
    bool Extrapolated;
};

// What an extrapolated reading touched: the curve's own figures by name, then the criteria
// whose figures rest on it.
std::string ExtrapolatedText(const TInternalStability& s) {
    const TNamedFigure figures[] = {
        {"d5", s.D5.Extrapolated},
        {"d15", s.D15.Extrapolated},
        {"d20", s.D20.Extrapolated},
        {"d30", s.D30.Extrapolated},
        {"d85", s.D85.Extrapolated},
        {"d90", s.D90.Extrapolated},
        {"коэффициент кривизны", s.CurvatureCoef.Extrapolated},
    };
    // Burenkova rests on two ratios, and one extrapolated ratio is enough to list it; each of the
    // others has a single flag. The names come from CriterionName, so the remark spells a
    // criterion as that function does.
    const TNamedFigure criteria[] = {
        {CriterionName(StabilityCriterion::Kezdi), s.Kezdi.Ratio.Extrapolated},
        {CriterionName(StabilityCriterion::KenneyLau), s.KenneyLau.MinRatio.Extrapolated},
        {CriterionName(StabilityCriterion::LiFannin), s.LiFannin.Extrapolated},
        {CriterionName(StabilityCriterion::Burenkova),
         s.Burenkova.CoarseRatio.Extrapolated || s.Burenkova.FineRatio.Extrapolated},
        {CriterionName(StabilityCriterion::WanFell), s.WanFell.Probability.Extrapolated},
    };
    std::string names;
    for (const TNamedFigure& figure : figures) {
        if (figure.Extrapolated) {
            // The separator depends on what is already collected, so the first name gets none. The
            // std::string around the name is needed because two char pointers cannot be added.
            names += (names.empty() ? "" : ", ") + std::string(figure.Name);
        }
    }
    std::string quoted;
    for (const TNamedFigure& criterion : criteria) {
        if (criterion.Extrapolated) {
            quoted += (quoted.empty() ? "«" : ", «") + std::string(criterion.Name) + "»";
        }
    }
    // The criteria follow the figures after a semicolon, or open the list when no figure is
    // flagged. With d5, d15 and Kezdi flagged the list reads "d5, d15; критерии «Кезди»"; with
    // Kezdi alone it is "критерии «Кезди»".
    if (!quoted.empty()) {
        names += (names.empty() ? "критерии " : "; критерии ") + quoted;
    }
    return "Прочитаны на кривой, продолженной за 10 мм или внутри класса «Меньше 0,005» "
           "(от 0 мм), и потому условны: " +
           names + ".";
}

// Three remarks have fixed sentences, and only Extrapolated reads `stability`. The limits quoted
// in the sentences (0,005 mm, 10 %, 200, 100 mm) are plain text and do not follow a change made to
// a limit elsewhere.
std::string RemarkText(CriteriaRemark remark, const TInternalStability& stability) {
    switch (remark) {
        case CriteriaRemark::NegativeContent:
            return "В составе есть отрицательное содержание частиц: критерии внутренней "
                   "устойчивости к нему не применяются.";
        case CriteriaRemark::CohesiveFines:
            return "Частиц мельче 0,005 мм больше 10 %: геометрические критерии внутренней "
                   "устойчивости предназначены для несвязных грунтов.";
        case CriteriaRemark::OutsideBurenkovaData:
            return "Коэффициент неоднородности больше 200 или d90 больше 100 мм: образец вне "
                   "данных, по которым построен график Буренковой, и её критерий с "
                   "модификацией Ван и Фелла здесь условны.";
        case CriteriaRemark::Extrapolated:
            break;
    }
    return ExtrapolatedText(stability);
}

}  // namespace

// NotDetermined has no code and gives an empty string, whereas VerdictText has words for it. The
// return after the switch also covers a value outside the enumeration.
const char* VerdictCode(StabilityVerdict verdict) {
    switch (verdict) {
        case StabilityVerdict::Stable:
            return "Stable";
        case StabilityVerdict::Unstable:
            return "Unstable";
        case StabilityVerdict::NotDetermined:
            break;
    }
    return "";
}

// Any group other than SandGravel takes the second code, so a new group needs its own branch both
// here and in GroupText.
const char* GroupCode(WanFellGroup group) {
    return group == WanFellGroup::SandGravel ? "SandGravel" : "SiltSandGravel";
}

// The index is not checked: `remark` must be one of the CriteriaRemarkCount values. The
// static_assert above guarantees that the row found is the right one.
const char* CriteriaRemarkCode(CriteriaRemark remark) {
    return RemarkRows[static_cast<int>(remark)].Code;
}

// Appends the codes of the remarks that hold, in row order and joined by "|", for example
// "criteria-cohesive-fines|criteria-extrapolated". With no remark `codes` stays as it was.
void AppendCriteriaRemarkCodes(const TInternalStability& stability, std::string& codes) {
    // Tracks the codes added by this call, not whether `codes` was empty, so text already there
    // gets no "|" after it.
    bool first = true;
    for (const TRemarkRow& row : RemarkRows) {
        if (HasRemark(stability, row.Remark)) {
            codes += first ? "" : "|";
            codes += row.Code;
            first = false;
        }
    }
}

// Uses the same rows and the same HasRemark test as AppendCriteriaRemarkCodes, so both report the
// same remarks in the same order. A text is built only for a remark that holds; the result is
// empty when none does.
std::vector<TRemark> CriteriaRemarks(const TInternalStability& stability) {
    std::vector<TRemark> remarks;
    for (const TRemarkRow& row : RemarkRows) {
        if (HasRemark(stability, row.Remark)) {
            remarks.push_back(
                {row.Code, TRemarkSeverity::Warning, RemarkText(row.Remark, stability)});
        }
    }
    return remarks;
}

// The name comes without quotation marks; ExtrapolatedText adds its own. WanFell leaves the switch
// and takes the last return.
const char* CriterionName(StabilityCriterion criterion) {
    switch (criterion) {
        case StabilityCriterion::Kezdi:
            return "Кезди";
        case StabilityCriterion::KenneyLau:
            return "Кенни и Лау";
        case StabilityCriterion::LiFannin:
            return "Ли и Фаннин";
        case StabilityCriterion::Burenkova:
            return "Буренкова";
        case StabilityCriterion::WanFell:
            break;
    }
    return "Буренкова, модификация Ван и Фелла";
}

// Adjacent literals are joined with nothing between them, so each piece that continues on the next
// line must end with its own space. WanFell takes the last return, where one string holds two
// works separated by a semicolon.
const char* CriterionSource(StabilityCriterion criterion) {
    switch (criterion) {
        case StabilityCriterion::Kezdi:
            return "Kézdi Á. Soil Physics: Selected Topics. Developments in Geotechnical "
                   "Engineering 25. Amsterdam: Elsevier, 1979.";
        case StabilityCriterion::KenneyLau:
            return "Kenney T. C., Lau D. Internal stability of granular filters. Canadian "
                   "Geotechnical Journal, 1985, 22(2), 215–225; Reply. 1986, 23(3), 420–423.";
        case StabilityCriterion::LiFannin:
            return "Li M., Fannin R. J. Comparison of two criteria for internal stability of "
                   "granular soil. Canadian Geotechnical Journal, 2008, 45(9), 1303–1309.";
        case StabilityCriterion::Burenkova:
            return "Burenkova V. V. Assessment of suffusion in non-cohesive and graded soils. "
                   "In: Brauns J., Heibaum M., Schuler U. (eds.) Filters in Geotechnical and "
                   "Hydraulic Engineering: Proceedings of the 1st International Conference on "
                   "Geo-Filters (Karlsruhe, 1992). Rotterdam: Balkema, 1993, 357–360.";
        case StabilityCriterion::WanFell:
            break;
    }
    return "Wan C. F., Fell R. Experimental investigation of internal instability of soils in "
           "embankment dams and their foundations. UNICIV Report No. R-429. University of New "
           "South Wales, 2004; Assessing the potential of internal instability and suffusion in "
           "embankment dams and their foundations. Journal of Geotechnical and "
           "Geoenvironmental Engineering, ASCE, 2008, 134(3), 401–407.";
}

const char* VerdictText(StabilityVerdict verdict) {
    switch (verdict) {
        case StabilityVerdict::Stable:
            return "устойчив";
        case StabilityVerdict::Unstable:
            return "неустойчив";
        case StabilityVerdict::NotDetermined:
            break;
    }
    return "не определяется";
}

// Each reason is a lower-case fragment without a full stop, fit to stand inside a longer sentence.
// None gives an empty string, and NonPositiveDivisor takes the return after the switch.
const char* NotDeterminedReasonText(NotDeterminedReason reason) {
    switch (reason) {
        case NotDeterminedReason::None:
            return "";
        case NotDeterminedReason::NegativeContent:
            return "в составе есть отрицательное содержание частиц";
        case NotDeterminedReason::NoSplit:
            return "нет границы классов, по обе стороны которой есть частицы";
        case NotDeterminedReason::NonPositiveDivisor:
            break;
    }
    return "делитель равен нулю или отрицателен";
}

const char* GroupText(WanFellGroup group) {
    return group == WanFellGroup::SandGravel ? "песчано-гравийный грунт"
                                             : "пылевато-песчано-гравийный грунт";
}

}  // namespace peskomer
