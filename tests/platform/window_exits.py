#!/usr/bin/env python3
"""The game in a real window, ended from outside: it keeps what it holds.

    window_exits.py GAME CASE      CASE: close | SIGTERM | SIGINT | SIGHUP | SIGQUIT | SIGPIPE

Opens the game's window under Xvfb (window_game.py's display), plays level 1 and credits coins
that only the game holds (a script calls AddCurrentLevelGold: memory, no save). Once the state
lines show them, the case ends the game: `close` as the window manager's close button does
(WM_DELETE_WINDOW), a signal as a system or a terminal does. The game must save them with one
flush and exit 0. For SIGPIPE the test stops reading the state lines: the game must play on
until its window is closed, and save then.

Exits 0 when the case passes; otherwise prints what went wrong and exits 1.
"""

import ctypes
import json
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from window_game import start_xvfb

CREDIT_FRAME = 120
# A last guard only: the game gets there in a second or two of its frames, even when slowed.
WAIT_SECONDS = 120
SIGNALS = {"SIGTERM": signal.SIGTERM, "SIGINT": signal.SIGINT, "SIGHUP": signal.SIGHUP,
           "SIGQUIT": signal.SIGQUIT}


class Failure(Exception):
    pass


class ClientMessage(ctypes.Structure):
    """Xlib's XClientMessageEvent, with room for the whole XEvent union."""
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]


def ask_to_close(display, window):
    """What a window manager's close button sends: WM_PROTOCOLS with WM_DELETE_WINDOW."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    connection = x11.XOpenDisplay(display.encode())
    if not connection:
        raise Failure("cannot open the display %s" % display)
    event = ClientMessage(type=33, window=window, format=32,  # 33: ClientMessage
                          message_type=x11.XInternAtom(connection, b"WM_PROTOCOLS", 0))
    event.data[0] = x11.XInternAtom(connection, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(connection, window, 0, 0, ctypes.byref(event))
    x11.XFlush(connection)
    x11.XCloseDisplay(connection)


def game_window(env):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Reel Bay$"], env=env,
                           capture_output=True, text=True)
    if found.returncode != 0 or not found.stdout.split():
        raise Failure("the game's window is not on the screen")
    return int(found.stdout.split()[-1])


def default_signals():
    """Every disposition at its default, as from a terminal (see tests/app/exit_signals.py)."""
    for number in (*SIGNALS.values(), signal.SIGPIPE):
        signal.signal(number, signal.SIG_DFL)


def until_credited(game):
    """Reads state lines until the credited coins show; returns them."""
    deadline = time.monotonic() + WAIT_SECONDS
    pending = b""
    while time.monotonic() < deadline:
        ready, _, _ = select.select([game.stdout], [], [], 1.0)
        if not ready:
            continue
        chunk = os.read(game.stdout.fileno(), 65536)
        if not chunk:
            raise Failure("the game ended before the coins were credited: code %s" % game.wait())
        *lines, pending = (pending + chunk).split(b"\n")
        for line in lines:
            coins = json.loads(line)["coins"]
            if coins > 0:
                return coins
    raise Failure("waited %d s for the coins credited at frame %d" % (WAIT_SECONDS, CREDIT_FRAME))


def run(binary, display, folder, case):
    script = os.path.join(folder, "script.txt")
    with open(script, "w") as f:
        f.write("1 level 1\n%d call AddCurrentLevelGold\n" % CREDIT_FRAME)
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy", REELBAY_TEST_SAVE_PAUSE_MS="1")
    env.pop("SDL_VIDEODRIVER", None)  # the real X11 driver, not the test suite's offscreen one
    env.pop("WAYLAND_DISPLAY", None)
    errors = open(os.path.join(folder, "stderr.txt"), "w+")
    game = subprocess.Popen([binary, "--data-dir", folder, "--state-every", "6", "--quiet", "--input", script],
                            stdout=subprocess.PIPE, stderr=errors, env=env, preexec_fn=default_signals)
    try:
        credited = until_credited(game)
        if case in SIGNALS:
            game.send_signal(SIGNALS[case])
        else:
            if case == "SIGPIPE":
                game.stdout.close()  # the next state line meets a closed pipe
                time.sleep(0.5)  # some frames go by with nobody reading (the game must play on)
                if game.poll() is not None:
                    raise Failure("a closed stdout ended the game with code %s" % game.returncode)
            ask_to_close(display, game_window(env))
        try:
            code = game.wait(timeout=WAIT_SECONDS)
        except subprocess.TimeoutExpired:
            raise Failure("the game was still running %d s after %s" % (WAIT_SECONDS, case))
        errors.seek(0)
        saves = errors.read().count("KeyValueStore: after rename")
        if code != 0:
            raise Failure("%s ended the game with code %s, not 0" % (case, code))
        if saves != 1:
            raise Failure("%s: the store was saved %d times, not once" % (case, saves))
        with open(os.path.join(folder, "store.json")) as f:
            on_disk = json.load(f).get("PlayerCoins")
        if on_disk != credited:
            raise Failure("%s: %s coins were held, %s are on disk" % (case, credited, on_disk))
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()
        errors.close()


def main():
    cases = ("close", *SIGNALS, "SIGPIPE")
    if len(sys.argv) != 3 or sys.argv[2] not in cases:
        print("usage: window_exits.py GAME CASE   (CASE: %s)" % " | ".join(cases), file=sys.stderr)
        return 2
    binary, case = sys.argv[1], sys.argv[2]
    missing = [tool for tool in ("Xvfb", "xdotool") if not shutil.which(tool)]
    if missing:
        print("window_exits: %s missing (tools/setup.sh installs them)" % " and ".join(missing), file=sys.stderr)
        return 1
    with tempfile.TemporaryDirectory(prefix="reelbay-window-exit-") as folder:
        try:
            xvfb, display = start_xvfb()
        except Exception as failure:  # window_game's own Failure
            print("window_exits %s: %s" % (case, failure), file=sys.stderr)
            return 1
        try:
            run(binary, display, folder, case)
        except Failure as failure:
            print("window_exits %s: %s" % (case, failure), file=sys.stderr)
            return 1
        finally:
            xvfb.terminate()
            xvfb.wait()
    print("window_exits %s: passed" % case)
    return 0


if __name__ == "__main__":
    sys.exit(main())
