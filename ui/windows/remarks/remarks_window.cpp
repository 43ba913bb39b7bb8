/*
 * Turns the last run's snapshot into lines of text and shows them in a read-only modal window. The
 * window keeps a reference to the TLastRun it was given, not a snapshot, so that object must
 * outlive it and each opening reads the run current at that moment.
 */
#include "ui/windows/remarks/remarks_window.h"

#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "ui/model/assessment_lines.h"
#include "ui/platform/window_frame.h"

namespace peskomer {

QStringList RemarkLines(const TRunSnapshot& run) {
    const TAssessmentLines assessment = AssessmentLines(run.Sample, run.Results, run.Reading);
    QStringList lines;
    lines << QStringLiteral("Грунт по ГОСТ 25100: %1.").arg(assessment.SoilName);
    // Both values go into one arg call, which substitutes them in a single pass: a "%2" inside the
    // typed coefficient would stay as text.
    lines << QStringLiteral("По коэффициенту фильтрации Кф = %1 м/сут: %2.")
                 .arg(run.Texts.Field(TParameter::FiltrationCoef).trimmed(),
                      assessment.Permeability);
    if (assessment.Remarks.isEmpty()) {
        lines << QStringLiteral("Замечаний нет.");
    }
    // A run yields at least three lines: the two above, then either the remarks or the line that
    // there are none.
    return lines + assessment.Remarks;
}

TRemarksWindow::TRemarksWindow(const TLastRun& lastRun, QWidget* parent)
    : QDialog(parent), lastRun_(lastRun) {
    setObjectName(QStringLiteral("RemarksWindow"));
    setWindowTitle(QStringLiteral("Замечания к расчёту"));
    setFont(ProgramFont(false));
    resize(640, 360);
    auto* column = new QVBoxLayout(this);
    text_ = new QTextEdit(this);
    text_->setObjectName(QStringLiteral("RemarksText"));
    text_->setReadOnly(true);
    column->addWidget(text_);
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    column->addWidget(close, 0, Qt::AlignRight);
}

void TRemarksWindow::ShowRemarks() {
    const TRunSnapshot* run = lastRun_.Snapshot();
    // Without a run the list is empty and the window still opens, with no text.
    lines_ = run != nullptr ? RemarkLines(*run) : QStringList();
    text_->setPlainText(lines_.join(QStringLiteral("\n\n")));
    exec();
}

}  // namespace peskomer
