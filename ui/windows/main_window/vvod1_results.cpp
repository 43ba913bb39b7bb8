// TForm1's results presentation (ShowResults), and the commands "Пример" and "Очистить".
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "engine/example_sample.h"
#include "ui/base/utf8.h"
#include "ui/model/captions.h"
#include "ui/model/sample_reading.h"
#include "ui/platform/string_grid.h"
#include "ui/platform/window_frame.h"
#include "ui/windows/main_window/result_texts.h"
#include "ui/windows/main_window/vvod1.h"

namespace peskomer {

TRunSnapshot TForm1::Snapshot() const {
    const TSampleTexts texts = Texts();
    std::vector<TCurvePoint> coarseSieves = CoarseSievesOf(texts, numbers_.Reading());
    return {
        sample_, results_, reading_, texts, QDateTime::currentDateTime(), std::move(coarseSieves)};
}

void TForm1::ShowResults() {
    for (const TResultText& shown : ResultTexts(results_, numbers_)) {
        SetCaption(Label(shown.Label), shown.Text);
    }
    inverseButton_->show();
    lastRun_.Take(Snapshot());
    SetNotice(std::nullopt);
}

namespace {

// The value slots that "Очистить" empties, in its order, and the caption-and-value labels it
// gives back their captions, so that no value of an earlier sample stays beside empty input.
constexpr int ClearedSlots[] = {12, 14, 16, 32, 40, 20, 22, 30, 38, 34, 39, 36, 9};
const std::pair<int, const char*> RestoredCaptions[] = {
    {5, Captions::MeanDiameterCaption},   {7, Captions::DispersityCaption},
    {18, Captions::NonUniformityCaption}, {41, Captions::SlichterCaption},
    {42, Captions::KozenyCaption},        {43, Captions::TerzaghiCaption},
    {3, Captions::KruegerCaption},
};

}  // namespace

// Another sample: a sieve sheet attached goes without a word.
void TForm1::SpeedButton6Click() {
    sieve_.Drop();
    SetNotice(std::nullopt);
    for (const TExampleParameter& parameter : ExampleParameters) {
        sample_.*parameter.Field = parameter.Value;
        FieldOf(parameter.Field)->setText(numbers_.General(parameter.Value));
    }
    const TClassValues& values = radioPercent_->isChecked() ? ExamplePercent : ExampleCumulative;
    for (int col = 1; col <= ClassCount; ++col) {
        grid_->SetCell(col, 1, numbers_.General(values[col]));
    }
}

void TForm1::SpeedButton7Click() {
    DropRun();
    sieve_.Drop();
    SetNotice(std::nullopt);
    for (int col = 1; col <= ClassCount; ++col) {
        grid_->SetCell(col, 1, numbers_.General(0));
    }
    for (const int edit : {1, 2, 3, 4, 7, 5, 6}) {
        Edit(edit)->clear();
    }
}

void TForm1::DropRun() {
    for (const int slot : ClearedSlots) {
        SetCaption(Label(slot), QString());
    }
    for (const auto& [name, caption] : RestoredCaptions) {
        SetCaption(Label(name), Utf8(caption));
    }
    inverseButton_->hide();
    lastRun_.Drop();
}

}  // namespace peskomer
