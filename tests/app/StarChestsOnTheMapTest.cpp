// The star chests on the map, tapped as a player taps them, on a save file with stars earned.
#include "engine/audio/NullMixer.h"
#include "engine/core/Renderer.h"
#include "engine/effects/Effects.h"
#include "game/shop/Skin.h"
#include "game/shop/StarChests.h"
#include "game/state/PlayerCoins.h"
#include "tests/app/StoredGame.h"
#include "tests/app/TappedGame.h"
#include "ui/levelmap/StarChest.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace reelbay {
namespace {

// Levels 1 to 5 won with three stars each: 15 stars, the first chest's.
constexpr const char* kFifteenStars = R"({"GameDataMaxLevel": 6, "GameDataCurrentLevel": 6,
    "PlayerCoins": 20, "LevelStars1": 3, "LevelStars2": 3, "LevelStars3": 3, "LevelStars4": 3,
    "LevelStars5": 3)";

struct ChestsOnTheMap : TappedGame {
    ScratchFolder folder{"reelbay-chests-map"};
    std::unique_ptr<KeyValueStore> disk;

    // Starts the game on a save of `json` members (an object's inside).
    void StartOn(const std::string& members) {
        Log::SetConsoleQuiet(true);
        std::filesystem::create_directories(folder.path);
        std::ofstream(folder.path / "store.json") << members << "}";
        disk = std::make_unique<KeyValueStore>(folder.path / "store.json");
        engine.UseStore(*disk);
        Build();
    }
    void SetUp() override {}
    StarChests& Chests() { return *engine.Assets().Find<StarChests>("StarChests"); }
    int Played(const std::string& clip) {
        const auto& events = dynamic_cast<NullMixer&>(engine.GetMixer()).Events();
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const NullMixer::Event& e) {
            return e.kind == NullMixer::EventKind::OneShot && e.clip == clip;
        }));
    }
    // Taps `target` and lets the release arrive in the next frame.
    void TapAndRelease(const std::string& target) {
        Tap(target);
        engine.Step();
    }
    // Opens the first chest: the sparks it adds, while its reward flies out either way.
    size_t SparksOfTheFirstChest() {
        EXPECT_TRUE(Shows(UIStates::SelectLevel));
        const size_t before = Effects::Of(engine).particles.Count();
        TapAndRelease("chest1");
        const StarChest& chest = *engine.Find("StarChest1")->GetComponent<StarChest>();
        EXPECT_TRUE(chest.IsOpening());
        EXPECT_TRUE(chest.rewardSprite->Enabled()) << "the reward flies out";
        return Effects::Of(engine).particles.Count() -
               std::min(before, Effects::Of(engine).particles.Count());
    }
    // Opens the first chest: what it pays, once, and what a restart on the file finds.
    void OpensOnceAndSurvivesARestart(const std::string& moreInSave, int coinsAfter) {
        StartOn(std::string(kFifteenStars) + moreInSave);
        ASSERT_TRUE(Shows(UIStates::SelectLevel));
        TapAndRelease("chest1");
        EXPECT_EQ(scene->Coins().Coins(), coinsAfter);
        EXPECT_TRUE(Chests().IsOpened(1));
        EXPECT_EQ(Played("ui_coins"), 1) << "the chest is heard opening";
        EXPECT_FALSE(Taps().contains("chest1")) << "an open chest takes no more taps";
        scene.reset();
        // The next start on the same file: opened, paid, and the outfit is the player's.
        StoredGame restarted(folder.path / "store.json");
        ASSERT_TRUE(restarted.built);
        EXPECT_TRUE(restarted.engine.Assets().Find<StarChests>("StarChests")->IsOpened(1));
        EXPECT_EQ(restarted.scene.Coins().Coins(), coinsAfter);
        EXPECT_EQ(restarted.engine.Assets().Find<Skin>("BrownBearSailor")->State(),
                  ShopItemState::NotSelected);
        for (int i = 0; i < 120; ++i)
            restarted.engine.Step();
        EXPECT_FALSE(TapTargets(restarted.engine).contains("chest1"));
    }
};

TEST_F(ChestsOnTheMap, AReachedChestUnlocksItsOutfitOnceAndStaysOpenAfterARestart) {
    OpensOnceAndSurvivesARestart("", 20);
}

TEST_F(ChestsOnTheMap, AChestWhoseOutfitIsOwnedPaysItsCoinsInstead) {
    OpensOnceAndSurvivesARestart(R"(, "ShopSkinBrownBearSailor": "NotSelected")", 80);
}

TEST_F(ChestsOnTheMap, AChestShortOfItsStarsShowsWhatIsLeftAndATapGetsTheNo) {
    StartOn(kFifteenStars);
    ASSERT_TRUE(Shows(UIStates::SelectLevel));
    EXPECT_EQ(Chests().StarsToGo(2), 15);
    const StarChest& chest = *engine.Find("StarChest2")->GetComponent<StarChest>();
    EXPECT_EQ(chest.digits[0]->image, "map_digit_1");
    EXPECT_EQ(chest.digits[1]->image, "map_digit_5");
    EXPECT_TRUE(chest.countStar->Enabled()) << "15 stars to go";
    TapAndRelease("chest2");
    EXPECT_EQ(Played("ui_refuse"), 1);
    EXPECT_EQ(Played("ui_coins"), 0);
    EXPECT_FALSE(Chests().IsOpened(2));
    EXPECT_EQ(scene->Coins().Coins(), 20);
    EXPECT_FALSE(KeyValueStore(folder.path / "store.json").HasKey(StarChests::StoreKey(2)));
    EXPECT_TRUE(Taps().contains("chest2")) << "it still takes taps";
}

TEST_F(ChestsOnTheMap, ReducedMotionOpensTheChestWithoutItsBurstOfSparks) {
    StartOn(std::string(kFifteenStars) + R"(, "ReducedMotion": 1)");
    EXPECT_EQ(SparksOfTheFirstChest(), 0u);
}

TEST_F(ChestsOnTheMap, FullMotionOpensTheChestWithABurstOfSparks) {
    StartOn(kFifteenStars);
    EXPECT_GT(SparksOfTheFirstChest(), 0u);
}

} // namespace
} // namespace reelbay
