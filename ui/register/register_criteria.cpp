/*
 * Describes the register's criteria columns by one table, Definitions, and derives their captions,
 * cell texts, sort values and tooltips from it. A column is known to callers by its index in that
 * table, and the entry's form decides how its value is fetched and written. KeptCriteria and
 * RestoredCriteria turn the criteria into the form that a row stores and back; the functions for
 * texts and values work on the restored form.
 */
#include "ui/register/register_criteria.h"

#include <string>
#include <vector>

#include "engine/number_text.h"
#include "ui/model/criteria_rows.h"
#include "ui/model/verdict_forms.h"

namespace peskomer {

namespace {

using S = TInternalStability;

enum class TForm {
    Reading,      // ReadingText, with the mark when extrapolated
    Limit,        // a class bound or Fmax: the general form
    Probability,  // P as a percentage, with the mark when extrapolated
    Group,        // Wan & Fell's soil group
    Verdict,
};

// Form tells which pointer may be called: Figure is set for Reading, Limit and Probability,
// Verdict for the form Verdict, and Group has neither and is read directly in CriteriaCellText. An
// entry that breaks this pairing would lead to a call through nullptr.
struct TDefinition {
    const char* Key;
    const char* Caption;  // nullptr: the criterion's name
    StabilityCriterion Criterion;
    TForm Form;
    TStabilityFigure (*Figure)(const S&);    // the numbers' forms
    TCriterionVerdict (*Verdict)(const S&);  // Verdict
};

using C = StabilityCriterion;

// clang-format off
const TDefinition Definitions[] = {
    {"D5", "d5, мм", C::Kezdi, TForm::Reading, [](const S& s) { return s.D5; }, nullptr},
    {"D15", "d15, мм", C::Kezdi, TForm::Reading, [](const S& s) { return s.D15; }, nullptr},
    {"D20", "d20, мм", C::Kezdi, TForm::Reading, [](const S& s) { return s.D20; }, nullptr},
    {"D30", "d30, мм", C::Kezdi, TForm::Reading, [](const S& s) { return s.D30; }, nullptr},
    {"D85", "d85, мм", C::Kezdi, TForm::Reading, [](const S& s) { return s.D85; }, nullptr},
    {"D90", "d90, мм", C::Kezdi, TForm::Reading, [](const S& s) { return s.D90; }, nullptr},
    {"CurvatureCoef", "Cc", C::Kezdi, TForm::Reading,
     [](const S& s) { return s.CurvatureCoef; }, nullptr},
    {"KezdiRatio", "Кезди: (D′15 / d′85)max", C::Kezdi, TForm::Reading,
     [](const S& s) { return s.Kezdi.Ratio; }, nullptr},
    {"KezdiSplitDiameter", "Кезди: граница раздела, мм", C::Kezdi, TForm::Limit,
     [](const S& s) { return TStabilityFigure{s.Kezdi.SplitDiameter, false}; }, nullptr},
    {"KezdiVerdict", nullptr, C::Kezdi, TForm::Verdict, nullptr,
     [](const S& s) { return s.Kezdi.Verdict; }},
    {"KenneyLauMinRatio", "Кенни и Лау: (H/F)min", C::KenneyLau, TForm::Reading,
     [](const S& s) { return s.KenneyLau.MinRatio; }, nullptr},
    {"KenneyLauMinF", "Кенни и Лау: при F, %", C::KenneyLau, TForm::Reading,
     [](const S& s) { return TStabilityFigure{s.KenneyLau.MinF, s.KenneyLau.MinRatio.Extrapolated}; },
     nullptr},
    {"KenneyLauLimitF", "Кенни и Лау: Fmax, %", C::KenneyLau, TForm::Limit,
     [](const S& s) { return TStabilityFigure{s.KenneyLau.LimitF, false}; }, nullptr},
    {"KenneyLauVerdict", nullptr, C::KenneyLau, TForm::Verdict, nullptr,
     [](const S& s) { return s.KenneyLau.Verdict; }},
    {"LiFanninVerdict", nullptr, C::LiFannin, TForm::Verdict, nullptr,
     [](const S& s) { return s.LiFannin.Verdict; }},
    {"BurenkovaCoarseRatio", "Буренкова: h′", C::Burenkova, TForm::Reading,
     [](const S& s) { return s.Burenkova.CoarseRatio; }, nullptr},
    {"BurenkovaFineRatio", "Буренкова: h″", C::Burenkova, TForm::Reading,
     [](const S& s) { return s.Burenkova.FineRatio; }, nullptr},
    {"BurenkovaVerdict", nullptr, C::Burenkova, TForm::Verdict, nullptr,
     [](const S& s) { return s.Burenkova.Verdict; }},
    {"WanFellProbability", "Ван и Фелл: P, %", C::WanFell, TForm::Probability,
     [](const S& s) { return s.WanFell.Probability; }, nullptr},
    {"WanFellSoilGroup", "Ван и Фелл: группа", C::WanFell, TForm::Group, nullptr, nullptr},
};
// clang-format on

constexpr int DefinitionCount = static_cast<int>(std::size(Definitions));

// The forms whose entries have a Figure function. Verdicts and groups are words and have no number
// to sort by.
bool IsFigure(TForm form) {
    return form == TForm::Reading || form == TForm::Limit || form == TForm::Probability;
}

std::vector<TCriteriaColumn> MakeColumns() {
    std::vector<TCriteriaColumn> columns;
    for (const TDefinition& d : Definitions) {
        // Verdict columns leave their caption out and are headed by the criterion's name.
        const char* caption = d.Caption != nullptr ? d.Caption : CriterionName(d.Criterion);
        columns.push_back(
            {d.Key, QString::fromUtf8(caption), IsFigure(d.Form), d.Form == TForm::Verdict});
    }
    return columns;
}

// Q_ASSERT checks nothing in a release build, so callers must themselves pass an index from 0 to
// 19.
const TDefinition& At(int index) {
    Q_ASSERT(index >= 0 && index < DefinitionCount);
    return Definitions[index];
}

QString Marked(QString text, bool extrapolated) {
    return extrapolated ? text + QLatin1String(ExtrapolatedMark) : text;
}

}  // namespace

// Built at the first call and kept until the program ends, so the returned span stays valid and
// callers may hold on to it. The position in it is the index that the other functions here take.
std::span<const TCriteriaColumn> RegisterCriteriaColumns() {
    static const std::vector<TCriteriaColumn> columns = MakeColumns();
    return columns;
}

// The values are given by position, so their order must follow the declaration of TKeptCriteria.
// KenneyLau is taken apart and five of its fields are kept; Kezdi, LiFannin, Burenkova and WanFell
// go in whole.
TKeptCriteria KeptCriteria(const TInternalStability& s) {
    return {s.D5,
            s.D15,
            s.D20,
            s.D30,
            s.D85,
            s.D90,
            s.CurvatureCoef,
            s.Kezdi,
            s.KenneyLau.MinRatio,
            s.KenneyLau.MinF,
            s.KenneyLau.MinDiameter,
            s.KenneyLau.LimitF,
            s.KenneyLau.Verdict,
            s.LiFannin,
            s.Burenkova,
            s.WanFell,
            s.Remarks};
}

// The reverse of KeptCriteria. A value added to the kept form must be set here too, or the cells,
// sort values and tooltips made from the restored criteria would lack it.
TInternalStability RestoredCriteria(const TKeptCriteria& kept) {
    TInternalStability s;
    s.D5 = kept.D5;
    s.D15 = kept.D15;
    s.D20 = kept.D20;
    s.D30 = kept.D30;
    s.D85 = kept.D85;
    s.D90 = kept.D90;
    s.CurvatureCoef = kept.CurvatureCoef;
    s.Kezdi = kept.Kezdi;
    s.KenneyLau.MinRatio = kept.KenneyLauMinRatio;
    s.KenneyLau.MinF = kept.KenneyLauMinF;
    s.KenneyLau.MinDiameter = kept.KenneyLauMinDiameter;
    s.KenneyLau.LimitF = kept.KenneyLauLimitF;
    s.KenneyLau.Verdict = kept.KenneyLauVerdict;
    s.LiFannin = kept.LiFannin;
    s.Burenkova = kept.Burenkova;
    s.WanFell = kept.WanFell;
    s.Remarks = kept.Remarks;
    return s;
}

// Gives the short text of a cell; a criterion that has no value or no group leaves it empty.
QString CriteriaCellText(const TInternalStability& stability, int index,
                         const TNumberFormat& numbers) {
    const TDefinition& d = At(index);
    // Verdicts and groups are dealt with before anything else, because their entries have no
    // Figure to call.
    if (d.Form == TForm::Verdict) {
        return VerdictForm(d.Verdict(stability)).Short;
    }
    if (d.Form == TForm::Group) {
        return stability.WanFell.Group ? QString::fromUtf8(GroupText(*stability.WanFell.Group))
                                       : QString();
    }
    const TStabilityFigure figure = d.Figure(stability);
    if (!figure.Value) {
        return {};
    }
    // A limit is written without the extrapolation mark; the default case is Reading, the one form
    // left at this point.
    switch (d.Form) {
        case TForm::Limit:
            return numbers.General(*figure.Value);
        case TForm::Probability:
            return Marked(ProbabilityText(*figure.Value, numbers), figure.Extrapolated);
        default:
            return Marked(ReadingText(*figure.Value, numbers), figure.Extrapolated);
    }
}

// The number by which the register sorts and which the tooltip writes out. Empty for verdicts and
// groups and for a figure without a value, so a result also tells the caller that the entry has a
// Figure.
std::optional<double> CriteriaCellValue(const TInternalStability& stability, int index) {
    const TDefinition& d = At(index);
    if (!IsFigure(d.Form)) {
        return std::nullopt;
    }
    const TStabilityFigure figure = d.Figure(stability);
    if (!figure.Value) {
        return std::nullopt;
    }
    // The probability is held as a fraction while its column is headed in percent: 0.25 becomes
    // 25.
    return d.Form == TForm::Probability ? *figure.Value * 100 : *figure.Value;
}

// Writes the value through AppendNumber instead of the cell's shorter format. An empty result lets
// CellTooltip go on to the verdict's tooltip.
QString CriteriaFigureTooltip(const TInternalStability& stability, int index, char separator) {
    const std::optional<double> value = CriteriaCellValue(stability, index);
    if (!value) {
        return {};
    }
    std::string text;
    AppendNumber(text, *value, separator);
    QString tip = QString::fromStdString(text);
    // Figure can be called without looking at the form, since a value was found above. The remark
    // goes on a second line and explains the mark that the cell shows.
    if (At(index).Figure(stability).Extrapolated) {
        tip += QLatin1Char('\n') + ExtrapolatedRemark();
    }
    return tip;
}

// The form is checked first because only verdict entries have a Verdict function; other columns
// get an empty text, for which the caller has its own fallback.
QString CriteriaVerdictTooltip(const TInternalStability& stability, int index) {
    const TDefinition& d = At(index);
    return d.Form == TForm::Verdict ? VerdictForm(d.Verdict(stability)).Full : QString();
}

}  // namespace peskomer
