// The register's rows and the batch tool's tables: a laboratory's CSV table read into rows, and
// the rows written out as the batch tool writes its output.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "survey/encoding.h"
#include "ui/model/table_form.h"
#include "ui/register/register_rows.h"

namespace peskomer {

// The row calculation of peskomer-batch over texts typed in whole, as a register without a
// table form computes them: the batch tool's names, the texts' separator and the window's number
// grammar (no digit groups): the same figures, bit for bit, and the same messages. Safe on any
// thread.
survey::TRowOutcome ComputeSampleTexts(const TSampleTexts& texts);

// A table read into rows, or why it cannot be.
struct TImportedTable {
    std::vector<TRegisterRow> Rows;  // Waiting, or Unread with their Message
    TTableForm Form;                 // the form the rows' slots follow
    QString Fault;                   // not empty: nothing was read
    bool Cancelled = false;          // the reading was stopped: nothing was read
};

// Told now and then how far the reading is, in bytes of the table's text; false stops it.
using TReadProgress = std::function<bool(std::size_t done, std::size_t total)>;

// A CSV table as peskomer-batch reads it (either delimiter, its decimal separator from its
// number cells, UTF-8 or Windows-1251, RFC 4180, names case aside, the Russian names of the
// columns), every cell kept as the table has it; a row is read and computed later exactly as
// the batch tool reads and computes it. The form is the table's own; with `into`, the register's
// form, the rows' slots are those of `into` with the columns of the table that it lacks added at
// the end (an extra column matched by its name, case aside), and their numbers in its decimal
// separator. A row of the wrong length is kept with its message and its cells; a line of empty
// cells is no row. The fault names no file: the caller does. Safe on any thread.
TImportedTable ImportTable(std::string bytes, const TTableForm* into = nullptr,
                           const TReadProgress& progress = {});

// The rows, in their order, as peskomer-batch's output of the table of their texts, in
// `layout`'s form: its header's names in their order, the extra columns where they stood, each
// cell imported and never edited as the table had it, a typed number with the form's separator;
// then the known columns the form lacks where a row has a text in them. Without a form, the
// batch tool's names in the locale's form: identity, Mode, contents, parameters, ';' and the
// decimal comma under a comma locale, ',' and the point otherwise, LF. A row not computed has
// empty results and its state in Status.
QByteArray ExportTable(const std::vector<TRegisterRow>& rows, const TRegisterLayout& layout,
                       survey::TextEncoding encoding);

// The largest table the register imports, in MiB: some two million rows of the example's
// length (about 120 bytes a row), far more than a survey has.
inline constexpr int ImportedTableLimitMiB = 256;

// What the user asks the export to be written in; the form's encoding decides the rest
// (survey::OutputEncoding, as peskomer-batch --encoding).
enum class TExportEncoding { Utf8, Windows1251 };

}  // namespace peskomer
