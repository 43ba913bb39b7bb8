// TForm1's commands over the grid as a whole: the sieve sheet's transfer.
#include <QRadioButton>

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

}  // namespace peskomer
