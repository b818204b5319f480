// The album in real play: the bot's catches reach the album and the disk with the level's
// result, so a kill right after a win's goal (or after a loss) keeps them.
#include "app/AutoplayBot.h"
#include "app/GameScene.h"
#include "app/SceneContext.h"
#include "engine/base/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/album/FishAlbum.h"
#include "game/angler/AnglerState.h"
#include "game/angler/FRod.h"
#include "game/session/GameState.h"
#include "game/shared/SessionState.h"
#include "tests/app/StoredGame.h"
#include "ui/album/NewCatchBadge.h"

#include <gtest/gtest.h>

namespace reelbay {
namespace {

// What a game killed now would find on disk: the album's counts by store key.
struct DiskAlbum {
    int fish = 0;      // catches of fish kinds
    int creatures = 0; // creatures that took the hook
};

DiskAlbum ReadDisk(const std::filesystem::path& file, const FishAlbum& album) {
    KeyValueStore disk(file);
    DiskAlbum read;
    for (const FishAlbum::Kind& kind : album.kinds)
        (kind.kind <= 20 ? read.fish : read.creatures) += disk.GetInt("AlbumCaught_" + kind.name, 0);
    return read;
}

int InMemory(const FishAlbum& album, bool fish) {
    int sum = 0;
    for (const FishAlbum::Kind& kind : album.kinds)
        if ((kind.kind <= 20) == fish)
            sum += kind.caught;
    return sum;
}

// Plays level 1 with the bot until `done` holds (at most the level's time).
template <typename Done>
void PlayUntil(StoredGame& game, AutoplayBot& bot, Done done) {
    for (int frame = 0; frame < 60 * 240 && !done(); ++frame) {
        bot.BeforeFrame();
        game.engine.Step();
    }
}

TEST(AlbumInPlay, AWinsCatchesAreOnDiskFromTheFrameOfItsGoal) {
    Log::SetConsoleQuiet(true);
    for (uint64_t seed : {1u, 2u, 3u}) {
        ScratchFolder folder("reelbay-album-win-" + std::to_string(seed));
        std::filesystem::create_directories(folder.path);
        const auto file = folder.path / "store.json";
        StoredGame game(file);
        ASSERT_TRUE(game.built);
        SessionState& session = SessionOf(game.engine);
        AutoplayBot bot(game.engine, *game.scene.Context().rod, BotSkill::Expert, seed);
        game.scene.StartLevel(1);
        PlayUntil(game, bot, [&] { return session.uiState == UIStates::Win; });
        ASSERT_EQ(session.uiState, UIStates::Win) << "seed " << seed;

        const FishAlbum& album = *game.scene.Context().album;
        EXPECT_EQ(InMemory(album, true), session.fishesMax) << "every fish in the bucket, seed " << seed;
        const DiskAlbum disk = ReadDisk(file, album);
        EXPECT_EQ(disk.fish, session.fishesMax) << "seed " << seed;
        EXPECT_EQ(disk.creatures, InMemory(album, false)) << "seed " << seed;
        EXPECT_EQ(KeyValueStore(file).GetInt("AlbumUnseen"), 1);

        // Started again on what is on disk: the same album.
        StoredGame again(file);
        ASSERT_TRUE(again.built);
        EXPECT_EQ(again.scene.Context().album->Found(), album.Found()) << "seed " << seed;
        EXPECT_TRUE(again.scene.Context().album->HasUnseen());
    }
}

// "New!" rides only with the first catch of a kind, over its whole flight to the bucket.
TEST(AlbumInPlay, NewShowsOverAFirstCatchOnlyUntilItLands) {
    Log::SetConsoleQuiet(true);
    for (uint64_t seed : {4u, 5u}) {
        StoredGame game(std::filesystem::path{}); // an in-memory store
        ASSERT_TRUE(game.built);
        const FishAlbum& album = *game.scene.Context().album;
        const auto* badge = game.engine.Find("AlbumUI")->GetComponent<NewCatchBadge>();
        ASSERT_NE(badge, nullptr);
        SessionState& session = SessionOf(game.engine);
        const AnglerState& angler = AnglerOf(game.engine);
        AutoplayBot bot(game.engine, *game.scene.Context().rod, BotSkill::Expert, seed);
        game.scene.StartLevel(1);
        int flights = 0, repeatsShown = 0;
        bool wasShown = false;
        int kindShown = 0;
        PlayUntil(game, bot, [&] {
            if (badge->IsShown()) {
                const FishAlbum::Kind* kind = album.Find(angler.fishType);
                EXPECT_TRUE(kind && kind->caught == 0) << "shown over a kind caught before, seed " << seed;
                repeatsShown += kind && kind->caught > 0;
                kindShown = angler.fishType;
            } else if (wasShown) {
                ++flights;
                EXPECT_EQ(album.Find(kindShown)->caught, 1) << "it went when the catch landed, seed " << seed;
            }
            wasShown = badge->IsShown();
            return session.uiState == UIStates::Win;
        });
        EXPECT_GE(flights, 2) << "several first catches in a level, seed " << seed;
        EXPECT_LE(flights, album.Found()) << "seed " << seed;
        EXPECT_EQ(repeatsShown, 0);
    }
}

TEST(AlbumInPlay, ALostLevelsCatchesAreWrittenWithTheLoss) {
    Log::SetConsoleQuiet(true);
    ScratchFolder folder("reelbay-album-loss");
    std::filesystem::create_directories(folder.path);
    const auto file = folder.path / "store.json";
    StoredGame game(file);
    ASSERT_TRUE(game.built);
    SessionState& session = SessionOf(game.engine);
    AutoplayBot bot(game.engine, *game.scene.Context().rod);
    game.scene.StartLevel(1);
    PlayUntil(game, bot, [&] { return session.fishesCurrent >= 2; });
    ASSERT_GE(session.fishesCurrent, 2);
    EXPECT_EQ(ReadDisk(file, *game.scene.Context().album).fish, 0) << "nothing written during play";

    session.gameTime = session.maxGameTime; // the timer runs out
    game.engine.Step();
    ASSERT_EQ(session.uiState, UIStates::Lose);
    EXPECT_GE(ReadDisk(file, *game.scene.Context().album).fish, 2);
}

} // namespace
} // namespace reelbay
