// TForm1's commands, the start-up activation, Read and the calculation run Schet1.
#include "ui/windows/main_window/vvod1.h"

#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>

#include "engine/sample_fields.h"
#include "ui/model/sample_reading.h"
#include "ui/platform/message_boxes.h"
#include "ui/platform/string_grid.h"

namespace peskomer {

bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        FormActivate();
    }
    return QWidget::event(event);
}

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

// The view's two steps around the one reading of the sample: zeros into the empty cells
// before it, the viscosity worked out from the temperature into Edit6 after it. A failure is
// worded as the window always words it: the error box for an empty field, the default error
// display for a text that is not a number or a fault.
bool TForm1::Read() {
    for (int col = 1; col <= ClassCount; ++col) {
        if (grid_->Cell(col, 1).isEmpty()) {
            grid_->SetCell(col, 1, numbers_.General(0));
        }
    }
    // A viscosity the last run worked out from the temperature that still stands is worked
    // out again: the same double, and the run says where it came from.
    const survey::TSampleReadResult read =
        ReadSampleTexts(AsTableRow(Texts()), numbers_.Reading(), sample_, reading_);
    if (const std::optional<survey::TReadFailure>& failure = read.Failure) {
        switch (failure->Kind) {
            case survey::TReadFailureKind::Empty:
                ShowErrorBox(
                    QString::fromUtf8(survey::EmptyFieldMessage(*failure->Place.Parameter)));
                return false;
            case survey::TReadFailureKind::Fault:
                throw ArithmeticFault(failure->Fault);
            default:
                throw TConversionError(QString::fromStdString(failure->Text));
        }
    }
    if (reading_.ViscosityFromTemperature) {
        Field(TParameter::Viscosity)->setText(numbers_.Fixed(sample_.Viscosity, 6, 4));
        derivedViscosity_ = {Field(TParameter::Viscosity)->text(),
                             Field(TParameter::WaterTemperature)->text()};
    }
    return true;
}

bool TForm1::ViscosityIsDerived() const {
    return derivedViscosity_ &&
           derivedViscosity_->Viscosity == Field(TParameter::Viscosity)->text() &&
           derivedViscosity_->Temperature == Field(TParameter::WaterTemperature)->text();
}

CompositionMode TForm1::Mode() const {
    return radioPercent_->isChecked() ? CompositionMode::Percent : CompositionMode::Cumulative;
}

std::optional<double> TForm1::UnbalancedClassTotal() const {
    TSoilSample sample;
    TRunReading reading;
    if (ReadCompositionTexts(Texts(), numbers_.Reading(), sample, reading).Failure) {
        return std::nullopt;  // a cell that is not a number, or a fault: the run will say so
    }
    TSoilResults results;
    if (CheckFractionTotal(sample, results) == FractionCheck::Balanced) {
        return std::nullopt;
    }
    return results.FractionTotal;
}

void TForm1::Schet1() {
    if (!Read()) {
        return;
    }
    const FractionCheck check = RunCalculation(sample_, results_);
    if (check != FractionCheck::Balanced) {
        ShowErrorBox(QString::fromUtf8(FractionCheckMessage(check)));
        return;
    }
    ShowResults();
}

}  // namespace peskomer
