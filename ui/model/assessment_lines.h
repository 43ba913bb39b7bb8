// The assessment of a run as lines of text, written once for the remarks window, the report,
// the register and the summary: the soil's name by its grain-size composition (ГОСТ 25100),
// the permeability class of the typed filtration coefficient, and each remark with its
// severity's lead word.
//
//     const TAssessmentLines lines = AssessmentLines(sample, results, reading);
//     lines.SoilName;          // "песок пылеватый"
//     lines.Remarks;           // "Предупреждение: …", "Замечание: …", in the fixed order
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "engine/assessment.h"

namespace peskomer {

struct TAssessmentLines {
    QString SoilName;      // "песок пылеватый"
    QString Permeability;  // "водопроницаемый"
    QStringList Remarks;  // each with its lead word: "Предупреждение: " or "Замечание: "
    QStringList Texts;  // the remarks' texts alone, in the same order
};

TAssessmentLines AssessmentLines(const TSoilSample& sample, const TSoilResults& results,
                                 const TRunReading& reading);

// "Предупреждение: " or "Замечание: ", then the remark's text.
QString RemarkLine(const TRemark& remark);

}  // namespace peskomer
