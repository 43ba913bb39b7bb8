/*
 * Words the engine's assessment of a run as strings, with the soil name and permeability class
 * beside the remarks.
 */
#include "ui/model/assessment_lines.h"

namespace peskomer {

QString RemarkLine(const TRemark& remark) {
    // Every severity other than Warning gets the milder lead word.
    const QString lead = remark.Severity == TRemarkSeverity::Warning
                             ? QStringLiteral("Предупреждение: ")
                             : QStringLiteral("Замечание: ");
    return lead + QString::fromStdString(remark.Text);
}

TAssessmentLines AssessmentLines(const TSoilSample& sample, const TSoilResults& results,
                                 const TRunReading& reading) {
    TAssessmentLines lines;
    lines.SoilName = QString::fromUtf8(SandNameText(ClassifySand(sample.Fraction, reading.Coarse)));
    lines.Permeability =
        QString::fromUtf8(PermeabilityClassText(ClassifyPermeability(sample.FiltrationCoef)));
    // The three lists grow together, so one index gives the same remark's line, bare text and
    // severity.
    for (const TRemark& remark : AssessSample(sample, results, reading)) {
        lines.Remarks << RemarkLine(remark);
        lines.Texts << QString::fromStdString(remark.Text);
        lines.Severities << remark.Severity;
    }
    return lines;
}

}  // namespace peskomer
