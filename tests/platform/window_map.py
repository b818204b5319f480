#!/usr/bin/env python3
"""The level map in a real window, tapped like a player: the current star above the boat, the
state lines while the shop or the fish album covers the map, and the question the exit button asks.

    window_map.py GAME CASE      CASE: map-current-star | map-shop-covers-map | map-album-covers-map |
                                       map-exit-question | map-german | map-tall-window

Built on window_game.py (Xvfb, xdotool, the state lines' "taps", waits on game frames). Exits 0
when the case passes; otherwise prints what it waited for and exits 1.
"""

import subprocess
import sys

from window_game import DESIGN_H, STARTUP_SECONDS, Failure, fit, main, playing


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
        code = game.process.wait(timeout=STARTUP_SECONDS)
    except subprocess.TimeoutExpired:
        raise Failure("the game was still open %d s after Leave" % STARTUP_SECONDS)
    if code != 0:
        raise Failure("the game closed with code %s: %s" % (code, game.stderr()))


def german_map(game):
    game.wait_for("the map in German, the system's language",
                  lambda s: s["uiState"] == "SelectLevel" and s.get("language") == "de" and "SettingsButtonFace" in s["taps"])
    game.tap("SettingsButtonFace")
    game.wait_for("the settings", lambda s: "SettingsLanguageButtonFace" in s["taps"])
    game.tap("SettingsLanguageButtonFace")
    game.wait_for("the next language, Spanish", lambda s: s.get("language") == "es")
    game.xdotool("key", "Escape")
    game.wait_for("the map again", lambda s: s["uiState"] == "SelectLevel" and "ShopButtonFace" in s["taps"])


def tall_window(game):
    """Resized to a 20:9 phone's shape, the screen grows: the bottom row of buttons moves down
    with the window's bottom edge, and a click where the shop button is drawn now opens it."""
    game.wait_for("the map's shop button", lambda s: "ShopButtonFace" in s.get("taps", {}))
    game.xdotool("windowsize", game.window(), "450", "1000")
    design_h = fit(450, 1000)[0]

    def moved(state):
        shop = state.get("taps", {}).get("ShopButtonFace")
        return shop is not None and shop[1] > DESIGN_H

    state = game.wait_for("the shop button to follow the bottom edge", moved)
    if game.geometry()[3] != 1000:
        raise Failure("the window is %s high, not 1000" % game.geometry()[3])
    shop = state["taps"]["ShopButtonFace"]
    if shop[1] < design_h - 200:
        raise Failure("the shop button is at %s, not near the bottom of a %d high screen" % (shop, design_h))
    game.tap("ShopButtonFace")
    game.wait_for("the shop from the moved button", lambda s: s["uiState"] == "Shop")


CASES = {
    "map-current-star": (current_star, []),
    "map-shop-covers-map": (shop_covers_map, []),
    "map-album-covers-map": (album_covers_map, []),
    "map-exit-question": (exit_question, []),
    "map-german": (german_map, [], {"LC_ALL": "", "LC_MESSAGES": "", "LANG": "de_DE.UTF-8"}),
    "map-tall-window": (tall_window, []),
}

# Levels 1 and 2 won: the map bear and the current star stand at level 3.
STORE = {"GameDataMaxLevel": 3, "GameDataCurrentLevel": 3}

if __name__ == "__main__":
    sys.exit(main(CASES, STORE))
