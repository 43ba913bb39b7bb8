// TForm1's input as texts, for a sample kept in a file: what stands in the grid, the fields and
// the radio buttons, and putting such texts back.
#include <QLineEdit>
#include <QRadioButton>

#include "ui/model/captions.h"
#include "ui/platform/message_boxes.h"
#include "ui/platform/string_grid.h"
#include "ui/windows/main_window/table_row.h"
#include "ui/windows/main_window/vvod1.h"

namespace peskomer {

TSampleTexts TForm1::Texts() const {
    TSampleTexts texts;
    texts.Mode = Mode();
    for (int col = 1; col <= ClassCount; ++col) {
        texts.Cell(col) = grid_->Cell(col, 1);
    }
    for (const TParameterCaption& field : ParameterCaptionTable) {
        texts.Field(field.Parameter) = Field(field.Parameter)->text();
    }
    texts.DecimalSeparator = numbers_.DecimalSeparator();
    texts.Identity = identity_;
    texts.ViscosityFromTemperature = ViscosityIsDerived();
    if (const TSieveTexts* sheet = sieve_.Sheet()) {
        texts.Sieve = *sheet;
    }
    return texts;
}

void TForm1::SetIdentity(const TSampleIdentity& identity) {
    identity_ = identity;
    lastRun_.FollowIdentity(identity);
}

// The texts go in as a paste puts them: past the key filter and unconverted, so that the next
// "Вычислить" judges them as typed text. Another sample is on screen now: the last run's
// results go as "Очистить" takes them, so that no report or copy of the sample before can be
// made under this one's input; the sample and results records stay as they are. Its sheet is
// attached when the grid is what the sheet's transfer writes, and the status line says so when
// it is not.
void TForm1::PutTexts(const TSampleTexts& texts) {
    DropRun();
    identity_ = texts.Identity;
    sieve_.Drop();
    PutInputTexts(texts);
    derivedViscosity_.reset();
    if (texts.ViscosityFromTemperature) {
        derivedViscosity_ = {texts.Field(TParameter::Viscosity),
                             texts.Field(TParameter::WaterTemperature)};
    }
    const bool notAttached = sieve_.Put(texts, numbers_);
    SetNotice(notAttached ? std::optional(SieveDetachedText()) : std::nullopt, true);
    emit InputChanged();  // the sheet is the input's too
    if (texts.Sieve) {
        emit SievePut(*texts.Sieve);
    }
}

void TForm1::PutInputTexts(const TSampleTexts& texts) {
    for (int col = 1; col <= ClassCount; ++col) {
        grid_->SetCell(col, 1, texts.Cell(col));
    }
    for (const TParameterCaption& field : ParameterCaptionTable) {
        Field(field.Parameter)->setText(texts.Field(field.Parameter));
    }
    (texts.Mode == CompositionMode::Percent ? radioPercent_ : radioCumulative_)->setChecked(true);
}

void TForm1::PasteTableRow(const QString& text) {
    const TTableRow row = ParseTableRow(text, numbers_.DecimalSeparator());
    if (!row.Fits()) {
        ShowErrorBox(TableRowCountMessage(row.Count));
        return;
    }
    TSampleTexts texts = Texts();
    for (int col = 1; col <= ClassCount; ++col) {
        texts.Cell(col) = row.Values[col - 1];
    }
    for (int i = 0; row.Count == SampleRowLength && i < ParameterCount; ++i) {
        texts.Fields[static_cast<std::size_t>(i)] = row.Values[ClassCount + i];
    }
    PutInputTexts(texts);
}

void TForm1::FollowInput() {
    if (notice_ && !notice_->UntilRun) {
        SetNotice(std::nullopt);
    }
    if (sieve_.Follow(Mode(), Texts().Cells)) {
        SetNotice(SieveDetachedText(), true);
    }
    lastRun_.FollowInput(Texts());
}

void TForm1::SetNotice(std::optional<TStatusText> notice, bool untilRun) {
    const bool had = notice_.has_value();
    notice_.reset();
    if (notice) {
        notice_ = TNotice{*notice, untilRun};
    }
    if (had || notice_) {
        emit NoticeChanged();
    }
}

std::optional<TStatusText> TForm1::Notice() const {
    return notice_ ? std::optional(notice_->Text) : std::nullopt;
}

}  // namespace peskomer
