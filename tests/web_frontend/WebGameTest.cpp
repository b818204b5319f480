// The browser's frontend built for the host: the page's events go through the same html5.h
// callbacks as in the browser (a stand-in fires them), and the game is the real one.
#include "app/web/WebGame.h"

#include "PageStandIn.h"
#include "app/GameScene.h"
#include "engine/core/Engine.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace reelbay {
namespace {

// A canvas of 360 x 640 CSS pixels: half the design screen, no bars.
class StandInScreen final : public WebScreen {
public:
    bool Open(std::string&) override { return true; }
    void AttachText(Engine&) override {}
    ScreenFit Fit(Camera&) override { return ScreenFit::Fit({360, 640}, {360, 640}); }
    void Draw(const Engine&, const ScreenFit&) override { ++draws; }
    void ContextLost() override {}
    bool ContextRestored(std::string& error) override {
        error = "no context";
        return canRestore;
    }
    bool PicturesLoading() const override { return false; }
    void Finish() override {}

    int draws = 0;
    bool canRestore = true;
};

class WebGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        page::Reset();
        saveDir = std::filesystem::temp_directory_path() / ("reelbay-web-" + std::to_string(::getpid()));
        std::filesystem::remove_all(saveDir);
        std::filesystem::create_directories(saveDir);
    }
    void TearDown() override {
        game.reset();
        std::filesystem::remove_all(saveDir);
    }

    void Start(WebGame::Options options = {}) {
        options.manual = true;
        auto canvas = std::make_unique<StandInScreen>();
        screen = canvas.get();
        game = std::make_unique<WebGame>(GameScene::DefaultDataRoot(), saveDir, std::move(canvas));
        std::string error;
        ASSERT_TRUE(game->Start(options, error)) << error;
    }
    // Starts `level` and plays until its clock runs.
    void StartPlaying(int level) {
        WebGame::Options options;
        options.level = level;
        Start(options);
        for (int i = 0; i < 600 && !State("isRunningTime").get<bool>(); ++i)
            game->Step(1);
        ASSERT_EQ(State("uiState"), "Game");
        ASSERT_TRUE(State("isRunningTime").get<bool>());
        game->Step(60); // the screen's buttons answer once the level has faded in
    }
    nlohmann::json State(const char* key) const { return nlohmann::json::parse(game->State())[key]; }
    uint64_t Frame() const { return game->GetEngine().GetTime().FrameCount(); }
    const Input& GetInput() const { return game->GetEngine().GetInput(); }

    std::filesystem::path saveDir;
    std::unique_ptr<WebGame> game;
    StandInScreen* screen = nullptr;
};

TEST_F(WebGameTest, TouchesAndClicksReachTheDesignScreenAndTheNewestFingerIsThePointer) {
    Start();
    // CSS pixel (180, 320) is the middle of the design screen; y turns upwards.
    EXPECT_EQ(page::Touch(EMSCRIPTEN_EVENT_TOUCHSTART, 1, 180, 320), EM_TRUE);
    game->Step(1);
    EXPECT_TRUE(GetInput().RawPointerPressedThisFrame());
    EXPECT_EQ(GetInput().PointerPosition(), Vec2(360, 640));

    // A second finger while the first rests: the first one's press ends, the new one presses.
    page::Touch(EMSCRIPTEN_EVENT_TOUCHSTART, 2, 90, 160);
    game->Step(1);
    EXPECT_TRUE(GetInput().RawPointerPressedThisFrame());
    EXPECT_EQ(GetInput().PointerPosition(), Vec2(180, 960));
    // The first finger is no pointer any more: its lift changes nothing.
    page::Touch(EMSCRIPTEN_EVENT_TOUCHEND, 1, 180, 320);
    game->Step(1);
    EXPECT_FALSE(GetInput().RawPointerReleasedThisFrame());
    page::Touch(EMSCRIPTEN_EVENT_TOUCHEND, 2, 90, 160);
    game->Step(1);
    EXPECT_TRUE(GetInput().RawPointerReleasedThisFrame());

    // Only the main mouse button presses; a mouse that leaves the canvas lets go.
    EXPECT_EQ(page::Mouse(EMSCRIPTEN_EVENT_MOUSEDOWN, 0, 0, 2), EM_FALSE);
    EXPECT_EQ(page::Mouse(EMSCRIPTEN_EVENT_MOUSEDOWN, 360, 640), EM_TRUE);
    game->Step(1);
    EXPECT_TRUE(GetInput().RawPointerPressedThisFrame());
    EXPECT_EQ(GetInput().PointerPosition(), Vec2(720, 0));
    EXPECT_EQ(page::Mouse(EMSCRIPTEN_EVENT_MOUSELEAVE, 400, 700), EM_TRUE);
    game->Step(1);
    EXPECT_TRUE(GetInput().RawPointerReleasedThisFrame());
    EXPECT_EQ(page::Mouse(EMSCRIPTEN_EVENT_MOUSELEAVE, 400, 700), EM_FALSE);
}

