#pragma once

#include "engine/core/DataAsset.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace reelbay {

class Character;
class KeyValueStore;
class LevelStars;
class PlayerCoins;
class Skin;

// The chests on the map: one for every `starsPerChest` stars of the total, each opened once for
// its reward, coins or an outfit (a skin of the shop; one the player owns already pays the
// chest's coins instead). Designer data in data/shop/chests.json:
//
//   { "starsPerChest": 15,                     // whole number >= 1
//     "chests": [                              // one per chest the stars of every level reach
//       { "coins": 50 },                       // coins > 0
//       { "outfit": "BrownBearSailor",         // a skin's name
//         "picture": "angler_hat_sailor",      // what flies out of the chest for it
//         "coins": 60 },                       // paid instead once the skin is owned
//       ... ] }
//
// Opened chests are kept under "StarChestOpened<n>" (1 = opened; n from 1), written with the
// reward in one flush. A save from before chests has none of the keys: no chest opened. Another
// game on the same folder can only add opened chests.
class StarChests : public DataAsset {
public:
    static constexpr const char* kStoreKeyPrefix = "StarChestOpened";

    struct Reward {
        int32_t coins = 0;
        Skin* outfit = nullptr; // the outfit unlocked; null when the chest paid coins
        std::string outfitPicture;
    };

    // Designer-set.
    KeyValueStore* store = nullptr;
    const LevelStars* levelStars = nullptr;
    PlayerCoins* playerCoins = nullptr;

    // Reads the chests for a game whose levels give at most `mostStars`; outfits are looked up
    // among the skins of `characters`. On an error nothing changes, the result is false and
    // `error` gets one line naming the file, the field and the value.
    bool LoadFromFile(const std::filesystem::path& path, int mostStars,
                      const std::vector<Character*>& characters, std::string* error = nullptr);
    bool LoadFromJson(std::string_view text, std::string_view source, int mostStars,
                      const std::vector<Character*>& characters, std::string* error = nullptr);

    static std::string StoreKey(int chest);

    // Chests are numbered from 1.
    int Count() const { return static_cast<int>(chests.size()); }
    // The total of stars that opens `chest`.
    int StarsFor(int chest) const { return chest * starsPerChest; }
    // Stars still to earn before `chest` opens; 0 once reached.
    int StarsToGo(int chest) const;
    bool IsReached(int chest) const { return StarsToGo(chest) == 0; }
    bool IsOpened(int chest) const;
    // What `chest` gives when opened now.
    Reward RewardOf(int chest) const;

    // Reads which chests are opened.
    void RestoreFromStore();
    // Opens a reached chest that is still closed: pays its reward, marks it and flushes both at
    // once. Anything else gives an empty reward and changes nothing.
    Reward Open(int chest);
    // Rises with every chest opened, so what shows the chests knows when to look again.
    unsigned Revision() const { return revision; }

private:
    struct Chest {
        int32_t coins = 0;
        Skin* outfit = nullptr;
        std::string picture;
    };
    bool Has(int chest) const { return chest >= 1 && chest <= Count(); }

    int starsPerChest = 15;
    std::vector<Chest> chests;
    std::vector<bool> opened; // index = chest - 1
    unsigned revision = 0;
};

} // namespace reelbay
