"""The hand pointer shown over push buttons: 32x32 pixel art.

'#' is the black outline, 'o' the white fill, '.' transparent.  The tip of
the index finger is the hotspot: the click lands where the finger points.
"""

SIZE = 32

ART = [
    ".....##..........",
    "....#oo#.........",
    "....#oo#.........",
    "....#oo#.........",
    "....#oo#.........",
    "....#oo###.......",
    "....#oo#oo###....",
    "....#oo#oo#oo#...",
    "....#oo#oo#oo###.",
    "....#oo#oo#oo#oo#",
    ".##.#oo#oo#oo#oo#",
    "#oo##oo#oo#oo#oo#",
    "#ooo#ooooooooooo#",
    ".#oo#ooooooooooo#",
    ".#oooooooooooooo#",
    "..#ooooooooooooo#",
    "..#ooooooooooooo#",
    "...#oooooooooooo#",
    "...#ooooooooooo#.",
    "....#oooooooooo#.",
    "....#oooooooooo#.",
    "....############.",
]

# The outline pixel that caps the fingertip.
HOTSPOT = (5, 0)


def rows():
    """The art padded to SIZE x SIZE."""
    art = [line.ljust(SIZE, ".") for line in ART]
    return art + ["." * SIZE] * (SIZE - len(art))


def rgba():
    """Straight RGBA bytes, top row first."""
    colours = {".": (0, 0, 0, 0), "#": (0, 0, 0, 255), "o": (255, 255, 255, 255)}
    out = bytearray()
    for line in rows():
        for ch in line:
            out += bytes(colours[ch])
    return bytes(out)


def check_art():
    """Catch slips in the hand-typed grid before they reach a file."""
    art = rows()
    if len(art) != SIZE or any(len(line) != SIZE or set(line) - set(".#o") for line in art):
        raise ValueError("hand pointer art must be %dx%d of '.', '#', 'o'" % (SIZE, SIZE))
    x, y = HOTSPOT
    if art[y][x] != "#":
        raise ValueError("the hotspot must sit on the fingertip's outline")
