#include "ui/windows/main_window/sample_file_commands.h"

#include <QFileDialog>
#include <QFileInfo>

#include "ui/platform/message_boxes.h"

namespace peskomer {

namespace {

QString Filter() {
    return QStringLiteral("Пробы Peskomer (*%1)").arg(QLatin1String(SampleFileSuffix));
}

}  // namespace

TFileAskers SampleFileDialogs(QWidget* parent) {
    TFileAskers askers;
    askers.Open = [parent](const QString& start) {
        return QFileDialog::getOpenFileName(parent, QStringLiteral("Открыть пробу"),
                                            QFileInfo(start).path(), Filter());
    };
    askers.Save = [parent](const QString& start) {
        QFileDialog dialog(parent, QStringLiteral("Сохранить пробу"), start, Filter());
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QString::fromLatin1(SampleFileSuffix).mid(1));
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    return askers;
}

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

QString TSampleCommands::Store(const QString& path) const {
    std::optional<TReportHeader> report;
    if (HeaderFilledIn(header_)) {
        report = header_;
    }
    return WriteSampleFile(path, window_.Texts(), report);
}

}  // namespace peskomer
