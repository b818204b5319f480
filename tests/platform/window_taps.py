#!/usr/bin/env python3
"""The game in a real window, tapped like a player.

Starts Xvfb on a free display, opens the game's window there with --state-every, clicks
with xdotool (mousemove X Y click 1: the press and the release in one go, as a finger taps)
and reads the window's state lines to see that every tap did what it should.

    window_taps.py GAME CASE      CASE: map-pause-home-star | loss-home-star | loss-retry | autoplay

Where to click comes from the state lines' "taps" (design pixels of the 720 x 1280 screen)
and the window's geometry (the screen is letterboxed into the window). Exits 0 when the
case passes; otherwise prints what it waited for and the last state lines, and exits 1.
"""

import json
import os
import queue
import shutil
import subprocess
import sys
import tempfile
import threading
import time

DESIGN_W, DESIGN_H = 720, 1280
WAIT_SECONDS = 20


class Failure(Exception):
    pass


class Game:
    def __init__(self, binary, display, data_dir, args):
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
        env.pop("SDL_VIDEODRIVER", None)  # the real X11 driver, not the test suite's offscreen one
        env.pop("WAYLAND_DISPLAY", None)
        self.display = display
        self.env = env
        self.lines = queue.Queue()
        self.recent = []
        self.state = None
        self.errors = open(os.path.join(data_dir, "stderr.txt"), "w+")
        self.process = subprocess.Popen(
            [binary, "--data-dir", data_dir, "--state-every", "6", "--quiet"] + args,
            stdout=subprocess.PIPE, stderr=self.errors, env=env, text=True)
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            try:
                self.lines.put(json.loads(line))
            except json.JSONDecodeError:
                pass
        self.lines.put(None)

    def xdotool(self, *args):
        result = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True,
                                timeout=WAIT_SECONDS)
        if result.returncode != 0:
            raise Failure("xdotool %s: %s" % (" ".join(args), result.stderr.strip()))
        return result.stdout

    def window(self):
        """The game's window as shown now. Looked up for every tap: SDL may put a window up
        and replace it while it picks a renderer."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Reel Bay$"],
                               env=self.env, capture_output=True, text=True)
        if found.returncode != 0 or not found.stdout.split():
            raise Failure("the game's window is not on the screen")
        return found.stdout.split()[-1]

    def stderr(self):
        self.errors.seek(0)
        return self.errors.read().strip()

    def next_state(self, deadline):
        left = deadline - time.monotonic()
        if left <= 0:
            return None
        try:
            state = self.lines.get(timeout=left)
        except queue.Empty:
            return None
        if state is None:
            raise Failure("the game exited with code %s: %s" % (self.process.wait(), self.stderr()))
        self.state = state
        self.recent = (self.recent + [state])[-3:]
        return state

    def wait_for(self, what, test):
        deadline = time.monotonic() + WAIT_SECONDS
        while True:
            state = self.next_state(deadline)
            if state is None:
                raise Failure("waited %d s for %s" % (WAIT_SECONDS, what))
            if test(state):
                return state

    def screen_point(self, design):
        """Where a design pixel is on the X screen: the window's place plus the letterbox."""
        geometry = dict(line.split("=", 1) for line in
                        self.xdotool("getwindowgeometry", "--shell", self.window()).split())
        x, y = int(geometry["X"]), int(geometry["Y"])
        w, h = int(geometry["WIDTH"]), int(geometry["HEIGHT"])
        scale = min(w / DESIGN_W, h / DESIGN_H)
        left, top = (w - DESIGN_W * scale) / 2, (h - DESIGN_H * scale) / 2
        return round(x + left + design[0] * scale), round(y + top + design[1] * scale)

    def tap(self, target):
        """Clicks `target` once it shows in two state lines in a row at one place (windows
        slide in), as quickly as xdotool can: press and release in one go."""
        last = None

        def settled(state):
            nonlocal last
            here = state.get("taps", {}).get(target)
            ok = here is not None and here == last
            last = here
            return ok

        self.wait_for("'%s' to show" % target, settled)
        x, y = self.screen_point(last)
        self.xdotool("mousemove", str(x), str(y), "click", "1")

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.errors.close()


def playing(level):
    return lambda s: s["uiState"] == "Game" and s["currentLevel"] == level


def showing(ui_state):
    return lambda s: s["uiState"] == ui_state


def map_pause_home_star(game):
    game.tap("mapBear")
    game.wait_for("the bear's level 3 to start", playing(3))
    game.tap("PauseButtonFace")
    game.wait_for("the pause panel", showing("Pause"))
    game.tap("PauseMenuButtonFace")
    game.wait_for("the map", showing("SelectLevel"))
    game.tap("star1")
    game.wait_for("level 1 to start from its star", playing(1))


def lose_level_3(game):
    game.tap("mapBear")
    game.wait_for("the bear's level 3 to start", playing(3))
    game.wait_for("the loss", showing("Lose"))


def loss_home_star(game):
    lose_level_3(game)
    game.tap("LoseMenuButtonFace")
    game.wait_for("the map", showing("SelectLevel"))
    game.tap("star2")
    game.wait_for("level 2 to start from its star", playing(2))


def loss_retry(game):
    lose_level_3(game)
    game.tap("LoseRetryButtonFace")
    game.wait_for("the lost level 3 to start again by itself after Retry",
                  lambda s: s["uiState"] == "Game" and s["currentLevel"] == 3 and s["gameTime"] < 5)


def autoplay(game):
    game.wait_for("the bot to land a fish in level 1",
                  lambda s: s["uiState"] == "Game" and s["fishesCurrent"] >= 1)


# The levels the loss cases play start with two seconds left: a quick loss.
CASES = {
    "autoplay": (autoplay, ["--level", "1", "--autoplay"]),
    "map-pause-home-star": (map_pause_home_star, []),
    "loss-home-star": (loss_home_star, ["--time-left", "2"]),
    "loss-retry": (loss_retry, ["--time-left", "2"]),
}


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


def play_case(binary, name, run, args, store=None):
    """Plays `run(game, data_dir)` in a window on a new data folder holding `store` (none: a
    fresh save), then cleans up. Returns the exit code."""
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            print("%s: %s is missing (tools/setup.sh installs it)" % (name, tool), file=sys.stderr)
            return 1
    data_dir = tempfile.mkdtemp(prefix="reelbay-window-")
    if store is not None:
        with open(os.path.join(data_dir, "store.json"), "w") as out:
            json.dump(store, out)
    xvfb = game = None
    try:
        xvfb, display = start_xvfb()
        game = Game(binary, display, data_dir, [arg.replace("{data}", data_dir) for arg in args])
        run(game, data_dir)
        print("%s: passed" % name)
        return 0
    except Failure as failure:
        print("%s: %s" % (name, failure), file=sys.stderr)
        if game:
            for state in game.recent:
                print("  frame %s: uiState %s, level %s, gameTime %s, taps %s" %
                      (state["frame"], state["uiState"], state["currentLevel"], state["gameTime"],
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


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in CASES:
        print("usage: window_taps.py GAME CASE   (CASE: %s)" % " | ".join(CASES), file=sys.stderr)
        return 2
    binary, case = sys.argv[1], sys.argv[2]
    run, args = CASES[case]
    # Levels 1 and 2 won: their stars take taps and the map bear stands at level 3.
    return play_case(binary, "window_taps " + case, lambda game, data_dir: run(game), args,
                     {"GameDataMaxLevel": 3, "GameDataCurrentLevel": 3})


if __name__ == "__main__":
    sys.exit(main())
