// The register's records and its columns, without widgets: a row is a sample's texts as they
// stand (identity, mode, the eleven cells, the seven fields, typed with the locale's decimal
// separator) and what the row calculation of the batch tool made of them.
//
// The columns are one table (RegisterColumns): "№", the identity, "Режим", the eleven class
// contents under the grid's captions, the seven parameters under short captions with units,
// the results (the main window's decimals: ResultRows), the criteria of internal stability
// (register_criteria.h: the four verdicts, and their figures hidden at the start), the sand's
// name, the permeability class, the remarks and "Состояние". Each column says what its cell
// shows, how it sorts, whether it is edited, whether it starts hidden and whether it stays in
// view while the table scrolls sideways; nothing is written per column elsewhere. A verdict's
// cell shows its short form (verdict_forms.h), its tooltip the whole sentence.
#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <span>
#include <vector>

#include "survey/row_outcome.h"
#include "ui/base/number_format.h"
#include "ui/model/sample_texts.h"

namespace peskomer {

enum class TRowState {
    Waiting,    // being computed
    Computed,   // Outcome holds the row calculation's answer
    Cancelled,  // its computing was cancelled: no figures
    Unread,     // its table row could not be read (ReadFault): never computed
};

struct TRegisterRow {
    TSampleTexts Texts;  // with the identity; DecimalSeparator is the locale's
    QString ReadFault;   // why the table's row could not be read, for Unread
    // Changes with every change of the texts, unique in the program's life: a result computed
    // from older texts is then recognised and dropped.
    std::uint64_t Version = 0;
    std::uint64_t Id = 0;  // the row itself, through edits, undo and redo
    TRowState State = TRowState::Waiting;
    survey::TRowOutcome Outcome;
    bool Duplicate = false;      // another row has the same identity
    std::vector<QString> Shown;  // the result columns' texts, made once when computed
};

enum class TColumnKind {
    Number,    // "№": the row's place in the input order, from 1
    Identity,  // Index: 0 borehole, 1 depth, 2 sample number
    Mode,
    Cell,       // Index: class 0..10
    Field,      // Index: a TParameter
    Result,     // Key: a ResultRows key; Shown[Index]
    Criterion,  // Index: a RegisterCriteriaColumns column, Key its batch column
    Status,
};

struct TRegisterColumn {
    QString Caption;
    TColumnKind Kind;
    int Index = 0;
    const char* Key = nullptr;  // Result: the ResultRows key, or "SandName", ...
    bool ByValue = false;       // sorts by the number it shows
    bool Hidden = false;        // starts hidden: the header's menu shows it
    bool Frozen = false;        // stays in view while the table scrolls sideways (one of the
                                // first columns: the row's number and identity)
};

std::span<const TRegisterColumn> RegisterColumns();
// The column of `kind` with `index` (e.g. Cell 3), for callers that pick one.
int ColumnOf(TColumnKind kind, int index = 0);
// Whether a user edits the column's cells.
bool IsEditable(const TRegisterColumn& column);
// Whether its cells take the key filter's number keys (contents and parameters).
bool IsNumberInput(const TRegisterColumn& column);

// The texts of the mode as the register shows and the list offers them.
QString ModeText(CompositionMode mode);

// The texts of a column's cell of `row`; `place` is the row's index in the input order.
QString CellText(const TRegisterRow& row, const TRegisterColumn& column, int place);
// The full double behind a figure, for the tooltip; empty where there is none.
QString CellTooltip(const TRegisterRow& row, const TRegisterColumn& column);
// What the column sorts the row by: a double for ByValue columns with a figure (a depth that
// is a number with either decimal separator), the text otherwise; an invalid QVariant for an
// empty cell.
QVariant SortKey(const TRegisterRow& row, const TRegisterColumn& column, int place,
                 const TNumberFormat& numbers);
// Puts `text` into the editable column's place of `texts` ("Режим" takes ModeText's).
void SetCellText(TSampleTexts& texts, const TRegisterColumn& column, const QString& text);
// The text that SetCellText would replace.
QString EditText(const TSampleTexts& texts, const TRegisterColumn& column);

// "Состояние": empty for a computed ok row, the batch tool's message otherwise, the read
// fault, "Расчёт отменён", "Вычисляется…"; a duplicate identity adds its warning.
QString StatusText(const TRegisterRow& row);

inline constexpr char CancelledStatus[] = "Расчёт отменён";
inline constexpr char WaitingStatus[] = "Вычисляется…";
inline constexpr char DuplicateStatus[] = "проба с таким же обозначением уже есть в журнале";

// Fills the row's Shown texts from its outcome (empty when it is not ok).
void MakeShownTexts(TRegisterRow& row, const TNumberFormat& numbers);

// Marks every row whose identity (not empty) another row also has.
void MarkDuplicates(std::vector<TRegisterRow>& rows);

}  // namespace peskomer
