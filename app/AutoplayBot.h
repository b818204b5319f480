#pragma once

#include "engine/math/Vec2.h"

#include <unordered_map>

namespace reelbay {

class Engine;
class FRod;
class SceneObject;

// Plays the level like a person: whenever a throw is possible it taps the water where a fish
// will be when the hook gets there, leaning away from creatures near that line. It only queues
// pointer input, as a finger would; the game does the rest.
class AutoplayBot {
public:
    AutoplayBot(Engine& engine, const FRod& rod);

    // Call before each frame is stepped.
    void BeforeFrame();

    int Throws() const { return throws; }

private:
    bool CanThrow() const;
    bool ChooseTarget(Vec2& target);

    Engine& engine;
    const FRod& rod;
    bool pressing = false;
    Vec2 pressedAt;
    int throws = 0;
    Vec2 lastBoat;
    bool haveBoat = false;
    // Where each fish was last frame, to tell its velocity.
    std::unordered_map<const SceneObject*, Vec2> lastSeen;
};

} // namespace reelbay
