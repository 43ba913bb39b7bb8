#include "ui/register/table_import.h"

#include <QFile>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

namespace peskomer {

namespace {

// The file's bytes, or the system's reason why they cannot be read.
std::string FileBytes(const QString& path, QString& fault) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fault = file.errorString();
        return {};
    }
    std::string bytes(static_cast<std::size_t>(std::max<qint64>(file.size(), 0)), '\0');
    const qint64 got = file.read(bytes.data(), static_cast<qint64>(bytes.size()));
    if (got < 0 || file.error() != QFileDevice::NoError) {
        fault = file.errorString();
        return {};
    }
    bytes.resize(static_cast<std::size_t>(got));
    return bytes;
}

void Read(QPromise<TImportedTable>& promise, const QString& path,
          const std::optional<TTableForm>& into) {
    promise.setProgressRange(0, TTableImport::ProgressEnd);
    TImportedTable table;
    std::string bytes = FileBytes(path, table.Fault);
    if (table.Fault.isEmpty()) {
        const TReadProgress progress = [&promise](std::size_t done, std::size_t total) {
            promise.setProgressValue(
                static_cast<int>(total == 0 ? 0 : done * TTableImport::ProgressEnd / total));
            return !promise.isCanceled();
        };
        table = ImportTable(std::move(bytes), into ? &*into : nullptr, progress);
    }
    promise.addResult(std::move(table));
}

}  // namespace

TTableImport::TTableImport(QObject* parent) : QObject(parent) {
    connect(&watcher_, &QFutureWatcherBase::progressValueChanged, this, &TTableImport::Progress);
    connect(&watcher_, &QFutureWatcherBase::finished, this, [this] {
        running_ = false;
        emit Finished();
    });
}

TTableImport::~TTableImport() {
    if (running_) {
        Cancel();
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
    if (future.isCanceled() || future.resultCount() == 0) {
        TImportedTable cancelled;
        cancelled.Cancelled = true;
        return cancelled;
    }
    return future.takeResult();
}

}  // namespace peskomer
