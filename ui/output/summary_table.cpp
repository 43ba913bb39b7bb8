/*
 * Turns the register's rows into ready texts: headings with their group and width, one list of
 * cells per row, and a legend. Headings and cells are built apart and meet only by position, so
 * Columns on one side and BuildSummaryTable with Figures on the other must keep the same order and
 * count. One legend object travels through all the rows, and short forms reach the cells through
 * it, which is how it comes to explain just the forms in use. A computed row gets figures, another
 * row gets blanks in the same places.
 */
#include "ui/output/summary_table.h"

#include <set>
#include <string>

#include "engine/assessment.h"
#include "engine/effective_diameters.h"
#include "engine/internal_stability.h"
#include "ui/base/utf8.h"
#include "ui/model/result_rows.h"

namespace peskomer {

namespace {

// A short form of the table and what it stands for in the legend.
struct TShortForm {
    // Neither pointer is owned; TLegend::Use copies the texts it keeps, so they need to last only
    // until that call.
    const char* Short;
    const char* Meaning;
};

// The remark codes of the assessment (engine/assessment.h): П for a warning, З for a remark.
struct TRemarkForm {
    // Compared whole with a code from AppendRemarkCodes, so the spelling must match exactly; a
    // code with no entry here is shown as it is.
    const char* Code;
    TShortForm Form;
};
constexpr TRemarkForm RemarkForms[] = {
    {"negative-content", {"П1", "отрицательное содержание класса"}},
    {"falling-curve", {"П2", "интегральная кривая убывает"}},
    {"d10-extrapolated", {"П3", "d10 крупнее 10 мм (по продолжению кривой)"}},
    {"d17-extrapolated", {"П4", "d17 крупнее 10 мм (по продолжению кривой)"}},
    {"d60-extrapolated", {"П5", "d60 крупнее 10 мм (по продолжению кривой)"}},
    {"coarse-grained", {"П6", "крупнообломочный грунт, не песок"}},
    {"carried-beyond-bounds", {"П7", "выносимая частица крупнее 10 мм"}},
    {"critical-gradient-not-positive", {"П8", "критический градиент не больше нуля"}},
    {"clayey-fines", {"П9", "мельче 0,005 мм более 10 %, возможно глинистый грунт"}},
    {"porosity-range", {"З1", "пористость вне обычных пределов"}},
    {"temperature-range", {"З2", "температура воды вне обычных пределов"}},
    {"kf-above-computed", {"З3", "Кф более чем в 10 раз выше расчётных"}},
    {"kf-below-computed", {"З4", "Кф более чем в 10 раз ниже расчётных"}},
    {"coarse-sieves-missing", {"З5", "сита 20–200 мм не заданы, грунт может быть валунным"}},
};

constexpr TShortForm PercentForm{"проц.", "процентный состав"};
constexpr TShortForm CumulativeForm{"интегр.", "интегральный состав (нарастающим итогом)"};

// Every verdict but Homogeneous takes the negative form, so a further verdict would need a case of
// its own here.
TShortForm HomogeneityForm(HomogeneityVerdict verdict) {
    return {verdict == HomogeneityVerdict::Homogeneous ? "одн." : "неодн.", VerdictText(verdict)};
}

TShortForm SuffosionForm(SuffosionVerdict verdict) {
    return {verdict == SuffosionVerdict::SuffosionDangerous ? "СО" : "не СО", VerdictText(verdict)};
}

// The verdict's numeric value picks the short form, so the array must follow the order of
// StabilityVerdict's values and have an entry for each.
TShortForm StabilityForm(StabilityVerdict verdict) {
    const char* const shorts[] = {"уст.", "неуст.", "н/о"};
    return {shorts[static_cast<int>(verdict)], VerdictText(verdict)};
}

// The four criteria of internal stability that give a verdict, in the table's order.
constexpr StabilityCriterion VerdictCriteria[] = {
    StabilityCriterion::Kezdi,
    StabilityCriterion::KenneyLau,
    StabilityCriterion::LiFannin,
    StabilityCriterion::Burenkova,
};

// Burenkova is the default branch: a criterion added to VerdictCriteria without its own case would
// silently show Burenkova's verdict.
StabilityVerdict VerdictOf(const TInternalStability& s, StabilityCriterion criterion) {
    switch (criterion) {
        case StabilityCriterion::Kezdi:
            return s.Kezdi.Verdict.Value;
        case StabilityCriterion::KenneyLau:
            return s.KenneyLau.Verdict.Value;
        case StabilityCriterion::LiFannin:
            return s.LiFannin.Verdict.Value;
        default:
            return s.Burenkova.Verdict.Value;
    }
}

// The short forms used in the table, each once, in the order of first use within its kind.
class TLegend {
public:
    // Returns the cell's text and, the first time that text is met within the kind, adds its
    // legend entry. insert().second is true only for a new text, so a hundred rows with "СО" make
    // one entry.
    QString Use(int kind, const TShortForm& form) {
        if (used_[kind].insert(form.Short).second) {
            lines_[kind] << Utf8(form.Short) + QStringLiteral(" — ") + Utf8(form.Meaning);
        }
        return Utf8(form.Short);
    }
    // A kind that no row used gives no line. With both composition forms met, percent first, the
    // first line is "Состав: проц. — процентный состав; интегр. — интегральный состав (нарастающим
    // итогом)."
    QStringList Lines() const {
        static const char* const titles[] = {"Состав", "Однородность", "Суффозия",
                                             "Внутренняя устойчивость", "Замечания"};
        QStringList lines;
        for (int kind = 0; kind < Kinds; ++kind) {
            if (!lines_[kind].isEmpty()) {
                lines << Utf8(titles[kind]) + QStringLiteral(": ") +
                             lines_[kind].join(QStringLiteral("; ")) + QLatin1Char('.');
            }
        }
        return lines;
    }

