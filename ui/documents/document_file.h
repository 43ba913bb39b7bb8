// A document kept in a file, as its window's "Открыть…", "Сохранить" and "Сохранить как…" work
// on it: the current file, the recent files where the document keeps them, and the suffix a
// saved name gets. The sample in the main window and the register's survey each have one.
//
//     TDocumentFile file(SampleFileSuffix, {load, store}, SampleFileDialogs(&window),
//                        ShowErrorBox, 5);
//     file.SetOnChange([&] { menu->SetRecentFiles(file.RecentFiles(), ...); });
//
// Files are touched only where the user names them: the commands ask for a path through the
// askers (file dialogs in the program, plain functions in tests). "Сохранить" writes to the
// current file and asks for a name only while there is none; a name that does not end in the
// suffix (in any case) gets it. Every failure goes to the fault callback (the "Error" box in
// the program) with the document's own words, which name the file and the reason, and then
// changes nothing: neither the document (its Load takes nothing in when it fails), nor the
// current file, nor the recent list.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace peskomer {

// Asks the user for a path, starting from `start` (the current file, or empty); an empty
// answer means cancelled.
using TPathAsker = std::function<QString(const QString& start)>;

struct TFileAskers {
    TPathAsker Open;
    TPathAsker Save;
};

// The document's side of its file; each gives the fault, empty when done.
struct TDocumentIo {
    std::function<QString(const QString& path)> Load;   // reads `path` and takes it in
    std::function<QString(const QString& path)> Store;  // writes the document to `path`
};

class TDocumentFile {
public:
    // `suffix` with its dot, ".peskomer"; no recent files with `recentCount` 0.
    TDocumentFile(const char* suffix, TDocumentIo io, TFileAskers askers,
                  std::function<void(const QString& fault)> showFault, int recentCount = 0);

    void SetAskers(TFileAskers askers) { askers_ = std::move(askers); }
    // Called after every successful open or save, and after Forget.
    void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

    // Each true when it opened or saved; false when the user cancelled or it failed.
    bool Open();                         // asks for a file, then OpenPath
    bool OpenPath(const QString& path);  // also a recent file's entry
    bool Save();                         // to the current file; while there is none, SaveAs
    bool SaveAs();                       // asks for a name, then saves
    // The document is no file's any more (a new one, or one put in from elsewhere): the next
    // "Сохранить" asks for a name.
    void Forget();

    // Absolute; empty before the first open or save and after Forget.
    const QString& CurrentFile() const { return current_; }
    // At most `recentCount`, newest first, each once.
    const QStringList& RecentFiles() const { return recent_; }

private:
    bool SaveTo(const QString& path);
    void Became(const QString& path);  // `path` is the current file now
    void Changed() const;

    QString suffix_;
    TDocumentIo io_;
    TFileAskers askers_;
    std::function<void(const QString&)> showFault_;
    int recentCount_;
    std::function<void()> onChange_;
    QString current_;
    QStringList recent_;
};

}  // namespace peskomer
