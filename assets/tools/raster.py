"""A tiny anti-aliased rasteriser and PNG writer (standard library only).

Shapes are signed-distance functions in device pixels; a pixel's coverage
comes from the distance at its centre, which gives smooth one-pixel edges
without supersampling.  Enough for icons and flat illustrations.
"""

import math
import struct
import zlib


def _clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def hex_rgb(colour):
    colour = colour.lstrip("#")
    return tuple(int(colour[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


class RoundRect:
    """A rounded rectangle centred on (cx, cy), turned by `angle` degrees."""

    def __init__(self, cx, cy, w, h, r, angle=0.0):
        self.cx, self.cy, self.hw, self.hh = cx, cy, w / 2.0, h / 2.0
        self.r = min(r, self.hw, self.hh)
        self.cos = math.cos(math.radians(angle))
        self.sin = math.sin(math.radians(angle))

    def local(self, x, y):
        dx, dy = x - self.cx, y - self.cy
        return dx * self.cos + dy * self.sin, -dx * self.sin + dy * self.cos

    def distance(self, x, y):
        lx, ly = self.local(x, y)
        qx = abs(lx) - self.hw + self.r
        qy = abs(ly) - self.hh + self.r
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - self.r

    def bbox(self):
        ex = abs(self.hw * self.cos) + abs(self.hh * self.sin)
        ey = abs(self.hw * self.sin) + abs(self.hh * self.cos)
        return self.cx - ex, self.cy - ey, self.cx + ex, self.cy + ey


class Circle:
    def __init__(self, cx, cy, r):
        self.cx, self.cy, self.r = cx, cy, r

    def distance(self, x, y):
        return math.hypot(x - self.cx, y - self.cy) - self.r

    def bbox(self):
        return self.cx - self.r, self.cy - self.r, self.cx + self.r, self.cy + self.r


class Union:
    def __init__(self, *parts):
        self.parts = parts

    def distance(self, x, y):
        return min(p.distance(x, y) for p in self.parts)

    def bbox(self):
        boxes = [p.bbox() for p in self.parts]
        return (min(b[0] for b in boxes), min(b[1] for b in boxes),
                max(b[2] for b in boxes), max(b[3] for b in boxes))


def solid(colour, alpha=1.0):
    rgb = hex_rgb(colour)
    return lambda x, y: (rgb, alpha)


def vertical_gradient(top_colour, bottom_colour, y0, y1, alpha=1.0):
    a, b = hex_rgb(top_colour), hex_rgb(bottom_colour)
    span = float(y1 - y0) or 1.0

    def paint(x, y):
        t = _clamp((y - y0) / span)
        return tuple(a[i] + (b[i] - a[i]) * t for i in range(3)), alpha

    return paint


class Canvas:
    """Premultiplied RGBA floats, composited with the 'over' operator."""

    def __init__(self, width, height, background=None):
        self.w, self.h = width, height
        self.px = [0.0] * (width * height * 4)
        if background:
            r, g, b = hex_rgb(background)
            for i in range(0, len(self.px), 4):
                self.px[i:i + 4] = [r, g, b, 1.0]

    def _put(self, x, y, rgb, a):
        i = (y * self.w + x) * 4
        keep = 1.0 - a
        px = self.px
        px[i] = rgb[0] * a + px[i] * keep
        px[i + 1] = rgb[1] * a + px[i + 1] * keep
        px[i + 2] = rgb[2] * a + px[i + 2] * keep
        px[i + 3] = a + px[i + 3] * keep

    def _span(self, shape, grow):
        x0, y0, x1, y1 = shape.bbox()
        return (max(0, int(math.floor(x0 - grow))), max(0, int(math.floor(y0 - grow))),
                min(self.w, int(math.ceil(x1 + grow)) + 1),
                min(self.h, int(math.ceil(y1 + grow)) + 1))

    def fill(self, shape, paint):
        x0, y0, x1, y1 = self._span(shape, 1.0)
        for y in range(y0, y1):
            cy = y + 0.5
            for x in range(x0, x1):
                cx = x + 0.5
                cover = _clamp(0.5 - shape.distance(cx, cy))
                if cover > 0.0:
                    rgb, alpha = paint(cx, cy)
                    self._put(x, y, rgb, cover * alpha)

    def stroke(self, shape, width, paint):
        """A line of `width` pixels centred on the shape's outline."""
        half = width / 2.0
        x0, y0, x1, y1 = self._span(shape, half + 1.0)
        for y in range(y0, y1):
            cy = y + 0.5
            for x in range(x0, x1):
                cx = x + 0.5
                cover = _clamp(half + 0.5 - abs(shape.distance(cx, cy)))
                if cover > 0.0:
                    rgb, alpha = paint(cx, cy)
                    self._put(x, y, rgb, cover * alpha)

    def shadow(self, shape, blur, colour="#000000", alpha=0.3, dx=0.0, dy=0.0):
        """A soft drop shadow: the shape's edge faded over `blur` pixels."""
        rgb = hex_rgb(colour)
        x0, y0, x1, y1 = self._span(shape, blur + max(abs(dx), abs(dy)) + 1.0)
        for y in range(y0, y1):
            for x in range(x0, x1):
                d = shape.distance(x + 0.5 - dx, y + 0.5 - dy)
                t = _clamp((blur - d) / (2.0 * blur))
                cover = t * t * (3.0 - 2.0 * t)
                if cover > 0.0:
                    self._put(x, y, rgb, cover * alpha)

    def set_pixel(self, x, y, colour, alpha=1.0):
        self._put(x, y, hex_rgb(colour), alpha)

    def rgba_bytes(self):
        """Straight (not premultiplied) 8-bit RGBA rows, top to bottom."""
        out = bytearray(self.w * self.h * 4)
        px = self.px
        for i in range(0, len(px), 4):
            a = px[i + 3]
            if a > 0.0:
                out[i] = int(round(_clamp(px[i] / a) * 255))
                out[i + 1] = int(round(_clamp(px[i + 1] / a) * 255))
                out[i + 2] = int(round(_clamp(px[i + 2] / a) * 255))
                out[i + 3] = int(round(_clamp(a) * 255))
        return bytes(out)


def png_bytes(width, height, rgba):
    """Encode straight 8-bit RGBA rows as a PNG file."""

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    stride = width * 4
    raw = b"".join(b"\x00" + rgba[y * stride:(y + 1) * stride] for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def write_png(path, canvas):
    with open(path, "wb") as f:
        f.write(png_bytes(canvas.w, canvas.h, canvas.rgba_bytes()))
