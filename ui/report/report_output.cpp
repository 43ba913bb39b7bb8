/*
 * Carries out the report commands: clipboard, PDF, preview and printer. Those four return at once
 * when the last run has no snapshot; otherwise they build a fresh document from the run, the
 * session's header lines and the window's captions, and pass it to the text, PDF or painting code.
 * The questions to the user go through two callbacks, which the constructor fills with the real
 * dialogs.
 */
#include "ui/report/report_output.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "ui/platform/message_boxes.h"
#include "ui/report/report_header_dialog.h"
#include "ui/report/report_painter.h"
#include "ui/report/report_pdf.h"
#include "ui/report/report_text.h"

namespace peskomer {

TReportOutput::TReportOutput(const TLastRun& lastRun, TReportHeader& header,
                             const TNumberFormat& numbers, QWidget& mainWindow)
    : lastRun_(lastRun), header_(header), numbers_(numbers), mainWindow_(mainWindow) {
    // Both default callbacks capture this, so the object must stay where it was built while they
    // are in use.
    askPath_ = [this](const QString& suggestedName) {
        return QFileDialog::getSaveFileName(&mainWindow_, QStringLiteral("Сохранить отчёт в PDF"),
                                            suggestedName, QStringLiteral("Документ PDF (*.pdf)"));
    };
    askPrinter_ = [this](QPrinter& printer) {
        QPrintDialog dialog(&printer, &mainWindow_);
        return dialog.exec() == QDialog::Accepted;
    };
}

TReportDocument TReportOutput::Document() const {
    return BuildReport(lastRun_, header_, ReadCaptions(mainWindow_), numbers_);
}

void TReportOutput::EditHeader() {
    EditReportHeader(header_, &mainWindow_);
}

void TReportOutput::CopyResults() {
    if (lastRun_.Snapshot() == nullptr) {
        return;
    }
    // The clipboard takes ownership of the data, hence release().
    QGuiApplication::clipboard()->setMimeData(ReportMimeData(Document()).release());
}

void TReportOutput::ExportPdf() {
    if (lastRun_.Snapshot() == nullptr) {
        return;
    }
    const QString asked = askPath_(SuggestedPdfName(header_));
    if (asked.isEmpty()) {
        return;
    }
    // The suffix comes after the question, so a typed "report" is written, and named in the error
    // box, as "report.pdf".
    const QString path = WithPdfSuffix(asked);
    const TPdfWrite result = WritePdf(Document(), path);
    if (!result.Written) {
        ShowErrorBox(QStringLiteral("Не удалось сохранить отчёт в файл\n%1\n%2")
                         .arg(QDir::toNativeSeparators(path), result.Reason));
    }
}

void TReportOutput::PrintPreview() {
    if (lastRun_.Snapshot() == nullptr) {
        return;
    }
    // Built once, before the dialog: the preview may ask for painting several times, and the
    // lambda refers to this local until exec returns.
    const TReportDocument report = Document();
    QPrinter printer(QPrinter::HighResolution);
    SetReportPage(printer);
    QPrintPreviewDialog dialog(&printer, &mainWindow_);
    dialog.setObjectName(QStringLiteral("ReportPreview"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                     [&report](QPrinter* target) { PaintReport(report, *target); });
    dialog.exec();
}

void TReportOutput::Print() {
    if (lastRun_.Snapshot() == nullptr) {
        return;
    }
    const TReportDocument report = Document();
    QPrinter printer(QPrinter::HighResolution);
    SetReportPage(printer);
    if (!askPrinter_(printer)) {
        return;
    }
    // Painting can succeed while the printer itself ends in an error state, so both are checked.
    if (!PaintReport(report, printer) || printer.printerState() == QPrinter::Error) {
        const QString file = printer.outputFileName();
        // An output file name is set when the print goes to a file; the message then names that
        // file instead of the printer.
        ShowErrorBox(file.isEmpty()
                         ? QStringLiteral("Не удалось напечатать отчёт на принтере «%1».")
                               .arg(printer.printerName())
                         : QStringLiteral("Не удалось напечатать отчёт в файл\n%1")
                               .arg(QDir::toNativeSeparators(file)));
    }
}

}  // namespace peskomer
