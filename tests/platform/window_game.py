"""The game in a real window under Xvfb, for tests that click it like a player.

A test file beside this one defines its cases as functions of a `Game` and hands them to
`main`:

    from window_game import main, playing

    def start_level_one(game):
        game.tap("star1")
        game.wait_for("level 1 to start from its star", playing(1), frames=300)

    CASES = {"star": (start_level_one, [])}   # name: (case, the game's extra arguments)

    if __name__ == "__main__":
        sys.exit(main(CASES))

Run as `SCRIPT GAME CASE`; `reelbay_window_tests(SCRIPT CASE...)` in tests/CMakeLists.txt makes
each case the ctest test `Window.CASE` (label `window`), so case names differ across scripts.

Waits count game frames, read from the state lines (`--state-every`), never seconds: a busy
machine steps the window's game slower than 60 Hz, which makes a test slower but never fails
it. Each wait also has a wall-clock limit, ten times what its frames take at 60 Hz, only to
stop a game that hangs.
"""

import json
import math
import os
import queue
import shutil
import subprocess
import sys
import tempfile
import threading
import time

DESIGN_W, DESIGN_H, TALLEST_H = 720, 1280, 1680


def fit(w, h):
    """The game's screen in a window of w x h: 720 across, as tall as the shape from 16:9 to 21:9
    (rounded up); returns its design height, scale and top-left corner in the window."""
    design_h = min(max(math.ceil(DESIGN_W * h / w - 0.01), DESIGN_H), TALLEST_H)
    across, down = w / DESIGN_W, h / design_h
    scale = across if (across - down) * design_h <= across else down
    return design_h, scale, (w - DESIGN_W * scale) / 2, (h - design_h * scale) / 2
FRAME_RATE = 60
STATE_EVERY = 6
# What a wait allows unless it says otherwise: 20 s of play.
DEFAULT_FRAMES = 20 * FRAME_RATE
# A wait's wall-clock limit is this many times what its frames take at 60 Hz.
WALL_FACTOR = 10
# Xvfb, the window and the game's first state line on a busy machine.
STARTUP_SECONDS = 120
# One xdotool command (a search, a geometry, a click).
TOOL_SECONDS = 60


class Failure(Exception):
    pass


def playing(level):
    return lambda s: s["uiState"] == "Game" and s["currentLevel"] == level


def showing(ui_state):
    return lambda s: s["uiState"] == ui_state


