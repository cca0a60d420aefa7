"""The start-up picture: the mark, the name, the tagline and a few word tiles.

Shapes are drawn here; the lettering is set by ImageMagick with real fonts.
The window that shows the picture adds a white band below it and frames
everything with a one-pixel window-text line; the picture draws its own left,
top and right edge in that colour, so the frame looks the same whether the
window paints its lines over or under the picture.  The lowest rows stay
plain white: a check box is laid over the bottom-left corner.
"""

import os
import subprocess
import tempfile

import icon
import raster
import vector

WIDTH, HEIGHT = 600, 360
CALM_BAND = 34  # plain white rows at the bottom

TITLE = "Tambrel"
TAGLINE = "Random English words, on demand"

# (word, fill, outline, ink) per tile, two staggered rows.
TILE_ROWS = [
    [("lantern", "#e8f0fe", "#c3d5fb", "#1f45b5"), ("meadow", "#e5f5ec", "#bce3cc", "#17683f"),
     ("quiet", "#fff3d6", "#f1d99a", "#835400"), ("copper", "#fdebef", "#f4c3cf", "#a51f45"),
     ("harbor", "#eef1f5", "#d3dae4", "#2f3d52")],
    [("ripple", "#fff3d6", "#f1d99a", "#835400"), ("velvet", "#eef1f5", "#d3dae4", "#2f3d52"),
     ("summit", "#e8f0fe", "#c3d5fb", "#1f45b5"), ("orchard", "#e5f5ec", "#bce3cc", "#17683f"),
     ("bright", "#fdebef", "#f4c3cf", "#a51f45")],
]

TILE_H, TILE_PAD, TILE_GAP, ROW_GAP = 36, 16, 12, 14
TILE_TOP = 206
ROW_INDENT = [44, 76]

FRAME_COLOUR = "#000000"


def fonts():
    """Paths of the regular and bold sans faces (metric twins of Arial)."""
    base = "/usr/share/fonts/truetype/liberation2/"
    regular, bold = base + "LiberationSans-Regular.ttf", base + "LiberationSans-Bold.ttf"
    for path in (regular, bold):
        if not os.path.exists(path):
            raise SystemExit("missing font %s: apt-get install -y fonts-liberation2" % path)
    return regular, bold


def _label(magick, font, points, text, extra=()):
    return [magick, "-background", "none", "-font", font, "-pointsize", str(points)] + list(extra) + \
        ["label:" + text]


def measure(magick, font, points, text, extra=()):
    """(line width, line height, ink left, ink top, ink width) of a label."""
    out = subprocess.run(_label(magick, font, points, text, extra) + ["-format", "%w %h %@", "info:"],
                         check=True, capture_output=True, text=True).stdout.split()
    w, h = int(out[0]), int(out[1])
    ink = out[2].replace("x", "+").split("+")  # "WxH+X+Y"
    return w, h, int(ink[2]), int(ink[3]), int(ink[0])


def _tiles(magick, bold):
    """Tile boxes and their words: (x, y, w, h, word, fill, outline, ink, metrics)."""
    tiles = []
    for row, words in enumerate(TILE_ROWS):
        x = ROW_INDENT[row]
        y = TILE_TOP + row * (TILE_H + ROW_GAP)
        for word, fill, outline, ink in words:
            m = measure(magick, bold, 17, word)
            w = m[4] + 2 * TILE_PAD
            tiles.append((x, y, w, TILE_H, word, fill, outline, ink, m))
            x += w + TILE_GAP
    return tiles


def _draw_shapes(canvas, tiles):
    # Soft colour washes give the white page some depth without noise.
    canvas.shadow(raster.Circle(600, -30, 200), 90, "#dbe7ff", 0.8)
    # A thin brand rule under the top edge.
    canvas.fill(raster.RoundRect(WIDTH / 2.0, 3.5, WIDTH, 5, 0), raster.vertical_gradient(
        "#4f86f7", "#1f3fb8", 1, 6))
    # The mark, at 104 px.
    mark = 104
    vector.render(icon.operations(mark), canvas, mark / float(icon.DESIGN), 40, 44)
    # Hairline between the heading and the tiles.
    canvas.fill(raster.RoundRect(300, 182.5, 512, 1, 0), raster.solid("#e3e8f0"))
    for x, y, w, h, _, fill, outline, _, _ in tiles:
        box = raster.RoundRect(x + w / 2.0, y + h / 2.0, w, h, 9)
        canvas.shadow(box, 3, "#0b1533", 0.10, 0, 2)
        canvas.fill(box, raster.solid(fill))
        canvas.stroke(raster.RoundRect(x + w / 2.0, y + h / 2.0, w - 1, h - 1, 8.5), 1, raster.solid(outline))
    # Window-text frame on the left, top and right edges; the bottom one
    # belongs to the window, below the picture.
    for x in range(WIDTH):
        canvas.set_pixel(x, 0, FRAME_COLOUR)
    for y in range(1, HEIGHT):
        canvas.set_pixel(0, y, FRAME_COLOUR)
        canvas.set_pixel(WIDTH - 1, y, FRAME_COLOUR)


def build(magick, out_path):
    regular, bold = fonts()
    tiles = _tiles(magick, bold)
    right = max(t[0] + t[2] for t in tiles)
    if right > WIDTH - 30:
        raise SystemExit("splash tiles overflow the picture (%d px)" % right)

    canvas = raster.Canvas(WIDTH, HEIGHT, "#ffffff")
    _draw_shapes(canvas, tiles)

    with tempfile.TemporaryDirectory() as tmp:
        base = os.path.join(tmp, "base.png")
        raster.write_png(base, canvas)
        cmd = [magick, base]

        layers = []
        title_m = measure(magick, bold, 62, TITLE, ["-kerning", "-1"])
        tag_m = measure(magick, regular, 20, TAGLINE)
        layers.append((bold, 62, "#16213d", TITLE, 166 - title_m[2], 48, ["-kerning", "-1"]))
        layers.append((regular, 20, "#55647a", TAGLINE, 168 - tag_m[2], 120, []))
        for x, y, w, h, word, _, _, ink, m in tiles:
            _, lh, ix, _, iw = m
            layers.append((bold, 17, ink, word, x + (w - iw) // 2 - ix, y + (h - lh) // 2, []))
        for font, points, colour, text, x, y, extra in layers:
            cmd += ["(", "-background", "none", "-fill", colour, "-font", font, "-pointsize", str(points)]
            cmd += list(extra) + ["label:" + text, ")", "-geometry", "+%d+%d" % (x, y), "-composite"]
        cmd += ["-alpha", "off", "-strip", "-define", "png:color-type=2", out_path]
        subprocess.run(cmd, check=True)
