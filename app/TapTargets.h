#pragma once

#include <nlohmann/json.hpp>

namespace reelbay {

class Engine;

// Where a tap lands on each thing that takes one now, as {"name": [x, y]} in design pixels
// (the screen's, 720 x 1280 unless the screen is taller; origin top-left, as scripts and
// screenshots use): the windows' buttons by
// element name, the map bear as "mapBear" and the level stars as "star1" to "star50". Only
// what a tap at that point would reach: on screen, displayed, under no other window or
// backdrop, and (the map's) only while the map takes taps; nothing while the screen fade
// runs, as nothing is meant to be tapped through it. Scripts and the window test aim with it
// instead of guessing.
nlohmann::ordered_json TapTargets(Engine& engine);

} // namespace reelbay
