#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>

#include <optional>

// Reads a Windows cursor file (.cur): the picture and the hotspot, the pixel that marks where
// the pointer points. Qt's own image readers drop the hotspot, which would put a hand's
// click point at its top-left corner instead of its fingertip.
namespace cursor_file {

struct Cursor {
    QImage image;  // ARGB32, transparent where the cursor shows what lies under it
    QPoint hotspot;
};

// One image of the file: the one nearest to 32 x 32 pixels when it holds several. The picture
// may be a PNG or a device-independent bitmap (1, 4, 8, 24 or 32 bits a pixel, with its
// transparency mask). Nullopt for anything else, including an icon file or damaged data.
std::optional<Cursor> read(const QByteArray& bytes);

// The same for a file; nullopt also when it cannot be read.
std::optional<Cursor> load(const QString& path);

}  // namespace cursor_file
