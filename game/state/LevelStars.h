#pragma once

#include "engine/core/DataAsset.h"

#include <string>
#include <vector>

namespace reelbay {

class KeyValueStore;
class StarRules;

// The best stars the player has earned on each level (0 for a level never won, else 1 to 3),
// each under its own store key, "LevelStars<level>". A save from before stars has none of the
// keys and loads with no stars. Stars never lock or unlock anything: they are only shown.
class LevelStars : public DataAsset {
public:
    static constexpr const char* kStoreKeyPrefix = "LevelStars";

    // Designer-set.
    KeyValueStore* store = nullptr;
    const StarRules* rules = nullptr;
    int levelCount = 0; // levels 1 to this

    // What the last win earned, for the win panel.
    struct Win {
        int level = 0;
        int stars = 0;
        int previousBest = 0;  // the level's best before this win
        bool isFinale = false; // the first win of the last level: every level is done
    };

    static std::string StoreKey(int level);

    // Reads every level's key. A value outside 0..3 (a hand-edited file) is brought into the
    // range with one log line naming the key. Another game on the same folder can only raise a
    // level's best (the keys keep the larger value when the store saves).
    void RestoreFromStore();
    // Awards the stars of a win of `level` with `timeLeftShare` of its time limit left, keeps
    // them when they beat the level's best, and returns them.
    int RecordWin(int level, float timeLeftShare);

    int Best(int level) const;
    int Total() const;
    int MostStars() const;
    const Win& LastWin() const { return lastWin; }
    // The last level has been won: the game is done, and only stars are left to earn.
    bool AllLevelsDone() const { return Best(levelCount) > 0; }
    // Rises with every change, so what shows the stars knows when to look again.
    unsigned Revision() const { return revision; }

private:
    std::vector<int> best; // index = level
    Win lastWin;
    unsigned revision = 0;
};

} // namespace reelbay
