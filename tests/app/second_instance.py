#!/usr/bin/env python3
"""Two games on one data folder: the second is refused with one line and exit code 2 while the
first runs, the stored progress never goes down, and a first game killed with SIGKILL leaves no
lock that keeps the next one out. A --data-dir that can hold no save is refused the same way.

Usage: second_instance.py GAME
"""

import json
import os
import signal
import subprocess
import sys
import tempfile

PROGRESS = {"GameDataCurrentLevel": 4, "GameDataMaxLevel": 4, "PlayerCoins": 30}


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def run(game, *args):
    return subprocess.run([game, "--headless", "--quiet", *args], capture_output=True, text=True, timeout=60)


def stored(folder):
    with open(os.path.join(folder, "store.json"), encoding="utf-8") as f:
        store = json.load(f)
    return {key: store.get(key) for key in PROGRESS}


def main():
    game = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="reelbay-second-") as root:
        folder = os.path.join(root, "data")
        os.makedirs(folder)
        with open(os.path.join(folder, "store.json"), "w", encoding="utf-8") as f:
            json.dump(PROGRESS, f)

        # The first game sits on the map; its first state line says it is up (and holds the folder).
        first = subprocess.Popen([game, "--headless", "--quiet", "--frames", "100000000", "--state-every", "60",
                                  "--data-dir", folder], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        try:
            if not first.stdout.readline():
                fail("the first game ended before its first state line")
            second = run(game, "--frames", "600", "--data-dir", folder)
            lines = second.stderr.strip().splitlines()
            if second.returncode != 2:
                fail(f"the second game exited {second.returncode}, not 2: {second.stderr!r}")
            if len(lines) != 1 or "already running" not in lines[0] or folder not in lines[0]:
                fail(f"the second game should say so in one line naming the folder: {second.stderr!r}")
            if second.stdout:
                fail("the second game should not have played: " + second.stdout[:200])
            if stored(folder) != PROGRESS:
                fail(f"the progress changed while refused: {stored(folder)}")
        finally:
            first.send_signal(signal.SIGKILL)
            first.wait()

        # Killed, the first game leaves no lock behind, and nothing on disk went back.
        third = run(game, "--frames", "60", "--data-dir", folder)
        if third.returncode != 0:
            fail(f"a game after the killed one exited {third.returncode}: {third.stderr!r}")
        if stored(folder) != PROGRESS:
            fail(f"the progress went back: {stored(folder)}")

        # Folders that can hold no save: one line naming it, exit code 2, nothing created.
        a_file = os.path.join(root, "a-file")
        with open(a_file, "w") as f:
            f.write("x")
        for bad in (a_file, os.path.join(a_file, "inside"), "/dev/null", "/proc/self"):
            refused = run(game, "--frames", "60", "--data-dir", bad)
            lines = refused.stderr.strip().splitlines()
            if refused.returncode != 2 or len(lines) != 1 or bad not in lines[0]:
                fail(f"--data-dir {bad}: expected one line naming it and exit 2, got {refused.returncode}: "
                     f"{refused.stderr!r}")
        with open(a_file) as f:
            if f.read() != "x":
                fail("the file named by --data-dir was changed")
    print("second instance: refused while the first ran; bad data folders refused")


if __name__ == "__main__":
    main()
