#include "shell/CursorFile.h"

#include <QBuffer>
#include <QImage>
#include <QTest>
#include <QtEndian>

namespace {

void put16(QByteArray& out, int value) {
    char bytes[2];
    qToLittleEndian<quint16>(quint16(value), bytes);
    out.append(bytes, 2);
}
void put32(QByteArray& out, qint64 value) {
    char bytes[4];
    qToLittleEndian<quint32>(quint32(value), bytes);
    out.append(bytes, 4);
}

// A cursor file around one picture.
QByteArray cursorFile(int width, int height, QPoint hotspot, const QByteArray& picture,
                      int type = 2) {
    QByteArray out;
    put16(out, 0);
    put16(out, type);
    put16(out, 1);
    out.append(char(width));
    out.append(char(height));
    out.append(char(0));
    out.append(char(0));
    put16(out, hotspot.x());
    put16(out, hotspot.y());
    put32(out, picture.size());
    put32(out, 6 + 16);
    return out + picture;
}

QByteArray bitmapHeader(int width, int height, int bits, int colours = 0) {
    QByteArray out;
    put32(out, 40);
    put32(out, width);
    put32(out, height * 2);
    put16(out, 1);
    put16(out, bits);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, colours);
    put32(out, 0);
    return out;
}

// A 1-bit 32 x 32 arrow-less test picture: the colour bit is set on the left half, the mask
// makes the top row transparent. Rows are stored bottom first, padded to four bytes.
QByteArray monochrome() {
    QByteArray out = bitmapHeader(32, 32, 1, 2);
    put32(out, 0x000000);  // black
    put32(out, 0xffffff);  // white
    for (int row = 0; row < 32; ++row) out.append("\xff\xff\x00\x00", 4);
    for (int row = 0; row < 32; ++row) {
        const bool topRow = row == 31;
        out.append(topRow ? QByteArray("\xff\xff\xff\xff", 4) : QByteArray(4, '\0'));
    }
    return out;
}

}  // namespace

class TestCursorFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theShippedHandPointsWithItsFingertip() {
        const auto hand = cursor_file::load(qEnvironmentVariable("TAMBREL_APP_DIR") +
                                            QStringLiteral("/HAND-M.CUR"));
        QVERIFY(hand);
        QCOMPARE(hand->image.size(), QSize(32, 32));
        QCOMPARE(hand->hotspot, QPoint(5, 0));
        // The hotspot is on the fingertip's outline; the corner beside it is see-through.
        QCOMPARE(hand->image.pixel(hand->hotspot), qRgba(0, 0, 0, 255));
        QCOMPARE(qAlpha(hand->image.pixel(0, 0)), 0);
        QCOMPARE(hand->image.pixel(6, 3), qRgba(255, 255, 255, 255));
    }

    void monochromeBitmapUsesItsPaletteAndMask() {
        const auto c = cursor_file::read(cursorFile(32, 32, QPoint(3, 4), monochrome()));
        QVERIFY(c);
        QCOMPARE(c->hotspot, QPoint(3, 4));
        QCOMPARE(c->image.pixel(0, 5), qRgba(255, 255, 255, 255));
        QCOMPARE(c->image.pixel(20, 5), qRgba(0, 0, 0, 255));
        QCOMPARE(qAlpha(c->image.pixel(0, 0)), 0);  // masked top row
    }

    void thirtyTwoBitsKeepTheirAlphaAndFlipRows() {
        QByteArray picture = bitmapHeader(2, 2, 32);
        // Bottom row first: blue opaque, half-transparent red; then the top row: clear, green.
        for (quint32 bgra : {0xff0000ffu, 0x80ff0000u, 0x00000000u, 0xff00ff00u}) {
            put32(picture, bgra);
        }
        picture.append(QByteArray(2 * 4, '\0'));  // mask rows, ignored with alpha
        const auto c = cursor_file::read(cursorFile(2, 2, QPoint(1, 1), picture));
        QVERIFY(c);
        QCOMPARE(c->image.pixel(0, 1), qRgba(0, 0, 255, 255));
        QCOMPARE(c->image.pixel(1, 1), qRgba(255, 0, 0, 128));
        QCOMPARE(qAlpha(c->image.pixel(0, 0)), 0);
        QCOMPARE(c->image.pixel(1, 0), qRgba(0, 255, 0, 255));
    }

    void pngPictureKeepsTheEntrysHotspot() {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(qRgba(10, 20, 30, 255));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(image.save(&buffer, "PNG"));
        const auto c = cursor_file::read(cursorFile(16, 16, QPoint(15, 2), png));
        QVERIFY(c);
        QCOMPARE(c->hotspot, QPoint(15, 2));
        QCOMPARE(c->image.pixel(4, 4), qRgba(10, 20, 30, 255));
    }

    void damagedOrForeignFilesAreRefused() {
        const QByteArray good = cursorFile(32, 32, QPoint(3, 4), monochrome());
        QVERIFY(!cursor_file::read(QByteArray()));
        QVERIFY(!cursor_file::read(good.left(good.size() - 1)));  // picture cut short
        QVERIFY(!cursor_file::read(good.left(20)));               // directory cut short
        // An icon file carries no hotspot.
        QVERIFY(!cursor_file::read(cursorFile(32, 32, QPoint(1, 32), monochrome(), 1)));
        // A hotspot off the picture.
        QVERIFY(!cursor_file::read(cursorFile(32, 32, QPoint(40, 0), monochrome())));
        // A picture offset past the end.
        QByteArray farOffset = good;
        qToLittleEndian<quint32>(quint32(1) << 30, farOffset.data() + 18);
        QVERIFY(!cursor_file::read(farOffset));
        // An absurd bitmap size.
        QByteArray huge = good;
        qToLittleEndian<qint32>(1 << 30, huge.data() + 22 + 4);
        QVERIFY(!cursor_file::read(huge));
        QVERIFY(!cursor_file::load(QStringLiteral("/no/such/HAND-M.CUR")));
    }
};

QTEST_GUILESS_MAIN(TestCursorFile)
#include "tst_cursor_file.moc"
