// How the register reads its rows as the rows of a table: the table form it keeps (none before
// a table is imported into it), the extra columns of that form, the names a row's failure is
// worded with, and the grammar of each text.
//
//     const TRegisterLayout layout(numbers.DecimalSeparator(), form);
//     const survey::TRowOutcome outcome = layout.Compute(row.Texts);  // any thread
//     layout.Shown(row.Texts, CellSlot(3));  // "2560,4" for a table's "2 560,4"
//
// A row is computed by the batch tool's row calculation over the form's columns: a cell as the
// table had it is read with the table's grammar (its decimal separator, digit groups allowed),
// a typed cell with the window's (the locale's separator, no groups), and a failure names a
// column as the table's header names it. The known columns that the form lacks (a table without
// "Режим" or without the identity) follow its own under the batch tool's English names; without
// a form the row is those 22 columns alone. Immutable: copies are shared with the computing.
#pragma once

#include <QString>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "survey/input_layout.h"
#include "survey/row_outcome.h"
#include "ui/model/sample_texts.h"
#include "ui/model/table_form.h"
#include "ui/register/register_texts.h"

namespace peskomer {

// The texts of the mode as the register shows them and its list offers them.
QString ModeText(CompositionMode mode);

// No slot: a column that the register does not keep (one named like an output column).
inline constexpr int NoSlot = -1;

// The slot of each column of a table's header, in its order: a known column's, an extra
// column's (their captions, unique, into `extras` in their order), or NoSlot for a column named
// like an output column, which the batch tool replaces.
std::vector<int> SlotsOfHeader(std::span<const std::string> header, std::vector<QString>& extras);

class TRegisterLayout {
public:
    explicit TRegisterLayout(const QString& localeSeparator,
                             std::optional<TTableForm> form = std::nullopt);

    const std::optional<TTableForm>& Form() const { return form_; }
    // The extra columns: the form's columns that are none of the known ones, in its order, by
    // their header names without blanks around; a name met again gets " (2)", " (3)", ...
    const std::vector<QString>& Extras() const { return extras_; }
    // The decimal separator of the form, or without one the one the locale's form of a table
    // has: ',' under a comma locale, '.' under any other.
    char TableSeparator() const { return tableSeparator_; }
    const QString& LocaleSeparator() const { return locale_; }
    // The slot of each column of the form's header, in its order.
    const std::vector<int>& HeaderSlots() const { return headerSlots_; }

    survey::TRowOutcome Compute(const TRegisterTexts& texts) const;

    // The text the register shows of a slot: a table's number in the locale's form (its digit
    // groups closed up, the locale's separator), the mode as ModeText words it when it is one
    // of the four words, any other text as it stands.
    QString Shown(const TRegisterTexts& texts, int slot) const;
    // A number slot's value, read with the grammar its text was written in; none for a text
    // that is no number.
    std::optional<double> Number(const TRegisterTexts& texts, int slot) const;
    // The text a table of the form holds for the slot: a table's text as it had it, a typed
    // number with the form's separator, any other typed text as typed.
    std::string TableText(const TRegisterTexts& texts, int slot) const;

    // Whether typing `text` into the slot changes nothing: the same text shown, read as the
    // same number or as none.
    bool SameCell(const TRegisterTexts& texts, int slot, const QString& text) const;

    // The sample as the main window, the survey file and the reports take it: the shown texts.
    TSampleTexts SampleTexts(const TRegisterTexts& texts) const;
    // A row typed in whole (added from the main window, pasted, opened from a survey file).
    TRegisterTexts TypedTexts(const TSampleTexts& texts) const;
    // `texts` with the sample's texts put in where they differ from the shown ones (typed); a
    // cell that reads as it did keeps its table's text, the extra columns stay.
    TRegisterTexts Merged(const TRegisterTexts& texts, const TSampleTexts& sample) const;

    // Whether the shown text of a table's cell, typed, gives back the table's text under any
    // locale (a number without blanks or digit groups; the mode as no word, or as
    // "интегральный"): a file that keeps the shown texts then needs no other.
    bool ShownGivesBack(const TRegisterTexts& texts, int slot) const;

    // The batch tool's name of a known slot: "Borehole", ..., "Fraction3", ..., "Porosity";
    // and the slot of such a name, or NoSlot.
    static std::string KnownName(int slot);
    static int KnownSlot(std::string_view name);

private:
    void AddMissingKnownColumns();

    std::optional<TTableForm> form_;
    QString locale_;
    std::string localeBytes_;
    char tableSeparator_ = ',';
    std::vector<QString> extras_;
    std::vector<int> headerSlots_;
    // The computed row's columns: the form's header, then the known columns it lacks.
    std::vector<std::string> names_;
    std::vector<int> slots_;
    survey::TInputLayout layout_;
};

}  // namespace peskomer
