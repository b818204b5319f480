// A save written by the game as it stands today keeps loading: levels, coins, the sound
// setting, the save record and the shop's states by name, through the real scene.
#include "app/GameScene.h"
#include "app/StateReport.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "game/album/FishAlbum.h"
#include "game/shop/Character.h"
#include "game/shop/CharactersShopItems.h"
#include "game/shop/Skin.h"
#include "game/state/SoundState.h"
#include "tests/app/StoredGame.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

namespace reelbay {
namespace {

namespace fs = std::filesystem;

// The test starts a full game on a copy of a stored save, checks what the scene made of it, then
// shuts the game down and compares the file it wrote with the original. `ReadJson` parses both
// files for that last step, and throws if one isn't valid JSON. The game has to be shut down and
// its store flushed before the comparison.
nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

TEST(SaveFixture, TodaysSaveLoadsWithItsProgressCoinsAndShopStates) {
    Log::SetConsoleQuiet(true);
    // Found beside this source file through the path it was compiled with, so the source tree must
    // be there when the test runs.
    const fs::path fixture = fs::path(__FILE__).parent_path() / "fixtures" / "store.json";
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("reelbay-save-fixture-" + std::to_string(::getpid()));
    // A failed ASSERT leaves the test before the cleanup at its end, so a folder may remain from
    // an earlier run with the same id.
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy_file(fixture, dir / "store.json");

    {
        StoredGame game(dir / "store.json");
        ASSERT_TRUE(game.built);
        Engine& engine = game.engine;
        GameScene& scene = game.scene;
        KeyValueStore& store = game.store;

        const auto state = StateReport(1, engine, scene);
        EXPECT_EQ(state["currentLevel"], 12);
        EXPECT_EQ(state["maxLevel"], 17);
        EXPECT_EQ(state["coins"], 345);
        EXPECT_EQ(state["stars"], 0) << "a save from before stars has none";
        EXPECT_FALSE(scene.Sound().IsSoundActive());
        EXPECT_EQ(scene.Context().album->Found(), 0) << "a save from before the album: an empty one";
        EXPECT_FALSE(scene.Context().album->HasUnseen());
        EXPECT_FALSE(scene.Music().IsSoundActive()) << "the one old sound switch holds for the music too";

        // Characters and skins share one map, so their asset names must differ or the later one
        // would replace the earlier.
        std::map<std::string, ShopItemState> states;
        for (const Character* character : scene.Characters().Characters()) {
            states[character->AssetName()] = character->State();
            for (const Skin* skin : character->Skins())
                states[skin->AssetName()] = skin->State();
        }
        EXPECT_EQ(states.at("BrownBear"), ShopItemState::NotSelected);
        EXPECT_EQ(states.at("PolarBear"), ShopItemState::Selected);
        EXPECT_EQ(states.at("PandaBear"), ShopItemState::NotPurchased) << "absent: the catalogue's default";
        // Each bear keeps its own chosen skin: BrownBearClassic stays selected though BrownBear
        // itself is not.
        EXPECT_EQ(states.at("BrownBearClassic"), ShopItemState::Selected);
        EXPECT_EQ(states.at("BrownBearSailor"), ShopItemState::NotSelected);
        EXPECT_EQ(states.at("PolarBearClassic"), ShopItemState::NotSelected);
        EXPECT_EQ(states.at("PolarBearScarf"), ShopItemState::Selected);
        EXPECT_EQ(scene.Characters().SelectedCharacter()->AssetName(), "PolarBear");

        engine.Shutdown(); // the shop items write themselves back
        // Flushed after the shutdown, so that what the items wrote reaches the file compared
        // below.
        ASSERT_TRUE(store.Flush());
    }
    // Written back, the save still holds everything it held, the record of level-ups included.
    const nlohmann::json before = ReadJson(fixture);
    const nlohmann::json after = ReadJson(dir / "store.json");
    // Goes through the old save's keys only, so the game may add new ones. A key that was lost
    // reads as null and fails against its old value.
    for (const auto& [key, value] : before.items())
        EXPECT_EQ(after.value(key, nlohmann::json()), value) << key;
    fs::remove_all(dir);
}

} // namespace
} // namespace reelbay
