// What the play screen's effects put on real frames (SDL's offscreen renderer): the splash
// where the hook goes in, the fish hanging at the hook, and the "+1" over the bucket.
#include "app/AutoplayBot.h"
#include "engine/core/SceneObject.h"
#include "game/angler/AnglerState.h"
#include "game/angler/FRod.h"
#include "game/effects/CatchPose.h"
#include "game/session/SessionState.h"
#include "platform/sdl/FrameRenderer.h"
#include "tests/platform/FrameProbe.h"

#include <gtest/gtest.h>

using namespace reelbay;
using namespace reelbay::probe;

namespace {

bool Foam(Rgba c) {
    return c.r > 0.9f && c.g > 0.93f && c.b > 0.95f;
}
bool Gold(Rgba c) {
    return c.r > 0.75f && c.g > 0.55f && c.g < 0.9f && c.b < 0.4f;
}
// The yellow of the first small fish, its shaded belly included.
bool FishYellow(Rgba c) {
    return c.r > 0.8f && c.g > 0.6f && c.b < 0.4f;
}

class PlayEffectsFrameTest : public GameFrameTest {
protected:
    void SetUp() override {
        GameFrameTest::SetUp();
        engine = std::make_unique<Engine>(3);
        scene = std::make_unique<GameScene>(*engine, GameScene::DefaultDataRoot());
        std::string error;
        ASSERT_TRUE(scene->Build(error)) << error;
        frame->Renderer().AttachText(*engine);
        bot = std::make_unique<AutoplayBot>(*engine, *scene->Context().rod);
        engine->Step();
        scene->StartLevel(1);
    }
    void Step() {
        bot->BeforeFrame();
        engine->Step();
    }
    // Steps until `when` holds (at most ten seconds of play).
    bool Until(const std::function<bool()>& when) {
        for (int i = 0; i < 600; ++i) {
            Step();
            if (when())
                return true;
        }
        return false;
    }
    Vec2 Hook() const { return scene->Context().rod->hook->Position().xy(); }
    void Render() { frame->Render(*engine); }

    std::unique_ptr<Engine> engine;
    std::unique_ptr<GameScene> scene;
    std::unique_ptr<AutoplayBot> bot;
};

TEST_F(PlayEffectsFrameTest, TheHookSplashesInTheFishHangsAtTheHookAndAPlusOnePops) {
    const float waterY = 0.42f * engine->GetCamera().HalfHeight();
    ASSERT_TRUE(Until([&] { return AnglerOf(*engine).rodState == FRodStates::HookDown; }));
    ASSERT_TRUE(Until([&] { return Hook().y < waterY; }));
    // Over the water where the line went in.
    const Vec2 entry = DesignPixel(*engine, {Hook().x, waterY, 0});
    const UiRect splash{entry.x - 50, entry.y - 70, 100, 70};
    Render();
    const int before = CountInk(*frame, splash, Foam);
    for (int i = 0; i < 4; ++i)
        Step();
    Render();
    EXPECT_GT(CountInk(*frame, splash, Foam), before + 40) << "the splash";

    ASSERT_TRUE(Until([&] { return AnglerOf(*engine).hasFish; }));
    for (int i = 0; i < 15; ++i)
        Step();
    Render();
    // The fish hangs nose up under the hook's bend: its yellow fills a narrow column below
    // the bend and little lies beside it.
    const Vec2 bend =
        DesignPixel(*engine, {CatchPose::HookBend(*engine).x, CatchPose::HookBend(*engine).y, 0});
    const int below = CountInk(*frame, {bend.x - 9, bend.y + 4, 18, 36}, FishYellow);
    const int beside = CountInk(*frame, {bend.x - 60, bend.y - 12, 45, 24}, FishYellow) +
                       CountInk(*frame, {bend.x + 15, bend.y - 12, 45, 24}, FishYellow);
    EXPECT_GT(below, 150) << "the fish under the hook";
    EXPECT_LT(beside, 20) << "the fish beside the hook";

    const int count = SessionOf(*engine).fishesCurrent;
    ASSERT_TRUE(Until([&] { return SessionOf(*engine).fishesCurrent > count; }));
    for (int i = 0; i < 12; ++i)
        Step();
    Render();
    const Vec2 pop = DesignPixel(*engine, engine->Find("PlusOne")->Position());
    EXPECT_GT(CountInk(*frame, {pop.x - 50, pop.y - 35, 100, 70}, Gold), 250) << "the +1";
}

} // namespace
