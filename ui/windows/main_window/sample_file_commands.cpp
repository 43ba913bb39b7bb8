/*
 * Joins the main window, the report header and the sample file format to the general document
 * commands. TDocumentFile is given Load and Store as callbacks and the dialogs as askers; Load and
 * Store move the data between a file and the window.
 */
#include "ui/windows/main_window/sample_file_commands.h"

#include "ui/platform/file_dialogs.h"
#include "ui/platform/message_boxes.h"

namespace peskomer {

TFileAskers SampleFileDialogs(QWidget* parent) {
    const QStringList filters{
        QStringLiteral("Пробы Peskomer (*%1)").arg(QLatin1String(SampleFileSuffix))};
    TFileAskers askers;
    // The filters are captured by value because the askers outlive this function; the parent is a
    // bare pointer and must outlive them.
    askers.Open = [parent, filters](const QString& start) {
        return AskFileToOpen(parent, {QStringLiteral("Открыть пробу"), filters, start, {}});
    };
    askers.Save = [parent, filters](const QString& start) {
        return AskFileToSave(parent, {QStringLiteral("Сохранить пробу"), filters, start,
                                      QString::fromLatin1(SampleFileSuffix)})
            .Path;
    };
    return askers;
}

// The callbacks capture this, so the object must stay at its address while file_ can call them.
TSampleCommands::TSampleCommands(TSampleWindowLink window, TReportHeader& header, QString separator,
                                 TFileAskers askers)
    : window_(std::move(window)),
      header_(header),
      separator_(std::move(separator)),
      file_(SampleFileSuffix,
            {[this](const QString& path) { return Load(path); },
             [this](const QString& path) { return Store(path); }},
            std::move(askers), ShowErrorBox, RecentCount) {}

void TSampleCommands::LoadTexts(const TSampleTexts& texts) {
    window_.Put(WithSeparator(texts, separator_));
    file_.Forget();
}

// Returns the fault's text, or an empty string once the sample is in the window. A fault returns
// before anything is changed, so the window and the header keep their contents.
QString TSampleCommands::Load(const QString& path) {
    const TSampleReading reading = ReadSampleFile(path, separator_);
    if (!reading.Texts) {
        return reading.Fault;
    }
    window_.Put(*reading.Texts);
    if (reading.Report) {
        header_ = *reading.Report;
    }
    return {};
}

// A header not filled in is left out of the file, so that opening the file later does not replace
// the session's header in Load.
QString TSampleCommands::Store(const QString& path) const {
    std::optional<TReportHeader> report;
    if (HeaderFilledIn(header_)) {
        report = header_;
    }
    return WriteSampleFile(path, window_.Texts(), report);
}

}  // namespace peskomer
