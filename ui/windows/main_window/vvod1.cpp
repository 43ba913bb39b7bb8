// TForm1's commands, the start-up activation, Read and the calculation run Schet1.
#include "ui/windows/main_window/vvod1.h"

#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>

#include "engine/sample_fields.h"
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

bool TForm1::Read() {
    for (int k = 1; k <= ClassCount; ++k) {
        sample_.Fraction[k] = 0;
    }
    for (int col = 1; col <= ClassCount; ++col) {
        if (grid_->Cell(col, 1).isEmpty()) {
            grid_->SetCell(col, 1, numbers_.General(sample_.Fraction[col]));
        }
    }
    for (const TSampleParameter& parameter : RequiredParameters) {
        if (FieldOf(parameter.Member)->text().isEmpty()) {
            ShowErrorBox(QString::fromUtf8(parameter.EmptyMessage));
            return false;
        }
    }
    if (FieldOf(ViscosityParameter.Member)->text().isEmpty() &&
        FieldOf(TemperatureParameter.Member)->text().isEmpty()) {
        ShowErrorBox(QString::fromUtf8(TemperatureEmptyMessage));
        return false;
    }

    TClassValues gridValues;
    for (int col = 1; col <= ClassCount; ++col) {
        gridValues[col] = Number(grid_->Cell(col, 1));
    }
    const CompositionMode mode = Mode();
    sample_.Fraction = ConvertComposition(gridValues, mode);
    reading_.Mode = mode;
    reading_.TypedValues = gridValues;

    for (const TSampleParameter& parameter : RequiredParameters) {
        sample_.*parameter.Member = Number(FieldOf(parameter.Member)->text());
    }
    QLineEdit* viscosity = FieldOf(&TSoilSample::Viscosity);
    reading_.ViscosityFromTemperature = viscosity->text().isEmpty();
    if (reading_.ViscosityFromTemperature) {
        sample_.WaterTemperature = Number(FieldOf(&TSoilSample::WaterTemperature)->text());
        viscosity->setText(
            numbers_.Fixed(ViscosityFromTemperature(sample_.WaterTemperature), 6, 4));
    }
    sample_.Viscosity = Number(viscosity->text());
    return true;
}

CompositionMode TForm1::Mode() const {
    return radioPercent_->isChecked() ? CompositionMode::Percent : CompositionMode::Cumulative;
}

std::optional<double> TForm1::UnbalancedClassTotal() const {
    TSoilSample sample;
    TSoilResults results;
    try {
        TClassValues typed;
        for (int col = 1; col <= ClassCount; ++col) {
            const QString text = grid_->Cell(col, 1);
            typed[col] = text.isEmpty() ? 0.0 : Number(text);
        }
        sample.Fraction = ConvertComposition(typed, Mode());
        if (CheckFractionTotal(sample, results) == FractionCheck::Balanced) {
            return std::nullopt;
        }
    } catch (const TConversionError&) {
        return std::nullopt;
    } catch (const ArithmeticFault&) {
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
