// PDF files joined into one: every page of each in turn, each page's text and size kept, the
// first file's title; a part that is no PDF gives no file.
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

#include "poppler.h"
#include "ui/output/pdf_join.h"

using namespace peskomer;
using namespace peskomer::testing;

namespace {

// A PDF of `pages` pages, each with its name and number, portrait or landscape.
QByteArray Pdf(const QString& name, int pages, QPageLayout::Orientation orientation) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(name);
    // Set before the painter begins, so that the first page has this orientation too.
    writer.setPageOrientation(orientation);
    QPainter painter(&writer);
    for (int page = 1; page <= pages; ++page) {
        // The writer starts with a page open, so three pages take two calls.
        if (page > 1) {
            writer.newPage();
        }
        painter.drawText(QPointF(200, 400), QStringLiteral("%1 страница %2").arg(name).arg(page));
    }
    // Ending the painter writes the rest of the PDF; `bytes` is complete only after it, so it must
    // come before the return.
    painter.end();
    return bytes;
}

}  // namespace

class PdfJoinTest : public QObject {
    Q_OBJECT

private slots:
    void pagesOfEachInTurn();
    void notAPdf();
};

void PdfJoinTest::pagesOfEachInTurn() {
    const QByteArray joined = JoinPdfs({Pdf(QStringLiteral("первый"), 2, QPageLayout::Landscape),
                                        Pdf(QStringLiteral("второй"), 1, QPageLayout::Portrait),
                                        Pdf(QStringLiteral("третий"), 3, QPageLayout::Portrait)});
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("joined.pdf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(joined);
    // Closing flushes the file, so that pdftotext, a separate process, reads all of it.
    file.close();
    // pdftotext ends each page with a form feed; the empty piece after the last one is skipped.
    const QStringList pages =
        PopplerOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")})
            .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    const QStringList expected = {"первый страница 1", "первый страница 2", "второй страница 1",
                                  "третий страница 1", "третий страница 2", "третий страница 3"};
    // A different count ends the test here, which keeps `pages[i]` below in range.
    QCOMPARE(pages.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QCOMPARE(pages[i].trimmed(), expected[i]);
    }
    // With a page range pdfinfo gives each page's size in points. Page 1 is the landscape file's
    // first; page 3, after its two pages, is the portrait file's only one.
    const QString info =
        PopplerOutput(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                  QStringLiteral("-l"), QStringLiteral("3"), path});
    QVERIFY2(info.contains(QStringLiteral("Title:           первый")), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("Page    1 size:  842 x 595")), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("Page    3 size:  595 x 842")), qPrintable(info));
}

void PdfJoinTest::notAPdf() {
    const QByteArray one = Pdf(QStringLiteral("первый"), 1, QPageLayout::Portrait);
    // A single part comes back byte for byte.
    QCOMPARE(JoinPdfs({one}), one);
    // A PDF header alone is not enough, and one bad part empties the whole result, though the part
    // before it is good.
    QCOMPARE(JoinPdfs({one, QByteArray("%PDF-1.4 not a file")}), QByteArray());
    QCOMPARE(JoinPdfs({}), QByteArray());
}

QTEST_MAIN(PdfJoinTest)
#include "pdf_join_test.moc"
