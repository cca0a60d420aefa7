"""Windows icon (.ico) and cursor (.cur) files: writer and a strict reader.

Both share one layout: an ICONDIR header (reserved 0, type 1 for icons or
2 for cursors, image count), one 16-byte directory entry per image, then the
images.  Icons keep planes/bit count in the entry; cursors keep the hotspot
there instead (x in the planes field, y in the bit-count field).  Small
images are stored as a BITMAPINFOHEADER DIB: 32-bit BGRA rows bottom-up, the
header height doubled, followed by the 1-bit AND mask (1 = transparent), so
loaders that ignore alpha still see the right shape.  A 256-pixel icon image
may be stored as PNG, which every current loader reads for that size.
"""

import struct

ICON, CURSOR = 1, 2


def dib_bytes(width, height, rgba):
    """A 32-bit DIB with its AND mask, from straight RGBA rows top to bottom."""
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    xor = bytearray()
    mask_stride = ((width + 31) // 32) * 4
    mask = bytearray()
    for y in reversed(range(height)):
        row_mask = bytearray(mask_stride)
        for x in range(width):
            r, g, b, a = rgba[(y * width + x) * 4:(y * width + x) * 4 + 4]
            xor += bytes((b, g, r, a)) if a else b"\x00\x00\x00\x00"
            if a == 0:
                row_mask[x // 8] |= 0x80 >> (x % 8)
        mask += row_mask
    return header + bytes(xor) + bytes(mask)


def container(kind, images):
    """images: list of (width, height, field1, field2, data) where the two fields
    are planes/bit count for icons or the hotspot x/y for cursors."""
    out = struct.pack("<HHH", 0, kind, len(images))
    offset = 6 + 16 * len(images)
    for width, height, field1, field2, data in images:
        out += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, field1, field2, len(data), offset)
        offset += len(data)
    return out + b"".join(img[4] for img in images)


def cursor_bytes(width, height, rgba, hot_x, hot_y):
    return container(CURSOR, [(width, height, hot_x, hot_y, dib_bytes(width, height, rgba))])


def read(data):
    """Parse an .ico/.cur file; raise ValueError on anything malformed.

    Returns (kind, entries) with one dict per image: width, height, field1,
    field2 (hotspot for cursors), size, offset, format ('dib' or 'png'), and
    for DIBs the header's bit count and height."""
    if len(data) < 6:
        raise ValueError("file shorter than its header")
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    if reserved != 0 or kind not in (ICON, CURSOR) or count == 0:
        raise ValueError("not an icon/cursor header: %r" % ((reserved, kind, count),))
    entries = []
    for n in range(count):
        if 6 + 16 * (n + 1) > len(data):
            raise ValueError("directory runs past the end of the file")
        w, h, colours, res, f1, f2, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * n)
        if offset + size > len(data):
            raise ValueError("image %d runs past the end of the file" % n)
        entry = {"width": w or 256, "height": h or 256, "field1": f1, "field2": f2,
                 "size": size, "offset": offset}
        blob = data[offset:offset + size]
        if blob.startswith(b"\x89PNG"):
            entry["format"] = "png"
        else:
            hsize, dw, dh, planes, bits, compression = struct.unpack_from("<IiiHHI", blob, 0)
            if (hsize != 40 or dw != entry["width"] or dh != 2 * entry["height"] or planes != 1
                    or bits != 32):
                raise ValueError("image %d has an unexpected DIB header" % n)
            stride = ((dw * bits + 31) // 32) * 4
            mask_stride = ((dw + 31) // 32) * 4
            if compression != 0 or size != 40 + (stride + mask_stride) * entry["height"]:
                raise ValueError("image %d has the wrong DIB size" % n)
            entry.update(format="dib", bits=bits, dib_height=dh)
        entries.append(entry)
    return kind, entries
