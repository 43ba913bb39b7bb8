// The one way the windows read a whole file: the sample file, the survey file, an imported
// table. A file larger than its reader allows is refused before it is read into memory; a
// device or a pipe, which tell no size, as soon as it has given more.
#pragma once

#include <QByteArray>
#include <QString>

namespace peskomer {

// Reads the whole of `path` into `bytes`, at most `megabytes` MiB. Empty when read; otherwise
// the reason, for the caller to put after the file's name: the system's ("No such file or
// directory", in the translation the program has installed), or "файл больше 16 МБ"; `bytes`
// is then left as it was.
QString ReadWholeFile(const QString& path, int megabytes, QByteArray& bytes);

}  // namespace peskomer
