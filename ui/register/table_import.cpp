/*
 * Runs a table import on a pool thread and hands its progress, end and result to the owner. Start
 * launches Read, the watcher turns the future's events into this object's signals, and Take moves
 * the table out once Finished has come.
 */
#include "ui/register/table_import.h"

#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include "ui/base/file_reading.h"

namespace peskomer {

namespace {

void Read(QPromise<TImportedTable>& promise, const QString& path,
          const std::optional<TTableForm>& into) {
    promise.setProgressRange(0, TTableImport::ProgressEnd);
    TImportedTable table;
    QByteArray bytes;
    table.Fault = ReadWholeFile(path, ImportedTableLimitMiB, bytes);
    if (table.Fault.isEmpty()) {
        const TReadProgress progress = [&promise](std::size_t done, std::size_t total) {
            // 512 of 2048 gives 250; a total of 0 reports 0 instead of dividing by it.
            promise.setProgressValue(
                static_cast<int>(total == 0 ? 0 : done * TTableImport::ProgressEnd / total));
            return !promise.isCanceled();
        };
        table = ImportTable(bytes.toStdString(), into ? &*into : nullptr, progress);
    }
    promise.addResult(std::move(table));
}

}  // namespace

TTableImport::TTableImport(QObject* parent) : QObject(parent) {
    connect(&watcher_, &QFutureWatcherBase::progressValueChanged, this, &TTableImport::Progress);
    connect(&watcher_, &QFutureWatcherBase::finished, this, [this] {
        // Cleared before the signal, so a Finished handler sees Running() false and may start the
        // next import.
        running_ = false;
        emit Finished();
    });
}

TTableImport::~TTableImport() {
    if (running_) {
        Cancel();
        // Cancel only asks; the wait keeps the reading from outliving this object.
        watcher_.waitForFinished();
    }
}

void TTableImport::Start(const QString& path, std::optional<TTableForm> into) {
    running_ = true;
    watcher_.setFuture(QtConcurrent::run(Read, path, std::move(into)));
}

void TTableImport::Cancel() {
    if (running_) {
        watcher_.cancel();
    }
}

TImportedTable TTableImport::Take() {
    QFuture<TImportedTable> future = watcher_.future();
    // A future never started also counts as cancelled, and takeResult needs a result to be there.
    if (future.isCanceled() || future.resultCount() == 0) {
        TImportedTable cancelled;
        cancelled.Cancelled = true;
        return cancelled;
    }
    return future.takeResult();
}

}  // namespace peskomer
