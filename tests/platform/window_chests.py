#!/usr/bin/env python3
"""The star chests on the map in a real window, clicked like a player: a chest whose stars are
reached pays once and takes no more clicks; one short of its stars pays nothing.

    window_chests.py GAME CASE      CASE: map-chest-opens

Built on window_game.py (Xvfb, xdotool, the state lines' "taps", waits on game frames). Exits 0
when the case passes; otherwise prints what it waited for and exits 1.
"""

import sys

from window_game import Failure, main


def chest_opens(game):
    state = game.wait_for("the map with its chests", lambda s: "chest1" in s.get("taps", {}) and
                          "chest2" in s.get("taps", {}))
    coins = state["coins"]
    game.tap("chest2")
    game.tap("chest1")
    state = game.wait_for("the chest's coins", lambda s: s["coins"] != coins)
    if state["coins"] != coins + 60:
        raise Failure("the first chest paid %d coins, not its 60" % (state["coins"] - coins))
    state = game.wait_for("the chest to open", lambda s: "chest1" not in s["taps"], frames=120)
    if "chest2" not in state["taps"]:
        raise Failure("the chest short of its stars no longer takes clicks: %s" % sorted(state["taps"]))
    opened = state["frame"]
    state = game.wait_for("the opening to play out", lambda s: s["frame"] >= opened + 90, frames=180)
    if state["coins"] != coins + 60:
        raise Failure("coins moved on to %d after the chest paid" % state["coins"])


CASES = {
    "map-chest-opens": (chest_opens, []),
}

# Levels 1 to 5 won with three stars each (the first chest's 15), and the first chest's
# outfit owned already, so it pays its coins.
STORE = {"GameDataMaxLevel": 6, "GameDataCurrentLevel": 6, "PlayerCoins": 20,
         "ShopSkinBrownBearSailor": "NotSelected",
         **{"LevelStars%d" % level: 3 for level in range(1, 6)}}

if __name__ == "__main__":
    sys.exit(main(CASES, STORE))
