// The one whole-file reader: a file up to its limit read whole, one byte more refused, a huge
// sparse file refused by its size without being read, a device without a size stopped past
// the limit, and the system's reason for a file that cannot be opened.
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/base/file_reading.h"

using namespace peskomer;

namespace {

constexpr qint64 MiB = qint64{1} << 20;

// How the test makes the file it reads.
enum TMade { Filled, Sparse, Missing, Folder, Device };

}  // namespace

class FileReadingTest : public QObject {
    Q_OBJECT

private slots:
    void readsOrRefuses_data();
    void readsOrRefuses();
};

void FileReadingTest::readsOrRefuses_data() {
    QTest::addColumn<int>("made");
    QTest::addColumn<qint64>("size");     // of the file made
    QTest::addColumn<QString>("reason");  // empty: read whole
    const QString tooLarge = QStringLiteral("файл больше 1 МБ");
    QTest::newRow("empty") << int(Filled) << qint64{0} << QString();
    QTest::newRow("as large as allowed") << int(Filled) << MiB << QString();
    QTest::newRow("one byte more") << int(Filled) << MiB + 1 << tooLarge;
    QTest::newRow("5 GiB, sparse") << int(Sparse) << 5 * 1024 * MiB << tooLarge;
    QTest::newRow("a device without a size") << int(Device) << qint64{0} << tooLarge;
    QTest::newRow("no such file") << int(Missing) << qint64{0}
                                  << QStringLiteral("No such file or directory");
    QTest::newRow("a folder") << int(Folder) << qint64{0}
                              << QStringLiteral("file to open is a directory");
}

void FileReadingTest::readsOrRefuses() {
    QFETCH(int, made);
    QFETCH(qint64, size);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("файл"));
    QByteArray content;
    if (made == Filled || made == Sparse) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (made == Filled) {
            for (qint64 i = 0; i < size; ++i) {
                content.append(static_cast<char>('a' + i % 26));
            }
            QCOMPARE(file.write(content), size);
        } else {
            QVERIFY(file.resize(size));
        }
    } else if (made == Folder) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("файл")));
    } else if (made == Device) {
        path = QStringLiteral("/dev/zero");
    }
    QByteArray bytes("untouched");
    QCOMPARE(ReadWholeFile(path, 1, bytes), reason);
    QCOMPARE(bytes, reason.isEmpty() ? content : QByteArray("untouched"));
}

QTEST_GUILESS_MAIN(FileReadingTest)
#include "file_reading_test.moc"
