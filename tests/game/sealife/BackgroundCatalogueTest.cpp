/*
 * Loads the game's own background list, builds scene objects from it and compares them with the
 * data, then feeds in damaged copies and expects an exact message for each. The catalogue hands
 * out one template per background and one per named fish pool. A background carries a pointer to
 * its pool's template, and the pool is built from that in a separate step, which is why a pool's
 * recipe can still be replaced after loading. A failed load must leave the catalogue loaded before
 * it untouched.
 */
#include "game/sealife/BackgroundCatalogue.h"

#include "engine/base/DataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Renderer.h"
#include "game/sealife/BackFish.h"
#include "game/sealife/StretchBackground.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

using namespace reelbay;
using nlohmann::json;

namespace {

std::filesystem::path RealFile() {
    return DataFolder() / "levels" / "backgrounds.json";
}

// Parsed anew at each call, so a case can damage its copy without affecting the next one or the
// file on disk.
json RealJson() {
    std::ifstream in(RealFile());
    return json::parse(in);
}

TEST(BackgroundCatalogue, TheRealFileLoadsAndBuildsEveryBackground) {
    BackgroundCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(catalogue.LoadFromFile(RealFile(), &error)) << error;
    ASSERT_EQ(catalogue.Backgrounds().size(), 50u);
    EXPECT_EQ(catalogue.FishPoolNames().size(), 50u); // one pool per level

    Engine engine;
    engine.SetSortingLayers({"Background", "Default"});
    auto templates = catalogue.BackgroundTemplates();
    // Templates and data are paired by index in the loop, so the sizes have to match before it
    // starts.
    ASSERT_EQ(templates.size(), 50u);
    for (size_t i = 0; i < templates.size(); ++i) {
        const auto& data = catalogue.Backgrounds()[i];
        SCOPED_TRACE(data.name);
        SceneObject& root = engine.Instantiate(*templates[i], {0, 0, 0}, Quaternion::Identity());
        EXPECT_EQ(root.Name(), data.name);
        auto* backFish = root.GetComponent<BackFish>();
        ASSERT_NE(backFish, nullptr);
        // Compares addresses: the background must point at the catalogue's own pool template,
        // which a recipe set later will reach.
        EXPECT_EQ(backFish->fishPool, catalogue.FindFishPool(data.fishPool));
        ASSERT_NE(backFish->fishPool, nullptr);
        // This has to stop the test on a mismatch, since the loop below indexes the children by
        // backdrop number.
        ASSERT_EQ(root.Children().size(), data.backdrops.size());
        for (size_t b = 0; b < data.backdrops.size(); ++b) {
            auto* sprite = root.Children()[b]->GetComponent<SpriteRenderer>();
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->image, data.backdrops[b]);
            EXPECT_EQ(sprite->SortingLayer(), "Background");
            // The place in the list becomes the sorting order, so the first backdrop gets 0, the
            // second 1 and so on. Reordering the art in the file changes the layering.
            EXPECT_EQ(sprite->SortingOrder(), static_cast<int>(b));
            EXPECT_NE(root.Children()[b]->GetComponent<StretchBackground>(), nullptr);
        }
        root.Destroy();
    }
}

TEST(BackgroundCatalogue, APoolRecipeGivenLaterIsUsedByTheBackgrounds) {
    BackgroundCatalogue catalogue;
    ASSERT_TRUE(catalogue.LoadFromFile(RealFile()));
    const std::string poolName = catalogue.Backgrounds()[2].fishPool;
    // Kept to show that setting a recipe changes the template in place. Backgrounds hold this
    // address, so a replacement object would leave them with the old pool.
    const Template* before = catalogue.FindFishPool(poolName);
    ASSERT_TRUE(catalogue.SetFishPoolRecipe(
        poolName, [](SceneObject& root) { root.GetEngine().CreateObject("SmallFishSpawner", &root); }));
    // A name that no background uses is refused with false.
    EXPECT_FALSE(catalogue.SetFishPoolRecipe("NoSuchPool", [](SceneObject&) {}));
    EXPECT_EQ(catalogue.FindFishPool(poolName), before);

    Engine engine;
    SceneObject& back =
        engine.Instantiate(*catalogue.BackgroundTemplates()[2], {0, 0, 0}, Quaternion::Identity());
    // Building the background gave just the pointer to the pool; the pool's recipe, with its
    // spawner, runs here.
    SceneObject& pool =
        engine.Instantiate(*back.GetComponent<BackFish>()->fishPool, {0, 0, 0}, Quaternion::Identity());
    EXPECT_NE(pool.FindChild("SmallFishSpawner"), nullptr);
}