TEST_F(WebGameTest, KeysMapByTheBrowsersNamesAndRepeatsAreLeftToThePage) {
    Start();
    struct Case {
        const char* name;
        Key key;
    };
    for (const Case& c : {Case{"Escape", Key::Escape}, Case{" ", Key::Space}, Case{"ArrowLeft", Key::Left},
                          Case{"d", Key::D}, Case{"P", Key::P}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(page::Key(EMSCRIPTEN_EVENT_KEYDOWN, c.name), EM_TRUE);
        game->Step(1);
        EXPECT_TRUE(GetInput().KeyPressedThisFrame(c.key));
        EXPECT_EQ(page::Key(EMSCRIPTEN_EVENT_KEYDOWN, c.name, /*repeat=*/true), EM_FALSE);
        page::Key(EMSCRIPTEN_EVENT_KEYUP, c.name);
        game->Step(1);
        EXPECT_TRUE(GetInput().KeyReleasedThisFrame(c.key));
    }
    EXPECT_EQ(page::Key(EMSCRIPTEN_EVENT_KEYDOWN, "Tab"), EM_FALSE);
}

TEST_F(WebGameTest, AnimationFramesStepTheGameAtSixtyStepsASecond) {
    Start();
    struct Display {
        double atMs;
        uint64_t steps;
    };
    // The first frame only starts the clock; a burst after a long stall is capped.
    const Display frames[] = {{1000.0, 0}, {1016.7, 1}, {1050.0, 2}, {1058.3, 0}, {1066.7, 1}, {6000.0, 4}};
    for (const Display& f : frames) {
        const uint64_t before = Frame();
        const int draws = screen->draws;
        EXPECT_TRUE(game->AnimationFrame(f.atMs));
        EXPECT_EQ(Frame() - before, f.steps) << "at " << f.atMs << " ms";
        EXPECT_EQ(screen->draws, draws + 1) << "every animation frame draws once";
    }
    // A game another tab took over steps no more and ends the loop.
    game->Stop();
    const uint64_t stopped = Frame();
    EXPECT_FALSE(game->AnimationFrame(7000.0));
    EXPECT_FALSE(game->Step(5));
    EXPECT_EQ(Frame(), stopped);
}

TEST_F(WebGameTest, AHiddenPageStandsStillSavesAndComesBackToAPausedLevel) {
    StartPlaying(1);
    std::filesystem::remove(saveDir / "store.json");
    game->AnimationFrame(1000.0);

    EXPECT_EQ(page::Visibility(true), EM_FALSE);
    EXPECT_TRUE(std::filesystem::exists(saveDir / "store.json")) << "hiding the page saves";
    EXPECT_EQ(page::CountOf("audio_pause 1"), 1);
    EXPECT_GE(page::CountOf("sync"), 1);
    const uint64_t hiddenAt = Frame();
    game->AnimationFrame(2000.0);
    game->AnimationFrame(3000.0);
    EXPECT_EQ(Frame(), hiddenAt);

    page::Visibility(false);
    EXPECT_EQ(page::CountOf("audio_pause 0"), 1);
    // The time spent hidden is not stepped on the way back: the first frame back only starts
    // the clock again.
    game->AnimationFrame(60000.0);
    EXPECT_EQ(Frame(), hiddenAt);
    game->AnimationFrame(60016.7);
    EXPECT_EQ(Frame(), hiddenAt + 1);
    game->Step(30);
    EXPECT_EQ(State("uiState"), "Pause") << "the player comes back to the pause panel";
}

TEST_F(WebGameTest, ALostContextHoldsTheGameUntilItIsBackWhateverThePageDoes) {
    StartPlaying(1);
    EXPECT_EQ(page::ContextLost(), EM_TRUE);
    const uint64_t lostAt = Frame();
    // Shown and hidden again meanwhile: still no context, so still standing.
    page::Visibility(true);
    page::Visibility(false);
    game->AnimationFrame(1000.0);
    game->AnimationFrame(1100.0);
    EXPECT_EQ(Frame(), lostAt);

    // A context that comes back unusable changes nothing.
    screen->canRestore = false;
    page::ContextRestored();
    game->AnimationFrame(1200.0);
    EXPECT_EQ(Frame(), lostAt);

    screen->canRestore = true;
    page::ContextRestored();
    game->AnimationFrame(1300.0);
    game->AnimationFrame(1316.7);
    EXPECT_GT(Frame(), lostAt);
    game->Step(30);
    EXPECT_EQ(State("uiState"), "Pause") << "a level the game comes back to is paused";
}

TEST_F(WebGameTest, BadStartOptionsAreRefusedWithOneLine) {
    struct Case {
        WebGame::Options options;
        const char* error;
    };
    WebGame::Options level, call, today;
    level.level = 99;
    call.input = "5 call noSuchOperation\n";
    today.today = "tomorrow";
    for (const Case& c :
         {Case{level, "level 99: the levels are 1 to 50"},
          Case{call, "the input script: frame 5: GameState has no operation 'noSuchOperation'"},
          Case{today, "today \"tomorrow\": expected a date as YYYY-MM-DD"}}) {
        auto canvas = std::make_unique<StandInScreen>();
        WebGame refused(GameScene::DefaultDataRoot(), saveDir, std::move(canvas));
        std::string error;
        EXPECT_FALSE(refused.Start(c.options, error));
        EXPECT_EQ(error, c.error);
    }
    EXPECT_FALSE(std::filesystem::exists(saveDir / "store.json")) << "a refused start writes nothing";
}

} // namespace
} // namespace reelbay
