// Two games on one save file (a second window, or a second tab in the browser): the one that
// sat on the map must not put the other's progress back when it saves at its quit.
#include "engine/base/Log.h"
#include "game/session/GameState.h"
#include "game/shared/SessionState.h"
#include "game/shop/Character.h"
#include "game/shop/CharactersShopItems.h"
#include "game/shop/Skin.h"
#include "game/state/PlayerCoins.h"
#include "tests/app/StoredGame.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace reelbay {
namespace {

namespace fs = std::filesystem;

TEST(SecondWriter, AGameThatSatOnTheMapKeepsTheOthersLevelsCoinsAndPurchasesWhenItQuits) {
    Log::SetConsoleQuiet(true);
    const fs::path dir = fs::temp_directory_path() / ("reelbay-second-writer-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    {
        StoredGame idle(dir / "store.json");
        StoredGame player(dir / "store.json");
        ASSERT_TRUE(idle.built && player.built);
        GameScene& scene = player.scene;
        for (int level = 1; level <= 3; ++level) {
            scene.StartLevel(level);
            for (int i = 0; i < 120; ++i)
                player.engine.Step();
            SessionOf(player.engine).fishesCurrent = SessionOf(player.engine).fishesMax;
            const int before = scene.Coins().Coins();
            for (int i = 0; i < 600 && scene.Coins().Coins() == before; ++i)
                player.engine.Step(); // the win's flush comes with the reward
        }
        scene.Coins().Increase(1000); // the coin window's gift
        Skin* skin = nullptr;
        for (Skin* candidate : scene.Characters().Characters().front()->Skins())
            if (candidate->State() == ShopItemState::NotPurchased)
                skin = candidate;
        ASSERT_NE(skin, nullptr);
        ASSERT_TRUE(skin->TryToPurchase(scene.Coins()));
        const int coins = scene.Coins().Coins();
        ASSERT_EQ(KeyValueStore(dir / "store.json").GetInt(GameState::kMaxLevelKey), 4);

        // The idle game quits: its shop writes back every item as it knows them, and it saves.
        for (Character* character : idle.scene.Characters().Characters()) {
            character->SaveToStore();
            for (Skin* s : character->Skins())
                s->SaveToStore();
        }
        idle.engine.Quit();
        ASSERT_TRUE(idle.store.Flush());

        KeyValueStore disk(dir / "store.json");
        EXPECT_EQ(disk.GetInt(GameState::kMaxLevelKey), 4);
        EXPECT_EQ(disk.GetInt(GameState::kCurrentLevelKey), 4);
        EXPECT_EQ(disk.GetInt(scene.Coins().playerCoinsStoreKey), coins);
        EXPECT_EQ(disk.GetString(skin->shopItemStoreKey), "NotSelected");
    }
    fs::remove_all(dir);
}

} // namespace
} // namespace reelbay
