#include "ui/base/file_reading.h"

#include <QFile>
#include <algorithm>

namespace peskomer {

QString ReadWholeFile(const QString& path, int megabytes, QByteArray& bytes) {
    constexpr qint64 MiB = qint64{1} << 20;
    const qint64 limit = megabytes * MiB;
    const QString tooLarge = QStringLiteral("файл больше %1 МБ").arg(megabytes);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return file.errorString();
    }
    if (!file.isSequential() && file.size() > limit) {
        return tooLarge;
    }
    // Piece by piece up to one byte past the limit: a file that grows while it is read, or a
    // device without a size, is stopped there.
    QByteArray content;
    while (true) {
        const QByteArray piece = file.read(std::min(limit + 1 - content.size(), MiB));
        if (file.error() != QFileDevice::NoError) {
            return file.errorString();
        }
        if (piece.isEmpty()) {
            break;
        }
        content += piece;
        if (content.size() > limit) {
            return tooLarge;
        }
    }
    bytes = std::move(content);
    return {};
}

}  // namespace peskomer
