#!/usr/bin/env python3
"""Any run can be replayed: without --seed each start draws its own seed and says which, in
the log and in every state line; --seed with that number plays the very same game again.

    replay_seed.py GAME

Plays level 1 with the bot twice without --seed, then again with the first run's seed.
Exits 0 when the starts drew their own seeds and seas and the replay matches line for line; otherwise
prints what differs and exits 1.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile


def play(game, folder, seed=None):
    """The state lines of one run in a fresh data folder, and its log."""
    shutil.rmtree(folder, ignore_errors=True)
    command = [game, "--headless", "--quiet", "--level", "1", "--autoplay", "--frames", "1800",
               "--state-every", "300", "--data-dir", folder]
    if seed is not None:
        command += ["--seed", str(seed)]
    run = subprocess.run(command, capture_output=True, text=True, timeout=300)
    if run.returncode != 0:
        raise SystemExit("replay_seed: the game exited with code %d: %s" % (run.returncode, run.stderr.strip()))
    with open(os.path.join(folder, "reelbay.log")) as f:
        return [json.loads(line) for line in run.stdout.splitlines()], f.read()


def main():
    if len(sys.argv) != 2:
        print("usage: replay_seed.py GAME", file=sys.stderr)
        return 2
    game = sys.argv[1]
    folder = tempfile.mkdtemp(prefix="reelbay-seed-")
    try:
        first, first_log = play(game, folder)
        second, _ = play(game, folder)
        seed = first[0]["seed"]
        if {s["seed"] for s in first} != {seed}:
            print("replay_seed: one run's state lines name more than one seed", file=sys.stderr)
            return 1
        if seed == second[0]["seed"]:
            print("replay_seed: two starts without --seed both played seed %d" % seed, file=sys.stderr)
            return 1
        if ("seed %d (drawn for this start" % seed) not in first_log:
            print("replay_seed: the log does not name the seed %d" % seed, file=sys.stderr)
            return 1
        replay, _ = play(game, folder, seed)
        for original, again in zip(first, replay):
            if original != again:
                print("replay_seed: --seed %d played another game; frame %d:\n  %s\n  %s" %
                      (seed, original["frame"], json.dumps(original), json.dumps(again)), file=sys.stderr)
                return 1
        if len(first) != len(replay):
            print("replay_seed: the replay has %d state lines, the run %d" % (len(replay), len(first)), file=sys.stderr)
            return 1
        unseeded = lambda lines: [{k: v for k, v in s.items() if k != "seed"} for s in lines]
        if unseeded(first) == unseeded(second):
            print("replay_seed: seeds %d and %d played the same sea" % (seed, second[0]["seed"]), file=sys.stderr)
            return 1
        print("replay_seed: seeds %d and %d drawn, --seed %d replayed %d state lines" %
              (seed, second[0]["seed"], seed, len(first)))
        return 0
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
