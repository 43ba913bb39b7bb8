// The report's ways out of the program, as the main window's menu gives them: the header
// dialog, the clipboard, the PDF file, the print preview and the printer. Each command builds
// the report anew from the last completed run (the menu enables them only while there is one;
// without one they do nothing) and the header lines of the session.
//
//     TReportOutput report(lastRun, header, numbers, form1);
//     commands.ExportPdf = [&] { report.ExportPdf(); };
//
// The file and print dialogs are asked through replaceable callbacks, so that a test gives a
// path or a printer set-up without a dialog: by default QFileDialog::getSaveFileName with the
// suggested name, and QPrintDialog. A cancelled dialog writes and prints nothing. Failures
// show the "Error" box: for a file, with its path and the system's reason.
#pragma once

#include <QString>
#include <functional>

#include "ui/platform/number_format.h"
#include "ui/report/report_document.h"
#include "ui/report/report_header.h"
#include "ui/run_snapshot.h"

class QPrinter;
class QWidget;

namespace peskomer {

class TReportOutput {
public:
    // The path to write, given the suggested file name; empty when the user cancelled.
    using TAskPath = std::function<QString(const QString& suggestedName)>;
    // Lets the user set up `printer`; false when the user cancelled.
    using TAskPrinter = std::function<bool(QPrinter& printer)>;

    TReportOutput(const TLastRun& lastRun, TReportHeader& header, const TNumberFormat& numbers,
                  QWidget& mainWindow);

    void SetAskPath(TAskPath ask) { askPath_ = std::move(ask); }
    void SetAskPrinter(TAskPrinter ask) { askPrinter_ = std::move(ask); }

    // The report of the last completed run as it would be written now.
    TReportDocument Document() const;

    void EditHeader();    // "Данные для отчёта…"
    void CopyResults();   // "Копировать результаты"
    void ExportPdf();     // "Сохранить отчёт в PDF…"
    void PrintPreview();  // "Предварительный просмотр…"
    void Print();         // "Печать…"

private:
    const TLastRun& lastRun_;
    TReportHeader& header_;
    const TNumberFormat numbers_;
    QWidget& mainWindow_;
    TAskPath askPath_;
    TAskPrinter askPrinter_;
};

}  // namespace peskomer
