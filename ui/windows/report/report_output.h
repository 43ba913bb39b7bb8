// The report's ways out of the program, as the main window's menu gives them: the header
// dialog, the clipboard, the PDF file, the print preview and the printer. Each command builds
// the report anew from the last completed run (the menu enables them only while there is one;
// without one they do nothing), the header lines of the session and the identity of the sample
// on screen. While the run is out of date (the input was changed after it), the clipboard, the
// PDF, the preview and the printer first ask "Исходные данные изменены после расчёта. Составить
// отчёт по последнему расчёту?"; "Нет" does nothing.
//
//     TReportOutput report(lastRun, header, numbers, mainWindow,
//                          {[&] { return identity; }, [&](const TSampleIdentity& i) { ... }});
//     report.SetSampleFile([&] { return samples.CurrentFile(); });
//     commands.ExportPdf = [&] { report.ExportPdf(); };
//
// The file and print dialogs are asked through replaceable callbacks, so that a test gives a
// path or a printer set-up without a dialog: by default the save dialog of
// ui/platform/file_dialogs.h on the suggested path, and QPrintDialog. The suggested path is the
// name made from the identity (SuggestedPdfName) in the folder of the last report written in
// this session, else of the current sample file, else the user's home folder. A cancelled
// dialog writes and prints nothing. Failures show the "Error" box: for a file, with its path
// and the system's reason.
#pragma once

#include <QString>
#include <functional>

#include "ui/base/number_format.h"
#include "ui/model/report_header.h"
#include "ui/model/run_snapshot.h"
#include "ui/model/sample_identity.h"
#include "ui/output/report_document.h"

class QPrinter;
class QWidget;

namespace peskomer {

// The identity of the sample on screen, which the header dialog edits.
struct TIdentityLink {
    std::function<TSampleIdentity()> Get;
    std::function<void(const TSampleIdentity&)> Set;
};

class TReportOutput {
public:
    // The path to write, given the suggested path; empty when the user cancelled.
    using TAskPath = std::function<QString(const QString& suggestedPath)>;
    // Lets the user set up `printer`; false when the user cancelled.
    using TAskPrinter = std::function<bool(QPrinter& printer)>;

    // `parent`: the window the dialogs stand over.
    TReportOutput(const TLastRun& lastRun, TReportHeader& header, const TNumberFormat& numbers,
                  QWidget& parent, TIdentityLink identity);

    void SetAskPath(TAskPath ask) { askPath_ = std::move(ask); }
    // The current sample file's path (empty when there is none), for the suggested folder.
    void SetSampleFile(std::function<QString()> sampleFile) { sampleFile_ = std::move(sampleFile); }
    void SetAskPrinter(TAskPrinter ask) { askPrinter_ = std::move(ask); }

    // The report of the last completed run as it would be written now.
    TReportDocument Document() const;

    void EditHeader();    // "Данные для отчёта…"
    void CopyResults();   // "Копировать результаты"
    void ExportPdf();     // "Сохранить отчёт в PDF…"
    void PrintPreview();  // "Предварительный просмотр…"
    void Print();         // "Печать…"

    // Where the PDF save dialog starts.
    QString SuggestedPath() const;

private:
    // A run on view, and the user's yes while it is out of date.
    bool MayReport() const;

    const TLastRun& lastRun_;
    TReportHeader& header_;
    const TNumberFormat numbers_;
    QWidget& parent_;
    TIdentityLink identity_;
    TAskPath askPath_;
    TAskPrinter askPrinter_;
    std::function<QString()> sampleFile_;
    QString lastReportFolder_;  // of the last PDF written in this session
};

}  // namespace peskomer
