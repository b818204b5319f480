#!/usr/bin/env python3
"""Kill test: the game plays with the bot in one data folder, and is killed with SIGKILL again
and again: while it starts, at random moments of a level, just before and just after the save's
rename, right after a win's goal is reached (while the bear still celebrates), and while a second
game on the same folder starts (it must be refused, or is killed while it starts). After every
kill the save must parse, the highest level and the coins must not fall below what was already
on disk, a won level and its reward must be on disk as soon as the goal is reached, and at most
one temp file may be left, which the next start removes. Each run starts at the highest level
saved, so the levels advance over the test.

Usage: tools/kill-test.py --game build/test/app/reelbay [--kills 50] [--seed 1] [--keep DIR]
(tools/kill-test.sh builds the game and runs this.) Prints one summary line; exit code 1 on the
first broken rule, with the data folder kept for a look.
"""

import argparse
import json
import os
import random
import selectors
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# Commit pauses this long at each side of the rename (the store's test hook), so a kill sent
# on its marker line lands on that side.
PAUSE_MS = 20
STATE_EVERY = 30
# The longest level (240 s), the fade, the happy bear and the panel, at 60 frames a second.
RUN_FRAMES = (240 + 20) * 60
# Random kills land in the first two minutes of a level: the bot wins most levels by then, and
# past the win the game only waits on its panel.
RANDOM_KILL_FRAMES = 120 * 60
# No run may go this long (wall seconds) without a state line or an end.
STALL_SECONDS = 60

# How each run ends: share of the runs, in order.
MODES = [("start-up", 0.10), ("random", 0.20), ("second-start", 0.10), ("after-goal", 0.15),
         ("before-rename", 0.15), ("after-rename", 0.20), ("clean-exit", 0.10)]


class Failure(Exception):
    pass


def read_store(folder):
    """The saved store as a dict; {} when there is none yet. A file that does not parse fails."""
    path = os.path.join(folder, "store.json")
    if not os.path.exists(path):
        return {}
    try:
        with open(path, encoding="utf-8") as f:
            store = json.load(f)
    except (OSError, ValueError) as e:
        raise Failure(f"store.json does not parse: {e}")
    if not isinstance(store, dict):
        raise Failure("store.json is not a JSON object")
    return store


def temp_files(folder):
    return sorted(n for n in os.listdir(folder) if n.endswith(".tmp"))


def progress(store):
    return int(store.get("GameDataMaxLevel", 0)), int(store.get("PlayerCoins", 0))


def album_catches(store):
    """Every catch the fish album holds, all kinds together."""
    return sum(int(v) for k, v in store.items() if k.startswith("AlbumCaught_"))


