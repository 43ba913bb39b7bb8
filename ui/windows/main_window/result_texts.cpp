#include "ui/windows/main_window/result_texts.h"

#include "ui/model/captions.h"
#include "ui/model/result_rows.h"

namespace peskomer {

namespace {

// One result label: the caption in front of its number and the blanks between them (none
// for a value slot or a verdict), the row whose value it shows, and for Terzaghi's range the
// row of the range's upper end.
struct TLabelText {
    int Label;
    const char* Caption;
    const char* Gap;
    const char* Key;
    const char* RangeEnd = nullptr;
};

namespace T = Captions;
constexpr char One[] = " ";
constexpr char MPerDay[] = "  ";  // two blanks after "м/сут"
// The sentence writes four blanks after "Козени," where the caption has three.
constexpr char KozenySentence[] = "Коэффициент фильтрации по Козени,    м/сут";

// The labels in the order a run writes them.
// clang-format off
const TLabelText LabelTexts[] = {
    {32, nullptr, nullptr, "HomogeneityVerdict"},
    {40, nullptr, nullptr, "SuffosionVerdict"},
    {5, T::MeanDiameterCaption, nullptr, "MeanDiameter"},
    {7, T::DispersityCaption, One, "Dispersity"},
    {12, nullptr, nullptr, "D10"},
    {14, nullptr, nullptr, "D17"},
    {16, nullptr, nullptr, "D60"},
    {18, T::NonUniformityCaption, One, "NonUniformity"},
    {20, nullptr, nullptr, "MaxCarriedDiameter"},
    {22, nullptr, nullptr, "WashoutPercent"},
    {30, nullptr, nullptr, "CriticalGradient"},
    {34, nullptr, nullptr, "BochkovVelocity"},
    {36, nullptr, nullptr, "BochkovGradient"},
    {38, nullptr, nullptr, "CriticalVelocity"},
    {39, "или м/сут", MPerDay, "BochkovVelocityPerDay"},
    {41, T::SlichterCaption, MPerDay, "KSlichter"},
    {42, KozenySentence, MPerDay, "KKozeny"},
    {43, T::TerzaghiCaption, MPerDay, "KTerzaghiLow", "KTerzaghiHigh"},
    {3, T::KruegerCaption, MPerDay, "KKrueger"},
    {9, nullptr, nullptr, "FrostHeaveClass"},
};
// clang-format on

// A number in its "%10.nf" field: the row's text padded on the left to 10 characters.
QString InField(const TResultRow& row) {
    return row.IsVerdict() ? row.Value : row.Value.rightJustified(10, QLatin1Char(' '));
}

}  // namespace

std::vector<TResultText> ResultTexts(const TSoilResults& results, const TNumberFormat& numbers) {
    const std::vector<TResultRow> rows = ResultRows(results, numbers);
    std::vector<TResultText> texts;
    for (const TLabelText& label : LabelTexts) {
        QString text = QString::fromUtf8(label.Caption ? label.Caption : "") +
                       QString::fromUtf8(label.Gap ? label.Gap : "");
        text += InField(ResultRowOf(rows, label.Key));
        if (label.RangeEnd) {
            text += QStringLiteral(" -") + InField(ResultRowOf(rows, label.RangeEnd));
        }
        texts.push_back({label.Label, text});
    }
    return texts;
}

}  // namespace peskomer
