/*
 * Translates between three forms of a cell's text: the raw text a row keeps, the text shown under
 * the locale, and the text a table of the form holds. The constructor reads the form's header into
 * slots, appends the known columns it lacks, and reads the completed list again for the layout
 * that Compute hands to the row calculation. What decides the grammar is the cell's typed flag: an
 * imported cell is read with the table's separator and digit groups, a typed one with the locale's
 * separator and no groups. Shown is the base for SameCell, SampleTexts and Merged, so a cell left
 * as displayed keeps its imported text.
 */
#include "ui/register/register_layout.h"

#include <algorithm>
#include <memory>

#include "engine/number_text.h"
#include "survey/names.h"
#include "survey/row_calculation.h"
#include "survey/sample_reader.h"
#include "ui/base/utf8.h"

namespace peskomer {

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool IsGroupBlank(QChar c) {
    return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F);
}

// The known slot of column `column` of a header's layout, or NoSlot.
int KnownSlotOf(const survey::TInputLayout& layout, int column) {
    // Listed in the order of the identity slots, since the place in this array is passed to
    // IdentitySlot.
    const int identity[] = {layout.Borehole, layout.Depth, layout.SampleId};
    for (int i = 0; i < IdentitySlotCount; ++i) {
        if (identity[i] == column) {
            return IdentitySlot(i);
        }
    }
    if (layout.Mode == column) {
        return ModeSlot;
    }
    for (int k = 1; k <= ClassCount; ++k) {
        if (layout.Fraction[k] == column) {
            return CellSlot(k);
        }
    }
    for (int i = 0; i < ParameterCount; ++i) {
        if (layout.SampleParameterColumn(i) == column) {
            return FieldSlot(static_cast<TParameter>(i));
        }
    }
    return NoSlot;
}

bool Carried(const survey::TInputLayout& layout, int column) {
    return std::find(layout.Carried.begin(), layout.Carried.end(), column) != layout.Carried.end();
}

// `name` without blanks around, with " (2)", " (3)", ... when `taken` has it already.
QString UniqueCaption(const std::string& name, const std::vector<QString>& taken) {
    // The number goes on the bare name, not on the last attempt: three columns "X" become "X", "X
    // (2)" and "X (3)". Names are compared folded, so captions that differ just in what folding
    // removes count as the same.
    const QString base = Text(survey::TrimBlanks(name));
    const auto has = [&taken](const QString& caption) {
        const std::string folded = survey::FoldedName(caption.toStdString());
        return std::any_of(taken.begin(), taken.end(), [&folded](const QString& other) {
            return survey::FoldedName(other.toStdString()) == folded;
        });
    };
    QString caption = base;
    for (int n = 2; has(caption); ++n) {
        caption = base + QStringLiteral(" (%1)").arg(n);
    }
    return caption;
}

}  // namespace

QString ModeText(CompositionMode mode) {
    return mode == CompositionMode::Percent ? QStringLiteral("процентный")
                                            : QStringLiteral("интегральный");
}

std::vector<int> SlotsOfHeader(std::span<const std::string> header, std::vector<QString>& extras) {
    const std::vector<std::string_view> views(header.begin(), header.end());
    const survey::THeaderResult read = survey::ReadHeader(views);
    std::vector<int> columnSlots;
    for (int column = 0; column < static_cast<int>(header.size()); ++column) {
        int slot = KnownSlotOf(read.Layout, column);
        if (slot == NoSlot && Carried(read.Layout, column)) {
            // The slot takes the size before the push, so extra slot n names the caption at place
            // n of `extras`.
            slot = ExtraSlot(static_cast<int>(extras.size()));
            extras.push_back(UniqueCaption(header[static_cast<std::size_t>(column)], extras));
        }
        columnSlots.push_back(slot);
    }
    return columnSlots;
}

std::string TRegisterLayout::KnownName(int slot) {
    const char* const identity[] = {"Borehole", "Depth", "SampleId"};
    if (slot < IdentitySlotCount) {
        return identity[slot];
    }
    if (slot == ModeSlot) {
        return "Mode";
    }
    // Relies on the slot order: identity, mode, fractions, parameters from Porosity on. The first
    // fraction follows ModeSlot directly, so the difference gives its number from 1. `slot` must
    // be a known one, as no range is checked here.
    if (slot < FieldSlot(TParameter::Porosity)) {
        return "Fraction" + std::to_string(slot - ModeSlot);
    }
    return SampleParameters[slot - FieldSlot(TParameter::Porosity)].Name;
}

