// The register's records and its columns, without widgets: a row is a sample's texts as they
// stand (register_texts.h: identity, mode, the eleven cells, the seven fields and the extra columns
// of its table, each as the table had it or as typed) and what the row calculation of the batch
// tool made of them, kept as its figures.
//
// The columns are one table (RegisterColumns): "№", the identity, the extra columns of the
// register's table, "Режим", the eleven class contents under the grid's captions, the seven
// parameters under short captions with units, the results (the main window's decimals:
// ResultRows), the criteria of internal stability (register_criteria.h: the four verdicts, and
// their figures hidden at the start), the sand's name, the permeability class, the remarks and
// "Состояние". Each column says what its cell shows, how it sorts, whether it is edited,
// whether it starts hidden and whether it stays in view while the table scrolls sideways;
// nothing is written per column elsewhere. A verdict's cell shows its short form
// (verdict_forms.h), its tooltip the whole sentence.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "survey/row_outcome.h"
#include "ui/base/number_format.h"
#include "ui/register/register_criteria.h"
#include "ui/register/register_layout.h"

namespace peskomer {

enum class TRowState {
    Waiting,    // being computed
    Computed,   // Figures, or Message when the row calculation refused it
    Cancelled,  // its computing was cancelled: no figures
    Unread,     // its table row could not be read (Message): never computed
};

// What a row that computed keeps: what its columns show and sort by, and what the curves and
// the reports read.
struct TRowFigures {
    TSoilSample Sample;
    TRunReading Reading;
    TSoilResults Results;
    bool HasTarget = false;
    TInverseSolution Inverse;
    TKeptCriteria Criteria;
};

struct TRegisterRow {
    TRegisterTexts Texts;
    // Changes with every change of the texts, unique in the program's life: a result computed
    // from older texts is then recognised and dropped.
    std::uint64_t Version = 0;
    std::uint64_t Id = 0;  // the row itself, through edits, undo and redo
    TRowState State = TRowState::Waiting;
    bool Duplicate = false;  // another row has the same identity
    // Unread: why the table's row could not be read; Computed without figures: the row
    // calculation's message.
    std::string Message;
    std::shared_ptr<const TRowFigures> Figures;  // Computed and ok
};

// What a row keeps of the row calculation's outcome: its figures when it is ok, else its
// message.
struct TRowResult {
    std::string Message;
    std::shared_ptr<const TRowFigures> Figures;
};
TRowResult KeptResult(const survey::TRowOutcome& outcome);
// The row computed, with `result`.
void TakeResult(TRegisterRow& row, TRowResult result);
// The outcome back: for a computed row as the row calculation gave it (the criteria without
// their shape curve); for any other, not ok with StatusText's message.
survey::TRowOutcome RowOutcome(const TRegisterRow& row);

enum class TColumnKind {
    Number,    // "№": the row's place in the input order, from 1
    Identity,  // Index: 0 borehole, 1 depth, 2 sample number
    Extra,     // Index: an extra column of the register's table
    Mode,
    Cell,       // Index: class 0..10
    Field,      // Index: a TParameter
    Result,     // Key: a ResultRows key; Index: its place among the shown texts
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

// The columns of a register whose table has the extra columns `extras`: they stand after the
// identity.
std::vector<TRegisterColumn> RegisterColumns(std::span<const QString> extras);
// Where the extra columns stand among `columns`: the place of the first, or, without any, the
// place the first would take.
int ExtraColumnsPlace(std::span<const TRegisterColumn> columns);
// The place of `kind` with `index` among `columns`, or -1.
int ColumnOf(std::span<const TRegisterColumn> columns, TColumnKind kind, int index = 0);
// Whether a user edits the column's cells.
bool IsEditable(const TRegisterColumn& column);
// Whether its cells take the key filter's number keys (contents and parameters).
bool IsNumberInput(const TRegisterColumn& column);
// Whether the filter looks into it: the identity, the extra columns, the mode, the verdicts,
// the sand's name, the permeability class, the remarks and the state.
bool IsTextColumn(const TRegisterColumn& column);
// The slot of an editable column's text.
int SlotOf(const TRegisterColumn& column);

// The texts of the result and criteria columns of a computed row, in their order, written
// when a row is shown (the model keeps a few screens of them).
std::vector<QString> ShownTexts(const TRowFigures& figures, const TNumberFormat& numbers);

// The text of a column's cell of `row`; `place` is the row's index in the input order and
// `shown` its ShownTexts (empty when it has no figures).
QString CellText(const TRegisterRow& row, const TRegisterColumn& column, int place,
                 const TRegisterLayout& layout, std::span<const QString> shown);
// The tooltip of a cell: the full double behind a figure, a verdict's whole sentence (a
// criterion's with the reason it is not determined), the state's message; empty where there is
// none.
QString CellTooltip(const TRegisterRow& row, const TRegisterColumn& column, int place,
                    const TRegisterLayout& layout, std::span<const QString> shown);

// The text of one column's cell of `row`, written alone. Safe on any thread.
QString ColumnText(const TRegisterRow& row, const TRegisterColumn& column, int place,
                   const TRegisterLayout& layout, const TNumberFormat& numbers);
// The texts of `row`'s cells in the text columns among `columns` (IsTextColumn), in their
// order, for the filter. Safe on any thread.
std::vector<QString> TextColumnTexts(const TRegisterRow& row,
                                     std::span<const TRegisterColumn> columns, int place,
                                     const TRegisterLayout& layout, const TNumberFormat& numbers);

// What a column sorts a row by: the number of a ByValue column's figure (a depth that is a
// number with either decimal separator), else the cell's text; nothing for an empty cell. Safe
// on any thread.
struct TSortValue {
    std::optional<double> Number;
    QString Text;  // when it is no number; empty: an empty cell
};
TSortValue SortValue(const TRegisterRow& row, const TRegisterColumn& column, int place,
                     const TRegisterLayout& layout, const TNumberFormat& numbers);

// "Состояние": empty for a computed ok row, the batch tool's message otherwise, the read
// fault, "Расчёт отменён", "Вычисляется…"; a duplicate identity adds its warning.
QString StatusText(const TRegisterRow& row);

inline constexpr char CancelledStatus[] = "Расчёт отменён";
inline constexpr char WaitingStatus[] = "Вычисляется…";
inline constexpr char DuplicateStatus[] = "проба с таким же обозначением уже есть в журнале";

// Marks every row whose identity (not empty) another row also has.
void MarkDuplicates(std::vector<TRegisterRow>& rows);

}  // namespace peskomer
