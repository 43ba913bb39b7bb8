// The assessment of a run as lines of text, written once for the status line, the remarks
// window, the report, the register and the summary: the soil's name by its grain-size
// composition (ГОСТ 25100) and the reading's coarse grading (an attached sieve sheet's share
// coarser than 200 mm and fragments), the permeability class of the typed filtration
// coefficient, and each remark with its severity's lead word.
//
//     const TAssessmentLines lines = AssessmentLines(sample, results, reading);
//     lines.SoilName;          // "песок пылеватый"
//     lines.Remarks;           // "Предупреждение: …", "Замечание: …", in the fixed order
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

#include "engine/assessment.h"

namespace peskomer {

struct TAssessmentLines {
    QString SoilName;      // "песок пылеватый"
    QString Permeability;  // "водопроницаемый"
    QStringList Remarks;  // each with its lead word: "Предупреждение: " or "Замечание: "
    QStringList Texts;                  // the remarks' texts alone, in the same order
    QList<TRemarkSeverity> Severities;  // and their severities
};

TAssessmentLines AssessmentLines(const TSoilSample& sample, const TSoilResults& results,
                                 const TRunReading& reading);

// "Предупреждение: " or "Замечание: ", then the remark's text.
QString RemarkLine(const TRemark& remark);

}  // namespace peskomer
