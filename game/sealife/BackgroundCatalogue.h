#pragma once

#include "engine/core/Template.h"
#include "engine/math/Vec2.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace reelbay {

class SceneObject;

// The level backgrounds as designer data (data/levels/backgrounds.json):
//
//   { "backdropSize": [5.625, 10.0],           // world units of every backdrop sprite at scale 1
//     "backgrounds": [                          // entry i is level i + 1; at least 25
//       { "name": "Back_Lagoon_1",              // the template's name, unique
//         "backdrops": ["bg_lagoon", "bg_lagoon_floor"],  // art names, back to front
//         "fishPool": "Pool_Level_01" },        // the pool template's name
//       ... ] }
//
// Every background becomes one Template: a root with a BackFish, and one child per backdrop
// with a SpriteRenderer (sorting layer "Background", order = its place in the list) that is
// stretched to the screen width, its top and bottom rows going on to a taller screen's edges. Backgrounds
// that name the same pool share one pool template; a pool is an empty object tree until SetFishPoolRecipe
// fills it.
//
// Loading fails with one line naming the file, the field and the value, e.g.
//   backgrounds.json: backgrounds[3].fishPool: expected a non-empty string, got 7
// and leaves the catalogue as it was.
class BackgroundCatalogue {
public:
    static constexpr int kMinBackgrounds = 25;
    static constexpr const char* kSortingLayer = "Background";

    struct Background {
        std::string name;
        std::vector<std::string> backdrops;
        std::string fishPool;
    };

    BackgroundCatalogue() = default;
    BackgroundCatalogue(const BackgroundCatalogue&) = delete;
    BackgroundCatalogue& operator=(const BackgroundCatalogue&) = delete;
    BackgroundCatalogue(BackgroundCatalogue&&) = default;
    BackgroundCatalogue& operator=(BackgroundCatalogue&&) = default;

    bool LoadFromFile(const std::filesystem::path& path, std::string* error = nullptr);
    // `source` names the file in messages.
    bool LoadFromJson(std::string_view text, std::string_view source, std::string* error = nullptr);

    const std::vector<Background>& Backgrounds() const { return backgrounds; }
    Vec2 BackdropSize() const { return backdropSize; }

    // For BackgroundGameController::backgrounds; valid as long as the catalogue lives.
    std::vector<const Template*> BackgroundTemplates() const;
    const Template* FindBackground(std::string_view name) const;
    const Template* FindFishPool(std::string_view name) const;
    std::vector<std::string> FishPoolNames() const;
    // Gives a pool its contents. The pool keeps its address, so backgrounds built from this
    // catalogue pick the new recipe up. False for an unknown pool name.
    bool SetFishPoolRecipe(std::string_view poolName, std::function<void(SceneObject&)> recipe);

private:
    std::vector<Background> backgrounds;
    Vec2 backdropSize;
    std::vector<std::unique_ptr<Template>> backgroundTemplates;
    std::vector<std::unique_ptr<Template>> poolTemplates;
};

} // namespace reelbay
