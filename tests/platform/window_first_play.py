#!/usr/bin/env python3
"""A new player's first level in a real window.

On a fresh save the game opens level 1 (--level 1) under Xvfb and writes one frame of its window
(--screenshot). Passes when the clock waits while nobody throws, the frame shows the goal card
and the hand over the water, and a click on the water starts the clock.

    window_first_play.py GAME first-play
"""

import os
import struct
import sys
import time
import zlib

from window_game import DESIGN_H, DESIGN_W, STARTUP_SECONDS, Failure, main, playing

SHOT_FRAME = 120
# Design pixels of the 720 x 1280 screen (windows.style.json): the goal card's middle, the hand.
CARD = (150, 430, 570, 590)
HAND = (318, 770, 414, 890)
WATER = (150, 950)


def read_png(path):
    """Width, height and rows of (r, g, b) of an 8-bit RGB or RGBA PNG."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                raise Failure("%s: not an 8-bit RGB(A) PNG" % path)
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up, corner = previous[x], previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append([tuple(line[i:i + 3]) for i in range(0, stride, channels)])
        previous = line
    return width, height, rows


def share(rows, box, ink):
    x0, y0, x1, y1 = box
    pixels = [rows[y][x] for y in range(y0, y1) for x in range(x0, x1)]
    return sum(1 for p in pixels if ink(p)) / len(pixels)


def cream(p):
    return p[0] > 240 and p[1] > 228 and p[2] > 200


def dark_brown(p):
    return sum(p) < 306 and p[0] > p[2]


def first_play(game):
    shot = os.path.join(game.data_dir, "start.png")
    game.wait_for("level 1 to start", playing(1))
    game.wait_for("frame %d" % (SHOT_FRAME + 30), lambda s: s["frame"] > SHOT_FRAME + 30)
    waited = game.state
    if waited["gameTime"] != 0:
        raise Failure("the clock ran before any throw: gameTime %s" % waited["gameTime"])
    deadline = time.monotonic() + STARTUP_SECONDS
    while not os.path.exists(shot) and time.monotonic() < deadline:
        time.sleep(0.1)
    width, height, rows = read_png(shot)
    if (width, height) != (DESIGN_W, DESIGN_H):
        raise Failure("the frame is %d x %d" % (width, height))
    if share(rows, CARD, cream) < 0.5:
        raise Failure("no goal card in the frame (%.2f cream)" % share(rows, CARD, cream))
    if share(rows, HAND, dark_brown) < 0.03:
        raise Failure("no hand over the water (%.3f outline)" % share(rows, HAND, dark_brown))
    x, y = game.screen_point(WATER)
    game.xdotool("mousemove", str(x), str(y), "click", "1")
    game.wait_for("the clock to run after the throw", lambda s: s["gameTime"] > 0.5)


# No store: a fresh save.
CASES = {"first-play": (first_play, ["--level", "1", "--screenshot", "%d:{data}/start.png" % SHOT_FRAME])}

if __name__ == "__main__":
    sys.exit(main(CASES))
