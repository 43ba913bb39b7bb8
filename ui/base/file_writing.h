// The windows' way to the one atomic writer (survey/atomic_file.h): a file written whole or
// not at all, its fault as a text for the error box.
#pragma once

#include <QByteArray>
#include <QString>

namespace peskomer {

// Writes `bytes` as the whole content of `path`. Empty when written; otherwise the writer's
// fault, which names the file and the system's reason, and the old file is as it was.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace peskomer
