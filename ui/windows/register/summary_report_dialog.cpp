// The save dialog of the summary report, with its check box for the sample reports.
#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>

#include "ui/output/report_pdf.h"
#include "ui/output/summary_report.h"

namespace peskomer {

TSummaryTargetAsker SummaryPdfDialog(QWidget* parent) {
    return [parent](const QString& suggestedName) {
        QFileDialog dialog(parent, QStringLiteral("Сводный отчёт в PDF"), suggestedName,
                           QStringLiteral("Документ PDF (*.pdf)"));
        dialog.setObjectName(QStringLiteral("SummaryPdfDialog"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        auto* withReports = new QCheckBox(QStringLiteral("С отчётами по пробам"), &dialog);
        withReports->setObjectName(QStringLiteral("WithSampleReports"));
        // Under the file name and type rows of the dialog's grid, across its width.
        if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
            grid->addWidget(withReports, grid->rowCount(), 0, 1, grid->columnCount());
        }
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return TSummaryTarget{};
        }
        return TSummaryTarget{WithPdfSuffix(dialog.selectedFiles().front()),
                              withReports->isChecked()};
    };
}

}  // namespace peskomer
