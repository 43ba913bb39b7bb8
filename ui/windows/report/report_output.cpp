/*
 * Carries the report of the last run to the clipboard, a PDF file, the preview or the printer.
 * Each of these commands first passes MayReport, then builds its document from the run, the header
 * and the number format. File path and printer set-up come from two callbacks, which the
 * constructor fills with the standard dialogs. The run and the header are held by reference, so
 * their owner must keep them alive as long as this object.
 */
#include "ui/windows/report/report_output.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWidget>

#include "ui/output/report_painter.h"
#include "ui/output/report_pdf.h"
#include "ui/output/report_text.h"
#include "ui/platform/file_dialogs.h"
#include "ui/platform/message_boxes.h"
#include "ui/windows/report/report_header_dialog.h"

namespace peskomer {

TReportOutput::TReportOutput(const TLastRun& lastRun, TReportHeader& header,
                             const TNumberFormat& numbers, QWidget& parent, TIdentityLink identity)
    : lastRun_(lastRun),
      header_(header),
      numbers_(numbers),
      parent_(parent),
      identity_(std::move(identity)) {
    // Both default callbacks capture this object, so it has to stay in place while they are in
    // use.
    askPath_ = [this](const QString& suggestedPath) {
        return AskFileToSave(&parent_, {QStringLiteral("Сохранить отчёт в PDF"),
                                        {PdfFilter()},
                                        suggestedPath,
                                        QStringLiteral(".pdf")})
            .Path;
    };
    askPrinter_ = [this](QPrinter& printer) {
        QPrintDialog dialog(&printer, &parent_);
        return dialog.exec() == QDialog::Accepted;
    };
}

// Dereferences the snapshot without a test: call it only while a run exists. The commands here
// make sure of that through MayReport.
TReportDocument TReportOutput::Document() const {
    return BuildReport(*lastRun_.Snapshot(), lastRun_.Inverse(), header_, numbers_);
}

void TReportOutput::EditHeader() {
    // The header is edited in place through the reference, but the identity is a copy that goes
    // back through Set, and only after acceptance.
    TSampleIdentity identity = identity_.Get();
    if (EditReportHeader(header_, identity, &parent_)) {
        identity_.Set(identity);
    }
}

bool TReportOutput::MayReport() const {
    if (lastRun_.Snapshot() == nullptr) {
        return false;
    }
    // The question is put only for an out-of-date run; otherwise the first operand already
    // decides.
    return !lastRun_.OutOfDate() ||
           AskYesNo(QStringLiteral("Исходные данные изменены после расчёта. Составить отчёт по "
                                   "последнему расчёту?"));
}

QString TReportOutput::SuggestedPath() const {
    QString folder = lastReportFolder_;
    // The callback itself is tested before it is called, since calling an empty std::function
    // throws.
    if (folder.isEmpty() && sampleFile_ && !sampleFile_().isEmpty()) {
        folder = QFileInfo(sampleFile_()).absolutePath();
    }
    if (folder.isEmpty()) {
        folder = QDir::homePath();
    }
    return QDir(folder).filePath(SuggestedPdfName(identity_.Get(), header_));
}

void TReportOutput::CopyResults() {
    if (!MayReport()) {
        return;
    }
    // The clipboard takes ownership of the data, hence the release.
    QGuiApplication::clipboard()->setMimeData(ReportMimeData(Document()).release());
}

void TReportOutput::ExportPdf() {
    if (!MayReport()) {
        return;
    }
    const QString asked = askPath_(SuggestedPath());
    if (asked.isEmpty()) {
        return;
    }
    const QString path = WithPdfSuffix(asked);
    const TPdfWrite result = WritePdf(Document(), path);
    if (!result.Written) {
        ShowErrorBox(QStringLiteral("Не удалось сохранить отчёт: ") + result.Reason);
        return;
    }
    // Remembered only after a successful write, so a failed export does not change the next
    // suggested folder.
    lastReportFolder_ = QFileInfo(path).absolutePath();
}

void TReportOutput::PrintPreview() {
    if (!MayReport()) {
        return;
    }
    // Built once, because the preview may request painting repeatedly. The handler's reference
    // stays valid since exec returns before the report goes out of scope.
    const TReportDocument report = Document();
    QPrinter printer(QPrinter::HighResolution);
    SetReportPage(printer);
    QPrintPreviewDialog dialog(&printer, &parent_);
    dialog.setObjectName(QStringLiteral("ReportPreview"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                     [&report](QPrinter* target) { PaintReport(report, *target); });
    dialog.exec();
}

void TReportOutput::Print() {
    if (!MayReport()) {
        return;
    }
    const TReportDocument report = Document();
    QPrinter printer(QPrinter::HighResolution);
    // Set before the user is asked, so that choices made in the print dialog come after these
    // defaults and stand.
    SetReportPage(printer);
    if (!askPrinter_(printer)) {
        return;
    }
    // The printer's state is read after painting. A non-empty output file name means printing to a
    // file, and then the message names that file instead of the printer.
    if (!PaintReport(report, printer) || printer.printerState() == QPrinter::Error) {
        const QString file = printer.outputFileName();
        ShowErrorBox(file.isEmpty()
                         ? QStringLiteral("Не удалось напечатать отчёт на принтере «%1».")
                               .arg(printer.printerName())
                         : QStringLiteral("Не удалось напечатать отчёт в файл\n%1")
                               .arg(QDir::toNativeSeparators(file)));
    }
}

}  // namespace peskomer
