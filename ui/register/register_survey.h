// The register kept in its survey file (ui/documents/survey_file.h): each row's texts as the
// register shows them, in the sample file's keys, and with a table form the form, its extra
// columns and their texts, and the cells as the table had them where the shown texts would not
// give them back (a number with digit groups, a text that is no number, a mode's word); opened
// again, the rows read and export as they did.
#pragma once

#include <QString>
#include <vector>

#include "ui/documents/survey_file.h"
#include "ui/register/register_rows.h"

namespace peskomer {

// The rows' texts for the file; the caller adds the separator and the report.
TSurveyTexts SurveyTexts(const std::vector<TRegisterRow>& rows, const TRegisterLayout& layout);

// The rows of a survey read, or the fault: a table form whose header the batch tool refuses,
// or whose extra columns are not the file's "extraColumns".
QString SurveyRows(const TSurveyTexts& survey, const QString& localeSeparator,
                   std::vector<TRegisterRow>& rows);

}  // namespace peskomer
