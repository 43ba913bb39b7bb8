// The register's columns of the criteria of internal stability, in the batch tool's order:
// the curve's figures (d5 ... d90, Cc), Kézdi's ratio, split bound and verdict, Kenney–Lau's
// (H/F)min, its F and Fmax and verdict, Li–Fannin's verdict, Burenkova's h′, h″ and verdict,
// Wan–Fell's probability and soil group. The four verdicts are shown from the start, the
// figures start hidden (the header's menu shows them).
//
// Texts as the window "Внутренняя суффозионная устойчивость" writes them (criteria_rows.h):
// readings with five decimals, a class bound and Fmax in the general form, P as a percentage
// with three decimals, a reading on the extrapolated part with its mark; a verdict is
// "устойчив", "неустойчив" or "не определяется" (verdict_forms.h), its tooltip with the reason.
// A figure that cannot be formed leaves its cell empty: the verdict's tooltip says why.
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <span>

#include "engine/internal_stability.h"
#include "ui/base/number_format.h"

namespace peskomer {

struct TCriteriaColumn {
    const char* Key;  // the batch tool's column: "D5", "KezdiVerdict", ...
    QString Caption;  // "d5, мм", "Кезди", ...
    bool Figure;      // a number (sorts by value, starts hidden); else a verdict or the group
    bool Verdict;     // one of the four verdicts (shown from the start)
};

std::span<const TCriteriaColumn> RegisterCriteriaColumns();

// The criteria as a row of the register keeps them: all but the Kenney–Lau shape curve (24
// points), which only the charts draw and which they form again from the run.
struct TKeptCriteria {
    TStabilityFigure D5, D15, D20, D30, D85, D90, CurvatureCoef;
    TKezdiResult Kezdi;
    TStabilityFigure KenneyLauMinRatio;
    std::optional<double> KenneyLauMinF, KenneyLauMinDiameter, KenneyLauLimitF;
    TCriterionVerdict KenneyLauVerdict;
    TLiFanninResult LiFannin;
    TBurenkovaResult Burenkova;
    TWanFellResult WanFell;
    std::array<bool, CriteriaRemarkCount> Remarks{};
};
TKeptCriteria KeptCriteria(const TInternalStability& stability);
// The criteria back, with an empty shape curve.
TInternalStability RestoredCriteria(const TKeptCriteria& kept);

// The cell of criteria column `index` for a run's criteria.
QString CriteriaCellText(const TInternalStability& stability, int index,
                         const TNumberFormat& numbers);
// The number a figure's cell shows, in its unit (P in %); nullopt for a text or an empty cell.
std::optional<double> CriteriaCellValue(const TInternalStability& stability, int index);
// A figure's full double with `separator` (and the mark's meaning when it carries it); empty
// for a text or an empty cell.
QString CriteriaFigureTooltip(const TInternalStability& stability, int index, char separator);
// A verdict's whole text, "не определяется: " with the reason; empty for a column that is no
// verdict.
QString CriteriaVerdictTooltip(const TInternalStability& stability, int index);

}  // namespace peskomer
