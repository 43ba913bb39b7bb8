// The main window's sample-file commands: "Открыть пробу…", "Сохранить пробу", "Сохранить
// пробу как…", the current file and the files opened or saved in this session.
//
//     TSampleCommands samples({[&] { return form1.Texts(); },
//                              [&](const TSampleTexts& t) { form1.PutTexts(t); }},
//                             header, numbers.DecimalSeparator(), SampleFileDialogs(&form1));
//     samples.SetOnChange([&] { menu->SetRecentFiles(samples.RecentFiles(), ...); });
//
// Files are touched only where the user names them: the commands ask for a path through the
// askers (file dialogs in the program, plain functions in tests), and nothing is kept beyond
// the session. "Сохранить пробу" writes to the current file and asks for a name only while
// there is none; a name without ".peskomer" gets it. The sample's identity goes into the file
// with the input; the session's header lines of the report go into it when they were filled
// in, and come out of a file that has them. Opening puts the sample into the main window as
// a new one: the last run is dropped and nothing is computed.
//
// Every failure shows the "Error" box with the file's path and the reason, and then changes
// nothing: neither the window, nor the current file, nor the recent list. A refused or failed
// save leaves the file on disk as it was (sample_file.h).
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "ui/documents/sample_file.h"
#include "ui/model/report_header.h"

class QWidget;

namespace peskomer {

// What the commands need of the main window.
struct TSampleWindowLink {
    std::function<TSampleTexts()> Texts;           // the input and identity as they stand
    std::function<void(const TSampleTexts&)> Put;  // puts a sample in, dropping the last run
};

// Asks the user for a path, starting from `start` (the current file, or empty); an empty
// answer means cancelled.
using TPathAsker = std::function<QString(const QString& start)>;

struct TSamplePathAskers {
    TPathAsker Open;
    TPathAsker Save;
};

// The file dialogs over `parent`, filter "Пробы Peskomer (*.peskomer)"; the save dialog
// appends ".peskomer" to a name typed without a suffix before it asks about overwriting.
TSamplePathAskers SampleFileDialogs(QWidget* parent);

class TSampleCommands {
public:
    static constexpr int RecentCount = 5;

    TSampleCommands(TSampleWindowLink window, TReportHeader& header, QString separator,
                    TSamplePathAskers askers);

    void SetPathAskers(TSamplePathAskers askers) { askers_ = std::move(askers); }
    // Called after every successful open or save.
    void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

    void Open();                         // asks for a file, then OpenPath
    void OpenPath(const QString& path);  // also a recent file's entry
    void Save();                         // to the current file; the first time, SaveAs
    void SaveAs();                       // asks for a name, then saves

    // The main window's input with the sample's identity, as a save would write it (without
    // the session's header lines).
    TSampleTexts CurrentTexts() const;
    // Puts `texts` into the main window as opening a file does (the last run dropped, nothing
    // computed; the session's header lines stay) and forgets the current file, so that the
    // next "Сохранить пробу" asks for a name.
    void LoadTexts(const TSampleTexts& texts);

    // Absolute paths; empty before the first open or save and after LoadTexts.
    const QString& CurrentFile() const { return current_; }
    // At most RecentCount, newest first, each once.
    const QStringList& RecentFiles() const { return recent_; }

private:
    void Put(const TSampleTexts& texts);
    void SaveTo(const QString& path);
    void Became(const QString& path);  // `path` is the current file now

    TSampleWindowLink window_;
    TReportHeader& header_;
    QString separator_;
    TSamplePathAskers askers_;
    std::function<void()> onChange_;
    QString current_;
    QStringList recent_;
};

}  // namespace peskomer
