// The register's rows and the batch tool's tables: a row's texts computed by the batch tool's
// row calculation, a laboratory's CSV table read into rows, and the rows written out as the
// batch tool writes its output.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "survey/row_outcome.h"
#include "ui/register/register_rows.h"

namespace peskomer {

// The row calculation of peskomer-batch over the texts, as a table row with the columns
// Mode, Fraction1..Fraction11 and the seven parameters, read with the texts' separator and
// the window's number grammar (no digit groups): the same figures, bit for bit, and the same
// messages. Safe on any thread.
survey::TRowOutcome ComputeSampleTexts(const TSampleTexts& texts);

// A table read into rows, or why it cannot be.
struct TImportedTable {
    std::vector<TRegisterRow> Rows;  // Waiting, or Unread with their ReadFault
    QString Fault;                   // not empty: nothing was read
};

// A CSV table as peskomer-batch reads it (either delimiter, UTF-8 or Windows-1251, RFC 4180,
// names case aside, the Russian names of the columns), with the identity columns Borehole,
// Depth, SampleId. Number texts (digit groups allowed, "2 560,4") are put into the locale's
// form: the groups closed up and the table's decimal separator turned into `separator`; other
// texts stay as they are, for the row calculation to judge. A row of the wrong length or an
// unknown mode is kept with its message; a line of empty cells is no row. The fault names no
// file: the caller does.
TImportedTable ImportTable(QByteArray bytes, const QString& separator);

// The largest table the register imports, in MiB: some two million rows of the example's
// length (about 120 bytes a row), far more than a survey has.
inline constexpr int ImportedTableLimitMiB = 256;

enum class TExportEncoding { Utf8, Windows1251 };

// The rows, in their order, as peskomer-batch's output of the table of their texts: the
// identity columns first, then Mode, the contents and the parameters, then the results and
// Status. `separator` is the locale's: ';' and the decimal comma under ",", ',' and the
// point otherwise. A row not computed has empty results and its state in Status.
QByteArray ExportTable(const std::vector<TRegisterRow>& rows, const QString& separator,
                       TExportEncoding encoding);

}  // namespace peskomer
