// Every line the game logs says what it is about: a reader of a player's log (or a bug
// report quoting one line) sees which part of the game spoke, never a bare value.
#include "app/AutoplayBot.h"
#include "app/GameScene.h"
#include "app/HeadlessRunner.h"
#include "app/InputScript.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "game/angler/FRod.h"
#include "game/session/GameState.h"
#include "game/shared/SessionState.h"
#include "tests/app/StoredGame.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>

using namespace reelbay;

namespace {

// The classes of the game, by their headers: a line is about one of them, or the program.
std::set<std::string> Speakers() {
    std::set<std::string> names{"reelbay"};
    for (const char* folder : {"engine", "game", "ui", "services", "app", "platform"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.path().extension() == ".h")
                names.insert(entry.path().stem().string());
    return names;
}

// The part of the game a line is about, first, by its class: "Class: ...", "Class \"asset\":
// ...", "Class 'channel': ...", "Class DataAsset with name: ...", "GameEventListener on X ...",
// or "reelbay: ..." for the program itself.
bool SaysWhatItIsAbout(const std::string& line) {
    static const std::set<std::string> speakers = Speakers();
    static const std::regex shape(
        R"(^(Error in )?(\w+)( "[^"]*"| '[^']*')?(:| DataAsset with name:| on \S+) .*[A-Za-z])");
    std::smatch match;
    return std::regex_search(line, match, shape) && speakers.count(match[2].str()) > 0;
}

TEST(LogLines, TheShapeOfALineThatSaysWhatItIsAbout) {
    for (const char* good : {"Save: Save Init, levelUpUniqueCount 0",
                             "BackgroundGameController: CurIndex: 2  LastIndex: 0  ObjSpawnName: Back_2",
                             "GameEvent \"Caught\": Event listners count = 0.",
                             "AudioChannel 'music1': Play with no clip set, nothing played",
                             "PlayerCoins DataAsset with name: PlayerCoins save 10 coins to KeyValueStore",
                             "GameEventListener on Bear Event ref is null", "reelbay: seed 7 (from --seed)"})
        EXPECT_TRUE(SaysWhatItIsAbout(good)) << good;
    for (const char* bare : {"1", "Save Init", "CurIndex: 2  LastIndex: 0", "BrakRandom", "Start Timer",
                             "Timer End ISAdsProvider::LoadInterstitial", "Event listners count = 0."})
        EXPECT_FALSE(SaysWhatItIsAbout(bare)) << bare;
}

// A player's evening in one run: the map, the shop, a won level with its panel, the sail to the
// next, a pause, a lost level and its retry, a level with a drawn background, the bot fishing
// throughout, and the end of the game writing the shop back.
TEST(LogLines, EveryLineOfAPlayedSessionSaysWhatItIsAbout) {
    Log::SetConsoleQuiet(true);
    const ScratchFolder folder("reelbay-log-lines");
    const std::filesystem::path& dir = folder.path;
    Log::Capture log;
    {
        StoredGame game(dir / "store.json");
        ASSERT_TRUE(game.built);
        Engine& engine = game.engine;
        engine.applicationQuitting.Add([&game] { game.store.Flush(); });
        std::string error;
        auto parsed = InputScript::Parse("30 call LoadShopMenu\n"
                                         "200 key Escape\n"
                                         "300 level 1\n"
                                         "900 call StartNextLevelFromGameResultWin\n"
                                         "1600 call PauseGame\n"
                                         "1700 call ResumeGame\n"
                                         "2400 call RetryLevelFromGameResultLose\n"
                                         "2800 call BackToSelectLevelFromGamePause\n"
                                         "3000 level 30\n",
                                         "session", 50, error);
        ASSERT_TRUE(parsed) << error;
        HeadlessRunner runner(engine, &game.scene);
        runner.SetScript(std::move(*parsed));
        AutoplayBot bot(engine, *game.scene.Context().rod, BotSkill::Expert, 3);
        runner.SetBeforeFrame([&] {
            SessionState& session = SessionOf(engine);
            const uint64_t frame = engine.GetTime().FrameCount() + 1;
            if (frame == 500)
                session.fishesCurrent = session.fishesMax; // the win
            if (frame == 2000)
                session.gameTime = session.maxGameTime; // the loss
            bot.BeforeFrame();
        });
        ASSERT_TRUE(runner.Run(3600, error)) << error;
        engine.Shutdown();
    }
    const std::vector<std::string> lines = log.Lines();
    EXPECT_GT(lines.size(), 50u);
    for (const std::string& line : lines)
        EXPECT_TRUE(SaysWhatItIsAbout(line)) << line;
}

} // namespace
