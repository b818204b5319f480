#pragma once

#include <nlohmann/json.hpp>

namespace reelbay {

class Engine;

// Where a tap lands on each thing that takes one now, as {"name": [x, y]} in design pixels
// (720 x 1280, origin top-left, as scripts and screenshots use): the displayed buttons of the
// windows by element name, the map bear as "mapBear" and the level stars on screen as
// "star1" to "star50"; nothing while the screen fade runs, as nothing is meant to be tapped
// through it. Scripts and the window test aim with it instead of guessing.
nlohmann::ordered_json TapTargets(const Engine& engine);

} // namespace reelbay
