#pragma once

#include "engine/math/Vec2.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace reelbay {

class Engine;
class FRod;
class Fish;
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
    void RefreshSwimmers();

    // The scene's fish and creatures, in creation order. Looking components over is slow and
    // every frame needs the list, so each object is looked at once: objects are only appended
    // (in creation order) or removed, so the list grows with the new ones and is made afresh
    // only when some went.
    struct Swimmer {
        const SceneObject* object;
        const Fish* fish; // null when it has none
        bool creature;    // it is a secondary creature
    };
    std::vector<Swimmer> swimmers;
    size_t objectsLookedAt = 0;
    uint64_t newestLookedAt = 0; // creation index of the newest object looked at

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
