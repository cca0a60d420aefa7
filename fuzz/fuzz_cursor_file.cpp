// Any bytes through the cursor file reader: it may refuse them, but it must never crash or
// read outside the data, and what it accepts is a picture the hotspot lies on.
#include "FuzzCheck.h"
#include "shell/CursorFile.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const auto cursor = cursor_file::read(bytes)) {
        FUZZ_CHECK(!cursor->image.isNull());
        FUZZ_CHECK(cursor->image.rect().contains(cursor->hotspot));
        FUZZ_CHECK(cursor->image.width() <= 1024 && cursor->image.height() <= 1024);
        FUZZ_CHECK(cursor->image.format() == QImage::Format_ARGB32);
    }
    return 0;
}
