// A 20:9 phone's screen, 720 x 1560: the sky and the floor reach its edges, the interface
// hangs from them, and the rules' sea in the middle is the one a 16:9 screen shows.
#include "app/GameScene.h"
#include "app/SceneContext.h"
#include "engine/core/Engine.h"
#include "game/shared/CameraWorldspaceCoordinates.h"
#include "tests/platform/FrameProbe.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace reelbay {
namespace {

constexpr int kHeight = 1560;

class TallScreenFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsoleQuiet(true);
        std::string error;
        frame = OffscreenFrame::Create(GameScene::DefaultDataRoot(), error, {720, kHeight});
        ASSERT_TRUE(frame) << error;
        engine.GetCamera().SetScreenSize(720, kHeight);
        scene = std::make_unique<GameScene>(engine, GameScene::DefaultDataRoot());
        ASSERT_TRUE(scene->Build(error)) << error;
        frame->Renderer().AttachText(engine);
        Seconds(1.0f);
    }
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i)
            engine.Step();
    }
    UiElement& Element(std::string_view name) {
        for (UiDocument* doc : FindDocuments(engine))
            if (UiElement* e = doc->Layout().Q(name))
                return *e;
        throw std::runtime_error("no element " + std::string(name)); // the test fails naming it
    }
    // Share of a band's pixels that `ink` accepts.
    float Share(float top, float bottom, const std::function<bool(Rgba)>& ink) const {
        const UiRect band{0, top, 720, bottom - top};
        return static_cast<float>(probe::CountInk(*frame, band, ink)) / (band.width * band.height);
    }

    Engine engine{7};
    std::unique_ptr<GameScene> scene;
    std::unique_ptr<OffscreenFrame> frame;
};

bool Sky(Rgba c) {
    return c.b > 0.8f && c.b > c.r + 0.1f && c.g > 0.6f;
}
bool Sand(Rgba c) {
    return c.r > 0.8f && c.g > 0.6f && c.b < 0.65f && c.r > c.b + 0.25f;
}

TEST_F(TallScreenFrameTest, ALevelShowsSkyAtTheTopEdgeAndFloorAtTheBottomWithTheHudAtTheTop) {
    scene->StartLevel(1);
    Seconds(1.5f);
    frame->Render(engine);
    // The 140 pixels above and below the rules' view: sky and sand, not the empty backdrop.
    EXPECT_GT(Share(60, 140, Sky), 0.9f) << "the sky reaches the top edge";
    EXPECT_GT(Share(kHeight - 140, kHeight, Sand), 0.9f) << "the floor reaches the bottom edge";
    // The HUD hangs from the top edge, not from the view's top 140 pixels further down.
    const UiRect pause = Element("PauseButton").VisualRect();
    EXPECT_LT(pause.y, 40.0f);
    EXPECT_GT(probe::CountInk(*frame, pause, [](Rgba c) { return !Sky(c); }),
              0.5f * pause.width * pause.height)
        << "the pause button is drawn where the layout puts it";

    // The rules measure the same sea as on a 16:9 screen.
    const CameraWorldspaceCoordinates& bounds = *scene->Context().cameraBounds;
    EXPECT_FLOAT_EQ(bounds.RightTop().x, 2.8125f);
    EXPECT_FLOAT_EQ(bounds.RightTop().y, 5.0f);
    EXPECT_FLOAT_EQ(bounds.BottomLeft().y, -5.0f);
}

TEST_F(TallScreenFrameTest, TheMapsButtonsSitOnTheEdgesAndATapThereReachesThem) {
    frame->Render(engine);
    const UiRect shop = Element("ShopButton").VisualRect();
    EXPECT_GT(shop.Bottom(), kHeight - 80.0f) << "the bottom row hangs from the bottom edge";
    EXPECT_LT(Element("ExitButton").VisualRect().y, 60.0f);
    EXPECT_GT(Share(0, 40, probe::LooksLikeSea), 0.5f) << "the map's sea reaches the top edge";
    EXPECT_GT(Share(kHeight - 12, kHeight, probe::LooksLikeSea), 0.5f) << "and the bottom edge";

    // A tap where the shop button is drawn opens the shop.
    const Vec2 centre = shop.Center();
    const Vec2 screen{centre.x, static_cast<float>(kHeight) - centre.y};
    engine.GetInput().QueuePointerDown(screen);
    engine.Step();
    engine.GetInput().QueuePointerUp(screen);
    Seconds(1.5f);
    EXPECT_TRUE(Element("ShopWindow").IsDisplayed());
    frame->Render(engine);
    EXPECT_GT(Share(0, 60, [](Rgba c) { return c.b > 0.7f; }), 0.8f) << "the shop's sky reaches the top edge";
}

} // namespace
} // namespace reelbay
