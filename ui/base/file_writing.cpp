#include "ui/base/file_writing.h"

#include <QFile>
#include <string_view>

#include "survey/atomic_file.h"

namespace peskomer {

QString WriteWholeFile(const QString& path, const QByteArray& bytes) {
    try {
        survey::WriteFileAtomically(
            QFile::encodeName(path).toStdString(),
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } catch (const survey::TFileError& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

}  // namespace peskomer
