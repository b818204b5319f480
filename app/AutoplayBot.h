#pragma once

#include "engine/base/Random.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Vec2.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace reelbay {

class Engine;
class FRod;
class Fish;
class SceneObject;

// How well the bot plays. The expert throws at once and leads the fish and the boat's drift
// exactly; novice and casual play like people: they wait a moment before a throw, aim where
// the fish is heading at its current speed without allowing for the drift, and miss by a
// little. Random stands for a player who does not aim: a tap anywhere in the water every
// few seconds.
enum class BotSkill { Random, Novice, Casual, Expert };

struct BotSkillSettings {
    float reactionSeconds = 0;  // from a throw becoming possible to the tap
    float aimErrorPixels = 0;   // standard deviation of the miss, in 720 x 1280 design pixels
    bool allowsForDrift = true; // the tap makes up for the boat carrying the line
    float randomTapSeconds = 0; // above 0: never aims, taps a random point of the water this often
};

BotSkillSettings SettingsOf(BotSkill skill);
std::string_view NameOf(BotSkill skill);
std::optional<BotSkill> BotSkillNamed(std::string_view name);

// Plays the level like a person: whenever a throw is possible it taps the water where a fish
// will be when the hook gets there, leaning away from creatures near that line. It only queues
// pointer input, as a finger would; the game does the rest. Its misses come from a random
// stream of its own, seeded from `seed`, so a run is repeatable and the game's draws stay as
// they are.
class AutoplayBot {
public:
    AutoplayBot(Engine& engine, const FRod& rod, BotSkill skill = BotSkill::Expert, uint64_t seed = 1);

    // Call before each frame is stepped.
    void BeforeFrame();

    int Throws() const { return throws; }
    // Where the last tap went down, in screen pixels.
    Vec2 LastTap() const { return pressedAt; }

    // The miss of a throw, in world units: a fresh draw from the bot's stream (none for the
    // expert).
    Vec2 AimError();

private:
    bool CanThrow() const;
    // A uniformly random point of the water a tap throws into, from the bot's own stream.
    Vec2 RandomWaterPoint();
    bool ChooseTarget(Vec2& target);
    void RefreshSwimmers();

    // The scene's fish and creatures, in creation order. Looking components over is slow and
    // every frame needs the list, so each object is looked at once: objects are only appended
    // (in creation order) or removed, so the list grows with the new ones and is made afresh
    // only when some went.
    struct Swimmer {
        ObjectRef object;
        ComponentRef<const Fish> fish; // empty when it has none
        bool creature;                 // it is a secondary creature
    };
    std::vector<Swimmer> swimmers;
    size_t objectsLookedAt = 0;
    uint64_t newestLookedAt = 0; // creation index of the newest object looked at

    Engine& engine;
    const FRod& rod;
    BotSkillSettings settings;
    Random aimRandom;
    int framesThrowPossible = 0; // frames in a row in which a throw was possible
    int framesSinceRandomTap = 0;
    bool pressing = false;
    Vec2 pressedAt;
    int throws = 0;
    Vec2 lastBoat;
    bool haveBoat = false;
    // Where each fish was last frame, to tell its velocity.
    std::unordered_map<const SceneObject*, Vec2> lastSeen;
};

} // namespace reelbay
