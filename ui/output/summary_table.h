// The summary table as texts: its columns, one row of cells per register row in the
// register's order, and the legend of its short forms. Figures are the main window's result
// rows (ui/result_rows.h: the locale's separator, the window's decimals); a row
// that was not computed keeps its identity, its typed contents and its state, and no figures.
//
// Columns: "№" and the identity, the extra columns of the register's table, the composition's
// kind and the eleven contents as typed,
// d10, d60, h and the two verdicts, the four verdicts of internal stability (Kézdi,
// Kenney–Lau, Li–Fannin, Burenkova), the largest carried particle, the wash-out, the critical
// gradient and velocity, the sand's name, the permeability class, the remarks and the state
// ("Состояние": empty for a computed row, else the row's message). Verdicts, remarks and the
// composition's kind are short forms that the legend explains, each one used in the table.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "ui/output/summary_report.h"

namespace peskomer {

// Columns that go together when the table is split into bands; the identity is repeated.
enum class TSummaryGroup {
    Identity,
    Extra,
    Contents,
    Diameters,
    Stability,
    Flow,
    Assessment,
    State
};

struct TSummaryColumn {
    QString Heading;
    TSummaryGroup Group = TSummaryGroup::Identity;
    bool Number = false;  // right-aligned
    double WrapMm = 0;    // texts wrap at this width; 0: as wide as its widest text
};

struct TSummaryTable {
    std::vector<TSummaryColumn> Columns;
    std::vector<QStringList> Rows;  // one cell a column
    QStringList Legend;             // one line a kind of short form
};

TSummaryTable BuildSummaryTable(const std::vector<TSummaryRow>& rows, const TNumberFormat& numbers);

}  // namespace peskomer