class Game:
    def __init__(self, binary, display, data_dir, args, environment=None):
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy", **(environment or {}))
        env.pop("SDL_VIDEODRIVER", None)  # the real X11 driver, not the test suite's offscreen one
        env.pop("WAYLAND_DISPLAY", None)
        self.display = display
        self.data_dir = data_dir
        self.env = env
        self.lines = queue.Queue()
        self.recent = []
        self.state = None
        self.errors = open(os.path.join(data_dir, "stderr.txt"), "w+")
        self.process = subprocess.Popen(
            [binary, "--data-dir", data_dir, "--state-every", str(STATE_EVERY), "--quiet"] + args,
            stdout=subprocess.PIPE, stderr=self.errors, env=env, text=True)
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            try:
                self.lines.put(json.loads(line))
            except json.JSONDecodeError:
                pass
        self.lines.put(None)

    def xdotool(self, *args, check=True):
        try:
            result = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True,
                                    timeout=TOOL_SECONDS)
        except subprocess.TimeoutExpired:
            raise Failure("xdotool %s did not answer in %d s" % (" ".join(args), TOOL_SECONDS))
        if check and result.returncode != 0:
            raise Failure("xdotool %s: %s" % (" ".join(args), result.stderr.strip()))
        return result.stdout

    def window(self):
        """The game's window as shown now. Looked up for every tap: SDL may put a window up
        and replace it while it picks a renderer."""
        found = self.xdotool("search", "--onlyvisible", "--name", "^Reel Bay$", check=False).split()
        if not found:
            raise Failure("the game's window is not on the screen")
        return found[-1]

    def stderr(self):
        self.errors.seek(0)
        return self.errors.read().strip()

    def frame(self):
        """The game frame of the latest state line read (0 before the first)."""
        return self.state["frame"] if self.state else 0

    def next_state(self, deadline):
        """The next state line, or None once the wall clock passes `deadline`."""
        left = deadline - time.monotonic()
        if left <= 0:
            return None
        try:
            state = self.lines.get(timeout=left)
        except queue.Empty:
            return None
        return self._take(state)

    def _take(self, state):
        if state is None:
            raise Failure("the game exited with code %s: %s" % (self.process.wait(), self.stderr()))
        self.state = state
        self.recent = (self.recent + [state])[-3:]
        return state

    def start(self):
        """Waits for the game's first state line: the window is up and stepping."""
        if self.next_state(time.monotonic() + STARTUP_SECONDS) is None:
            raise Failure("the game showed no state line in %d s" % STARTUP_SECONDS)

    def wait_for(self, what, test, frames=DEFAULT_FRAMES):
        """Reads state lines until one passes `test`, for at most `frames` game frames from the
        latest line read; returns that line."""
        first = self.frame()
        seconds = WALL_FACTOR * frames / FRAME_RATE
        deadline = time.monotonic() + seconds
        while True:
            state = self.next_state(deadline)
            if state is None:
                raise Failure("waited for %s: the game played only %d of %d frames in %d s "
                              "(it hangs, or runs %d times slower than real time)" %
                              (what, self.frame() - first, frames, seconds, WALL_FACTOR))
            if test(state):
                return state
            if state["frame"] - first >= frames:
                raise Failure("waited %d frames for %s" % (frames, what))

    def latest(self):
        """Reads every state line already printed, so the latest is the game as it is now."""
        while True:
            try:
                self._take(self.lines.get_nowait())
            except queue.Empty:
                return self.state

    def screen_point(self, design):
        """Where a design pixel is on the X screen: the window's place plus the screen's fit."""
        x, y, w, h = self.geometry()
        _, scale, left, top = fit(w, h)
        return round(x + left + design[0] * scale), round(y + top + design[1] * scale)

    def geometry(self):
        """The window's x, y, width and height on the X screen."""
        geometry = dict(line.split("=", 1) for line in
                        self.xdotool("getwindowgeometry", "--shell", self.window()).split())
        return int(geometry["X"]), int(geometry["Y"]), int(geometry["WIDTH"]), int(geometry["HEIGHT"])

    def tap(self, target, frames=DEFAULT_FRAMES):
        """Clicks `target` once it shows in two state lines in a row at one place (windows
        slide in) and still does in the latest line, as quickly as xdotool can: press and
        release in one go."""
        last = None

        def settled(state):
            nonlocal last
            here = state.get("taps", {}).get(target)
            ok = here is not None and here == last
            last = here
            return ok

        what = "'%s' to show" % target
        self.wait_for(what, settled, frames)
        # A test that fell behind the game reads old lines: aim where the target is now.
        while not settled(self.latest()):
            self.wait_for(what, settled, frames)
        x, y = self.screen_point(last)
        self.xdotool("mousemove", str(x), str(y), "click", "1")

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=TOOL_SECONDS)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.errors.close()


def start_xvfb():
    """Xvfb on a display it picks itself (-displayfd), so parallel runs never collide."""
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1080x1920x24",
                             "-nolisten", "tcp"], pass_fds=(write,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as pipe:
        number = pipe.readline().strip()
    if not number:
        xvfb.kill()
        raise Failure("Xvfb did not start")
    return xvfb, ":" + number


def main(cases, store=None):
    """Runs the case named on the command line (`SCRIPT GAME CASE`) in a fresh data folder,
    holding `store` as its store.json when given; "{data}" in a case's arguments names that folder. Returns the exit code: 0 when the case
    passes; otherwise it prints what it waited for and the last state lines, and returns 1."""
    script = os.path.basename(sys.argv[0])
    if len(sys.argv) != 3 or sys.argv[2] not in cases:
        print("usage: %s GAME CASE   (CASE: %s)" % (script, " | ".join(cases)), file=sys.stderr)
        return 2
    binary, case = sys.argv[1], sys.argv[2]
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            print("%s: %s is missing (tools/setup.sh installs it)" % (script, tool), file=sys.stderr)
            return 1
    # A case is (run, args) or (run, args, environment): variables the game starts with.
    run, args, *environment = cases[case]
    data_dir = tempfile.mkdtemp(prefix="reelbay-window-")
    if store is not None:
        with open(os.path.join(data_dir, "store.json"), "w") as file:
            json.dump(store, file)
    xvfb = game = None
    try:
        xvfb, display = start_xvfb()
        game = Game(binary, display, data_dir, [arg.replace("{data}", data_dir) for arg in args],
                    environment[0] if environment else None)
        game.start()
        run(game)
        print("%s %s: passed at frame %d" % (script, case, game.frame()))
        return 0
    except Failure as failure:
        print("%s %s: %s" % (script, case, failure), file=sys.stderr)
        if game:
            for state in game.recent:
                print("  frame %s: uiState %s, level %s, taps %s" %
                      (state["frame"], state["uiState"], state["currentLevel"],
                       " ".join("%s@%d,%d" % (name, *at) for name, at in state.get("taps", {}).items())),
                      file=sys.stderr)
        return 1
    finally:
        if game:
            game.close()
        if xvfb:
            xvfb.terminate()
            xvfb.wait()
        shutil.rmtree(data_dir, ignore_errors=True)
