// TForm1's commands, the start-up activation, Read and the calculation run Schet1.
#include "ui/vvod1.h"

#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>

#include "ui/platform/message_boxes.h"
#include "ui/platform/string_grid.h"

namespace peskomer {

// A window is activated many times in its life; the flag lets only the first activation reach
// FormActivate. It is set before the call, so an activation arriving during it cannot start a
// second one.
bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        FormActivate();
    }
    return QWidget::event(event);
}

// Overwrites the whole of row 1, so a repeated run would wipe the classes typed since.
void TForm1::FormActivate() {
    for (int col = 1; col <= ClassCount; ++col) {
        grid_->SetCell(col, 1, numbers_.General(0));
    }
}

void TForm1::SpeedButton1Click() {
    close();
}

void TForm1::SpeedButton2Click() {
    if (dialogs_.ShowAbout) {
        dialogs_.ShowAbout();
    }
}

void TForm1::SpeedButton3Click() {
    Schet1();
}

void TForm1::SpeedButton4Click() {
    if (dialogs_.ShowInverse) {
        dialogs_.ShowInverse();
    }
}

namespace {

// The fields in the order Read looks at them, with the message for an empty one. The sixth
// check, of Edit7, counts only when Edit6 is empty too.
struct TRequiredField {
    int Edit;
    const char* Message;
};

// Read stops at the first empty field, so the order of the rows decides which message the user
// sees.
constexpr TRequiredField RequiredFields[] = {
    {1, "Заполните поле пористости!"},
    {2, "Заполните поле направления фильтрации!"},
    {3, "Заполните поле плотности пород!"},
    {4, "Заполните поле плотности воды!"},
    {5, "Заполните поле коэффициента фильтрации, хотябы приблизительно!"},
};
constexpr char TemperatureMessage[] = "Заполните поле температуры грунта!";

// Which field holds which value of the sample.
struct TSampleField {
    int Edit;
    double TSoilSample::*Field;
};

constexpr TSampleField SampleFields[] = {
    {1, &TSoilSample::Porosity},         {2, &TSoilSample::FlowAngle},
    {3, &TSoilSample::RockUnitWeight},   {4, &TSoilSample::WaterUnitWeight},
    {5, &TSoilSample::FiltrationCoef},   {6, &TSoilSample::Viscosity},
    {7, &TSoilSample::WaterTemperature},
};

}  // namespace

// `field` must have a row in SampleFields, since Read uses the result without a null check.
QLineEdit* TForm1::FieldOf(double TSoilSample::*field) const {
    for (const TSampleField& row : SampleFields) {
        if (row.Field == field) {
            return Edit(row.Edit);
        }
    }
    Q_ASSERT(false);
    return nullptr;
}

// Fills blank cells, checks the required fields, then converts the texts into sample_ and
// reading_. On false the message has already been shown, the blank cells are filled and
// sample_.Fraction is left zeroed, so the caller must not calculate.
bool TForm1::Read() {
    for (int k = 1; k <= ClassCount; ++k) {
        sample_.Fraction[k] = 0;
    }
    for (int col = 1; col <= ClassCount; ++col) {
        if (grid_->Cell(col, 1).isEmpty()) {
            // Fraction was zeroed just above, so a blank class gets the text of 0 and counts as
            // zero below.
            grid_->SetCell(col, 1, numbers_.General(sample_.Fraction[col]));
        }
    }
    for (const TRequiredField& field : RequiredFields) {
        if (Edit(field.Edit)->text().isEmpty()) {
            ShowErrorBox(QString::fromUtf8(field.Message));
            return false;
        }
    }
    // Temperature serves here to derive a missing viscosity, so either of the two fields is
    // enough.
    if (Edit(6)->text().isEmpty() && Edit(7)->text().isEmpty()) {
        ShowErrorBox(QString::fromUtf8(TemperatureMessage));
        return false;
    }

    TClassValues gridValues;
    for (int col = 1; col <= ClassCount; ++col) {
        gridValues[col] = Number(grid_->Cell(col, 1));
    }
    const CompositionMode mode =
        radioPercent_->isChecked() ? CompositionMode::Percent : CompositionMode::Cumulative;
    sample_.Fraction = ConvertComposition(gridValues, mode);
    // Keeps the numbers as typed, before conversion, along with the mode needed to interpret them.
    reading_.Mode = mode;
    reading_.TypedValues = gridValues;

    for (const auto field :
         {&TSoilSample::Porosity, &TSoilSample::FlowAngle, &TSoilSample::RockUnitWeight,
          &TSoilSample::WaterUnitWeight, &TSoilSample::FiltrationCoef}) {
        sample_.*field = Number(FieldOf(field)->text());
    }
    QLineEdit* viscosity = FieldOf(&TSoilSample::Viscosity);
    // Must be noted before setText below fills the field, after which the text no longer tells a
    // derived viscosity from a typed one.
    reading_.ViscosityFromTemperature = viscosity->text().isEmpty();
    if (reading_.ViscosityFromTemperature) {
        sample_.WaterTemperature = Number(FieldOf(&TSoilSample::WaterTemperature)->text());
        viscosity->setText(
            numbers_.Fixed(ViscosityFromTemperature(sample_.WaterTemperature), 6, 4));
    }
    // Both cases read the field's text, so a derived viscosity enters the calculation as formatted
    // on screen, not at full precision.
    sample_.Viscosity = Number(viscosity->text());
    return true;
}

void TForm1::Schet1() {
    if (!Read()) {
        return;
    }
    // The sum of the classes is judged in RunCalculation, not in Read. Either unbalanced verdict
    // returns after its message, so ShowResults is reached for a balanced composition alone.
    switch (RunCalculation(sample_, results_)) {
        case FractionCheck::Above100:
            ShowErrorBox(QStringLiteral("Сумма по классам больше 100%!"));
            return;
        case FractionCheck::Below100:
            ShowErrorBox(QStringLiteral("Сумма по классам меньше 100%!"));
            return;
        case FractionCheck::Balanced:
            break;
    }
    ShowResults();
}

}  // namespace peskomer
