// The report's section "Ситовый анализ" for a run whose sample had its sieve analysis sheet
// attached: the sheet's figures (the method, m and, with washing, the mass after washing, the
// fragments, the sum of the fractions and the loss), the mass remark when the engine makes
// one, then the sheet's table (the rows of the accepted sheet of ui/model/sieve_rows.h: sieve,
// mass as typed, partial content, share finer). The report lists them after the class
// contents they were transferred into; the clipboard and the pages take them as the report's
// other tables. A run without a sheet has no such section.
//
//     for (TReportTable& table : SieveTables(run, numbers)) report.Tables.push_back(...);
#pragma once

#include <vector>

#include "ui/base/number_format.h"
#include "ui/model/run_snapshot.h"
#include "ui/output/report_document.h"

namespace peskomer {

// None, or the figures' table and the sheet's table.
std::vector<TReportTable> SieveTables(const TRunSnapshot& run, const TNumberFormat& numbers);

}  // namespace peskomer
