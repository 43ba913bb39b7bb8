// A table imported off the user-interface thread: the file read, decoded and its records made
// rows on a thread of the pool, the progress told in thousandths of the file, "Отмена" heard
// between records.
//
//     TTableImport import;
//     connect(&import, &TTableImport::Progress, bar, &QProgressBar::setValue);  // 0..1000
//     connect(&import, &TTableImport::Finished, this, [&] { Use(import.Take()); });
//     import.Start(path, std::nullopt);
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <optional>

#include "ui/model/table_form.h"
#include "ui/register/register_table.h"

namespace peskomer {

class TTableImport : public QObject {
    Q_OBJECT

public:
    static constexpr int ProgressEnd = 1000;

    explicit TTableImport(QObject* parent = nullptr);
    ~TTableImport() override;  // cancels the reading and waits for it

    // Reads the table at `path` as ImportTable does, into `into`'s slots when given. Not while
    // Running().
    void Start(const QString& path, std::optional<TTableForm> into);
    bool Running() const { return running_; }
    void Cancel();
    // The table read, once Finished: its Fault (the file's reason, or the table's) or its rows.
    TImportedTable Take();

signals:
    void Progress(int thousandths);
    void Finished();

private:
    QFutureWatcher<TImportedTable> watcher_;
    bool running_ = false;
};

}  // namespace peskomer
