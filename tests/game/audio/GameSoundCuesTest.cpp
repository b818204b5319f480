// The level's own sounds, heard on the one-shot channel of a whole game played by the bot.
#include "game/audio/GameSoundCues.h"

#include "app/AutoplayBot.h"
#include "app/GameScene.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "game/angler/FRod.h"
#include "game/events/AudioPlaySoundGameEvent.h"
#include "game/session/GameState.h"
#include "game/shared/SessionState.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace reelbay {
namespace {

// Every clip raised on the one-shot channel, with the frame and the seconds left on the clock.
class OneShotLog : public IEventListener {
public:
    struct Entry {
        std::string clip;
        uint64_t frame;
        float secondsLeft;
    };

    OneShotLog(Engine& target, AudioPlaySoundGameEvent& events) : engine(target), channel(events) {
        channel.RegisterListener(this);
    }
    ~OneShotLog() override { channel.UnregisterListener(this); }

    void OnEventRaised() override {
        const SessionState& session = SessionOf(engine);
        entries.push_back({channel.AudioClip() ? channel.AudioClip()->Name() : "",
                           engine.GetTime().FrameCount(), session.maxGameTime - session.gameTime});
    }
    std::vector<Entry> Of(const std::string& clip) const {
        std::vector<Entry> found;
        std::copy_if(entries.begin(), entries.end(), std::back_inserter(found),
                     [&](const Entry& e) { return e.clip == clip; });
        return found;
    }

private:
    Engine& engine;
    AudioPlaySoundGameEvent& channel;
    std::vector<Entry> entries;
};

class GameSoundCuesTest : public ::testing::Test {
protected:
    void Build(uint64_t seed) {
        Log::SetConsoleQuiet(true);
        Dismantle();
        engine = std::make_unique<Engine>(seed);
        scene = std::make_unique<GameScene>(*engine, GameScene::DefaultDataRoot());
        std::string error;
        ASSERT_TRUE(scene->Build(error)) << error;
        bot = std::make_unique<AutoplayBot>(*engine, *scene->Context().rod);
        heard = std::make_unique<OneShotLog>(*engine, *scene->Context().playSound);
        engine->Step(); // the game starts on the map
    }
    void TearDown() override {
        Dismantle();
        Log::SetConsoleQuiet(false);
    }
    // The listener and the scene go before the engine they live in.
    void Dismantle() {
        heard.reset();
        bot.reset();
        scene.reset();
        engine.reset();
    }

    // Starts the level as the map does and plays until the fade has cleared.
    void StartLevel(int level) {
        scene->StartLevel(level);
        WaitForTheFade();
    }
    void WaitForTheFade() {
        SceneObject& fader = *engine->Find("Fader");
        Play(5.0f, [&] { return !fader.ActiveSelf(); });
        ASSERT_EQ(SessionOf(*engine).uiState, UIStates::Game);
    }
    // Lets the bot play (unless it sits out) until `done` or `seconds` have gone by.
    template <typename Done>
    void Play(float seconds, Done done) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f) && !done(); ++frame) {
            if (botPlays)
                bot->BeforeFrame();
            engine->Step();
        }
    }
    void Play(float seconds) {
        Play(seconds, [] { return false; });
    }
    void LeaveSecondsOnTheClock(float seconds) {
        SessionState& session = SessionOf(*engine);
        session.gameTime = session.maxGameTime - seconds;
    }

    std::unique_ptr<Engine> engine;
    std::unique_ptr<GameScene> scene;
    std::unique_ptr<AutoplayBot> bot;
    std::unique_ptr<OneShotLog> heard;
    bool botPlays = true;
};

TEST_F(GameSoundCuesTest, EveryTapThatThrowsTheHookIsHeardOnce) {
    for (auto [level, seed] : {std::pair{1, 1u}, {7, 2u}, {33, 3u}}) {
        Build(seed);
        StartLevel(level);
        Play(25.0f);
        ASSERT_GT(bot->Throws(), 3) << "level " << level;
        // The bot's last tap may still be waiting for its release when the run stops.
        EXPECT_NEAR(static_cast<double>(heard->Of("sfx_tap_water").size()), bot->Throws(), 1.0)
            << "level " << level << ", seed " << seed;
        EXPECT_TRUE(heard->Of("sfx_time_tick").empty()) << "the last seconds are far away";
    }
}

TEST_F(GameSoundCuesTest, TheLastTenSecondsTickOnceASecondAndTheLossStingsOnce) {
    // Nobody fishes, so the level is surely lost (in the busy sea the bot can win in 12 s).
    botPlays = false;
    Build(1);
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (attempt == 0) {
            StartLevel(12);
        } else { // the result panel's retry
            scene->Session().RetryLevelFromGameResultLose();
            Play(0.1f);
            WaitForTheFade();
        }
        LeaveSecondsOnTheClock(12.0f);
        Play(7.5f); // 4.5 s left
        scene->Session().PauseGame();
        Play(3.0f);
        scene->Session().ResumeGame();
        Play(20.0f,
             [&] { return SessionOf(*engine).isPaused && SessionOf(*engine).uiState == UIStates::Lose; });
        ASSERT_EQ(SessionOf(*engine).uiState, UIStates::Lose);

        const auto ticks = heard->Of("sfx_time_tick");
        ASSERT_EQ(ticks.size(), 10u * (attempt + 1)) << "attempt " << attempt;
        for (int i = 0; i < 10; ++i) {
            const auto& tick = ticks[static_cast<size_t>(attempt * 10 + i)];
            const float second = static_cast<float>(10 - i);
            // Each as the countdown reaches its second, in the first frame at or under it.
            EXPECT_LE(tick.secondsLeft, second + 1e-3f) << "attempt " << attempt << ", tick " << i;
            EXPECT_GT(tick.secondsLeft, second - 1.5f / 60.0f) << "attempt " << attempt << ", tick " << i;
        }
        const auto stings = heard->Of("sfx_lose_sting");
        ASSERT_EQ(stings.size(), static_cast<size_t>(attempt + 1));
        EXPECT_GT(stings.back().frame, ticks.back().frame);
        EXPECT_LE(stings.back().secondsLeft, 0.0f) << "when the time is up";
    }
    EXPECT_TRUE(heard->Of("sfx_win_sting").empty());
}

TEST_F(GameSoundCuesTest, TheWinStingsOnceAsTheGoalIsReached) {
    for (uint64_t seed : {1u, 2u}) {
        Build(seed);
        StartLevel(1);
        uint64_t wonAt = 0;
        Play(150.0f, [&] {
            if (!wonAt && SessionOf(*engine).uiState == UIStates::Win)
                wonAt = engine->GetTime().FrameCount();
            return SessionOf(*engine).isPaused; // the result panel
        });
        ASSERT_NE(wonAt, 0u) << "seed " << seed;
        Play(3.0f);
        const auto stings = heard->Of("sfx_win_sting");
        ASSERT_EQ(stings.size(), 1u) << "seed " << seed;
        EXPECT_EQ(stings[0].frame, wonAt);
        EXPECT_TRUE(heard->Of("sfx_lose_sting").empty());
        EXPECT_TRUE(heard->Of("sfx_time_tick").empty());
    }
}

} // namespace
} // namespace reelbay
