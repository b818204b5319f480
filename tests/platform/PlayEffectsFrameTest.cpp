// What the play screen's effects put on real frames (SDL's offscreen renderer): the splash
// where the hook goes in, the fish hanging at the hook, and the "+1" over the bucket.
#include "app/AutoplayBot.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/core/Renderer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiDocument.h"
#include "game/angler/AnglerState.h"
#include "game/angler/FRod.h"
#include "game/effects/CatchPose.h"
#include "game/effects/WaterEffects.h"
#include "game/sealife/Fish.h"
#include "game/session/LevelIntro.h"
#include "game/shared/SessionState.h"
#include "platform/sdl/FrameRenderer.h"
#include "tests/platform/FrameProbe.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace reelbay;
using namespace reelbay::probe;

namespace {

// The splash's drops: white to pale blue, bright over whatever lies behind them.
bool SplashDrop(Rgba c) {
    return c.g > 0.75f && c.b > 0.85f;
}
bool Gold(Rgba c) {
    return c.r > 0.75f && c.g > 0.55f && c.g < 0.9f && c.b < 0.4f;
}

class PlayEffectsFrameTest : public GameFrameTest {
protected:
    void SetUp() override {
        GameFrameTest::SetUp();
        Start(1, 3);
    }
    // `pastFirstPlay`: the player has landed a fish before, so no first-play hints lie over the
    // water.
    void Start(int level, uint64_t seed, bool pastFirstPlay = false) {
        engine = std::make_unique<Engine>(seed);
        if (pastFirstPlay)
            engine->Store().SetInt(LevelIntro::kFirstCatchKey, 1);
        scene = std::make_unique<GameScene>(*engine, GameScene::DefaultDataRoot());
        std::string error;
        ASSERT_TRUE(scene->Build(error)) << error;
        frame->Renderer().AttachText(*engine);
        bot = std::make_unique<AutoplayBot>(*engine, *scene->Context().rod);
        engine->Step();
        scene->StartLevel(level);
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

// The splash is told from what is drawn there anyway (the boat's white rim, the sun, a cloud,
// the ripple at the boat) by the same frame of the same game played with the water's effects
// off: the rules play the same without them, so only the effects differ. It is looked for in a
// band over the water line, above the rings and the boat's ripple, where its bright drops fly
// up. The hook goes in wherever the bot throws it, by the boat or out in the open.
TEST_F(PlayEffectsFrameTest, TheHookSplashesWhereItGoesIn) {
    for (auto [level, seed] : {std::pair{1, 3}, {1, 11}, {7, 3}, {23, 5}}) {
        SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
        // The band over the water where the line went in, four frames after it did.
        auto play = [&](bool splashes) {
            Start(level, seed);
            for (const auto& object : engine->Objects())
                if (auto* water = object->GetComponent<WaterEffects>())
                    water->SetEnabled(splashes);
            const float waterY = 0.42f * engine->GetCamera().HalfHeight();
            EXPECT_TRUE(Until([&] { return AnglerOf(*engine).rodState == FRodStates::HookDown; }));
            EXPECT_TRUE(Until([&] { return Hook().y < waterY; }));
            const Vec2 entry = DesignPixel(*engine, {Hook().x, waterY, 0});
            for (int i = 0; i < 4; ++i)
                Step();
            Render();
            std::vector<Rgba> band;
            for (int y = static_cast<int>(entry.y) - 60; y < static_cast<int>(entry.y) - 14; ++y)
                for (int x = static_cast<int>(entry.x) - 50; x < static_cast<int>(entry.x) + 50; ++x)
                    band.push_back(frame->Pixel(x, y));
            return band;
        };
        const std::vector<Rgba> splashed = play(true), still = play(false);
        ASSERT_EQ(splashed.size(), still.size());
        int drops = 0;
        for (size_t i = 0; i < still.size(); ++i) {
            const Rgba a = splashed[i], b = still[i];
            drops += SplashDrop(a) && std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.3f;
        }
        EXPECT_GT(drops, 150) << "the splash";
    }
}

constexpr int kDesignWidth = 720, kDesignHeight = 1280;

TEST_F(PlayEffectsFrameTest, TheFishHangsAtTheHookAndAPlusOnePops) {
    // The first fish (not junk) that takes the hook, whatever its kind.
    const CatchPose* hooked = nullptr;
    ASSERT_TRUE(Until([&] {
        for (const auto& object : engine->Objects())
            if (const auto* pose = object->GetComponent<CatchPose>();
                pose && pose->fish && pose->fish->isCatched && object->ActiveInHierarchy())
                hooked = pose;
        return hooked != nullptr;
    }));
    for (int i = 0; i < 15; ++i)
        Step();
    // The fish's pixels are those that change when only its skeleton is left out of the frame.
    Render();
    std::vector<Rgba> withFish;
    for (int y = 0; y < kDesignHeight; ++y)
        for (int x = 0; x < kDesignWidth; ++x)
            withFish.push_back(frame->Pixel(x, y));
    hooked->animation->SetEnabled(false);
    Render();
    hooked->animation->SetEnabled(true);
    // Where the fish's pixels lie around the hook.
    const Vec2 bend =
        DesignPixel(*engine, {CatchPose::HookBend(*engine).x, CatchPose::HookBend(*engine).y, 0});
    int left = kDesignWidth, right = -1, top = kDesignHeight, bottom = -1;
    for (int y = std::max(0, static_cast<int>(bend.y) - 150);
         y < std::min(kDesignHeight, static_cast<int>(bend.y) + 150); ++y)
        for (int x = std::max(0, static_cast<int>(bend.x) - 150);
             x < std::min(kDesignWidth, static_cast<int>(bend.x) + 150); ++x) {
            const Rgba a = withFish[static_cast<size_t>(y * kDesignWidth + x)], b = frame->Pixel(x, y);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.1f) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
    ASSERT_GE(right, left) << "the hooked fish is drawn near the hook";
    // It hangs nose up from the hook's bend: taller than wide, its mouth at the bend, and its
    // body under it (a fish held level under the hook is wider than tall).
    const float width = static_cast<float>(right - left), height = static_cast<float>(bottom - top);
    EXPECT_GT(height, 1.3f * width) << "the fish hangs nose up";
    EXPECT_NEAR(static_cast<float>(top), bend.y, 12.0f) << "its mouth at the hook's bend";
    EXPECT_TRUE(static_cast<float>(left) < bend.x && bend.x < static_cast<float>(right))
        << "its body under the hook";

    const int count = SessionOf(*engine).fishesCurrent;
    ASSERT_TRUE(Until([&] { return SessionOf(*engine).fishesCurrent > count; }));
    for (int i = 0; i < 12; ++i)
        Step();
    Render();
    const Vec2 pop = DesignPixel(*engine, engine->Find("PlusOne")->Position());
    EXPECT_GT(CountInk(*frame, {pop.x - 50, pop.y - 35, 100, 70}, Gold), 250) << "the +1";
}

// The fishing line runs from the rod tip to the hook behind the bear and its boat, and is drawn
// as one smooth line: its middle, row by row, keeps to a straight line, with no steps where a
// row of pixels ends and the next begins. Its pixels are those that change when only the line is
// left out of the frame; the bear's are those that change when the bear is left out too.
TEST_F(PlayEffectsFrameTest, TheLineRunsBehindTheBoatAsOneSmoothLine) {
    // Throws well to the side of the bear (the side with more sea), so the line slants across
    // the water past the hull.
    struct Throw {
        float away, depth; // design px from the bear, and down the screen
    } throws[] = {{280, 1050}, {200, 760}, {140, 980}};
    for (const Throw& t : throws) {
        SCOPED_TRACE("a throw " + std::to_string(t.away) + " px from the bear, down to " +
                     std::to_string(t.depth));
        Start(1, 3, true);
        for (int i = 0; i < 90; ++i)
            engine->Step(); // the level is up, the bear at rest
        // The level's goal card shows a moment longer; it is not what this looks at.
        engine->Find("UI")->GetComponent<UiDocument>()->Layout().Q("GoalCard")->SetDisplay(UiDisplay::None);
        const float bearX = DesignPixel(*engine, AnglerOf(*engine).bearPosition).x;
        const Vec2 tap{bearX > kDesignWidth / 2 ? bearX - t.away : bearX + t.away, t.depth};
        const Camera& camera = engine->GetCamera();
        const Vec2 screen{tap.x * static_cast<float>(camera.PixelWidth()) / kDesignWidth,
                          (kDesignHeight - tap.y) * static_cast<float>(camera.PixelHeight()) / kDesignHeight};
        engine->GetInput().QueuePointerMove(screen);
        engine->GetInput().QueuePointerDown(screen);
        engine->Step();
        engine->GetInput().QueuePointerUp(screen);
        ASSERT_TRUE(Until([&] { return AnglerOf(*engine).rodState == FRodStates::HookUp; }));
        auto* line = engine->Find("FishingLine")->GetComponent<SpriteRenderer>();
        SkeletonAnimator* bear = scene->Context().rod->skeletonAnimation.Get();
        auto grab = [&] {
            Render();
            std::vector<Rgba> pixels;
            for (int y = 0; y < kDesignHeight; ++y)
                for (int x = 0; x < kDesignWidth; ++x)
                    pixels.push_back(frame->Pixel(x, y));
            return pixels;
        };
        const std::vector<Rgba> all = grab();
        line->SetEnabled(false);
        const std::vector<Rgba> noLine = grab();
        bear->SetEnabled(false);
        const std::vector<Rgba> neither = grab();
        line->SetEnabled(true);
        bear->SetEnabled(true);
        auto differ = [](Rgba a, Rgba b) {
            return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        };

        // Inside the bear (a pixel whose neighbours are all the bear's too, so no soft edge that
        // lets what lies behind show through), the line changes nothing.
        auto isBear = [&](int x, int y) {
            const size_t i = static_cast<size_t>(y * kDesignWidth + x);
            return differ(noLine[i], neither[i]) > 0.1f;
        };
        int overTheBear = 0, bearPixels = 0;
        for (int y = 1; y < kDesignHeight - 1; ++y)
            for (int x = 1; x < kDesignWidth - 1; ++x) {
                bool inside = true;
                for (int dy = -1; dy <= 1 && inside; ++dy)
                    for (int dx = -1; dx <= 1 && inside; ++dx)
                        inside = isBear(x + dx, y + dy);
                if (!inside)
                    continue;
                ++bearPixels;
                const size_t i = static_cast<size_t>(y * kDesignWidth + x);
                overTheBear += differ(all[i], noLine[i]) > 0.1f;
            }
        EXPECT_GT(bearPixels, 15000);
        EXPECT_EQ(overTheBear, 0) << "line pixels drawn over the bear or its boat";

        // Row by row down the water, the line's middle (weighted by how much it shows).
        const Vec2 hook = DesignPixel(*engine, scene->Context().rod->hook->Position());
        const float water = DesignPixel(*engine, {0, 0.42f * engine->GetCamera().HalfHeight(), 0}).y;
        std::vector<std::pair<float, float>> middles;
        for (int y = static_cast<int>(water) + 60; y < static_cast<int>(hook.y) - 10; ++y) {
            float sum = 0, weighted = 0;
            for (int x = 0; x < kDesignWidth; ++x) {
                const size_t i = static_cast<size_t>(y * kDesignWidth + x);
                const float d = differ(all[i], noLine[i]);
                sum += d;
                weighted += d * (static_cast<float>(x) + 0.5f);
            }
            ASSERT_GT(sum, 0.5f) << "the line breaks off at row " << y;
            middles.emplace_back(static_cast<float>(y), weighted / sum);
        }
        ASSERT_GT(middles.size(), 200u);
        float my = 0, mx = 0;
        for (auto [y, x] : middles)
            my += y, mx += x;
        my /= static_cast<float>(middles.size());
        mx /= static_cast<float>(middles.size());
        float syy = 0, sxy = 0;
        for (auto [y, x] : middles)
            syy += (y - my) * (y - my), sxy += (y - my) * (x - mx);
        const float slope = sxy / syy;
        // How far the middle strays from that straight course: a stair-stepped line wanders off
        // it by about half a pixel between one run of pixels and the next.
        float worst = 0;
        for (auto [y, x] : middles)
            worst = std::max(worst, std::abs(x - (mx + slope * (y - my))));
        EXPECT_GT(std::abs(slope), 0.15f) << "the throw slants the line";
        EXPECT_LT(worst, 0.25f) << "the line steps off its straight course";
    }
}

} // namespace
