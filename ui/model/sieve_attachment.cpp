/*
 * Keeps a sheet together with the cell texts it produced and lets it go at the first mismatch.
 */
#include "ui/model/sieve_attachment.h"

namespace peskomer {

void TSieveAttachment::Attach(TSieveTexts sheet, TCells cells) {
    attached_ = TAttached{std::move(sheet), std::move(cells)};
}

bool TSieveAttachment::Put(const TSampleTexts& texts, const TNumberFormat& numbers) {
    // Goes first, so the previous sample's sheet never survives.
    attached_.reset();
    if (!texts.Sieve) {
        return false;
    }
    const TSieveResult result = EvaluateSieve(*texts.Sieve, numbers.Reading());
    // Cells are compared as texts, so an equal number written differently does not match.
    if (!result.Accepted() || texts.Mode != CompositionMode::Percent ||
        SieveCellTexts(result.Outcome, numbers) != texts.Cells) {
        return true;
    }
    Attach(*texts.Sieve, texts.Cells);
    return false;
}

bool TSieveAttachment::Follow(CompositionMode mode, const TCells& cells) {
    if (!attached_ || (mode == CompositionMode::Percent && cells == attached_->Cells)) {
        return false;
    }
    attached_.reset();
    return true;
}

}  // namespace peskomer
