// The main window's sample-file commands: "Открыть пробу…", "Сохранить пробу", "Сохранить
// пробу как…", the current file and the files opened or saved in this session, over the one
// document-file command set (ui/documents/document_file.h), whose rules they follow.
//
//     TSampleCommands samples({[&] { return form1.Texts(); },
//                              [&](const TSampleTexts& t) { form1.PutTexts(t); }},
//                             header, numbers.DecimalSeparator(), SampleFileDialogs(&form1));
//     samples.SetOnChange([&] { menu->SetRecentFiles(samples.RecentFiles(), ...); });
//
// The sample's identity goes into the file with the input; the session's header lines of the
// report go into it when they were filled in, and come out of a file that has them. Opening
// puts the sample into the main window as a new one: the last run is dropped and nothing is
// computed. A refused or failed save leaves the file on disk as it was (sample_file.h).
#pragma once

#include "ui/documents/document_file.h"
#include "ui/documents/sample_file.h"
#include "ui/model/report_header.h"

class QWidget;

namespace peskomer {

// What the commands need of the main window.
struct TSampleWindowLink {
    std::function<TSampleTexts()> Texts;           // the input and identity as they stand
    std::function<void(const TSampleTexts&)> Put;  // puts a sample in, dropping the last run
};

// The file dialogs over `parent`, "Открыть пробу" and "Сохранить пробу", filter "Пробы Peskomer
// (*.peskomer)".
TFileAskers SampleFileDialogs(QWidget* parent);

class TSampleCommands {
public:
    static constexpr int RecentCount = 5;

    TSampleCommands(TSampleWindowLink window, TReportHeader& header, QString separator,
                    TFileAskers askers);

    void SetPathAskers(TFileAskers askers) { file_.SetAskers(std::move(askers)); }
    // Called after every successful open or save, and after LoadTexts.
    void SetOnChange(std::function<void()> onChange) { file_.SetOnChange(std::move(onChange)); }

    void Open() { file_.Open(); }
    void OpenPath(const QString& path) { file_.OpenPath(path); }
    void Save() { file_.Save(); }
    void SaveAs() { file_.SaveAs(); }

    // The main window's input with the sample's identity, as a save would write it (without
    // the session's header lines).
    TSampleTexts CurrentTexts() const { return window_.Texts(); }
    // Puts `texts` into the main window as opening a file does (the last run dropped, nothing
    // computed; the session's header lines stay) and forgets the current file, so that the
    // next "Сохранить пробу" asks for a name.
    void LoadTexts(const TSampleTexts& texts);

    const QString& CurrentFile() const { return file_.CurrentFile(); }
    const QStringList& RecentFiles() const { return file_.RecentFiles(); }

private:
    QString Load(const QString& path);
    QString Store(const QString& path) const;

    TSampleWindowLink window_;
    TReportHeader& header_;
    QString separator_;
    TDocumentFile file_;
};

}  // namespace peskomer
