#!/usr/bin/env python3
"""A headless run ended from outside keeps what it holds.

    exit_signals.py GAME CASE      CASE: SIGTERM | SIGINT | SIGHUP | SIGQUIT | SIGPIPE

The game plays level 1 headless with no end in sight and is credited coins that only it holds
(a script calls AddCurrentLevelGold: memory, no save). For a signal case the test sends that
signal once the state lines show the coins: the game must save them, with one flush, say why
in its log and exit 0. For SIGPIPE the test stops reading the state lines early: the game must
play its frames to the end, save and exit 0 all the same.

Exits 0 when the case passes; otherwise prints what went wrong and exits 1.
"""

import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading

# Long enough that only the signal ends the run (hours of frames at full speed).
ENDLESS_FRAMES = 100_000_000
# The SIGPIPE run: a few seconds of game, well past the credit.
SHORT_FRAMES = 900
CREDIT_FRAME = 200  # after the level's fade: the level's reward is set
WAIT_SECONDS = 120  # a last guard only: the game answers in well under a second
SIGNALS = {"SIGTERM": signal.SIGTERM, "SIGINT": signal.SIGINT, "SIGHUP": signal.SIGHUP,
           "SIGQUIT": signal.SIGQUIT}


class Failure(Exception):
    pass


def default_signals():
    """The game starts with every disposition at its default, as from a terminal: a test run
    in a shell's background would otherwise hand it SIGINT and SIGQUIT ignored."""
    for number in (*SIGNALS.values(), signal.SIGPIPE):
        signal.signal(number, signal.SIG_DFL)


def start(game, folder, frames):
    script = os.path.join(folder, "script.txt")
    with open(script, "w") as f:
        f.write("1 level 1\n%d call AddCurrentLevelGold\n" % CREDIT_FRAME)
    command = [game, "--headless", "--quiet", "--seed", "5", "--frames", str(frames), "--state-every", "10",
               "--data-dir", folder, "--input", script]
    # The store's test hook prints a line at each save, so the saves can be counted.
    env = dict(os.environ, REELBAY_TEST_SAVE_PAUSE_MS="1")
    return subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env,
                            preexec_fn=default_signals)


def wait(game):
    try:
        return game.wait(timeout=WAIT_SECONDS)
    except subprocess.TimeoutExpired:
        game.kill()
        raise Failure("the game was still running %d s later" % WAIT_SECONDS)


def coins_on_disk(folder):
    path = os.path.join(folder, "store.json")
    if not os.path.exists(path):
        return None
    with open(path) as f:
        return json.load(f).get("PlayerCoins")


def run_signal(game_binary, folder, name):
    game = start(game_binary, folder, ENDLESS_FRAMES)
    errors = []
    reader = threading.Thread(target=lambda: errors.append(game.stderr.read().decode("utf-8", "replace")))
    reader.start()
    credited = None
    for line in game.stdout:
        state = json.loads(line)
        if state["coins"] > 0:
            credited = state["coins"]
            break
    if credited is None:
        raise Failure("the game ended before the coins were credited: %s" % wait(game))
    game.send_signal(SIGNALS[name])
    game.stdout.read()  # the rest of the state lines, to the last one
    code = wait(game)
    reader.join()
    saves = errors[0].count("KeyValueStore: after rename")
    if code != 0:
        raise Failure("%s ended the game with code %s, not 0" % (name, code))
    if saves != 1:
        raise Failure("%s: the store was saved %d times, not once" % (name, saves))
    if coins_on_disk(folder) != credited:
        raise Failure("%s: %s coins were held, %s are on disk" % (name, credited, coins_on_disk(folder)))
    with open(os.path.join(folder, "reelbay.log")) as f:
        if ("%s received; saving and quitting" % name) not in f.read():
            raise Failure("%s: the log does not say why the game ended" % name)


def run_closed_stdout(game_binary, folder):
    game = start(game_binary, folder, SHORT_FRAMES)
    game.stdout.readline()
    game.stdout.close()  # nobody reads the state lines any more
    errors = game.stderr.read().decode("utf-8", "replace")
    code = wait(game)
    if code != 0:
        raise Failure("a closed stdout ended the game with code %s, not 0: %s" % (code, errors.strip()[-300:]))
    if ("reelbay headless: %d frames" % SHORT_FRAMES) not in errors:
        raise Failure("the game did not play its %d frames to the end: %s" % (SHORT_FRAMES, errors.strip()[-300:]))
    if not coins_on_disk(folder):
        raise Failure("with stdout closed the coins credited at frame %d were not saved" % CREDIT_FRAME)


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in (*SIGNALS, "SIGPIPE"):
        print("usage: exit_signals.py GAME CASE   (CASE: %s | SIGPIPE)" % " | ".join(SIGNALS), file=sys.stderr)
        return 2
    game, case = sys.argv[1], sys.argv[2]
    folder = tempfile.mkdtemp(prefix="reelbay-signals-")
    try:
        if case == "SIGPIPE":
            run_closed_stdout(game, folder)
        else:
            run_signal(game, folder, case)
        print("exit_signals %s: passed" % case)
        return 0
    except Failure as failure:
        print("exit_signals %s: %s" % (case, failure), file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
