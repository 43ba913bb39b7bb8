// The save dialog of the summary report, with its check box for the sample reports.
#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>

#include "ui/output/report_pdf.h"
#include "ui/output/summary_report.h"
#include "ui/platform/file_dialogs.h"

namespace peskomer {

TSummaryTargetAsker SummaryPdfDialog(QWidget* parent) {
    return [parent](const QString& suggestedName) {
        bool withReports = false;
        const auto addCheckBox = [&withReports](QFileDialog& dialog) {
            dialog.setObjectName(QStringLiteral("SummaryPdfDialog"));
            auto* box = new QCheckBox(QStringLiteral("С отчётами по пробам"), &dialog);
            box->setObjectName(QStringLiteral("WithSampleReports"));
            QObject::connect(box, &QCheckBox::toggled, box,
                             [&withReports](bool checked) { withReports = checked; });
            // Under the file name and type rows of the dialog's grid, across its width.
            if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
                grid->addWidget(box, grid->rowCount(), 0, 1, grid->columnCount());
            }
        };
        const TChosenFile chosen = AskFileToSave(parent,
                                                 {QStringLiteral("Сводный отчёт в PDF"),
                                                  {PdfFilter()},
                                                  suggestedName,
                                                  QStringLiteral(".pdf")},
                                                 addCheckBox);
        if (chosen.Path.isEmpty()) {
            return TSummaryTarget{};
        }
        return TSummaryTarget{WithPdfSuffix(chosen.Path), withReports};
    };
}

}  // namespace peskomer
