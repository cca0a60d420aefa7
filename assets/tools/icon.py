"""The application mark: two letter tiles on a blue rounded square.

Designed on a 256-unit grid.  Small renderings drop the details that would
only turn into noise (drop shadows, the tile's score digit).
"""

import vector

DESIGN = 256

BACK_TILE = (98, 104, -12)   # centre x, centre y, angle
FRONT_TILE = (154, 150, 7)


def _tile(frame, size, radius, edge, top, bottom, depth):
    cx, cy, angle = frame
    face = ("rect", cx, cy, size, size, radius, angle)
    side = ("rect", cx, cy + depth, size, size, radius, angle)
    y0, y1 = cy - size * 0.6, cy + size * 0.6
    return face, [("fill", side, ("solid", edge, 1.0)),
                  ("fill", face, ("vgrad", top, bottom, y0, y1))]


def _in_tile(frame, ox, oy, w, h, r, extra_angle=0.0):
    x, y = vector.place(frame, ox, oy)
    return ("rect", x, y, w, h, r, frame[2] + extra_angle)


def operations(pixel_size=DESIGN):
    detailed = pixel_size >= 48
    ops = []
    plate = ("rect", 128, 128, 224, 224, 52, 0)
    if detailed:
        ops.append(("shadow", plate, 10, 0.28, 5))
    ops.append(("fill", plate, ("vgrad", "#4f86f7", "#1f3fb8", 16, 240)))
    if detailed:
        # A faint sheen on the upper half keeps the plate from looking flat.
        ops.append(("fill", ("rect", 128, 84, 200, 120, 44, 0), ("solid", "#ffffff", 0.06)))

    back_face, back = _tile(BACK_TILE, 112, 18, "#c98512", "#ffd970", "#f5b531", 7)
    if detailed:
        ops.append(("shadow", back_face, 12, 0.35, 8))
    ops += back

    front_face, front = _tile(FRONT_TILE, 124, 20, "#cfc3aa", "#ffffff", "#efe8da", 8)
    ops.append(("shadow", front_face, 14 if detailed else 6, 0.45, 9))
    ops += front

    ink = ("solid", "#16213d", 1.0)
    # Tiny renderings get a heavier letter so it survives the downscale.
    weight = 1.0 if pixel_size > 32 else 1.3
    letter = ("union", [_in_tile(FRONT_TILE, 0, -28, 74, 20 * weight, 3),
                        _in_tile(FRONT_TILE, 0, 2, 22 * weight, 78, 3)])
    ops.append(("fill", letter, ink))
    if detailed:
        digit = ("union", [_in_tile(FRONT_TILE, 42, 40, 6, 20, 1.5),
                           _in_tile(FRONT_TILE, 39, 33, 5, 9, 1.5, 40)])
        ops.append(("fill", digit, ("solid", "#16213d", 0.8)))
    return ops
