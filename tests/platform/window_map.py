#!/usr/bin/env python3
"""The level map in a real window, tapped like a player: the current star above the boat, the
state lines while the shop or the fish album covers the map, and the question the exit button asks.

    window_map.py GAME CASE      CASE: current-star | shop-covers-map | album-covers-map | exit-question

It drives the game as window_taps.py does (Xvfb, xdotool, the state lines' "taps") and uses its
Game helper. Exits 0 when the case passes; otherwise prints what it waited for and exits 1.
"""

import json
import os
import shutil
import sys
import tempfile

from window_taps import WAIT_SECONDS, Failure, Game, playing, showing, start_xvfb


def star_names(state):
    return [name for name in state.get("taps", {}) if name.startswith("star")]


def current_star(game):
    state = game.wait_for("the map with its stars", lambda s: "star3" in s.get("taps", {}))
    star, boat = state["taps"]["star3"], state["taps"]["mapBear"]
    if star[1] > boat[1] - 60:
        raise Failure("star3 takes taps at %s, not above the boat at %s" % (star, boat))
    game.tap("star3")
    game.wait_for("level 3 to start from its star", playing(3))


def shop_covers_map(game):
    game.tap("ShopButtonFace")
    state = game.wait_for("the shop", lambda s: s["uiState"] == "Shop" and "BackButtonFace" in s["taps"])
    if star_names(state) or "mapBear" in state["taps"]:
        raise Failure("the shop is open, yet taps lists the map: %s" % sorted(state["taps"]))
    game.tap("BackButtonFace")
    game.wait_for("the map again", lambda s: s["uiState"] == "SelectLevel" and star_names(s))


def album_covers_map(game):
    game.tap("AlbumButtonFace")
    state = game.wait_for("the album", lambda s: s["uiState"] == "Album" and "AlbumBackButtonFace" in s["taps"])
    if star_names(state) or "mapBear" in state["taps"] or "ShopButtonFace" in state["taps"]:
        raise Failure("the album is open, yet taps lists the map: %s" % sorted(state["taps"]))
    game.xdotool("key", "Escape")
    game.wait_for("Escape back to the map", lambda s: s["uiState"] == "SelectLevel" and star_names(s))
    game.tap("AlbumButtonFace")
    game.wait_for("the album again", lambda s: "AlbumBackButtonFace" in s["taps"])
    game.tap("AlbumBackButtonFace")
    game.wait_for("the map after back", lambda s: s["uiState"] == "SelectLevel" and "AlbumButtonFace" in s["taps"])


def exit_question(game):
    game.tap("ExitButtonFace")
    state = game.wait_for("the question", lambda s: "LeaveGameStayButtonFace" in s["taps"])
    if star_names(state) or "mapBear" in state["taps"]:
        raise Failure("the question is up, yet taps lists the map: %s" % sorted(state["taps"]))
    game.xdotool("key", "Escape")
    game.wait_for("Escape to close the question", lambda s: "ExitButtonFace" in s["taps"] and
                  "LeaveGameStayButtonFace" not in s["taps"])
    game.tap("ExitButtonFace")
    game.tap("LeaveGameQuitButtonFace")
    try:
        code = game.process.wait(timeout=WAIT_SECONDS)
    except Exception:
        raise Failure("the game did not close after Leave")
    if code != 0:
        raise Failure("the game closed with code %s: %s" % (code, game.stderr()))


CASES = {
    "current-star": current_star,
    "shop-covers-map": shop_covers_map,
    "album-covers-map": album_covers_map,
    "exit-question": exit_question,
}


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in CASES:
        print("usage: window_map.py GAME CASE   (CASE: %s)" % " | ".join(CASES), file=sys.stderr)
        return 2
    binary, case = sys.argv[1], sys.argv[2]
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            print("window_map: %s is missing (tools/setup.sh installs it)" % tool, file=sys.stderr)
            return 1
    data_dir = tempfile.mkdtemp(prefix="reelbay-window-")
    # Levels 1 and 2 won: the map bear and the current star stand at level 3.
    with open(os.path.join(data_dir, "store.json"), "w") as store:
        json.dump({"GameDataMaxLevel": 3, "GameDataCurrentLevel": 3}, store)
    xvfb = game = None
    try:
        xvfb, display = start_xvfb()
        game = Game(binary, display, data_dir, [])
        CASES[case](game)
        print("window_map %s: passed" % case)
        return 0
    except Failure as failure:
        print("window_map %s: %s" % (case, failure), file=sys.stderr)
        for state in game.recent if game else []:
            print("  frame %s: uiState %s, taps %s" % (state["frame"], state["uiState"], sorted(state["taps"])),
                  file=sys.stderr)
        return 1
    finally:
        if game:
            game.close()
        if xvfb:
            xvfb.terminate()
            xvfb.wait()
        shutil.rmtree(data_dir, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