TEST(BackgroundCatalogue, BrokenFilesNameTheFieldAndTheValue) {
    struct Case {
        const char* what;
        // Each edit damages one thing in an otherwise valid list, so the message can be traced to
        // that edit.
        std::function<void(json&)> breakIt;
        std::string message;
    };
    // Some cases sit right at a rule's edge. Cutting the list to 24 entries leaves it one short of
    // the 25 needed. Entry 9 takes the name of entry 1, and the later of the two is blamed. The
    // misspelt "fishpool" is added beside a valid "fishPool", so it is refused for being unknown
    // and not because a pool is missing.
    const Case cases[] = {
        {"root", [](json& j) { j = json::array(); }, "bg.json: expected an object, got []"},
        {"no list", [](json& j) { j.erase("backgrounds"); }, "bg.json: backgrounds: missing"},
        {"list type", [](json& j) { j["backgrounds"] = "many"; },
         "bg.json: backgrounds: expected an array, got \"many\""},
        {"too few",
         [](json& j) { j["backgrounds"] = json(j["backgrounds"].begin(), j["backgrounds"].begin() + 24); },
         "bg.json: backgrounds: 24 entries, at least 25 are needed (one per level 1 to 25)"},
        {"pool type", [](json& j) { j["backgrounds"][3]["fishPool"] = 7; },
         "bg.json: backgrounds[3].fishPool: expected a non-empty string, got 7"},
        {"no pool", [](json& j) { j["backgrounds"][4].erase("fishPool"); },
         "bg.json: backgrounds[4].fishPool: missing"},
        {"empty name", [](json& j) { j["backgrounds"][0]["name"] = ""; },
         "bg.json: backgrounds[0].name: expected a non-empty string, got \"\""},
        {"twin name", [](json& j) { j["backgrounds"][9]["name"] = j["backgrounds"][1]["name"]; },
         "bg.json: backgrounds[9].name: \"Back_Lagoon_2\" is already the name of an earlier background"},
        {"no art", [](json& j) { j["backgrounds"][0]["backdrops"] = json::array(); },
         "bg.json: backgrounds[0].backdrops: expected a non-empty array of art names, got []"},
        {"art type", [](json& j) { j["backgrounds"][6]["backdrops"][1] = nullptr; },
         "bg.json: backgrounds[6].backdrops[1]: expected a non-empty string, got null"},
        {"typo", [](json& j) { j["backgrounds"][2]["fishpool"] = "Pool_X"; },
         "bg.json: backgrounds[2].fishpool: unknown field"},
        {"size", [](json& j) { j["backdropSize"][1] = -10; },
         "bg.json: backdropSize[1]: expected a number from 0.01 to 100, got -10"},
        {"size shape", [](json& j) { j["backdropSize"] = json::array({5}); },
         "bg.json: backdropSize: expected [width, height], got [5]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BackgroundCatalogue catalogue;
        // The real list is loaded first so that the refused one has 50 backgrounds to leave in
        // place.
        ASSERT_TRUE(catalogue.LoadFromFile(RealFile()));
        json broken = RealJson();
        c.breakIt(broken);
        std::string error;
        EXPECT_FALSE(catalogue.LoadFromJson(broken.dump(2), "bg.json", &error));
        EXPECT_EQ(error, c.message);
        EXPECT_EQ(catalogue.Backgrounds().size(), 50u); // the loaded catalogue is kept
        EXPECT_EQ(catalogue.BackgroundTemplates().size(), 50u);
    }
}

TEST(BackgroundCatalogue, UnreadableTextNamesTheFileAndThePlace) {
    BackgroundCatalogue catalogue;
    std::string error;
    EXPECT_FALSE(catalogue.LoadFromJson("{\n  \"backgrounds\": [,\n", "bg.json", &error));
    // The stray comma is on the second line of the text. Finding the prefix at position 0 means
    // the message starts with it; the column and the parser's wording are left open.
    EXPECT_EQ(error.rfind("bg.json:2:", 0), 0u) << error;
    EXPECT_FALSE(catalogue.LoadFromFile("no/such/backgrounds.json", &error));
    EXPECT_NE(error.find("no/such/backgrounds.json"), std::string::npos) << error;
}

} // namespace
