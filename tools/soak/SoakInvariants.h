#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace reelbay {

class GameScene;

// What must hold in every frame of a long game, checked after each frame is stepped. Each
// check has a name, so a run can leave out one that is known to fail while it is being fixed.
class SoakInvariants {
public:
    static constexpr const char* kCoins = "coins";
    static constexpr const char* kFishCount = "fish-count";
    static constexpr const char* kTimeLimit = "time-limit";
    static constexpr const char* kBoatBorders = "boat-borders";
    static constexpr const char* kRestAfterCatch = "rest-after-catch";
    static constexpr const char* kObjects = "objects";
    static constexpr const char* kSequences = "sequences";
    static const std::vector<std::string>& Names();

    // `restLimitSeconds`: how long, in game seconds, the bear and the rod may be away from rest.
    SoakInvariants(const GameScene& scene, float restLimitSeconds, std::set<std::string> skipped);

    // Checks the frame just stepped. Returns false with the broken invariant's name and what
    // was seen in `error`.
    bool CheckFrame(std::string& error);

    // Checks the counts of objects and sequences on the map between two levels, a moment after
    // arriving: neither may grow past the first visit. The swimmers are left out of the objects:
    // each level leaves its own creatures swimming off.
    bool CheckMapVisit(int levelJustPlayed, std::string& error);

    float LongestAwayFromRestSeconds() const { return longestAwayFromRest; }
    float LongestBorderOvershoot() const { return longestOvershoot; }

private:
    bool Enabled(const char* name) const { return skipped.count(name) == 0; }
    bool Fail(const char* name, std::string what, std::string& error) const;

    const GameScene& scene;
    float restLimit;
    std::set<std::string> skipped;
    float awayFromRest = 0.0f;
    float longestAwayFromRest = 0.0f;
    float longestOvershoot = 0.0f;
    size_t firstMapObjects = 0;
    size_t firstMapSequences = 0;
};

} // namespace reelbay