class KillTest:
    def __init__(self, game, folder, rng):
        self.game = game
        self.folder = folder
        self.rng = rng
        self.flushed_level = 0
        self.flushed_coins = 0
        self.flushed_catches = 0
        self.catches_at_start = 0  # what the album held on disk when this run started
        self.first_level = None
        self.counts = {name: 0 for name, _ in MODES}
        self.temps_left = 0  # kills that left a temp file
        self.temps_before_rename = 0  # of those, kills on the before-rename marker
        self.saves_seen = 0
        self.seconds_refused = 0  # second games that said the folder is taken and exited 2
        self.seconds_killed = 0  # second games killed while they started
        self.wins_killed = 0  # after-goal runs that reached the goal and were killed there

    def pick_mode(self):
        x = self.rng.random()
        for name, share in MODES:
            if x < share:
                return name
            x -= share
        return MODES[-1][0]

    def note_flushed(self, store, where):
        """`store` is on disk: nothing later may fall below it."""
        level, coins = progress(store)
        catches = album_catches(store)
        if level < self.flushed_level or coins < self.flushed_coins or catches < self.flushed_catches:
            raise Failure(
                f"{where}: the save went back from level {self.flushed_level}, {self.flushed_coins} coins and "
                f"{self.flushed_catches} album catches to level {level}, {coins} coins and {catches} catches"
            )
        self.flushed_level, self.flushed_coins, self.flushed_catches = level, coins, catches

    def run_once(self, number):
        mode = self.pick_mode()
        self.counts[mode] += 1
        level = min(max(self.flushed_level, 1), 50)
        temps_at_start = temp_files(self.folder)
        self.catches_at_start = self.flushed_catches
        frames = RUN_FRAMES if mode != "clean-exit" else self.rng.randint(600, RANDOM_KILL_FRAMES)
        command = [self.game, "--headless", "--autoplay", "--quiet", "--level", str(level), "--frames", str(frames),
                   "--seed", str(self.rng.randint(1, 1_000_000)), "--data-dir", self.folder,
                   "--state-every", str(STATE_EVERY)]
        env = dict(os.environ, REELBAY_TEST_SAVE_PAUSE_MS=str(PAUSE_MS))
        where = f"run {number} ({mode}, level {level})"
        game = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env)
        killed = False
        try:
            killed = self.watch(game, mode, temps_at_start, where)
        finally:
            if game.poll() is None:
                game.kill()
            game.wait()
            game.stdout.close()
            game.stderr.close()
        if not killed and game.returncode != 0:
            raise Failure(f"{where}: the game exited with code {game.returncode}")

        left = temp_files(self.folder)
        if len(left) > 1:
            raise Failure(f"{where}: {len(left)} temp files piled up: {', '.join(left)}")
        if left:
            self.temps_left += 1
            self.temps_before_rename += mode == "before-rename"
        store = read_store(self.folder)
        self.note_flushed(store, where)
        if self.first_level is None:
            self.first_level = level

    def watch(self, game, mode, temps_at_start, where):
        """Reads the game's lines and kills it when the mode says. True when it was killed."""
        if mode == "start-up":
            time.sleep(self.rng.uniform(0.0, 0.05))
            game.send_signal(signal.SIGKILL)
            return True
        kill_at_frame = self.rng.randint(1, RANDOM_KILL_FRAMES) if mode in ("random", "second-start") else None
        started = False
        coins_before_goal = None
        for text in self.lines(game, where):
            if text == "KeyValueStore: before rename":
                if mode == "before-rename":
                    time.sleep(self.rng.uniform(0.0, PAUSE_MS / 2000.0))
                    game.send_signal(signal.SIGKILL)
                    return True
            elif text == "KeyValueStore: after rename":
                # The game holds still here: what is on disk now was saved.
                self.saves_seen += 1
                self.note_flushed(read_store(self.folder), where)
                if mode == "after-rename":
                    game.send_signal(signal.SIGKILL)
                    return True
            elif text.startswith("{"):
                state = json.loads(text)
                if not started:
                    started = True
                    # A temp file left by the last kill is gone once the store has opened.
                    still = [n for n in temps_at_start if n in temp_files(self.folder)]
                    if still:
                        raise Failure(f"{where}: {', '.join(still)} left by the last kill was not removed at start")
                    if mode == "second-start":
                        self.second_game(where)
                if kill_at_frame is not None and state["frame"] >= kill_at_frame:
                    time.sleep(self.rng.uniform(0.0, 0.01))
                    game.send_signal(signal.SIGKILL)
                    return True
                if mode == "after-goal":
                    if state["uiState"] == "Game":
                        coins_before_goal = state["coins"]
                    elif state["uiState"] == "Win" and coins_before_goal is not None:
                        # At most STATE_EVERY frames after the goal, long before the panel.
                        game.send_signal(signal.SIGKILL)
                        game.wait()
                        self.check_win_kept(state, coins_before_goal, where)
                        self.wins_killed += 1
                        return True
        return False  # it ended by itself

    def second_game(self, where):
        """A second game on the folder while this one plays: it is refused and exits 2, or is killed
        while it starts; either way it never touches the save."""
        second = subprocess.Popen([self.game, "--headless", "--quiet", "--frames", "600", "--data-dir", self.folder],
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        if self.rng.random() < 0.5:
            time.sleep(self.rng.uniform(0.0, 0.05))
            second.send_signal(signal.SIGKILL)
            second.communicate()
            self.seconds_killed += 1
            return
        out, err = second.communicate(timeout=STALL_SECONDS)
        if second.returncode != 2 or b"already running" not in err or out:
            raise Failure(f"{where}: a second game on the folder exited {second.returncode} "
                          f"({err.decode('utf-8', 'replace').strip()!r}) instead of being refused")
        self.seconds_refused += 1

    def check_win_kept(self, state, coins_before_goal, where):
        """Killed during the bear's celebration: the win is on disk already, with its reward and the
        level's catches in the album."""
        store = read_store(self.folder)
        level, coins = progress(store)
        if level < state["maxLevel"] or coins <= coins_before_goal:
            raise Failure(
                f"{where}: killed {STATE_EVERY} frames or less after the goal, the save holds level {level} and "
                f"{coins} coins; the win had level {state['maxLevel']} and more than {coins_before_goal} coins"
            )
        catches = album_catches(store)
        if catches < self.catches_at_start + state["fishesMax"]:
            raise Failure(
                f"{where}: killed after the goal, the album holds {catches} catches; it held {self.catches_at_start} "
                f"before the level, whose {state['fishesMax']} fish are in the bucket"
            )

    def lines(self, game, where):
        """The game's lines as they come, from stdout (state) and stderr (the store's markers)
        alike. Read raw: the game's stdout is block-buffered, so a chunk may end inside a line."""
        selector = selectors.DefaultSelector()
        pending = {}
        for stream in (game.stdout, game.stderr):
            selector.register(stream, selectors.EVENT_READ)
            pending[stream.fileno()] = b""
        last_line = time.monotonic()
        while pending:
            ready = selector.select(timeout=1.0)
            if not ready and time.monotonic() - last_line > STALL_SECONDS:
                raise Failure(f"{where}: the game printed nothing for {STALL_SECONDS} s")
            for key, _ in ready:
                fd = key.fileobj.fileno()
                chunk = os.read(fd, 65536)
                if not chunk:
                    selector.unregister(key.fileobj)
                    del pending[fd]
                    continue
                last_line = time.monotonic()
                *complete, pending[fd] = (pending[fd] + chunk).split(b"\n")
                for line in complete:
                    yield line.decode("utf-8", "replace").strip()


def main():
    parser = argparse.ArgumentParser(description="Kill the game again and again; the save must hold.")
    parser.add_argument("--game", required=True, help="the game binary")
    parser.add_argument("--kills", type=int, default=50, help="runs, nearly all of them ended by SIGKILL")
    parser.add_argument("--seed", type=int, default=1, help="seed of the kill moments and the runs")
    parser.add_argument("--keep", help="data folder to use and keep (default: a fresh temp folder)")
    args = parser.parse_args()
    if args.kills < 1:
        parser.error("--kills must be at least 1")
    if not os.access(args.game, os.X_OK):
        parser.error(f"--game {args.game} is not an executable file")

    folder = args.keep or tempfile.mkdtemp(prefix="reelbay-kill-test-")
    os.makedirs(folder, exist_ok=True)
    test = KillTest(os.path.abspath(args.game), folder, random.Random(args.seed))
    begin = time.monotonic()
    try:
        for number in range(1, args.kills + 1):
            test.run_once(number)
    except Failure as failure:
        print(f"kill-test: FAILED, {failure}; data folder kept: {folder}", file=sys.stderr)
        return 1
    c = test.counts
    killed = args.kills - c["clean-exit"]
    print(
        f"kill-test: {args.kills} runs, {killed} killed ({c['start-up']} at start-up, {c['random'] + c['second-start']} "
        f"at random moments, {test.wins_killed} of {c['after-goal']} right after a win's goal, {c['before-rename']} just "
        f"before the save's rename, {c['after-rename']} just after), "
        f"{c['clean-exit']} clean exits; {c['second-start']} runs with a second game on the folder "
        f"({test.seconds_refused} refused, {test.seconds_killed} killed while starting); {test.saves_seen} saves; the save parsed after every run, progress never "
        f"went back (level {test.first_level} -> {test.flushed_level}, {test.flushed_coins} coins on disk); "
        f"a temp file was left by {test.temps_left} kills ({test.temps_before_rename} of the "
        f"{c['before-rename']} before the rename), never more than one, each removed at the next start; "
        f"{time.monotonic() - begin:.1f} s"
    )
    if not args.keep:
        shutil.rmtree(folder)
    return 0


if __name__ == "__main__":
    sys.exit(main())