    // These numbers index used_, lines_ and the titles in Lines, and their order is the order of
    // the legend's lines. A new kind needs a title at its place and a larger Kinds.
    static constexpr int Mode = 0, Homogeneity = 1, Suffosion = 2, Stability = 3, Remarks = 4,
                         Kinds = 5;

private:
    // Keyed by the short text alone: two forms of one kind that share a short text would be
    // explained by the first one's meaning only.
    std::set<std::string> used_[Kinds];
    QStringList lines_[Kinds];
};

// Splits the row's codes at '|' and joins their short forms with spaces; a row without codes gets
// an empty cell.
QString RemarkShorts(const TSummaryRow& row, TLegend& legend) {
    std::string codes;
    AppendRemarkCodes(row.Outcome.Sample, row.Outcome.Results, row.Outcome.Reading, codes);
    QStringList shorts;
    std::size_t from = 0;
    while (from < codes.size()) {
        // The last code has no '|' after it: find gives npos, which min cuts to the string's
        // length. For "falling-curve|d10-extrapolated" the bounds are 0 to 13, then 14 to 30; from
        // becomes 31, the loop ends and the cell reads "П2 П3".
        const std::size_t to = std::min(codes.find('|', from), codes.size());
        const std::string code = codes.substr(from, to - from);
        from = to + 1;
        const auto* form = std::find_if(std::begin(RemarkForms), std::end(RemarkForms),
                                        [&code](const TRemarkForm& f) { return code == f.Code; });
        // An unknown code goes into the cell unshortened and gets no legend entry, so the remark
        // is not lost.
        shorts << (form != std::end(RemarkForms) ? legend.Use(TLegend::Remarks, form->Form)
                                                 : QString::fromStdString(code));
    }
    return shorts.join(QLatin1Char(' '));
}

// The figures of a computed row, in the columns' order from d10 to the remarks.
QStringList Figures(const TSummaryRow& row, const TNumberFormat& numbers, TLegend& legend) {
    const TSoilResults& results = row.Outcome.Results;
    const std::vector<TResultRow> shown = ResultRows(results, numbers);
    // Values are picked by key, so the order of the result rows does not affect the order of the
    // cells.
    const auto number = [&shown](std::string_view key) { return ResultRowOf(shown, key).Value; };
    // The two verdicts are classified from the numeric NonUniformity and not from its formatted
    // text, so the number of decimals shown cannot change them.
    QStringList cells = {
        number("D10"),
        number("D60"),
        number("NonUniformity"),
        legend.Use(TLegend::Homogeneity,
                   HomogeneityForm(ClassifyHomogeneity(results.NonUniformity))),
        legend.Use(TLegend::Suffosion,
                   SuffosionForm(ClassifySuffosionDanger(results.NonUniformity))),
    };
    for (const StabilityCriterion criterion : VerdictCriteria) {
        cells << legend.Use(TLegend::Stability,
                            StabilityForm(VerdictOf(row.Outcome.Stability, criterion)));
    }
    cells << number("MaxCarriedDiameter") << number("WashoutPercent") << number("CriticalGradient")
          << number("CriticalVelocity")
          << Utf8(SandNameText(ClassifySand(row.Outcome.Sample.Fraction)))
          << Utf8(PermeabilityClassText(ClassifyPermeability(row.Outcome.Sample.FiltrationCoef)))
          << RemarkShorts(row, legend);
    return cells;
}

// The length of the list Figures returns: 5 cells up to the suffosion verdict, 4 criteria, 4 flow
// figures and 3 assessment texts. It must change together with Figures, or the state of a row
// without figures lands under the wrong heading.
constexpr int FigureCount = 16;

// The extra columns wrap their texts (a soil's description) at this width, mm.
constexpr double ExtraWrapMm = 30;

std::vector<TSummaryColumn> Columns(const std::vector<std::pair<QString, QString>>& extra) {
    using G = TSummaryGroup;
    std::vector<TSummaryColumn> columns = {
        {QStringLiteral("№"), G::Identity, true},
        {QStringLiteral("Выработка"), G::Identity, false, 24},
        {QStringLiteral("Глубина, м"), G::Identity, true, 14},
        {QStringLiteral("Проба"), G::Identity, false, 18},
    };
    for (const auto& [heading, text] : extra) {
        columns.push_back({heading, G::Extra, false, ExtraWrapMm});
    }
    columns.push_back({QStringLiteral("Состав"), G::Contents});
    // The grain classes are counted from 1, so entry 0 gets no column. The typed cells of a row
    // must be ClassCount in number to stay under these headings.
    for (int k = 1; k <= ClassCount; ++k) {
        columns.push_back({Utf8(GrainClasses[k].GridCaption), G::Contents, true});
    }
    const TSummaryColumn results[] = {
        {QStringLiteral("d10, мм"), G::Diameters, true},
        {QStringLiteral("d60, мм"), G::Diameters, true},
        {QStringLiteral("h"), G::Diameters, true},
        {QStringLiteral("Одно-родность"), G::Diameters},
        {QStringLiteral("Суффо-зия"), G::Diameters},
        {QStringLiteral("Выносимая частица d, мм"), G::Flow, true},
        {QStringLiteral("Вынос, %"), G::Flow, true},
        {QStringLiteral("Критический градиент"), G::Flow, true},
        {QStringLiteral("Критическая скорость, м/сут"), G::Flow, true},
        {QStringLiteral("Наименование грунта"), G::Assessment, false, 26},
        {QStringLiteral("Водопроницаемость"), G::Assessment, false, 30},
        {QStringLiteral("Замечания"), G::Assessment, false, 16},
        {QStringLiteral("Состояние"), G::State, false, 42},
    };
    for (const TSummaryColumn& column : results) {
        // The criteria's verdicts after the run's two, a group of their own.
        if (column.Group == G::Flow && columns.back().Group == G::Diameters) {
            // The condition holds only at the first Flow column, while the last column added is
            // still a Diameters one; after that the last one is Flow. The criteria thus go in
            // once, between "Суффо-зия" and the carried particle, in the order Figures writes
            // their verdicts.
            for (const StabilityCriterion criterion : VerdictCriteria) {
                columns.push_back({Utf8(CriterionName(criterion)), G::Stability});
            }
        }
        columns.push_back(column);
    }
    return columns;
}

}  // namespace

TSummaryTable BuildSummaryTable(const std::vector<TSummaryRow>& rows,
                                const TNumberFormat& numbers) {
    TSummaryTable table;
    // The first row's extra headings serve the whole table, so the other rows must have the same
    // extras in the same order. Without rows the table still has its fixed columns.
    table.Columns =
        Columns(rows.empty() ? std::vector<std::pair<QString, QString>>() : rows.front().Extra);
    table.Rows.reserve(rows.size());
    TLegend legend;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TSummaryRow& row = rows[i];
        // The number is the row's place in the register counted from 1, and rows that were not
        // computed take a number too.
        QStringList cells = {QString::number(i + 1), row.Texts.Identity.Borehole.trimmed(),
                             row.Texts.Identity.Depth.trimmed(),
                             row.Texts.Identity.SampleId.trimmed()};
        for (const auto& [heading, text] : row.Extra) {
            cells << text.trimmed();
        }
        cells << legend.Use(TLegend::Mode, row.Texts.Mode == CompositionMode::Cumulative
                                               ? CumulativeForm
                                               : PercentForm);
        for (const QString& cell : row.Texts.Cells) {
            cells << cell.trimmed();
        }
        if (row.Outcome.Ok) {
            cells << Figures(row, numbers, legend);
        } else {
            // Blanks hold the places of the figures so that the state, added next, stays in the
            // last column.
            for (int c = 0; c < FigureCount; ++c) {
                cells << QString();
            }
        }
        const QString status = QString::fromStdString(row.Outcome.Status);
        // The row's own state wins even when the row was computed; otherwise the outcome's status
        // is shown, with OkStatus left blank.
        cells << (!row.State.isEmpty()                        ? row.State
                  : status == QLatin1String(survey::OkStatus) ? QString()
                                                              : status);
        table.Rows.push_back(std::move(cells));
    }
    // Taken after the loop, since the legend is complete only when every row has passed through
    // it.
    table.Legend = legend.Lines();
    return table;
}

}  // namespace peskomer
