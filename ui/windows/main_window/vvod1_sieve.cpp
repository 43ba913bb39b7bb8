// TForm1's commands over the grid as a whole: the sieve sheet's transfer and "Привести сумму к
// 100 %".
#include <QByteArray>
#include <QRadioButton>

#include "engine/composition_total.h"
#include "ui/platform/message_boxes.h"
#include "ui/platform/string_grid.h"
#include "ui/windows/main_window/vvod1.h"

namespace peskomer {

// The cells are written with no sheet attached, so that their writing detaches nothing; the
// sheet is attached once they all stand.
void TForm1::TransferSieve(const TSieveTexts& sheet) {
    const TSieveResult result = EvaluateSieve(sheet, numbers_.Reading());
    if (!result.Accepted()) {
        ShowErrorBox(result.Refusal);
        return;
    }
    const TSieveAttachment::TCells cells = SieveCellTexts(result.Outcome, numbers_);
    sieve_.Drop();
    radioPercent_->setChecked(true);
    for (int col = 1; col <= ClassCount; ++col) {
        grid_->SetCell(col, 1, cells[static_cast<std::size_t>(col - 1)]);
    }
    sieve_.Attach(sheet, cells);
    SetNotice(std::nullopt);
    emit InputChanged();
}

void TForm1::BringSumTo100() {
    if (Mode() != CompositionMode::Percent) {
        return;
    }
    // The views point into these UTF-8 copies, which live until the engine is done.
    std::array<QByteArray, ClassCount> bytes;
    ByClass<std::string_view> cells;
    for (int col = 1; col <= ClassCount; ++col) {
        const QByteArray& cell = bytes[static_cast<std::size_t>(col - 1)] =
            grid_->Cell(col, 1).toUtf8();
        cells[col] = std::string_view(cell.constData(), static_cast<std::size_t>(cell.size()));
    }
    const QByteArray separator = numbers_.DecimalSeparator().toUtf8();
    const TTotalOutcome outcome = BringTotalTo100(
        cells, std::string_view(separator.constData(), static_cast<std::size_t>(separator.size())));
    const QString message = QString::fromStdString(outcome.Message);
    if (outcome.Result == TotalAdjustment::Refused) {
        ShowErrorBox(message);
        return;
    }
    const bool changed = outcome.Result == TotalAdjustment::Adjusted;
    for (int col = 1; changed && col <= ClassCount; ++col) {
        grid_->SetCell(col, 1, QString::fromStdString(outcome.Texts[col]));
    }
    SetNotice(SumNoticeText(message, changed));
}

}  // namespace peskomer
