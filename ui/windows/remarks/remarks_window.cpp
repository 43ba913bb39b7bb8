#include "ui/windows/remarks/remarks_window.h"

#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "engine/assessment.h"
#include "ui/platform/window_frame.h"

namespace peskomer {

namespace {

constexpr std::size_t FiltrationField = 4;  // Edit5, the typed filtration coefficient

QString Severity(TRemarkSeverity severity) {
    return severity == TRemarkSeverity::Warning ? QStringLiteral("Предупреждение: ")
                                                : QStringLiteral("Замечание: ");
}

}  // namespace

QStringList RemarkLines(const TRunSnapshot& run) {
    QStringList lines;
    lines << QStringLiteral("Грунт по ГОСТ 25100: %1.")
                 .arg(QString::fromUtf8(SandNameText(ClassifySand(run.Sample.Fraction))));
    lines << QStringLiteral("По коэффициенту фильтрации Кф = %1 м/сут: %2.")
                 .arg(run.Fields[FiltrationField].trimmed(),
                      QString::fromUtf8(
                          PermeabilityClassText(ClassifyPermeability(run.Sample.FiltrationCoef))));
    const std::vector<TRemark> remarks = AssessSample(run.Sample, run.Results, run.Reading);
    if (remarks.empty()) {
        lines << QStringLiteral("Замечаний нет.");
    }
    for (const TRemark& remark : remarks) {
        lines << Severity(remark.Severity) + QString::fromStdString(remark.Text);
    }
    return lines;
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
    lines_ = run != nullptr ? RemarkLines(*run) : QStringList();
    text_->setPlainText(lines_.join(QStringLiteral("\n\n")));
    exec();
}

}  // namespace peskomer
