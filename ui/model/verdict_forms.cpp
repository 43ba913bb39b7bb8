/*
 * Pairs a verdict's short table text with its full sentence. Verdicts of four enums share one
 * lookup table: the overloads of Of turn an enumerator into a kind and an integer, ShortOf
 * searches by that pair, and the VerdictForm overloads add the full text. ResultVerdictForm starts
 * one step earlier and classifies a run's figures before asking for the form.
 */
#include "ui/model/verdict_forms.h"

#include <algorithm>
#include <iterator>

#include "engine/effective_diameters.h"
#include "engine/grain_diameters.h"
#include "ui/base/utf8.h"
#include "ui/model/criteria_rows.h"

namespace peskomer {

namespace {

// Enumerators of different enums can share an integer value, so the kind is needed to keep, say, a
// stability verdict from matching a homogeneity entry.
enum class TKind { Homogeneity, Suffosion, FrostHeave, Stability };

struct TShortForm {
    TKind Kind;
    int Value;  // the verdict's enumerator
    const char* Short;
};

constexpr TShortForm Of(HomogeneityVerdict verdict, const char* text) {
    return {TKind::Homogeneity, static_cast<int>(verdict), text};
}
constexpr TShortForm Of(SuffosionVerdict verdict, const char* text) {
    return {TKind::Suffosion, static_cast<int>(verdict), text};
}
constexpr TShortForm Of(FrostHeaveClass verdict, const char* text) {
    return {TKind::FrostHeave, static_cast<int>(verdict), text};
}
constexpr TShortForm Of(StabilityVerdict verdict, const char* text) {
    return {TKind::Stability, static_cast<int>(verdict), text};
}

// Every verdict's short form; the whole text is the engine's (VerdictText).
constexpr TShortForm ShortForms[] = {
    Of(HomogeneityVerdict::Homogeneous, "однороден"),
    Of(HomogeneityVerdict::Heterogeneous, "неоднороден"),
    Of(SuffosionVerdict::NotSuffosionDangerous, "не суффозионно опасен"),
    Of(SuffosionVerdict::SuffosionDangerous, "суффозионно опасен"),
    Of(FrostHeaveClass::NonHeaving, "непучинистый"),
    Of(FrostHeaveClass::WeaklyHeaving, "слабопучинистый"),
    Of(FrostHeaveClass::StronglyHeaving, "сильнопучинистый"),
    Of(StabilityVerdict::Stable, "устойчив"),
    Of(StabilityVerdict::Unstable, "неустойчив"),
    Of(StabilityVerdict::NotDetermined, "не определяется"),
};

// Works for an enum that has an overload of Of; a new verdict type needs that overload and its
// entries in ShortForms.
template <typename TVerdict>
QString ShortOf(TVerdict verdict) {
    // Only a search key: the comparison does not look at Short, so null is enough.
    const TShortForm wanted = Of(verdict, nullptr);
    const auto form = std::find_if(
        std::begin(ShortForms), std::end(ShortForms), [&wanted](const TShortForm& form) {
            return form.Kind == wanted.Kind && form.Value == wanted.Value;
        });
    // The assertion is compiled out of release builds, where a missing entry yields an empty short
    // text instead of a read past the table.
    Q_ASSERT_X(form != std::end(ShortForms), "ShortOf", "a verdict without a short form");
    return form != std::end(ShortForms) ? Utf8(form->Short) : QString();
}

template <typename TVerdict>
TVerdictForm FormOf(TVerdict verdict) {
    return {ShortOf(verdict), Utf8(VerdictText(verdict))};
}

}  // namespace

TVerdictForm VerdictForm(HomogeneityVerdict verdict) {
    return FormOf(verdict);
}

TVerdictForm VerdictForm(SuffosionVerdict verdict) {
    return FormOf(verdict);
}

TVerdictForm VerdictForm(FrostHeaveClass verdict) {
    return FormOf(verdict);
}

TVerdictForm VerdictForm(const TCriterionVerdict& verdict) {
    // FormOf does not fit here: the short form depends on Value alone, the full text on the whole
    // criterion verdict.
    return {ShortOf(verdict.Value), CriterionVerdictText(verdict)};
}

std::optional<TVerdictForm> ResultVerdictForm(std::string_view key, const TSoilResults& results) {
    if (key == "FrostHeaveClass") {
        return VerdictForm(ClassifyFrostHeave(results.Dispersity));
    }
    if (key == "HomogeneityVerdict") {
        return VerdictForm(ClassifyHomogeneity(results.NonUniformity));
    }
    if (key == "SuffosionVerdict") {
        return VerdictForm(ClassifySuffosionDanger(results.NonUniformity));
    }
    return std::nullopt;
}

}  // namespace peskomer
