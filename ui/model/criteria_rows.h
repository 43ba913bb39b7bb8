// The internal-stability criteria of a run as rows of texts: the one table that the window
// "Внутренняя суффозионная устойчивость", the report and the clipboard are written from, so
// that no figure is formatted twice.
//
//     const TInternalStability stability = AssessInternalStability(run.Sample, run.Results);
//     for (const TCriteriaRow& row : CriteriaRows(stability, numbers)) ...
//
// The rows: the curve's own figures (d5 ... d90 and Cc), then Kézdi, Kenney–Lau, Li–Fannin,
// Burenkova and Wan–Fell's modification, each with its figures, its verdict and the remarks
// that concern it. Numbers are written with the locale's separator: diameters and ratios with
// five decimals as the main window writes its results ("%10.5f" without the padding), the
// percentages F with five, Wan & Fell's probability as a percentage with three; a class bound
// and the limit Fmax, which are no readings, in the general number form. A figure read on the
// extrapolated part of the curve carries a mark ("*") that the notes explain. A verdict that
// cannot be formed reads "не определяется: " and the reason.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "engine/internal_stability.h"
#include "ui/base/number_format.h"

namespace peskomer {

struct TCriteriaFigure {
    QString Name;   // "d5", "D′15 / d′85", "h′"
    QString Value;  // "0,00705"; a text for the soil group
    QString Unit;   // "мм", "%", or empty
    bool Extrapolated = false;
};

struct TCriteriaRow {
    const char* Key;    // "Curve", "Kezdi", "KenneyLau", "LiFannin", "Burenkova", "WanFell"
    QString Criterion;  // the criterion's name, "Кривая" for the curve's figures
    std::vector<TCriteriaFigure> Figures;
    QString Verdict;  // empty where the row has none (the curve, a probability)
    QString Remarks;  // the remarks that concern the row, "; "-separated
};

// The mark of an extrapolated figure and the note that explains it.
inline constexpr char ExtrapolatedMark[] = "*";
// "* прочитано на продолженной части кривой", the remark of a row with a marked figure.
QString ExtrapolatedRemark();

// The texts of the criteria's numbers and verdicts, for every table that shows them.
inline constexpr int ReadingDecimals = 5;      // diameters, ratios, F
inline constexpr int ProbabilityDecimals = 3;  // P as a percentage
// A diameter, a ratio or a percentage F: "0,44052".
QString ReadingText(double value, const TNumberFormat& numbers);
// Wan & Fell's probability P (0 ... 1) as a percentage: "15,354".
QString ProbabilityText(double probability, const TNumberFormat& numbers);
// "устойчив", "неустойчив", or "не определяется: " and the reason.
QString CriterionVerdictText(const TCriterionVerdict& verdict);

// "Критерий", "Показатели", "Оценка", "Примечания".
QStringList CriteriaColumns();

std::vector<TCriteriaRow> CriteriaRows(const TInternalStability& stability,
                                       const TNumberFormat& numbers);

// "d5 = 0,00705 мм", with the mark after the number when extrapolated.
QString FigureText(const TCriteriaFigure& figure);
// The row's figures, "; "-separated.
QString FiguresText(const TCriteriaRow& row);

// The first line: how many of the four verdicts (Kézdi, Kenney–Lau, Li–Fannin, Burenkova) say
// unstable, and whether their majority agrees with the run's suffosion verdict (h > 20).
QString CriteriaSummary(const TInternalStability& stability, double nonUniformity);

// The notes under the table: the mark's meaning when a figure carries it, then the criteria
// remarks' texts.
QStringList CriteriaNotes(const TInternalStability& stability);

}  // namespace peskomer
