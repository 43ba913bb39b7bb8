// peskomer_make_table's laboratory table for the benchmarks and the pictures, its sample
// column read as the samples' numbers (MadeTable); and the same table as the rows of a
// summary report (SummaryRows): imported as the register imports it, a borehole and a depth
// made up from each row's number, each row computed by the register's row calculation. The
// same count always gives the same table and rows.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "ui/output/summary_report.h"
#include "ui/register/register_table.h"

#ifndef PESKOMER_MAKE_TABLE
#error "the build names peskomer_make_table"
#endif

namespace peskomer::bench {

inline QByteArray MadeTable(int count) {
    const std::string command = std::string(PESKOMER_MAKE_TABLE) + " " + std::to_string(count);
    FILE* pipe = popen(command.c_str(), "r");
    QByteArray bytes;
    char buffer[65536];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        bytes.append(buffer, static_cast<qsizetype>(got));
    }
    pclose(pipe);
    return bytes.replace(0, 6, "SampleId");
}

inline std::vector<TSummaryRow> SummaryRows(int count, const QString& separator) {
    std::vector<TSummaryRow> rows;
    TImportedTable table = ImportTable(MadeTable(count).toStdString());
    const TRegisterLayout layout(separator, std::move(table.Form));
    int number = 0;
    for (const TRegisterRow& imported : table.Rows) {
        TSummaryRow row{layout.SampleTexts(imported.Texts), layout.Compute(imported.Texts), {}};
        row.Texts.Identity.Borehole = QStringLiteral("Скв. %1").arg(100 + number / 4);
        row.Texts.Identity.Depth =
            QStringLiteral("%1%2%3").arg(1 + number % 4).arg(separator).arg(5);
        rows.push_back(std::move(row));
        ++number;
    }
    return rows;
}

}  // namespace peskomer::bench