int TRegisterLayout::KnownSlot(std::string_view name) {
    for (int slot = 0; slot < KnownSlotCount; ++slot) {
        if (KnownName(slot) == name) {
            return slot;
        }
    }
    return NoSlot;
}

TRegisterLayout::TRegisterLayout(const QString& localeSeparator, std::optional<TTableForm> form)
    : form_(std::move(form)),
      locale_(localeSeparator),
      localeBytes_(localeSeparator.toStdString()) {
    // The table separator is one char, so without a form any locale separator but a comma gives
    // '.'.
    tableSeparator_ =
        form_ ? form_->DecimalSeparator : (localeSeparator == QLatin1String(",") ? ',' : '.');
    if (form_) {
        // headerSlots_ stays as the form has it, while slots_ grows below with the known columns
        // that are lacking.
        headerSlots_ = SlotsOfHeader(form_->Header, extras_);
        names_ = form_->Header;
        slots_ = headerSlots_;
    }
    // Appending at the end leaves the form's own columns at their header indices. Without a form
    // both lists are empty here, so the known columns become the whole row.
    AddMissingKnownColumns();
    // The views point into names_, so they are taken after its last push. The layout's column
    // numbers then index names_ and slots_ alike.
    std::vector<std::string_view> names(names_.begin(), names_.end());
    layout_ = survey::ReadHeader(names).Layout;
}

void TRegisterLayout::AddMissingKnownColumns() {
    for (int slot = 0; slot < KnownSlotCount; ++slot) {
        if (std::find(slots_.begin(), slots_.end(), slot) == slots_.end()) {
            names_.push_back(KnownName(slot));
            slots_.push_back(slot);
        }
    }
}

survey::TRowOutcome TRegisterLayout::Compute(const TRegisterTexts& texts) const {
    const std::size_t count = slots_.size();
    std::vector<std::string_view> fields(count);
    // A plain bool array, because std::vector<bool> packs its bits and cannot be viewed as a span
    // of bool.
    const auto typed = std::make_unique<bool[]>(count);
    for (std::size_t i = 0; i < count; ++i) {
        fields[i] = texts.Text(slots_[i]);
        typed[i] = texts.Typed(slots_[i]);
    }
    // Holds a view of `typed`, and `fields` holds views of `texts`; both must outlive the call
    // below.
    const survey::TTypedCells typedCells{survey::TNumberReading(localeBytes_, false),
                                         std::span<const bool>(typed.get(), count)};
    return survey::CalculateRow(layout_, fields, {tableSeparator_, true}, &typedCells);
}

std::optional<double> TRegisterLayout::Number(const TRegisterTexts& texts, int slot) const {
    if (texts.Typed(slot)) {
        return ParseNumber(texts.Text(slot), localeBytes_);
    }
    return ParseNumber(texts.Text(slot), std::string_view(&tableSeparator_, 1), true);
}

QString TRegisterLayout::Shown(const TRegisterTexts& texts, int slot) const {
    const std::string_view text = texts.Text(slot);
    if (slot == ModeSlot) {
        const std::optional<CompositionMode> mode = survey::ModeOfText(text);
        return mode ? ModeText(*mode) : Text(text);
    }
    // A table's text that is no number is shown untouched, so the user sees what the table really
    // had.
    if (!IsNumberSlot(slot) || texts.Typed(slot) || !Number(texts, slot)) {
        return Text(text);
    }
    QString shown;
    // With a comma table under a '.' locale, "2 560,4" loses its blank and becomes "2560.4".
    for (const QChar c : Text(text)) {
        if (!IsGroupBlank(c)) {
            shown += c == QLatin1Char(tableSeparator_) ? locale_ : QString(c);
        }
    }
    return shown;
}

std::string TRegisterLayout::TableText(const TRegisterTexts& texts, int slot) const {
    std::string text(texts.Text(slot));
    if (!IsNumberSlot(slot) || !texts.Typed(slot) || !Number(texts, slot) ||
        localeBytes_ == std::string_view(&tableSeparator_, 1)) {
        return text;
    }
    // The locale's separator may take several bytes in UTF-8, hence the replacement by its size.
    // One replacement is enough, as a typed text that reads as a number has no second separator.
    const std::size_t at = text.find(localeBytes_);
    if (at != std::string::npos) {
        text.replace(at, localeBytes_.size(), 1, tableSeparator_);
    }
    return text;
}

