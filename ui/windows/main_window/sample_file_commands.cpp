#include "ui/windows/main_window/sample_file_commands.h"

#include <QFileDialog>
#include <QFileInfo>

#include "ui/platform/message_boxes.h"

namespace peskomer {

namespace {

QString Filter() {
    return QStringLiteral("Пробы Peskomer (*%1)").arg(QLatin1String(SampleFileSuffix));
}

QString WithSuffix(const QString& path) {
    const QString suffix = QLatin1String(SampleFileSuffix);
    return path.endsWith(suffix, Qt::CaseInsensitive) ? path : path + suffix;
}

}  // namespace

TSamplePathAskers SampleFileDialogs(QWidget* parent) {
    TSamplePathAskers askers;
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
                                 TSamplePathAskers askers)
    : window_(std::move(window)),
      header_(header),
      separator_(std::move(separator)),
      askers_(std::move(askers)) {}

void TSampleCommands::Open() {
    const QString path = askers_.Open(current_);
    if (!path.isEmpty()) {
        OpenPath(path);
    }
}

void TSampleCommands::OpenPath(const QString& path) {
    const TSampleReading reading = ReadSampleFile(path, separator_);
    if (!reading.Texts) {
        ShowErrorBox(reading.Fault);
        return;
    }
    Put(*reading.Texts);
    if (reading.Report) {
        header_ = *reading.Report;
    }
    Became(path);
}

TSampleTexts TSampleCommands::CurrentTexts() const {
    return window_.Texts();
}

void TSampleCommands::LoadTexts(const TSampleTexts& texts) {
    Put(WithSeparator(texts, separator_));
    current_.clear();
    if (onChange_) {
        onChange_();
    }
}

void TSampleCommands::Put(const TSampleTexts& texts) {
    window_.Put(texts);
}

void TSampleCommands::Save() {
    if (current_.isEmpty()) {
        SaveAs();
    } else {
        SaveTo(current_);
    }
}

void TSampleCommands::SaveAs() {
    const QString path = askers_.Save(current_);
    if (!path.isEmpty()) {
        SaveTo(WithSuffix(path));
    }
}

void TSampleCommands::SaveTo(const QString& path) {
    std::optional<TReportHeader> report;
    if (HeaderFilledIn(header_)) {
        report = header_;
    }
    if (const QString fault = WriteSampleFile(path, window_.Texts(), report); !fault.isEmpty()) {
        ShowErrorBox(fault);
        return;
    }
    Became(path);
}

void TSampleCommands::Became(const QString& path) {
    current_ = QFileInfo(path).absoluteFilePath();
    recent_.removeAll(current_);
    recent_.prepend(current_);
    while (recent_.size() > RecentCount) {
        recent_.removeLast();
    }
    if (onChange_) {
        onChange_();
    }
}

}  // namespace peskomer
