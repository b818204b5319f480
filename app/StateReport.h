#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

namespace reelbay {

class Engine;
class GameScene;

// The shared state of the game as one JSON object, by the names the rules use: what the
// runner prints with --state-every and what bug reports quote.
nlohmann::ordered_json StateReport(uint64_t frame, Engine& engine, const GameScene& scene);

// How many fish swim where the player can see them: free (not on the hook or on the way to
// the bucket), active, with their middle inside the camera's view.
int FishOnScreen(const Engine& engine);

} // namespace reelbay
