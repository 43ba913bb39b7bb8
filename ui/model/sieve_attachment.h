// Whether a sieve analysis sheet belongs to the sample on screen. "Перенести в таблицу"
// attaches it: the main window's grid then holds, in percent mode, the sheet's contents as
// SieveCellTexts writes them. It belongs to the sample only while the grid holds exactly those
// texts in percent mode: any other change of a cell or of the mode detaches it, for good (the
// same texts typed again do not bring it back; a transfer does), and "Пример" and "Очистить"
// drop it without a word. A sample put in with a sheet (from its file) keeps the sheet only
// when the sheet is accepted and the sample's grid is, in percent mode, what its transfer
// writes.
//
//     TSieveAttachment sieve;
//     sieve.Attach(sheet, cells);                     // after writing `cells` into the grid
//     if (sieve.Follow(mode, grid)) ...               // detached by this change: say so
//     texts.Sieve = sieve.Sheet() ? std::optional(*sieve.Sheet()) : std::nullopt;
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "ui/base/number_format.h"
#include "ui/model/sample_texts.h"

namespace peskomer {

class TSieveAttachment {
public:
    using TCells = std::array<QString, ClassCount>;

    // The sheet transferred: the grid now holds `cells` in percent mode.
    void Attach(TSieveTexts sheet, TCells cells);
    // `texts` put in as the sample on screen: its sheet attached as described above, or none.
    // True when `texts` had a sheet that is not attached.
    bool Put(const TSampleTexts& texts, const TNumberFormat& numbers);
    // No sheet any more ("Пример", "Очистить").
    void Drop() { attached_.reset(); }
    // The input as it stands now; true when this change detached the sheet.
    bool Follow(CompositionMode mode, const TCells& cells);

    // The attached sheet, or null.
    const TSieveTexts* Sheet() const { return attached_ ? &attached_->Sheet : nullptr; }

private:
    struct TAttached {
        TSieveTexts Sheet;
        TCells Cells;  // as the transfer wrote them
    };
    std::optional<TAttached> attached_;
};

}  // namespace peskomer
