/*
 * Turns one run's results into the finished strings for the window's numbered labels and finds one
 * of them again by its number. ResultTexts formats every figure through the given TNumberFormat,
 * so the separator and the padding are settled here, and ResultTextOf only searches the list it is
 * handed.
 */
#include "ui/main_window/result_texts.h"

#include "engine/critical_flow.h"
#include "engine/effective_diameters.h"
#include "engine/grain_diameters.h"
#include "ui/main_window/vvod1_texts.h"

namespace peskomer {

namespace {

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

}  // namespace

std::vector<TResultText> ResultTexts(const TSoilResults& r, const TNumberFormat& numbers) {
    // The width of 10 pads short numbers with blanks on the left: 0.25 takes five blanks and then
    // its five characters.
    const auto f3 = [&numbers](double value) { return numbers.Fixed(value, 10, 3); };
    const auto f5 = [&numbers](double value) { return numbers.Fixed(value, 10, 5); };
    const QString mPerDay = QStringLiteral("  ");  // two blanks after "м/сут"
    return {
        {32, Utf8(VerdictText(ClassifyHomogeneity(r.NonUniformity)))},
        {40, Utf8(VerdictText(ClassifySuffosionDanger(r.NonUniformity)))},
        {5, Utf8(Form1Texts::MeanDiameterCaption) + f3(r.MeanDiameter)},
        {7, Utf8(Form1Texts::DispersityCaption) + QStringLiteral(" ") + f3(r.Dispersity)},
        {12, f5(r.D10)},
        {14, f5(r.D17)},
        {16, f5(r.D60)},
        {18, Utf8(Form1Texts::NonUniformityCaption) + QStringLiteral(" ") + f5(r.NonUniformity)},
        {20, f5(r.MaxCarriedDiameter)},
        {22, f5(r.WashoutPercent)},
        {30, f5(r.CriticalGradient)},
        {34, f5(r.BochkovVelocity)},
        {36, f5(r.BochkovGradient)},
        {38, f5(r.CriticalVelocity)},
        {39, QStringLiteral("или м/сут") + mPerDay + f5(BochkovVelocityPerDay(r))},
        {41, Utf8(Form1Texts::SlichterCaption) + mPerDay + f5(r.KSlichter)},
        {42,
         QStringLiteral("Коэффициент фильтрации по Козени,    м/сут") + mPerDay + f5(r.KKozeny)},
        {43, Utf8(Form1Texts::TerzaghiCaption) + mPerDay + f5(r.KTerzaghiLow) +
                 QStringLiteral(" -") + f5(r.KTerzaghiHigh)},
        {3, Utf8(Form1Texts::KruegerCaption) + mPerDay + f5(r.KKrueger)},
        {9, Utf8(VerdictText(ClassifyFrostHeave(r.Dispersity)))},
    };
}

QString ResultTextOf(const std::vector<TResultText>& texts, int label) {
    for (const TResultText& text : texts) {
        if (text.Label == label) {
            return text.Text;
        }
    }
    // A number outside the list gives an empty text, not a fault.
    return {};
}

}  // namespace peskomer
