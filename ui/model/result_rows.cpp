/*
 * Turns a run's results into rows of text from one constant table, Rows, whose order is the order
 * of the output. An entry either reads a number through a function pointer or, when that pointer
 * is null, stands for a verdict that is formed afresh from the results. The full list and the
 * single-value lookup both write their text through Value, so the two cannot differ for the same
 * key. The lookups by key scan the table or a finished list from the front. Nothing is cached
 * between calls.
 */
#include "ui/model/result_rows.h"

#include "engine/critical_flow.h"
#include "ui/model/captions.h"
#include "ui/model/verdict_forms.h"

namespace peskomer {

namespace {

using TGroup = TResultGroup;
using TJoin = TResultJoin;
namespace T = Captions;

// One row: a number ("%10.<Decimals>f") with its unit, or a verdict (no Number), classified
// from the stored values whenever it is shown and never stored (ResultVerdictForm).
struct TRowEntry {
    // Must be unique in Rows, since the lookups stop at the first match. For a verdict it is also
    // the key handed to ResultVerdictForm.
    const char* Key;
    TGroup Group;
    // May be shared by rows, as by KTerzaghiLow and KTerzaghiHigh, so a row is told from another
    // by Key and not by its caption.
    const char* Caption;
    const char* Short;
    // A number needs a non-empty unit, because TResultRow::IsVerdict takes an empty one for a
    // verdict; dimensionless figures therefore carry "отн. ед.".
    const char* Unit;  // nullptr for a verdict
    int Decimals;
    // Null marks a verdict. The lambdas in Rows capture nothing, which is what lets them convert
    // to this plain pointer.
    double (*Number)(const TSoilResults&);
    TJoin Join = TJoin::None;
};

// Taking the getter as a required argument keeps a number row from being mistaken for a verdict by
// omission.
constexpr TRowEntry Number(const char* key, TGroup group, const char* caption,
                           const char* shortForm, const char* unit, int decimals,
                           double (*get)(const TSoilResults&), TJoin join = TJoin::None) {
    return {key, group, caption, shortForm, unit, decimals, get, join};
}

// Uses the one caption for both the long and the short form and leaves Number null, which Value
// and ResultRows test for.
constexpr TRowEntry Verdict(const char* key, const char* caption) {
    return {key, TGroup::Results, caption, caption, nullptr, 0, nullptr};
}

// The main window's order: each verdict under the number it is classified from.
// clang-format off
const TRowEntry Rows[] = {
    Number("MeanDiameter", TGroup::Results, T::MeanDiameterCaption, "dср, мм", "мм", 3, [](const TSoilResults& r) { return r.MeanDiameter; }),
    Number("Dispersity", TGroup::Results, T::DispersityCaption, "D", "отн. ед.", 3, [](const TSoilResults& r) { return r.Dispersity; }),
    Verdict("FrostHeaveClass", "Пучинистость"),
    Number("D10", TGroup::Results, T::D10Caption, "d10, мм", "мм", 5, [](const TSoilResults& r) { return r.D10; }),
    Number("D17", TGroup::Results, T::D17Caption, "d17, мм", "мм", 5, [](const TSoilResults& r) { return r.D17; }),
    Number("D60", TGroup::Results, T::D60Caption, "d60, мм", "мм", 5, [](const TSoilResults& r) { return r.D60; }),
    Number("NonUniformity", TGroup::Results, T::NonUniformityCaption, "h", "отн. ед.", 5, [](const TSoilResults& r) { return r.NonUniformity; }),
    Verdict("HomogeneityVerdict", "Однородность"),
    Verdict("SuffosionVerdict", "Суффозионная опасность"),
    Number("MaxCarriedDiameter", TGroup::Results, T::MaxCarriedCaption, "Выносимая частица, мм", "мм", 5, [](const TSoilResults& r) { return r.MaxCarriedDiameter; }),
    Number("WashoutPercent", TGroup::Results, T::WashoutCaption, "Вынос, %", "%", 5, [](const TSoilResults& r) { return r.WashoutPercent; }),
    Number("CriticalGradient", TGroup::Results, T::CriticalGradientCaption, "Iкр", "отн. ед.", 5, [](const TSoilResults& r) { return r.CriticalGradient; }),
    Number("CriticalVelocity", TGroup::Results, T::CriticalVelocityCaption, "Vкр, м/сут", "м/сут", 5, [](const TSoilResults& r) { return r.CriticalVelocity; }),
    Number("BochkovVelocity", TGroup::Results, T::BochkovVelocityCaption, "Vкр по Бочкову, см/с", "см/с", 5, [](const TSoilResults& r) { return r.BochkovVelocity; }),
    // cm/s × 864 (86 400 s a day, 100 cm a metre); for display only, not stored
    Number("BochkovVelocityPerDay", TGroup::Results, "Критическая скорость потока по Н.М. Бочкову, м/сут", "Vкр по Бочкову, м/сут", "м/сут", 5, BochkovVelocityPerDay, TJoin::OtherUnit),
    Number("BochkovGradient", TGroup::Results, T::BochkovGradientCaption, "Iкр по Бочкову", "отн. ед.", 5, [](const TSoilResults& r) { return r.BochkovGradient; }),
    Number("KSlichter", TGroup::Filtration, T::SlichterCaption, "Кф по Слихтеру, м/сут", "м/сут", 5, [](const TSoilResults& r) { return r.KSlichter; }),
    Number("KKozeny", TGroup::Filtration, T::KozenyCaption, "Кф по Козени, м/сут", "м/сут", 5, [](const TSoilResults& r) { return r.KKozeny; }),
    Number("KTerzaghiLow", TGroup::Filtration, T::TerzaghiCaption, "Кф по Терцаги от, м/сут", "м/сут", 5, [](const TSoilResults& r) { return r.KTerzaghiLow; }),
    Number("KTerzaghiHigh", TGroup::Filtration, T::TerzaghiCaption, "Кф по Терцаги до, м/сут", "м/сут", 5, [](const TSoilResults& r) { return r.KTerzaghiHigh; }, TJoin::RangeEnd),
    Number("KKrueger", TGroup::Filtration, T::KruegerCaption, "Кф по Крюгеру, м/сут", "м/сут", 5, [](const TSoilResults& r) { return r.KKrueger; }),
};
// clang-format on

QString Value(const TRowEntry& entry, const TSoilResults& results, const TNumberFormat& numbers) {
    // The form's pointer is dereferenced unchecked, so each verdict key in Rows must be one that
    // ResultVerdictForm knows. With Decimals 3 and a comma as separator, 0.25 reads "0,250".
    return entry.Number != nullptr ? numbers.Fixed(entry.Number(results), 0, entry.Decimals)
                                   : ResultVerdictForm(entry.Key, results)->Full;
}

}  // namespace

// Builds the whole list anew, one row per entry of Rows, so the texts follow the separator of the
// numbers passed in.
std::vector<TResultRow> ResultRows(const TSoilResults& results, const TNumberFormat& numbers) {
    std::vector<TResultRow> rows;
    rows.reserve(std::size(Rows));
    for (const TRowEntry& entry : Rows) {
        const bool number = entry.Number != nullptr;
        // simplified() trims the caption and turns each run of blanks or line breaks into one
        // space, so a caption broken over two lines for a label becomes one line here. The short
        // form is taken as it stands.
        rows.push_back({entry.Key, entry.Group, QString::fromUtf8(entry.Caption).simplified(),
                        QString::fromUtf8(entry.Short), Value(entry, results, numbers),
                        number ? QString::fromUtf8(entry.Unit) : QString(), entry.Join});
    }
    return rows;
}

// Formats only the row asked for. The comparison is by characters, not by pointer, so a key built
// at run time matches as well as a literal.
QString ResultValue(const TSoilResults& results, std::string_view key,
                    const TNumberFormat& numbers) {
    for (const TRowEntry& entry : Rows) {
        if (key == entry.Key) {
            return Value(entry, results, numbers);
        }
    }
    // The assertion is compiled out of release builds, where an unknown key gives an empty text
    // instead.
    Q_ASSERT_X(false, "ResultValue", "no such key");
    return {};
}

QString ShortCaptionOf(std::string_view key) {
    for (const TRowEntry& entry : Rows) {
        if (key == entry.Key) {
            return QString::fromUtf8(entry.Short);
        }
    }
    Q_ASSERT_X(false, "ShortCaptionOf", "no such key");
    return {};
}

// The reference points into the caller's vector: it must not outlive that vector, nor a change
// that reallocates it.
const TResultRow& ResultRowOf(const std::vector<TResultRow>& rows, std::string_view key) {
    for (const TResultRow& row : rows) {
        if (key == row.Key) {
            return row;
        }
    }
    Q_ASSERT_X(false, "ResultRowOf", "no such key");
    // Reached in release builds for an unknown key; front() needs at least one row, which a list
    // from ResultRows has.
    return rows.front();
}

}  // namespace peskomer
