"""A drawing described once as a list of operations, played to pixels or SVG.

Operations (coordinates in design units, angles in degrees):
  ("fill", shape, paint)
  ("shadow", shape, blur, alpha, dy)
shapes:  ("rect", cx, cy, w, h, r, angle)  |  ("union", [shape, ...])
paints:  ("solid", "#rrggbb", alpha)       |  ("vgrad", "#top", "#bottom", y0, y1)
"""

import math

import raster


def place(frame, ox, oy):
    """Map a point given in a turned frame (cx, cy, angle) to design space."""
    cx, cy, angle = frame
    c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    return cx + ox * c - oy * s, cy + ox * s + oy * c


# ----------------------------------------------------------------- pixels


def _shape(spec, scale, ox, oy):
    if spec[0] == "union":
        return raster.Union(*[_shape(p, scale, ox, oy) for p in spec[1]])
    _, cx, cy, w, h, r, angle = spec
    return raster.RoundRect(ox + cx * scale, oy + cy * scale, w * scale, h * scale, r * scale, angle)


def _paint(spec, scale, oy):
    if spec[0] == "solid":
        return raster.solid(spec[1], spec[2])
    _, top, bottom, y0, y1 = spec
    return raster.vertical_gradient(top, bottom, oy + y0 * scale, oy + y1 * scale)


def render(ops, canvas, scale=1.0, ox=0.0, oy=0.0):
    for op in ops:
        if op[0] == "fill":
            canvas.fill(_shape(op[1], scale, ox, oy), _paint(op[2], scale, oy))
        elif op[0] == "shadow":
            _, spec, blur, alpha, dy = op
            canvas.shadow(_shape(spec, scale, ox, oy), max(blur * scale, 0.75), "#0b1533", alpha, 0.0,
                          dy * scale)


# ----------------------------------------------------------------- SVG


def _num(v):
    text = "%.2f" % v
    return text.rstrip("0").rstrip(".") if "." in text else text


def _rect_path(cx, cy, w, h, r, angle):
    """Outline of a turned rounded rectangle as absolute path data."""
    hw, hh = w / 2.0, h / 2.0
    r = min(r, hw, hh)
    frame = (cx, cy, angle)
    corners = [  # (start of straight edge, end of straight edge) per side, clockwise
        ((-hw + r, -hh), (hw - r, -hh)), ((hw, -hh + r), (hw, hh - r)),
        ((hw - r, hh), (-hw + r, hh)), ((-hw, hh - r), (-hw, -hh + r)),
    ]
    x, y = place(frame, *corners[0][0])
    data = ["M%s %s" % (_num(x), _num(y))]
    for i, (_, end) in enumerate(corners):
        x, y = place(frame, *end)
        data.append("L%s %s" % (_num(x), _num(y)))
        nx, ny = place(frame, *corners[(i + 1) % 4][0])
        if r > 0:
            data.append("A%s %s 0 0 1 %s %s" % (_num(r), _num(r), _num(nx), _num(ny)))
    return " ".join(data) + " Z"


def _path_data(spec):
    if spec[0] == "union":
        return " ".join(_path_data(p) for p in spec[1])
    return _rect_path(*spec[1:])


SHADOW_STEPS = 5


def _grown(spec, by):
    _, cx, cy, w, h, r, angle = spec
    return ("rect", cx, cy, w + 2 * by, h + 2 * by, max(r + by, 0.0), angle)


def to_svg(ops, size, title):
    defs, body = [], []
    for n, op in enumerate(ops):
        if op[0] == "shadow":
            # Stacked translucent copies instead of a blur filter: SVG Tiny
            # renderers (Qt's among them) ignore filters.
            _, spec, blur, alpha, dy = op
            for k in range(SHADOW_STEPS):
                grow = blur * (2.0 * (k + 0.5) / SHADOW_STEPS - 1.0)
                body.append('<path d="%s" fill="#0b1533" fill-opacity="%s" transform="translate(0 %s)"/>'
                            % (_path_data(_grown(spec, grow)), _num(alpha / SHADOW_STEPS), _num(dy)))
            continue
        _, spec, paint = op
        if paint[0] == "solid":
            fill = 'fill="%s"' % paint[1]
            if paint[2] < 1.0:
                fill += ' fill-opacity="%s"' % _num(paint[2])
        else:
            gid = "g%d" % n
            defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="0" y1="%s" x2="0" '
                        'y2="%s"><stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
                        '</linearGradient>' % (gid, _num(paint[3]), _num(paint[4]), paint[1], paint[2]))
            fill = 'fill="url(#%s)"' % gid
        body.append('<path d="%s" %s/>' % (_path_data(spec), fill))
    lines = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
             % (size, size, size, size), "<title>%s</title>" % title, "<defs>"]
    lines += ["  " + d for d in defs] + ["</defs>"] + body + ["</svg>", ""]
    return "\n".join(lines)
