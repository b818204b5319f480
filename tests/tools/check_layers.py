#!/usr/bin/env python3
"""The layer check on a small tree of its own: an include an arrow allows passes, one that runs
up fails with one line naming the file, the line, the include and the missing arrow.

    check_layers.py CHECK_SCRIPT

Exits 0 when every case gives the expected result; otherwise prints the case and exits 1.
"""

import pathlib
import subprocess
import sys
import tempfile

RULES = """# a comment
engine -> engine
game/shared -> engine
game/session -> engine
game/session -> game/shared
ui -> game/session
"""

CASES = [
    # (file, its text, expected exit code, expected output)
    ("game/session/GameState.cpp", '#include "game/shared/SessionState.h"\n#include <vector>\n', 0, ""),
    ("game/session/GameState.cpp", '#include "game/session/LevelIntro.h"\n', 0, ""),
    ("ui/Menu.cpp", '#include "game/session/GameState.h"\n#include "not/listed/Header.h"\n', 0, ""),
    ("game/shared/SessionState.h", '#pragma once\n  #  include "game/session/GameState.h"\n', 1,
     "game/shared/SessionState.h:2: includes game/session/GameState.h, but game/shared may not use "
     "game/session (tools/layers.txt)\n"),
    ("engine/core/Engine.cpp", '#include "ui/Menu.h"\n', 1,
     "engine/core/Engine.cpp:1: includes ui/Menu.h, but engine may not use ui (tools/layers.txt)\n"),
]


def main():
    check = sys.argv[1]
    failed = 0
    for path, text, code, output in CASES:
        with tempfile.TemporaryDirectory() as root:
            (pathlib.Path(root) / "tools").mkdir()
            (pathlib.Path(root) / "tools" / "layers.txt").write_text(RULES)
            source = pathlib.Path(root) / path
            source.parent.mkdir(parents=True)
            source.write_text(text)
            run = subprocess.run([sys.executable, check, root], capture_output=True, text=True, timeout=60)
            if run.returncode != code or run.stdout != output:
                print(f"check_layers: {path} {text!r}: exit {run.returncode}, printed {run.stdout!r}; "
                      f"expected exit {code}, {output!r}")
                failed += 1
    # A rule line that is not an arrow is refused with its place.
    with tempfile.TemporaryDirectory() as root:
        (pathlib.Path(root) / "tools").mkdir()
        (pathlib.Path(root) / "tools" / "layers.txt").write_text("engine -> engine\ngame game/shared\n")
        run = subprocess.run([sys.executable, check, root], capture_output=True, text=True, timeout=60)
        if run.returncode == 0 or "layers.txt:2: expected 'from -> to'" not in run.stderr:
            print(f"check_layers: a broken rule line: exit {run.returncode}, {run.stderr!r}")
            failed += 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
