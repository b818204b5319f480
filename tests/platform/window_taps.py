#!/usr/bin/env python3
"""The game in a real window, tapped like a player.

Opens the game's window under Xvfb (window_game.py), clicks with xdotool (mousemove X Y
click 1: the press and the release in one go, as a finger taps) and reads the window's state
lines to see that every tap did what it should.

    window_taps.py GAME CASE      CASE: map-pause-home-star | loss-home-star | loss-retry | autoplay

Where to click comes from the state lines' "taps" (design pixels of the 720 x 1280 screen)
and the window's geometry (the screen is letterboxed into the window).
"""

import sys

from window_game import main, playing, showing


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

if __name__ == "__main__":
    # Levels 1 and 2 won: their stars take taps and the map bear stands at level 3.
    sys.exit(main(CASES, store={"GameDataMaxLevel": 3, "GameDataCurrentLevel": 3}))
