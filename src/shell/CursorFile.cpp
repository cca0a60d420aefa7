/*
 * Parses cursor-file bytes into an ARGB32 image and its hotspot: entries() reads the directory,
 * nearestTo32() picks one image, and read() checks its byte range before decoding it with Qt's PNG
 * reader or decodeBitmap(), which draws colours and mask by hand. load() caps the file's size
 * first.
 */
#include "shell/CursorFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace cursor_file {

namespace {

// The directory header: reserved word, type and image count, 16 bits each.
constexpr int kDirectorySize = 6;
// Each directory entry: width, height, colour count and reserved bytes, hotspot x and y, then the
// image's size and offset.
constexpr int kEntrySize = 16;
// Any other type, an icon's among them, is refused.
constexpr std::uint16_t kCursorType = 2;
// The classic bitmap header; longer ones are accepted, shorter ones refused.
constexpr std::uint32_t kBitmapHeaderSize = 40;
// The bitmaps of a cursor never need more; a larger size in the header is damaged data.
constexpr std::int32_t kLargestSide = 1024;

struct Entry {
    int width;
    int height;
    QPoint hotspot;
    std::uint32_t size;
    std::uint32_t offset;
};

// Little-endian fields at an offset that the caller has checked lies inside the data.
std::uint16_t u16(const QByteArray& data, qsizetype at) {
    return qFromLittleEndian<std::uint16_t>(data.constData() + at);
}
std::uint32_t u32(const QByteArray& data, qsizetype at) {
    return qFromLittleEndian<std::uint32_t>(data.constData() + at);
}
std::int32_t i32(const QByteArray& data, qsizetype at) {
    return qFromLittleEndian<std::int32_t>(data.constData() + at);
}

std::vector<Entry> entries(const QByteArray& data) {
    if (data.size() < kDirectorySize || u16(data, 0) != 0 || u16(data, 2) != kCursorType) {
        return {};
    }
    const int count = u16(data, 4);
    // All entries must fit: 3 images need 6 + 3 × 16 = 54 bytes.
    if (data.size() < kDirectorySize + qsizetype(count) * kEntrySize) return {};
    std::vector<Entry> found;
    for (int i = 0; i < count; ++i) {
        const qsizetype at = kDirectorySize + qsizetype(i) * kEntrySize;
        // A side byte of 0 stands for 256 pixels.
        const auto side = [](std::uint8_t value) { return value == 0 ? 256 : int(value); };
        found.push_back({side(std::uint8_t(data[at])), side(std::uint8_t(data[at + 1])),
                         QPoint(u16(data, at + 4), u16(data, at + 6)), u32(data, at + 8),
                         u32(data, at + 12)});
    }
    return found;
}

const Entry* nearestTo32(const std::vector<Entry>& found) {
    const Entry* best = nullptr;
    for (const Entry& e : found) {
        // Only the width is compared, and a tie keeps the earlier entry: of widths 16 and 48, 16
        // wins; no entries give null.
        const auto distance = [](const Entry& x) { return std::abs(x.width - 32); };
        if (!best || distance(e) < distance(*best)) best = &e;
    }
    return best;
}

// Bytes in one bitmap row, which is padded to a multiple of four.
qsizetype stride(std::int32_t width, int bits) {
    // E.g. 10 pixels at 1 bit take 4 bytes, at 24 bits (240 + 31) / 32 × 4 = 32 bytes.
    return ((qsizetype(width) * bits + 31) / 32) * 4;
}

bool bit(const char* row, int x) {
    // The high bit is the leftmost pixel: x = 9 reads bit 6 of byte 1.
    return (std::uint8_t(row[x / 8]) >> (7 - x % 8)) & 1;
}

std::optional<QImage> decodeBitmap(const QByteArray& dib) {
    if (dib.size() < qsizetype(kBitmapHeaderSize)) return std::nullopt;
    const std::uint32_t headerSize = u32(dib, 0);
    const std::int32_t width = i32(dib, 4);
    // The height counts the colour rows and the mask rows below them.
    const std::int32_t doubledHeight = i32(dib, 8);
    const int bits = u16(dib, 14);
    const std::uint32_t compression = u32(dib, 16);
    const std::uint32_t coloursUsed = u32(dib, 32);
    // The header must lie within the data, as the palette and pixels are found after it.
    if (headerSize < kBitmapHeaderSize || headerSize > std::uint32_t(dib.size())) {
        return std::nullopt;
    }
    // The height must be even because it holds both halves; compressed data is refused.
    if (width <= 0 || width > kLargestSide || doubledHeight <= 0 ||
        doubledHeight > 2 * kLargestSide || doubledHeight % 2 != 0 || compression != 0) {
        return std::nullopt;
    }
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return std::nullopt;
    const std::int32_t height = doubledHeight / 2;

    std::vector<QRgb> palette;
    qsizetype at = headerSize;
    if (bits <= 8) {
        // Palette entries are 4 bytes each, blue first; a count of 0 or above 2^bits means the
        // full table.
        const std::uint32_t full = 1u << bits;
        const std::uint32_t count = coloursUsed == 0 || coloursUsed > full ? full : coloursUsed;
        if (dib.size() - at < qsizetype(count) * 4) return std::nullopt;
        for (std::uint32_t i = 0; i < count; ++i, at += 4) {
            const auto* p = reinterpret_cast<const std::uint8_t*>(dib.constData() + at);
            palette.push_back(qRgb(p[2], p[1], p[0]));
        }
    }
    const qsizetype colourStride = stride(width, bits);
    const qsizetype maskStride = stride(width, 1);
    const qsizetype colourStart = at;
    // E.g. 32 × 32 at 4 bits: 16-byte colour rows take 512 bytes, then 4-byte mask rows take 128.
    const qsizetype maskStart = colourStart + colourStride * height;
    // Checked once here, so every row pointer below stays inside the data.
    if (dib.size() < maskStart + maskStride * height) return std::nullopt;

    QImage image(width, height, QImage::Format_ARGB32);
    bool anyAlpha = false;
    for (int y = 0; y < height; ++y) {
        // Rows are stored bottom first.
        const char* colours = dib.constData() + colourStart + colourStride * (height - 1 - y);
        const char* mask = dib.constData() + maskStart + maskStride * (height - 1 - y);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const auto* c = reinterpret_cast<const std::uint8_t*>(colours);
            QRgb pixel = 0;
            if (bits == 32) {
                pixel = qRgba(c[4 * x + 2], c[4 * x + 1], c[4 * x], c[4 * x + 3]);
                anyAlpha = anyAlpha || qAlpha(pixel) != 0;
            } else if (bits == 24) {
                pixel = qRgb(c[3 * x + 2], c[3 * x + 1], c[3 * x]);
            } else {
                const int perByte = 8 / bits;
                // E.g. at 4 bits, x = 3 is the low half of byte 1: perByte 2, shift 0.
                const int shift = (perByte - 1 - x % perByte) * bits;
                const unsigned index = (c[x / perByte] >> shift) & ((1u << bits) - 1);
                // An index past a short palette draws black.
                pixel = index < palette.size() ? palette[index] : qRgb(0, 0, 0);
            }
            // The mask marks the pixels where the screen shows through.
            if (bits != 32 && bit(mask, x)) pixel = qRgba(0, 0, 0, 0);
            line[x] = pixel;
        }
    }
    if (bits == 32 && !anyAlpha) {
        // An old-style 32-bit image without alpha: the mask decides, as for the other depths.
        for (int y = 0; y < height; ++y) {
            const char* mask = dib.constData() + maskStart + maskStride * (height - 1 - y);
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x) {
                // Setting the top byte makes the pixel opaque and keeps its colour.
                line[x] = bit(mask, x) ? qRgba(0, 0, 0, 0) : (line[x] | 0xff000000u);
            }
        }
    }
    return image;
}

}  // namespace

