// Poppler's command-line tools (pdftotext, pdftoppm, pdfinfo) for the tests that read back a
// PDF the program wrote.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace peskomer::testing {

// Runs `tool`; false, with its error output as a warning, when it failed. A large PDF takes
// a while under the sanitizers: up to a minute.
inline bool Poppler(const QString& tool, const QStringList& arguments, QString* output = nullptr) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
        return false;
    }
    if (output != nullptr) {
        *output = QString::fromUtf8(process.readAllStandardOutput());
    }
    return true;
}

// What `tool` wrote; empty when it failed.
inline QString PopplerOutput(const QString& tool, const QStringList& arguments) {
    QString output;
    Poppler(tool, arguments, &output);
    return output;
}

}  // namespace peskomer::testing
