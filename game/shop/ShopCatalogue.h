#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace reelbay {

class Character;
class Engine;

// The shop's designer data: the characters with their skins, read from JSON (for the game,
// data/shop/characters.json) into Character and Skin assets of an engine.
//
//   {
//     "characters": [                       // shop order; at least one
//       {
//         "name": "BrownBear",              // asset name, unique among all items
//         "displayName": "Brown Bear",      // what the shop calls it
//         "shopItemStoreKey": "ShopCharacterBrownBear",   // unique among all items
//         "price": 0,                       // coins, >= 0
//         "defaultValueWhenNoSaveFound": "Selected",      // NotPurchased | NotSelected | Selected
//         "saveWhenStateChanged": true,
//         "skeletonDataName": "bear_brown", // shop preview skeleton
//         "userInterfaceSkeletonDataName": "bear_brown_result",
//         "userInterfaceWinAnimationName": "win",
//         "userInterfaceLoseAnimationName": "lose",
//         "selectLevelSprite": "map_bear_brown",
//         "jellyfishAudioName": "...", "sharkAudioName": "...", "selectAudioName": "...",
//         "loseAudioName": "...", "winAudioName": "...",
//         "boatSpeed": 0.01,                // world units per frame at 60 fps, > 0
//         "speedMultiplierWhale": 120,      // >= 0; dragged speed is boatSpeed x this per second
//         "minHorBorder": -0.6, "maxHorBorder": 0.6,      // multiples of W, min < max
//         "changeHorTimer": 4,              // seconds, > 0
//         "analyticsParameterCharacterName": "brown_bear",
//         "skins": [                        // shop order; at least one
//           { "name": "...", "displayName": "...", "shopItemStoreKey": "...", "price": 0,
//             "defaultValueWhenNoSaveFound": "Selected", "saveWhenStateChanged": true,
//             "skeletonDataName": "..." }
//         ]
//       }
//     ]
//   }
//
// Every field is required, every string non-empty, and unknown fields are errors (a typo is
// caught at load). On a fresh store exactly one character and exactly one skin of every
// character must be Selected. Skeletons and sounds are kept by name (skeletonDataName,
// userInterfaceSkeletonDataName, the *AudioName fields) for the scene assembly to resolve;
// the pointers stay null until then.
class ShopCatalogue {
public:
    // Creates the assets in engine.Assets() with &engine.Store() as their store (so load after
    // the engine has been handed the player's store). On any error nothing is created, the
    // result is false and `error` (when given) gets one line naming the file, the field and
    // the value, e.g.
    //   data/shop/characters.json: characters[1].skins[0].price: expected a whole number from 0 to
    //   2147483647, got -5
    bool LoadFromFile(const std::filesystem::path& path, Engine& engine, std::string* error = nullptr);
    // The same from text; `source` names the file in messages.
    bool LoadFromJson(std::string_view text, std::string_view source, Engine& engine,
                      std::string* error = nullptr);

    // In shop order, with their skins; empty until a load succeeds.
    const std::vector<Character*>& Characters() const { return characters; }

private:
    std::vector<Character*> characters;
};

} // namespace reelbay