std::optional<Cursor> read(const QByteArray& bytes) {
    const std::vector<Entry> found = entries(bytes);
    const Entry* entry = nearestTo32(found);
    if (!entry) return std::nullopt;
    // Compared against the bytes left after the offset, so offset plus size is never summed and
    // cannot wrap in 32 bits.
    if (entry->offset > std::uint32_t(bytes.size()) ||
        entry->size > std::uint32_t(bytes.size()) - entry->offset) {
        return std::nullopt;
    }
    const QByteArray data = bytes.mid(entry->offset, entry->size);
    QImage image;
    if (data.startsWith("\x89PNG\r\n\x1a\n")) {
        QBuffer buffer;
        buffer.setData(data);
        QImageReader reader(&buffer, "PNG");
        // Only the header is read, so an oversized picture is refused before it is decoded.
        const QSize size = reader.size();
        if (size.width() > kLargestSide || size.height() > kLargestSide) return std::nullopt;
        image = reader.read();
        if (image.isNull()) return std::nullopt;
        image = image.convertToFormat(QImage::Format_ARGB32);
    } else {
        const std::optional<QImage> bitmap = decodeBitmap(data);
        if (!bitmap) return std::nullopt;
        image = *bitmap;
    }
    // E.g. a 32 × 32 image with hotspot (32, 0) is refused.
    if (!image.rect().contains(entry->hotspot)) return std::nullopt;
    return Cursor{image, entry->hotspot};
}

std::optional<Cursor> load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // A cursor file is a few kilobytes; anything huge is not one.
    constexpr qint64 kLargestFile = 4 * 1024 * 1024;
    if (file.size() > kLargestFile) return std::nullopt;
    return read(file.readAll());
}

}  // namespace cursor_file
