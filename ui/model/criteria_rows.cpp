/*
 * Turns the engine's internal stability record into table rows, a summary sentence and notes. Each
 * row builder collects figures, a verdict text and remarks from its part of the record, and
 * CriteriaRows puts the rows in order. An extrapolated reading keeps its flag in the figure, where
 * FigureText turns it into a mark, while the row's remarks explain that mark. CriteriaSummary does
 * not use the rows: it counts the verdicts in the record itself and compares the majority with the
 * run's own suffosion verdict.
 */
#include "ui/model/criteria_rows.h"

#include <algorithm>

#include "engine/effective_diameters.h"
#include "ui/base/utf8.h"

namespace peskomer {

namespace {

using TFigures = std::vector<TCriteriaFigure>;

const QString Mm = QStringLiteral("мм");
const QString Percent = QStringLiteral("%");

// A figure of the engine's record: its value with five decimals, or "не определяется".
TCriteriaFigure Reading(const QString& name, const TStabilityFigure& figure, const QString& unit,
                        const TNumberFormat& numbers) {
    // A figure without a value loses its unit and flag too, so FigureText gives "d5 = не
    // определяется" with no "мм" or mark after it.
    if (!figure.Value) {
        return {name, Utf8(VerdictText(StabilityVerdict::NotDetermined)), QString(), false};
    }
    return {name, ReadingText(*figure.Value, numbers), unit, figure.Extrapolated};
}

bool AnyExtrapolated(const TFigures& figures) {
    return std::any_of(figures.begin(), figures.end(),
                       [](const TCriteriaFigure& f) { return f.Extrapolated; });
}

// The remarks of a criterion's row: cohesive fines for every criterion, the chart's data for
// Burenkova's two, the extrapolated reading where one of its figures rests on it.
QString RowRemarks(const TInternalStability& s, bool burenkovaChart, bool extrapolated) {
    // The remarks keep this order, joined by "; "; with none that applies the cell is empty.
    QStringList remarks;
    if (HasRemark(s, CriteriaRemark::CohesiveFines)) {
        remarks << QStringLiteral(
            "частиц мельче 0,005 мм больше 10 %: критерий для несвязных грунтов");
    }
    if (burenkovaChart && HasRemark(s, CriteriaRemark::OutsideBurenkovaData)) {
        remarks << QStringLiteral("вне данных графика Буренковой");
    }
    if (extrapolated) {
        remarks << ExtrapolatedRemark();
    }
    return remarks.join(QStringLiteral("; "));
}

TCriteriaRow CurveRow(const TInternalStability& s, const TNumberFormat& numbers) {
    // The pointers lead into s, so the array must not outlive this call. Its order is the order of
    // the figures in the row.
    const std::pair<const char*, const TStabilityFigure*> diameters[] = {
        {"d5", &s.D5},   {"d15", &s.D15}, {"d20", &s.D20},
        {"d30", &s.D30}, {"d85", &s.D85}, {"d90", &s.D90},
    };
    TFigures figures;
    for (const auto& [name, figure] : diameters) {
        figures.push_back(Reading(QLatin1String(name), *figure, Mm, numbers));
    }
    // The curvature coefficient is a ratio and has no unit.
    figures.push_back(Reading(QStringLiteral("Cc"), s.CurvatureCoef, QString(), numbers));
    // One extrapolated figure is enough to bring the explanation into the row. The curve itself is
    // not judged, so its verdict is empty.
    const QString remarks = AnyExtrapolated(figures) ? ExtrapolatedRemark() : QString();
    return {"Curve", QStringLiteral("Кривая"), figures, QString(), remarks};
}

TCriteriaRow KezdiRow(const TInternalStability& s, const TNumberFormat& numbers) {
    TFigures figures;
    // Reading SplitDiameter relies on the engine setting it whenever Ratio has a value. Without a
    // ratio the row has no figures, and the verdict text says why if a reason is recorded.
    if (s.Kezdi.Ratio.Value) {
        figures.push_back(Reading(QStringLiteral("(D′15 / d′85)max"), s.Kezdi.Ratio, {}, numbers));
        figures.push_back({QStringLiteral("граница раздела"),
                           numbers.General(*s.Kezdi.SplitDiameter), Mm, false});
    }
    return {"Kezdi", Utf8(CriterionName(StabilityCriterion::Kezdi)), figures,
            CriterionVerdictText(s.Kezdi.Verdict),
            RowRemarks(s, false, s.Kezdi.Ratio.Extrapolated)};
}

TCriteriaRow KenneyLauRow(const TInternalStability& s, const TNumberFormat& numbers) {
    const TKenneyLauResult& kl = s.KenneyLau;
    TFigures figures;
    // MinF and MinDiameter describe the point where the ratio is smallest. They must be set
    // whenever MinRatio has a value, and they take over its extrapolation flag because they have
    // none of their own here.
    if (kl.MinRatio.Value) {
        figures.push_back(Reading(QStringLiteral("(H/F)min"), kl.MinRatio, {}, numbers));
        figures.push_back({QStringLiteral("при F"), ReadingText(*kl.MinF, numbers), Percent,
                           kl.MinRatio.Extrapolated});
        figures.push_back({QStringLiteral("D"), ReadingText(*kl.MinDiameter, numbers), Mm,
                           kl.MinRatio.Extrapolated});
    }
    // The limit has its own check, so it can appear even when no smallest ratio was found.
    if (kl.LimitF) {
        figures.push_back({QStringLiteral("Fmax"), numbers.General(*kl.LimitF), Percent, false});
    }
    return {"KenneyLau", Utf8(CriterionName(StabilityCriterion::KenneyLau)), figures,
            CriterionVerdictText(kl.Verdict), RowRemarks(s, false, kl.MinRatio.Extrapolated)};
}

TCriteriaRow LiFanninRow(const TInternalStability& s, const TNumberFormat& numbers) {
    TFigures figures;
    // This criterion is read from the same H–F curve, so the limit comes from the Kenney-Lau
    // result. The empty name makes FigureText print the sentence without " = ".
    if (s.KenneyLau.LimitF) {
        figures.push_back(
            {QString(),
             QStringLiteral("по кривой H–F при F ≤ %1 %").arg(numbers.General(*s.KenneyLau.LimitF)),
             QString(), false});
    }
    return {"LiFannin", Utf8(CriterionName(StabilityCriterion::LiFannin)), figures,
            CriterionVerdictText(s.LiFannin.Verdict),
            RowRemarks(s, false, s.LiFannin.Extrapolated)};
}

TCriteriaRow BurenkovaRow(const TInternalStability& s, const TNumberFormat& numbers) {
    const TBurenkovaResult& b = s.Burenkova;
    TFigures figures;
    // Both ratios are needed: h′ is the value being judged, and h″ sets the bounds it is judged
    // against.
    if (b.CoarseRatio.Value && b.FineRatio.Value) {
        figures.push_back(Reading(QStringLiteral("h′ = d90 / d60"), b.CoarseRatio, {}, numbers));
        figures.push_back(Reading(QStringLiteral("h″ = d90 / d15"), b.FineRatio, {}, numbers));
        const double fine = *b.FineRatio.Value;
        // The bounds are calculated from h″ alone, so the zone carries only that ratio's flag.
        figures.push_back({QString(),
                           QStringLiteral("зона II: %1 < h′ < %2")
                               .arg(ReadingText(BurenkovaLowerBound(fine), numbers),
                                    ReadingText(BurenkovaUpperBound(fine), numbers)),
                           QString(), b.FineRatio.Extrapolated});
    }
    // The row's remark covers both ratios, so either one being extrapolated is enough.
    const bool extrapolated = b.CoarseRatio.Extrapolated || b.FineRatio.Extrapolated;
    return {"Burenkova", Utf8(CriterionName(StabilityCriterion::Burenkova)), figures,
            CriterionVerdictText(b.Verdict), RowRemarks(s, true, extrapolated)};
}

TCriteriaRow WanFellRow(const TInternalStability& s, const TNumberFormat& numbers) {
    const TWanFellResult& wf = s.WanFell;
    TFigures figures;
    QString verdict;
    // A probability is the outcome itself, and the verdict cell then stays empty. Without one, the
    // cell takes Burenkova's verdict, including its reason when that is not determined.
    if (wf.Probability.Value) {
        figures.push_back({QStringLiteral("вероятность неустойчивости P"),
                           ProbabilityText(*wf.Probability.Value, numbers), Percent,
                           wf.Probability.Extrapolated});
    } else {
        verdict = CriterionVerdictText(s.Burenkova.Verdict);
    }
    // The group is checked separately and can be shown with or without a probability.
    if (wf.Group) {
        figures.push_back({QStringLiteral("группа"), Utf8(GroupText(*wf.Group)), QString(), false});
    }
    return {"WanFell", Utf8(CriterionName(StabilityCriterion::WanFell)), figures, verdict,
            RowRemarks(s, true, wf.Probability.Extrapolated)};
}

// The four criteria that give a verdict, with their names.
struct TNamedVerdict {
    StabilityCriterion Criterion;
    StabilityVerdict Verdict;
};

}  // namespace

QString ExtrapolatedRemark() {
    return QStringLiteral("%1 прочитано на продолженной части кривой")
        .arg(QLatin1String(ExtrapolatedMark));
}

QString ReadingText(double value, const TNumberFormat& numbers) {
    // Width 0 adds no padding, so the number can stand inside a sentence.
    return numbers.Fixed(value, 0, ReadingDecimals);
}

QString ProbabilityText(double probability, const TNumberFormat& numbers) {
    // The engine's probability is a fraction of one: 0.25 is printed as 25, and the caller adds
    // the percent sign.
    return numbers.Fixed(probability * 100, 0, ProbabilityDecimals);
}

QString CriterionVerdictText(const TCriterionVerdict& verdict) {
    QString text = Utf8(VerdictText(verdict.Value));
    // The reason is added only to an undetermined verdict, after a colon; a reason of None leaves
    // the verdict text alone.
    if (verdict.Value == StabilityVerdict::NotDetermined &&
        verdict.Reason != NotDeterminedReason::None) {
        text += QStringLiteral(": ") + Utf8(NotDeterminedReasonText(verdict.Reason));
    }
    return text;
}

QStringList CriteriaColumns() {
    // The headings follow the order of a row's title, figures, verdict and remarks, so a change in
    // one needs the same change in the other.
    return {QStringLiteral("Критерий"), QStringLiteral("Показатели"), QStringLiteral("Оценка"),
            QStringLiteral("Примечания")};
}

std::vector<TCriteriaRow> CriteriaRows(const TInternalStability& stability,
                                       const TNumberFormat& numbers) {
    return {CurveRow(stability, numbers),     KezdiRow(stability, numbers),
            KenneyLauRow(stability, numbers), LiFanninRow(stability, numbers),
            BurenkovaRow(stability, numbers), WanFellRow(stability, numbers)};
}

QString FigureText(const TCriteriaFigure& figure) {
    QString text =
        figure.Name.isEmpty() ? figure.Value : figure.Name + QStringLiteral(" = ") + figure.Value;
    // The mark goes directly after the value and before the unit, so it reads as part of the
    // number.
    if (figure.Extrapolated) {
        text += QLatin1String(ExtrapolatedMark);
    }
    if (!figure.Unit.isEmpty()) {
        text += QLatin1Char(' ') + figure.Unit;
    }
    return text;
}

QString FiguresText(const TCriteriaRow& row) {
    QStringList texts;
    for (const TCriteriaFigure& figure : row.Figures) {
        texts << FigureText(figure);
    }
    return texts.join(QStringLiteral("; "));
}

QString CriteriaSummary(const TInternalStability& s, double nonUniformity) {
    // Wan-Fell is left out because its row gives a probability rather than a verdict of its own.
    // The literal 4 in the texts and the check below must match the length of this list.
    const TNamedVerdict verdicts[] = {
        {StabilityCriterion::Kezdi, s.Kezdi.Verdict.Value},
        {StabilityCriterion::KenneyLau, s.KenneyLau.Verdict.Value},
        {StabilityCriterion::LiFannin, s.LiFannin.Verdict.Value},
        {StabilityCriterion::Burenkova, s.Burenkova.Verdict.Value},
    };
    QStringList unstable;
    int stable = 0;
    for (const TNamedVerdict& v : verdicts) {
        if (v.Verdict == StabilityVerdict::Unstable) {
            unstable << Utf8(CriterionName(v.Criterion));
        }
        // An undetermined verdict enters neither count. With two unstable, one stable and one
        // undetermined, determined is 3 and the text ends in "не определяется по 1".
        stable += v.Verdict == StabilityVerdict::Stable ? 1 : 0;
    }
    const int determined = static_cast<int>(unstable.size()) + stable;
    // Returning here keeps a 0 to 0 count from being reported below as an even split.
    if (determined == 0) {
        return QStringLiteral(
            "Ни один из четырёх критериев внутренней устойчивости не определяется.");
    }
    QString text = QStringLiteral("Неустойчив по %1 из 4 критериев внутренней устойчивости")
                       .arg(unstable.size());
    if (!unstable.isEmpty()) {
        text += QStringLiteral(" (%1)").arg(unstable.join(QStringLiteral(", ")));
    }
    if (determined < 4) {
        text += QStringLiteral(", не определяется по %1").arg(4 - determined);
    }
    const SuffosionVerdict run = ClassifySuffosionDanger(nonUniformity);
    const QString runText = QStringLiteral("«%1»").arg(Utf8(VerdictText(run)));
    // An even split can be 2 to 2 or 1 to 1. There is no majority to compare, so only the run's
    // verdict is quoted.
    if (unstable.size() == stable) {
        return text +
               QStringLiteral("; критерии разделились поровну, оценка расчёта: %1.").arg(runText);
    }
    const bool saysUnstable = unstable.size() > stable;
    // The two agree when both say unstable or neither does. Any run verdict other than
    // SuffosionDangerous counts as not unstable here.
    const bool agrees = saysUnstable == (run == SuffosionVerdict::SuffosionDangerous);
    // The parentheses make arg fill whichever ending was chosen; the text before it already has
    // its numbers.
    return text + (agrees ? QStringLiteral("; большинство согласуется с оценкой расчёта: %1.")
                          : QStringLiteral("; большинство не согласуется с оценкой расчёта: %1."))
                      .arg(runText);
}

QStringList CriteriaNotes(const TInternalStability& stability) {
    QStringList notes;
    // The mark is explained once for the whole table, ahead of the warnings, and only if the
    // record has an extrapolated reading.
    if (HasRemark(stability, CriteriaRemark::Extrapolated)) {
        notes << QStringLiteral(
                     "%1 — прочитано на продолженной части кривой: за 10 мм или внутри "
                     "класса «Меньше 0,005» (от 0 мм).")
                     .arg(QLatin1String(ExtrapolatedMark));
    }
    for (const TRemark& remark : CriteriaRemarks(stability)) {
        notes << QStringLiteral("Предупреждение: ") + QString::fromStdString(remark.Text);
    }
    return notes;
}

}  // namespace peskomer
