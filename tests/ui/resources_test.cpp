// The pictures compiled into the program: the splash's and the About window's are read by
// Qt's own PPM reader at their sizes, and they and Qt's translation are stored uncompressed
// (read in place at start-up); every glyph and the icon load at their sizes, the 16-colour
// ones with at most 16 colours and no partly transparent pixel.
#include <QImage>
#include <QImageReader>
#include <QResource>
#include <QSet>
#include <QtTest>

class ResourcesTest : public QObject {
    Q_OBJECT

private slots:
    void readInPlace_data();
    void readInPlace();
    void pictures_data();
    void pictures();
    void glyphs_data();
    void glyphs();
};

void ResourcesTest::readInPlace_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("splash") << ":/pictures/splash.ppm";
    QTest::newRow("about") << ":/pictures/about.ppm";
    QTest::newRow("Qt's translation") << ":/translations/qtbase_ru.qm";
}

void ResourcesTest::readInPlace() {
    QFETCH(QString, path);
    const QResource resource(path);
    QVERIFY2(resource.isValid(), qPrintable(path));
    QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
}

void ResourcesTest::pictures_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("splash") << ":/pictures/splash.ppm" << QSize(450, 314);
    QTest::newRow("about") << ":/pictures/about.ppm" << QSize(118, 129);
}

// The format is told by the contents: a JPEG under the name .ppm would be read as "jpeg",
// through the plugin that start-up does without.
void ResourcesTest::pictures() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), QByteArray("ppm"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
}

void ResourcesTest::glyphs_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("sixteenColours");
    QTest::newRow("broom") << ":/glyphs/broom.png" << QSize(32, 32) << true;
    QTest::newRow("book") << ":/glyphs/book.png" << QSize(32, 32) << true;
    QTest::newRow("example") << ":/glyphs/example.png" << QSize(58, 58) << false;
    QTest::newRow("calculator") << ":/glyphs/calculator.png" << QSize(32, 32) << true;
    QTest::newRow("exit") << ":/glyphs/exit.png" << QSize(32, 32) << true;
    QTest::newRow("inverse") << ":/glyphs/inverse.png" << QSize(68, 48) << false;
    QTest::newRow("icon") << ":/icons/peskomer.png" << QSize(32, 32) << true;
}

void ResourcesTest::glyphs() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(bool, sixteenColours);
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
    if (!sixteenColours) {
        return;
    }
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            QVERIFY2(alpha == 0 || alpha == 255,
                     qPrintable(QStringLiteral("partly transparent at %1, %2").arg(x).arg(y)));
            colours.insert(line[x]);
        }
    }
    QVERIFY2(colours.size() <= 16, qPrintable(QStringLiteral("%1 colours").arg(colours.size())));
}

QTEST_MAIN(ResourcesTest)
#include "resources_test.moc"
