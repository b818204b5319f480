#pragma once

#include "game/shared/SceneSecondaryFishType.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace reelbay {

// The sea life of the levels as designer data, in data/sealife/:
//
// fishes.json and creatures.json describe swimmers; every swimmer has
//   { "name": "Fish_Small1",          // unique across both files
//     "skeleton": "fish_small1",      // data/skeletons/<name>.json
//     "collider": [0.35, 0.2],        // trigger box, world units
//     "timers": [2.0, 3.0],           // vertical, horizontal redraw periods (s)
//     "vertBorders": [-0.8, -0.2],    // band, multiples of H
//     "horBorders": [-1.1, 1.1],      // multiples of W
//     "vertSpeed": [0.1, 0.3],        // units per second, min <= max
//     "horSpeed": [0.8, 1.2],
//     "speedPerLevelMultiplier": 25 } // fish: a whole number >= 0; creatures and crab: not 0
// fishes.json:    { "fishes": [ { ...swimmer, "fishType": 1..20,
//                   "turnChance": 0.3,     // optional, 0..1: turns around at a horizontal redraw
//                   "dart": [1.0, 0.5],    // optional: [radius in world units, chance 0..1 that a throw
//                                          // aimed at it startles it; one aimed elsewhere always does]
//                   "school": [2, 4] } ] } // optional: how many are released together, 1..8
// creatures.json: { "creatures": [ { ...swimmer, "kind": "Shark",   // the 11 kinds by name
//                   "timePenalty": 3 } ],  // optional, 0..60: seconds off the clock when it is fished up
//                   "crab": { ...swimmer },
//                   "decorations": [ { "name": "Starfish", "skeleton": "deco_starfish", "radius": 0.25 } ] }
// pools.json:     { "pools": [ { "name": "Pool_Level_01", "fishes": ["Fish_Small1", ...],
//                   "secondary": [14 or more creature names, by slot],
//                   "quantity": 20, "respawnPeriod": 8.0, "crab": true,
//                   "decorations": [ { "name": "Starfish", "x": -0.6, "y": -0.92 } ],
//                   "fishSpeed": 1.2,      // optional, 0.1..10: the pool's fish swim this much faster
//                   "lanes": { "Jellyfish": [-0.3, 0.1] } } ] }  // optional: a creature of the
//                   pool swims in this band (vertBorders) instead of its own
//                   (decoration x, y and lanes are multiples of W and H)
//
// Loading fails with one line naming the file, the field and the value, e.g.
//   pools.json: pools[3].quantity: expected a whole number >= 4, got 2
// and leaves the catalogue as it was.
class SeaLifeCatalogue {
public:
    static constexpr int kSecondarySlots = 14;
    static constexpr int kMinQuantity = 4;

    struct Swimmer {
        std::string name;
        std::string skeleton;
        float colliderWidth = 0, colliderHeight = 0;
        float changeVertTimer = 0, changeHorTimer = 0;
        float minVertBorder = 0, maxVertBorder = 0, minHorBorder = 0, maxHorBorder = 0;
        float vertMinSpeed = 0, vertMaxSpeed = 0, horMinSpeed = 0, horMaxSpeed = 0;
        float speedPerLevelMultiplier = 0;
    };
    struct FishKind : Swimmer {
        int fishType = 1;
        float turnChance = 0;
        float dartRadius = 0, dartChance = 0;
        int schoolMin = 1, schoolMax = 1;
    };
    struct CreatureKind : Swimmer {
        SceneSecondaryFishType kind = SceneSecondaryFishType::Shoe;
        float timePenalty = 0; // seconds the level's clock loses when it is fished up
    };
    struct Decoration {
        std::string name;
        std::string skeleton;
        float radius = 0.25f;
    };
    struct PlacedDecoration {
        std::string name;
        float x = 0, y = 0;
    };
    struct Lane {
        std::string creature;
        float minVertBorder = 0, maxVertBorder = 0;
    };
    struct Pool {
        std::string name;
        std::vector<std::string> fishes;
        std::vector<std::string> secondary;
        int quantity = 4;
        float respawnPeriod = 10;
        bool crab = false;
        std::vector<PlacedDecoration> decorations;
        float fishSpeed = 1;
        std::vector<Lane> lanes;
    };

    // Reads fishes.json, creatures.json and pools.json from `folder`.
    bool LoadFolder(const std::filesystem::path& folder, std::string* error = nullptr);
    // The same from texts; the messages name the usual file names.
    bool LoadJson(std::string_view fishes, std::string_view creatures, std::string_view pools,
                  std::string* error = nullptr);

    const std::vector<FishKind>& Fishes() const { return fishes; }
    const std::vector<CreatureKind>& Creatures() const { return creatures; }
    const Swimmer& Crab() const { return crab; }
    const std::vector<Decoration>& Decorations() const { return decorations; }
    const std::vector<Pool>& Pools() const { return pools; }

    const FishKind* FindFish(std::string_view name) const;
    const CreatureKind* FindCreature(std::string_view name) const;
    const Decoration* FindDecoration(std::string_view name) const;
    const Pool* FindPool(std::string_view name) const;

private:
    std::vector<FishKind> fishes;
    std::vector<CreatureKind> creatures;
    Swimmer crab;
    std::vector<Decoration> decorations;
    std::vector<Pool> pools;
};

} // namespace reelbay
