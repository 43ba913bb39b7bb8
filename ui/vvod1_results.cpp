// TForm1's results presentation (ShowResults), and the commands "Пример" and "Очистить".
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "engine/example_sample.h"
#include "ui/platform/string_grid.h"
#include "ui/platform/window_frame.h"
#include "ui/vvod1.h"
#include "ui/vvod1_texts.h"

namespace peskomer {

namespace {

// Decoding the char constants explicitly as UTF-8 keeps their Cyrillic text independent of the
// system's code page.
QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

}  // namespace

// Reads results_ and works out only the verdicts and the velocity per day, so the calculation must
// have filled the record first. Each entry pairs a label's number with its whole text, so a
// repeated call replaces captions instead of adding to them.
void TForm1::ShowResults() {
    const TSoilResults& r = results_;
    const auto f3 = [this](double value) { return numbers_.Fixed(value, 10, 3); };
    const auto f5 = [this](double value) { return numbers_.Fixed(value, 10, 5); };
    const QString mPerDay = QStringLiteral("  ");  // two blanks after "м/сут"

    // In the order of presentation; "Обратная задача" appears last.
    const std::pair<int, QString> texts[] = {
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
    for (const auto& [name, text] : texts) {
        SetCaption(Label(name), text);
    }
    // SpeedButton7Click hides the button again when it blanks the results.
    inverseButton_->show();
}

namespace {

// The value slots that "Очистить" empties, in its order, and the caption-and-value labels it
// gives back their captions, so that no value of an earlier sample stays beside empty input.
constexpr int ClearedSlots[] = {12, 14, 16, 32, 40, 20, 22, 30, 38, 34, 39, 36, 9};
// These seven labels and the thirteen in ClearedSlots are together the twenty that ShowResults
// writes, with none in both lists. A label added there needs an entry in one of them, or its old
// value survives clearing: here if its wording must stay, above if it should go blank.
const std::pair<int, const char*> RestoredCaptions[] = {
    {5, Form1Texts::MeanDiameterCaption},   {7, Form1Texts::DispersityCaption},
    {18, Form1Texts::NonUniformityCaption}, {41, Form1Texts::SlichterCaption},
    {42, Form1Texts::KozenyCaption},        {43, Form1Texts::TerzaghiCaption},
    {3, Form1Texts::KruegerCaption},
};

}  // namespace

// Fills in the input without computing. Each parameter goes both to the record, through its member
// pointer, and to the edit field that FieldOf finds for the same member.
void TForm1::SpeedButton6Click() {
    for (const TExampleParameter& parameter : ExampleParameters) {
        sample_.*parameter.Field = parameter.Value;
        FieldOf(parameter.Field)->setText(numbers_.General(parameter.Value));
    }
    // The checked mode picks which form of the example table is shown. Columns run from 1 to
    // ClassCount inclusive, so element 0 is not read and the array must reach index ClassCount.
    const TClassValues& values = radioPercent_->isChecked() ? ExamplePercent : ExampleCumulative;
    for (int col = 1; col <= ClassCount; ++col) {
        grid_->SetCell(col, 1, numbers_.General(values[col]));
    }
}

// Table cells get a formatted zero, whereas the edit fields become empty.
void TForm1::SpeedButton7Click() {
    for (int col = 1; col <= ClassCount; ++col) {
        grid_->SetCell(col, 1, numbers_.General(0));
    }
    for (const int edit : {1, 2, 3, 4, 7, 5, 6}) {
        Edit(edit)->clear();
    }
    for (const int slot : ClearedSlots) {
        SetCaption(Label(slot), QString());
    }
    for (const auto& [name, caption] : RestoredCaptions) {
        SetCaption(Label(name), Utf8(caption));
    }
    inverseButton_->hide();
}

}  // namespace peskomer