bool TRegisterLayout::ShownGivesBack(const TRegisterTexts& texts, int slot) const {
    const std::string_view text = texts.Text(slot);
    if (texts.Typed(slot) || slot < ModeSlot || slot >= KnownSlotCount) {
        return true;
    }
    // A percent mode passes when the cell is empty, the way TypedTexts stores it; a table that
    // spells the percent word out does not get its text back.
    if (slot == ModeSlot) {
        const std::optional<CompositionMode> mode = survey::ModeOfText(text);
        return mode && text == (*mode == CompositionMode::Percent
                                    ? std::string()
                                    : ModeText(CompositionMode::Cumulative).toStdString());
    }
    // Shown drops blanks, so "2 560,4" could not be restored from "2560,4".
    return text.find(' ') == std::string_view::npos &&
           ParseNumber(text, std::string_view(&tableSeparator_, 1));
}

bool TRegisterLayout::SameCell(const TRegisterTexts& texts, int slot, const QString& text) const {
    if (Shown(texts, slot) != text) {
        return false;
    }
    if (!IsNumberSlot(slot) || texts.Typed(slot)) {
        return true;
    }
    // Equal looks may hide different readings: a comma table's "1.5" is no number and is shown as
    // it stands, but typed under a '.' locale it is 1.5. Two empty results compare equal, so a
    // text that is no number either way counts as unchanged.
    return Number(texts, slot) == ParseNumber(text.toStdString(), localeBytes_);
}

TSampleTexts TRegisterLayout::SampleTexts(const TRegisterTexts& texts) const {
    TSampleTexts sample;
    sample.DecimalSeparator = locale_;
    sample.Identity = {Shown(texts, IdentitySlot(0)), Shown(texts, IdentitySlot(1)),
                       Shown(texts, IdentitySlot(2))};
    sample.Mode = survey::ModeOfText(texts.Text(ModeSlot)).value_or(CompositionMode::Percent);
    for (int k = 1; k <= ClassCount; ++k) {
        sample.Cell(k) = Shown(texts, CellSlot(k));
    }
    for (int i = 0; i < ParameterCount; ++i) {
        const auto parameter = static_cast<TParameter>(i);
        sample.Field(parameter) = Shown(texts, FieldSlot(parameter));
    }
    return sample;
}

namespace {

// The sample's text of each known slot.
std::vector<QString> KnownTexts(const TSampleTexts& sample) {
    // The order must follow the slot numbers, since TypedTexts and Merged index this list by slot.
    std::vector<QString> texts = {sample.Identity.Borehole, sample.Identity.Depth,
                                  sample.Identity.SampleId, ModeText(sample.Mode)};
    texts.insert(texts.end(), sample.Cells.begin(), sample.Cells.end());
    texts.insert(texts.end(), sample.Fields.begin(), sample.Fields.end());
    return texts;
}

}  // namespace

TRegisterTexts TRegisterLayout::TypedTexts(const TSampleTexts& sample) const {
    TRegisterTextsBuilder builder;
    const std::vector<QString> texts = KnownTexts(sample);
    for (int slot = 0; slot < KnownSlotCount; ++slot) {
        builder.Set(slot, texts[static_cast<std::size_t>(slot)].toStdString(), true);
    }
    // The percent mode as no word at all, as a table without "Режим" has it.
    if (sample.Mode == CompositionMode::Percent) {
        builder.Set(ModeSlot, {}, true);
    }
    return builder.Build();
}

TRegisterTexts TRegisterLayout::Merged(const TRegisterTexts& texts,
                                       const TSampleTexts& sample) const {
    TRegisterTextsBuilder builder(texts);
    const std::vector<QString> known = KnownTexts(sample);
    for (int slot = 0; slot < KnownSlotCount; ++slot) {
        const QString& text = known[static_cast<std::size_t>(slot)];
        // The comparison is with the shown text, not the stored one: an untouched "2 560,4"
        // arrives as "2560,4", matches, and keeps its blank and its table grammar.
        if (text != Shown(texts, slot)) {
            builder.Set(slot, text.toStdString(), true);
        }
    }
    return builder.Build();
}

}  // namespace peskomer
