#!/usr/bin/python3
"""Draws the economy curve of brindlekeep --report files as a PNG, with no plotting library.

usage: plot_balance.py REPORT.json [MORE.json ...] OUT.png

A report holds one game, or one per seed (--runs); each game is one line (four at most).
Top panel: the record level over the minutes of game time played.
Bottom panel: the length of each run that ended by a fall (Play to restart, minutes of game time)
at the time it started.
"""
import json
import struct
import sys
import zlib

WIDTH, HEIGHT = 900, 640
MARGIN_L, MARGIN_R, MARGIN_T, GAP = 70, 20, 30, 60
PANEL_H = (HEIGHT - MARGIN_T - GAP - 40) // 2
BG, AXIS, GRID = (255, 255, 255), (40, 40, 40), (225, 225, 225)
COLOURS = [(200, 60, 40), (40, 90, 200), (40, 150, 70), (150, 60, 160)]

# 3x5 glyphs: each row is three bits, left to right.
FONT = {
    "0": "111101101101111", "1": "010110010010111", "2": "111001111100111", "3": "111001111001111",
    "4": "101101111001001", "5": "111100111001111", "6": "111100111101111", "7": "111001001001001",
    "8": "111101111101111", "9": "111101111001111", " ": "000000000000000", "-": "000000111000000",
    "A": "010101111101101", "C": "011100100100011", "D": "110101101101110", "E": "111100110100111",
    "G": "011100101101011", "H": "101101111101101", "I": "111010010010111", "L": "100100100100111",
    "M": "101111111101101", "N": "110101101101101", "O": "010101101101010", "P": "110101110100100",
    "R": "110101110101101", "S": "011100010001110", "T": "111010010010010", "U": "101101101101111",
    "V": "101101101101010", "W": "101101111111101", "Y": "101101010010010", "B": "110101110101110",
    "F": "111100110100100", "K": "101101110101101", "(": "010100100100010", ")": "010001001001010",
    ",": "000000000010100", ".": "000000000000010", "/": "001001010100100", ":": "000010000010000",
}


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [[BG] * width for _ in range(height)]

    def dot(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def line(self, x0, y0, x1, y1, colour, thick=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = round(x0 + (x1 - x0) * i / steps)
            y = round(y0 + (y1 - y0) * i / steps)
            for dx in range(thick):
                for dy in range(thick):
                    self.dot(x + dx, y + dy, colour)

    def text(self, x, y, text, colour=AXIS, scale=2):
        for ch in text.upper():
            glyph = FONT.get(ch, FONT[" "])
            for row in range(5):
                for col in range(3):
                    if glyph[row * 3 + col] == "1":
                        for sx in range(scale):
                            for sy in range(scale):
                                self.dot(x + col * scale + sx, y + row * scale + sy, colour)
            x += 4 * scale

    def png(self):
        raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in self.pixels)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def nice_step(span, ticks=6):
    raw = max(span / ticks, 1e-9)
    for step in (1, 2, 5, 10, 20, 25, 50, 100, 200, 250, 500, 1000):
        if step >= raw:
            return step
    return 1000


def panel(canvas, top, title, series, x_max, y_max):
    left, right, bottom = MARGIN_L, WIDTH - MARGIN_R, top + PANEL_H
    x_step, y_step = nice_step(x_max), nice_step(y_max)
    for i in range(0, int(x_max // x_step) + 1):
        x = left + (right - left) * i * x_step / x_max
        canvas.line(round(x), top, round(x), bottom, GRID)
        canvas.text(round(x) - 8, bottom + 6, str(i * x_step))
    for i in range(0, int(y_max // y_step) + 1):
        y = bottom - (bottom - top) * i * y_step / y_max
        canvas.line(left, round(y), right, round(y), GRID)
        canvas.text(left - 10 - 8 * len(str(i * y_step)), round(y) - 5, str(i * y_step))
    canvas.line(left, top, left, bottom, AXIS, 2)
    canvas.line(left, bottom, right, bottom, AXIS, 2)
    canvas.text(left + 8, top - 16, title)
    for colour, points, stepped in series:
        last = None
        for px, py in points:
            x = round(left + (right - left) * px / x_max)
            y = round(bottom - (bottom - top) * py / y_max)
            if last is not None:
                if stepped:
                    canvas.line(last[0], last[1], x, last[1], colour, 2)
                    canvas.line(x, last[1], x, y, colour, 2)
                else:
                    canvas.line(last[0], last[1], x, y, colour, 2)
            for d in range(-2, 3):
                canvas.line(x + d, y - 2, x + d, y + 2, colour)
            last = (x, y)


def games(report):
    """The game summaries of a brindlekeep --report: one, or one per seed with --runs."""
    if "spread" in report:
        return report["runs"]
    return [report]


def runs_of(game):
    """Each run from the Play button to the restart (a continue keeps the run going):
    (start minutes, length minutes, record after it, ended by a fall)."""
    out, start = [], None
    for life in game["runs"]:
        if start is None:
            start = life["startSeconds"]
        if life["restarted"] or life is game["runs"][-1]:
            out.append((start / 60, (life["endSeconds"] - start) / 60, life["record"], life["castleFell"]))
            start = None
    return out


def main(argv):
    if len(argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    series = []
    for path in argv[1:-1]:
        with open(path) as f:
            series.extend(games(json.load(f)))
    series = series[: len(COLOURS)]
    x_max = max(g["gameSeconds"] / 60 for g in series)
    record_max = max(g["record"] for g in series)
    length_max = max(length for g in series for _, length, _, _ in runs_of(g))
    records, lengths = [], []
    for i, game in enumerate(series):
        colour = COLOURS[i % len(COLOURS)]
        runs = runs_of(game)
        records.append((colour, [(0, 0)] + [(start + length, record) for start, length, record, _ in runs], True))
        # A run cut by the end of the game time says nothing about its length.
        lengths.append((colour, [(start, length) for start, length, _, fell in runs if fell], False))
    canvas = Canvas(WIDTH, HEIGHT)
    panel(canvas, MARGIN_T, "RECORD LEVEL BY MINUTES PLAYED", records, x_max * 1.02, record_max * 1.1)
    panel(canvas, MARGIN_T + PANEL_H + GAP, "RUN LENGTH (MINUTES) BY MINUTES PLAYED", lengths, x_max * 1.02,
          length_max * 1.15)
    for i, game in enumerate(series):
        canvas.text(WIDTH - 200, MARGIN_T + PANEL_H - 44 - 16 * (len(series) - 1) + 16 * i, "SEED " + str(game["seed"]),
                    COLOURS[i % len(COLOURS)])
    with open(argv[-1], "wb") as f:
        f.write(canvas.png())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
