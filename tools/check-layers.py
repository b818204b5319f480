#!/usr/bin/env python3
"""Fails on an include that runs against tools/layers.txt, one line per offending include.

Usage: tools/check-layers.py [source root]   (the repository by default)
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def read_rules(path):
    allowed = set()
    for number, line in enumerate(path.read_text().splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        parts = [p.strip() for p in line.split("->")]
        if len(parts) != 2 or not all(parts):
            sys.exit(f"{path}:{number}: expected 'from -> to', got {line!r}")
        allowed.add((parts[0], parts[1]))
    return allowed


def folder_of(path, folders):
    """The longest listed folder that holds `path`, or None."""
    best = None
    for folder in folders:
        if path.startswith(folder + "/") and (best is None or len(folder) > len(best)):
            best = folder
    return best


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    rules_file = root / "tools" / "layers.txt"
    allowed = read_rules(rules_file)
    folders = {f for arrow in allowed for f in arrow}
    tops = {f.split("/", 1)[0] for f in folders}
    broken = 0
    for top in sorted(tops):
        for source in sorted((root / top).rglob("*")):
            if source.suffix not in (".h", ".cpp") or not source.is_file():
                continue
            name = source.relative_to(root).as_posix()
            here = folder_of(name, folders)
            if here is None:
                continue
            for number, line in enumerate(source.read_text(errors="replace").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = folder_of(match.group(1), folders)
                if target is None or target == here or (here, target) in allowed:
                    continue
                print(f"{name}:{number}: includes {match.group(1)}, but {here} may not use {target} "
                      f"(tools/layers.txt)")
                broken += 1
    if broken:
        print(f"check-layers: {broken} include(s) run against the layers", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
