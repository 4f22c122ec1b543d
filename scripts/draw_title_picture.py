#!/usr/bin/env python3
"""Draws the menu window's background picture and saves it as assets/title.bmp.

    scripts/draw_title_picture.py [OUTPUT]

The picture is 540x380 pixels, the window's size at 96 dpi. Everything is drawn
here: gradients, tiles and the title lettering, whose letters come from the
grids of cells defined below. Only integer hashing and plain arithmetic are used
(no random module, no trigonometry), so every run writes the same bytes.
"""

import struct
import sys
from pathlib import Path

WIDTH = 540
HEIGHT = 380

# Boxes are (left, top, right, bottom) in pixels, right and bottom excluded.
# Where the window's controls stand: the list box, then the four buttons.
CONTROLS = (
    (24, 112, 410, 338),
    (431, 112, 524, 151),
    (431, 176, 524, 214),
    (431, 240, 524, 278),
    (431, 296, 524, 335),
)
# The plain plate the controls stand on; the lettering stays above it.
PLATE = (12, 100, 528, 350)

TITLE = "Stakro Gallery"
TITLE_CELL = 4  # pixels per cell of the lettering's grid
TITLE_TRACKING = 2  # extra pixels between letters
TITLE_TOP = 20  # top of the capitals

# The lettering, one string per row of cells: eleven rows from the capitals'
# top to the baseline (small letters start at row 3), then three for the
# descender. Strokes are two cells thick; letters are as wide as their rows.
GLYPHS = {
    "S": [
        ".#####.",
        "#######",
        "##...##",
        "##.....",
        "######.",
        ".######",
        ".....##",
        ".....##",
        "##...##",
        "#######",
        ".#####.",
    ],
    "t": [
        "......",
        ".##...",
        ".##...",
        "######",
        "######",
        ".##...",
        ".##...",
        ".##...",
        ".##...",
        ".#####",
        "..####",
    ],
    "a": [
        ".......",
        ".......",
        ".......",
        ".#####.",
        ".######",
        ".....##",
        ".######",
        "#######",
        "##...##",
        "#######",
        ".######",
    ],
    "k": [
        "##.....",
        "##.....",
        "##.....",
        "##...##",
        "##..##.",
        "##.##..",
        "#####..",
        "######.",
        "##..##.",
        "##...##",
        "##...##",
    ],
    "r": [
        "......",
        "......",
        "......",
        "##.###",
        "######",
        "###...",
        "##....",
        "##....",
        "##....",
        "##....",
        "##....",
    ],
    "o": [
        ".......",
        ".......",
        ".......",
        ".#####.",
        "#######",
        "##...##",
        "##...##",
        "##...##",
        "##...##",
        "#######",
        ".#####.",
    ],
    "G": [
        ".#####.",
        "#######",
        "##...##",
        "##.....",
        "##.....",
        "##..###",
        "##..###",
        "##...##",
        "##...##",
        "#######",
        ".######",
    ],
    "l": ["##.", "##.", "##.", "##.", "##.", "##.", "##.", "##.", "##.", "###", ".##"],
    "e": [
        ".......",
        ".......",
        ".......",
        ".#####.",
        "#######",
        "##...##",
        "#######",
        "#######",
        "##.....",
        "#######",
        ".######",
    ],
    "y": [
        ".......",
        ".......",
        ".......",
        "##...##",
        "##...##",
        "##...##",
        "##...##",
        "##...##",
        "##...##",
        "#######",
        ".######",
        ".....##",
        "######.",
        ".####..",
    ],
    " ": ["...."],
}

NIGHT_TOP = (16, 20, 46)
NIGHT_BOTTOM = (34, 26, 62)
GLOW = (86, 64, 128)
FRAME_GOLD = (196, 158, 84)
PLATE_TOP = (50, 56, 84)
PLATE_BOTTOM = (44, 48, 74)
PLATE_EDGE = (88, 94, 132)
LETTER_TOP = (255, 226, 130)
LETTER_BOTTOM = (236, 128, 52)
LETTER_OUTLINE = (44, 18, 30)
# Muted colours of the stacked blocks along the foot and beside the title.
BLOCKS = ((178, 84, 92), (204, 146, 70), (92, 150, 118), (70, 128, 170), (128, 96, 170), (190, 112, 140))

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def hash01(*values):
    """A fixed pseudo-random number in [0, 1) for the given integers."""
    h = 2166136261
    for value in values:
        h = ((h ^ (value & 0xFFFFFFFF)) * 16777619) & 0xFFFFFFFF
        h ^= h >> 13
        h = (h * 0x5BD1E995) & 0xFFFFFFFF
        h ^= h >> 15
    return h / 4294967296.0


