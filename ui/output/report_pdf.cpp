#include "ui/output/report_pdf.h"
#include "ui/base/file_writing.h"

#include <QBuffer>
#include <QFile>
#include <QPdfWriter>

#include "ui/output/report_painter.h"

namespace peskomer {

namespace {

bool FileNameCharacter(QChar c) {
    return c.unicode() >= 0x20 && c.unicode() != 0x7f && !QStringLiteral("/\\:*?\"<>|").contains(c);
}

// Trims blanks and dots at both ends: a name cannot end in a dot on some systems, and one
// starting with a dot is hidden.
QString TrimName(const QString& name) {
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

// One part of a file name: every character a name cannot hold made "_", inner blanks single,
// blanks and dots trimmed at the ends.
QString NamePart(const QString& text) {
    QString part;
    for (const QChar c : text) {
        part += FileNameCharacter(c) ? c : QLatin1Char('_');
    }
    return TrimName(part.simplified());
}

}  // namespace

QByteArray PdfBytes(const TReportDocument& report) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool painted = false;
    {
        QPdfWriter writer(&buffer);
        SetReportPage(writer);
        writer.setTitle(report.Title);
        writer.setCreator(report.Program);
        painted = PaintReport(report, writer);
    }  // the writer ends the document when it goes
    return painted ? bytes : QByteArray();
}

TPdfWrite WritePdf(const TReportDocument& report, const QString& path) {
    const QByteArray bytes = PdfBytes(report);
    if (bytes.isEmpty()) {
        return {false, QStringLiteral("страницы отчёта не удалось нарисовать")};
    }
    const QString fault = WriteWholeFile(path, bytes);
    return {fault.isEmpty(), fault};
}

QString SuggestedPdfName(const TSampleIdentity& identity, const TReportHeader& header) {
    QStringList parts;
    for (const QString& line : {identity.Borehole, identity.Depth, identity.SampleId}) {
        if (const QString part = NamePart(line); !part.isEmpty()) {
            parts << part;
        }
    }
    if (!parts.isEmpty()) {
        return parts.join(QLatin1Char('_')) + QStringLiteral(".pdf");
    }
    const QDate date = header.Date.isValid() ? header.Date : QDate::currentDate();
    return QStringLiteral("peskomer-") + date.toString(QStringLiteral("yyyy-MM-dd")) +
           QStringLiteral(".pdf");
}

QString WithPdfSuffix(const QString& path) {
    if (path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        return path;
    }
    return path + QStringLiteral(".pdf");
}

}  // namespace peskomer
