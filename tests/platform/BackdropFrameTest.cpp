// Each backdrop at a level's start, drawn with nothing swimming in front of it: its own sky,
// and light rays that show in the water.
#include "app/GameScene.h"
#include "engine/core/Engine.h"
#include "tests/platform/FrameProbe.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace reelbay {
namespace {

float Brightness(Rgba c) {
    return (c.r + c.g + c.b) / 3.0f;
}
float Distance(Rgba a, Rgba b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

class BackdropFrameTest : public probe::GameFrameTest {
protected:
    // The first level of each backdrop, its sea emptied so only the backdrop shows.
    void ShowLevel(int level) {
        engine = std::make_unique<Engine>(3);
        scene = std::make_unique<GameScene>(*engine, GameScene::DefaultDataRoot());
        std::string error;
        ASSERT_TRUE(scene->Build(error)) << error;
        engine->Step();
        scene->StartLevel(level);
        for (int i = 0; i < 90; ++i)
            engine->Step();
        SceneObject* pool = engine->Find("FishesPool");
        ASSERT_NE(pool, nullptr);
        pool->SetActive(false);
        frame->Render(*engine);
    }
    Rgba Average(int x0, int y0, int x1, int y1) const {
        Rgba sum{0, 0, 0, 1};
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Rgba c = frame->Pixel(x, y);
                sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 1};
            }
        const auto n = static_cast<float>((x1 - x0) * (y1 - y0));
        return {sum.r / n, sum.g / n, sum.b / n, 1};
    }
    // How far the water's brightness swings from side to side along a band under the
    // surface: rays make bright and dim stripes; plain water is the same across.
    float RaySwing(int y0, int y1) const {
        std::vector<float> columns;
        for (int x = 0; x < 720; x += 8)
            columns.push_back(Brightness(Average(x, y0, x + 8, y1)));
        const auto [low, high] = std::minmax_element(columns.begin(), columns.end());
        return *high - *low;
    }

    std::unique_ptr<Engine> engine;
    std::unique_ptr<GameScene> scene;
};

TEST_F(BackdropFrameTest, EachBackdropHasItsOwnSkyAndTheDeepOneIsNight) {
    const std::map<std::string, int> firstLevel{
        {"lagoon", 1}, {"reef", 6}, {"kelp", 11}, {"wreck", 16}, {"deep", 21}};
    std::map<std::string, Rgba> sky, top;
    for (const auto& [name, level] : firstLevel) {
        ShowLevel(level);
        if (HasFatalFailure())
            return;
        // Below the HUD's strip and beside its pause button, above the water.
        sky[name] = Average(100, 70, 720, 350);
        top[name] = Average(100, 70, 720, 110);
    }
    for (const auto& [a, ca] : sky) {
        for (const auto& [b, cb] : sky) {
            if (a < b) {
                EXPECT_GT(Distance(ca, cb), 0.08f) << a << " and " << b << " have the same sky";
            }
        }
    }
    EXPECT_GT(Brightness(top["lagoon"]), 0.6f) << "level 1 plays by day";
    EXPECT_LT(Brightness(top["deep"]), 0.2f) << "the deep plays at night";
    auto warmth = [](Rgba c) { return c.r - c.b; };
    EXPECT_GT(warmth(sky["wreck"]), warmth(sky["reef"]) + 0.3f) << "dusk is warmer than noon";
}

TEST_F(BackdropFrameTest, LightRaysShowInTheWaterOfEveryBackdrop) {
    for (int level : {1, 6, 11, 16, 21}) {
        ShowLevel(level);
        if (HasFatalFailure())
            return;
        EXPECT_GT(RaySwing(470, 520), 0.06f) << "no rays under the surface on level " << level;
        EXPECT_GT(RaySwing(700, 760), 0.03f) << "the rays are gone halfway down on level " << level;
    }
}

} // namespace
} // namespace reelbay
