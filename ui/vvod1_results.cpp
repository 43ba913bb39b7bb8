// TForm1's results presentation (ShowResults), and the commands "Пример" and "Очистить".
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "ui/platform/string_grid.h"
#include "ui/platform/window_frame.h"
#include "ui/vvod1.h"
#include "ui/vvod1_texts.h"

namespace peskomer {

namespace {

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

}  // namespace

void TForm1::ShowResults() {
    const TSoilResults& r = results_;
    const auto f3 = [this](double value) { return numbers_.Fixed(value, 10, 3); };
    const auto f5 = [this](double value) { return numbers_.Fixed(value, 10, 5); };
    const QString mPerDay = QStringLiteral("  ");  // two blanks after "м/сут"

    // In the order of presentation; "Обратная задача" appears last.
    const std::pair<const char*, QString> texts[] = {
        {"Label32", Utf8(VerdictText(ClassifyHomogeneity(r.NonUniformity)))},
        {"Label40", Utf8(VerdictText(ClassifySuffosionDanger(r.NonUniformity)))},
        {"Label5", Utf8(Form1Texts::MeanDiameterCaption) + f3(r.MeanDiameter)},
        {"Label7", Utf8(Form1Texts::DispersityCaption) + QStringLiteral(" ") + f3(r.Dispersity)},
        {"Label12", f5(r.D10)},
        {"Label14", f5(r.D17)},
        {"Label16", f5(r.D60)},
        {"Label18",
         Utf8(Form1Texts::NonUniformityCaption) + QStringLiteral(" ") + f5(r.NonUniformity)},
        {"Label20", f5(r.MaxCarriedDiameter)},
        {"Label22", f5(r.WashoutPercent)},
        {"Label30", f5(r.CriticalGradient)},
        {"Label34", f5(r.BochkovVelocity)},
        {"Label36", f5(r.BochkovGradient)},
        {"Label38", f5(r.CriticalVelocity)},
        {"Label39", QStringLiteral("или м/сут") + mPerDay + f5(BochkovVelocityPerDay(r))},
        {"Label41", Utf8(Form1Texts::SlichterCaption) + mPerDay + f5(r.KSlichter)},
        {"Label42",
         QStringLiteral("Коэффициент фильтрации по Козени,    м/сут") + mPerDay + f5(r.KKozeny)},
        {"Label43", Utf8(Form1Texts::TerzaghiCaption) + mPerDay + f5(r.KTerzaghiLow) +
                        QStringLiteral(" -") + f5(r.KTerzaghiHigh)},
        {"Label3", Utf8(Form1Texts::KruegerCaption) + mPerDay + f5(r.KKrueger)},
        {"Label9", Utf8(VerdictText(ClassifyFrostHeave(r.Dispersity)))},
    };
    for (const auto& [name, text] : texts) {
        SetCaption(Label(name), text);
    }
    inverseButton_->show();
}

namespace {

struct TExampleParameter {
    int Edit;
    double TSoilSample::*Field;
    double Value;
};

// In the order "Пример" stores and writes them.
constexpr TExampleParameter ExampleParameters[] = {
    {1, &TSoilSample::Porosity, 0.42},        {2, &TSoilSample::FlowAngle, 90},
    {3, &TSoilSample::RockUnitWeight, 2.6},   {4, &TSoilSample::WaterUnitWeight, 0.9807},
    {7, &TSoilSample::WaterTemperature, 6.5}, {5, &TSoilSample::FiltrationCoef, 1.3},
    {6, &TSoilSample::Viscosity, 0.0176},
};

// The example's grain-size composition, classes 1 to 11: each class's content, and the same
// sample as a cumulative curve.
constexpr double ExamplePercent[ClassCount] = {0, 12.2, 3.6, 14.1, 36.2, 24.8, 9.1, 0, 0, 0, 0};
constexpr double ExampleCumulative[ClassCount] = {0,   12.2, 15.8, 29.9, 66.1, 90.9,
                                                  100, 100,  100,  100,  100};

// The value slots that "Очистить" empties, in its order, and the caption-and-value labels it
// gives back their captions, so that no value of an earlier sample stays beside empty input.
constexpr const char* ClearedSlots[] = {"Label12", "Label14", "Label16", "Label32", "Label40",
                                        "Label20", "Label22", "Label30", "Label38", "Label34",
                                        "Label39", "Label36", "Label9"};
const std::pair<const char*, const char*> RestoredCaptions[] = {
    {"Label5", Form1Texts::MeanDiameterCaption},   {"Label7", Form1Texts::DispersityCaption},
    {"Label18", Form1Texts::NonUniformityCaption}, {"Label41", Form1Texts::SlichterCaption},
    {"Label42", Form1Texts::KozenyCaption},        {"Label43", Form1Texts::TerzaghiCaption},
    {"Label3", Form1Texts::KruegerCaption},
};

}  // namespace

void TForm1::SpeedButton6Click() {
    for (const TExampleParameter& parameter : ExampleParameters) {
        sample_.*parameter.Field = parameter.Value;
        Edit(parameter.Edit)->setText(numbers_.General(parameter.Value));
    }
    const double* values = radioPercent_->isChecked() ? ExamplePercent : ExampleCumulative;
    for (int col = 1; col <= ClassCount; ++col) {
        grid_->SetCell(col, 1, numbers_.General(values[col - 1]));
    }
}

void TForm1::SpeedButton7Click() {
    for (int col = 1; col <= ClassCount; ++col) {
        grid_->SetCell(col, 1, numbers_.General(0));
    }
    for (const int edit : {1, 2, 3, 4, 7, 5, 6}) {
        Edit(edit)->clear();
    }
    for (const char* slot : ClearedSlots) {
        SetCaption(Label(slot), QString());
    }
    for (const auto& [name, caption] : RestoredCaptions) {
        SetCaption(Label(name), Utf8(caption));
    }
    inverseButton_->hide();
}

}  // namespace peskomer