def coverage(x, y, box, radius):
    """How much of pixel (x, y) a rectangle with rounded corners covers,
    sampling the corner pixels 4x4."""
    left, top, right, bottom = box
    if not (left <= x < right and top <= y < bottom):
        return 0.0
    if left + radius <= x < right - radius or top + radius <= y < bottom - radius:
        return 1.0
    inside = 0
    for sy in range(4):
        for sx in range(4):
            px, py = x + (sx + 0.5) / 4, y + (sy + 0.5) / 4
            dx = max(left + radius - px, px - (right - radius), 0)
            dy = max(top + radius - py, py - (bottom - radius), 0)
            inside += dx * dx + dy * dy <= radius * radius
    return inside / 16


class Canvas:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.pixels = [[(0.0, 0.0, 0.0)] * width for _ in range(height)]

    def blend(self, x, y, colour, alpha=1.0):
        if 0 <= x < self.width and 0 <= y < self.height and alpha > 0:
            row = self.pixels[y]
            row[x] = mix(row[x], colour, alpha) if alpha < 1 else tuple(colour)

    def rect(self, left, top, right, bottom, colour, alpha=1.0):
        for y in range(max(top, 0), min(bottom, self.height)):
            for x in range(max(left, 0), min(right, self.width)):
                self.blend(x, y, colour, alpha)

    def rounded_rect(self, left, top, right, bottom, radius, colour, alpha=1.0):
        for y in range(top, bottom):
            for x in range(left, right):
                self.blend(x, y, colour, alpha * coverage(x, y, (left, top, right, bottom), radius))

    def tile(self, left, top, size, colour, shadow=2):
        """One bevelled tile: lit from the top left, with a soft drop shadow."""
        if shadow:
            self.rect(left + shadow, top + shadow, left + size + shadow, top + size + shadow, BLACK, 0.35)
        self.rect(left, top, left + size, top + size, colour)
        self.rect(left, top, left + size, top + size // 2, WHITE, 0.10)
        self.rect(left, top, left + size, top + 1, WHITE, 0.45)
        self.rect(left, top + 1, left + 1, top + size, WHITE, 0.30)
        self.rect(left, top + size - 1, left + size, top + size, BLACK, 0.40)
        self.rect(left + size - 1, top + 1, left + size, top + size - 1, BLACK, 0.30)

    def to_bmp(self):
        header = struct.pack("<2sIHHI", b"BM", 14 + 40 + WIDTH * HEIGHT * 3, 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, WIDTH * HEIGHT * 3, 0, 0, 0, 0)
        rows = bytearray()
        for y in reversed(range(self.height)):  # bottom-up, blue-green-red
            for x, (r, g, b) in enumerate(self.pixels[y]):
                # Noise below one level keeps the gradients from banding.
                n = hash01(x, y) - 0.5
                rows += bytes(max(0, min(255, int(c + n + 0.5))) for c in (b, g, r))
        return header + info + bytes(rows)


def draw_sky(canvas):
    """Night gradient with a soft glow behind the lettering."""
    cx, cy = WIDTH / 2, 48
    for y in range(HEIGHT):
        base = mix(NIGHT_TOP, NIGHT_BOTTOM, y / (HEIGHT - 1))
        for x in range(WIDTH):
            d = ((x - cx) / 300) ** 2 + ((y - cy) / 80) ** 2
            glow = max(0.0, 1 - d) ** 2 * 0.55
            canvas.pixels[y][x] = mix(base, GLOW, glow)


def draw_stars(canvas):
    """A sprinkling of faint stars in the sky above the plate."""
    for index in range(70):
        x = 8 + int(hash01(index, 1) * (WIDTH - 16))
        y = 8 + int(hash01(index, 2) * (PLATE[1] - 14))
        canvas.blend(x, y, WHITE, 0.15 + 0.45 * hash01(index, 3) ** 2)


def draw_frame(canvas):
    canvas.rect(0, 0, WIDTH, 2, BLACK, 0.5)
    canvas.rect(0, HEIGHT - 2, WIDTH, HEIGHT, BLACK, 0.5)
    canvas.rect(0, 2, 2, HEIGHT - 2, BLACK, 0.5)
    canvas.rect(WIDTH - 2, 2, WIDTH, HEIGHT - 2, BLACK, 0.5)
    inset = 5
    for left, top, right, bottom in (
        (inset, inset, WIDTH - inset, inset + 1),
        (inset, HEIGHT - inset - 1, WIDTH - inset, HEIGHT - inset),
        (inset, inset, inset + 1, HEIGHT - inset),
        (WIDTH - inset - 1, inset, WIDTH - inset, HEIGHT - inset),
    ):
        canvas.rect(left, top, right, bottom, FRAME_GOLD, 0.8)
    # A small gold tile in each corner where the lines meet.
    for x in (inset - 2, WIDTH - inset - 4):
        for y in (inset - 2, HEIGHT - inset - 4):
            canvas.tile(x, y, 6, FRAME_GOLD, shadow=0)


def draw_plate(canvas):
    """The calm, nearly flat plate behind the list box and the buttons."""
    left, top, right, bottom = PLATE
    for box in CONTROLS:
        if not (left + 4 <= box[0] and top + 4 <= box[1] and box[2] <= right - 4 and box[3] <= bottom - 4):
            raise ValueError(f"control {box} does not stand on the plate")
    canvas.rounded_rect(left + 2, top + 3, right + 2, bottom + 3, 9, BLACK, 0.35)
    inner = (left + 1, top + 1, right - 1, bottom - 1)
    for y in range(top, bottom):
        fill = mix(PLATE_TOP, PLATE_BOTTOM, (y - top) / (bottom - top - 1))
        for x in range(left, right):
            colour = mix(PLATE_EDGE, fill, coverage(x, y, inner, 7))
            canvas.blend(x, y, colour, coverage(x, y, PLATE, 8))
    # A faint highlight just inside the top edge.
    canvas.rect(left + 8, top + 1, right - 8, top + 2, WHITE, 0.06)


def title_mask():
    """The lettering as a set of (x, y) pixels, centred across the picture."""
    width = sum(len(GLYPHS[c][0]) * TITLE_CELL for c in TITLE) + (len(TITLE) - 1) * (TITLE_CELL + TITLE_TRACKING)
    mask = set()
    left = (WIDTH - width) // 2
    for char in TITLE:
        glyph = GLYPHS[char]
        for row, line in enumerate(glyph):
            for col, mark in enumerate(line):
                if mark == "#":
                    x, y = left + col * TITLE_CELL, TITLE_TOP + row * TITLE_CELL
                    mask.update((x + i, y + j) for i in range(TITLE_CELL) for j in range(TITLE_CELL))
        left += (len(glyph[0]) + 1) * TITLE_CELL + TITLE_TRACKING
    return mask


def grow(mask, reach):
    """The pixels within `reach` of the mask, a round brush."""
    span = range(-reach, reach + 1)
    brush = [(dx, dy) for dx in span for dy in span if dx * dx + dy * dy <= reach * reach + 1]
    return {(x + dx, y + dy) for x, y in mask for dx, dy in brush}


def draw_title(canvas):
    """Embossed letters: drop shadow, dark outline, gradient face, lit edges."""
    mask = title_mask()
    outline = grow(mask, 2)
    for x, y in grow(outline, 1):
        canvas.blend(x + 3, y + 4, BLACK, 0.35)
    for x, y in outline:
        canvas.blend(x, y, LETTER_OUTLINE)
    cap = 11 * TITLE_CELL
    for x, y in mask:
        t = min(max((y - TITLE_TOP) / cap, 0.0), 1.0)
        colour = mix(LETTER_TOP, LETTER_BOTTOM, t)
        if (x, y - 1) not in mask or (x - 1, y) not in mask:
            colour = mix(colour, WHITE, 0.55)
        elif (x, y + 1) not in mask or (x + 1, y) not in mask:
            colour = mix(colour, LETTER_OUTLINE, 0.45)
        elif (x, y - 2) not in mask or (x - 2, y) not in mask:
            colour = mix(colour, WHITE, 0.25)
        canvas.blend(x, y, colour)


def draw_stack(canvas, left, base, size, heights, seed):
    """Columns of tiles standing on the line `base`, `heights` tiles high."""
    for column, height in enumerate(heights):
        for level in range(height):
            colour = BLOCKS[int(hash01(seed, column, level) * len(BLOCKS))]
            canvas.tile(left + column * (size + 1), base - (level + 1) * (size + 1), size, colour)


def draw_foot(canvas):
    """A low row of stacked blocks between the plate and the frame."""
    size = 8
    left = 14
    columns = (WIDTH - 2 * left) // (size + 1)
    heights = [1 + (hash01(column, 3) < 0.45) for column in range(columns)]
    left += (WIDTH - 2 * left - columns * (size + 1)) // 2
    draw_stack(canvas, left, HEIGHT - 8, size, heights, 11)


def draw_side_stacks(canvas):
    """Small staircases of tiles either side of the lettering."""
    size = 9
    left = 14
    draw_stack(canvas, left, 92, size, (4, 3, 2, 1), 21)
    draw_stack(canvas, WIDTH - left - 4 * (size + 1), 92, size, (1, 2, 3, 4), 22)


def draw():
    canvas = Canvas(WIDTH, HEIGHT)
    draw_sky(canvas)
    draw_stars(canvas)
    draw_frame(canvas)
    draw_side_stacks(canvas)
    draw_title(canvas)
    draw_plate(canvas)
    draw_foot(canvas)
    return canvas


def main():
    default = Path(__file__).resolve().parent.parent / "assets" / "title.bmp"
    output = Path(sys.argv[1]) if len(sys.argv) > 1 else default
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_bytes(draw().to_bmp())


if __name__ == "__main__":
    main()
