/*
 * Writes a report document to a PDF through a QSaveFile and forms the file names for it. WritePdf
 * opens, paints and commits in that order, and each failing step returns its reason. The name
 * helpers work on strings alone and touch no file.
 */
#include "ui/report/report_pdf.h"

#include <QPdfWriter>
#include <QSaveFile>

#include "ui/report/report_painter.h"

namespace peskomer {

namespace {

bool FileNameCharacter(QChar c) {
    return c.unicode() >= 0x20 && c.unicode() != 0x7f && !QStringLiteral("/\\:*?\"<>|").contains(c);
}

// Trims blanks and dots at both ends: a name cannot end in a dot on some systems, and one
// starting with a dot is hidden.
QString TrimName(const QString& name) {
    // The two ends close in on each other: " .a.b. " gives "a.b", and a name of blanks and dots
    // only gives an empty one.
    qsizetype from = 0;
    qsizetype to = name.size();
    const auto trimmed = [](QChar c) { return c.isSpace() || c == QLatin1Char('.'); };
    while (from < to && trimmed(name[from])) {
        ++from;
    }
    while (to > from && trimmed(name[to - 1])) {
        --to;
    }
    return name.mid(from, to - from);
}

}  // namespace

TPdfWrite WritePdf(const TReportDocument& report, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return {false, file.errorString()};
    }
    bool painted = false;
    {
        // The block ends the writer before the file it points to is committed or cancelled.
        QPdfWriter writer(&file);
        SetReportPage(writer);
        writer.setTitle(report.Title);
        writer.setCreator(report.Program);
        painted = PaintReport(report, writer);
    }
    if (!painted) {
        // The reason is read before cancelWriting. A painting failure without a file error gets a
        // text of its own.
        const QString reason = file.error() != QFileDevice::NoError
                                   ? file.errorString()
                                   : QStringLiteral("страницы отчёта не удалось нарисовать");
        file.cancelWriting();
        return {false, reason};
    }
    if (!file.commit()) {
        return {false, file.errorString()};
    }
    return {true, {}};
}

QString SuggestedPdfName(const TReportHeader& header) {
    QString sample;
    for (const QChar c : header.Sample) {
        if (FileNameCharacter(c)) {
            sample += c;
        }
    }
    // Blanks are collapsed after the characters are dropped, then the ends trimmed: "BH-1/2 : 3
    // m." becomes "BH-12 3 m".
    sample = TrimName(sample.simplified());
    // An invalid header date gives way to today's, so the name has a date either way.
    const QDate date = header.Date.isValid() ? header.Date : QDate::currentDate();
    const QString stem = sample.isEmpty() ? QStringLiteral("peskomer") : sample;
    return stem + QLatin1Char('-') + date.toString(QStringLiteral("yyyy-MM-dd")) +
           QStringLiteral(".pdf");
}

QString WithPdfSuffix(const QString& path) {
    if (path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        return path;
    }
    return path + QStringLiteral(".pdf");
}

}  // namespace peskomer
