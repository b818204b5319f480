/*
 * Checks the three pieces behind the play field: a sprite scaled to the screen width, a tile that
 * slides and jumps back, and a switcher that shows one backdrop at a time. The first two tests set
 * up an object, run frames and read its transform. The switcher tests use a fixture with three
 * named prefabs and look at the live children under the switcher.
 */
#include "engine/core/Engine.h"
#include "engine/core/Renderer.h"
#include "game/sealife/Scrolling.h"
#include "game/sealife/StretchBackground.h"
#include "game/sealife/SwitchBackground.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace reelbay;

// The view is 10 units high and 600 / 1000 of that wide, so 6. The sprite is 4 wide, and 6 / 4
// gives 1.5, used for both x and y. The height follows the width, to 12 units here, and z stays at
// 1.
TEST(StretchBackground, SpansTheScreenWidthKeepingItsAspect) {
    Engine engine;
    engine.GetCamera().SetPixelSize(600, 1000);
    engine.GetCamera().SetOrthographicSize(5.0f); // view 6 units wide
    auto& back = engine.CreateObject("Back");
    back.AddComponent<SpriteRenderer>().size = {4.0f, 8.0f};
    back.AddComponent<StretchBackground>();
    engine.Step();
    EXPECT_FLOAT_EQ(back.LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(back.LocalScale().y, 1.5f);
    EXPECT_FLOAT_EQ(back.LocalScale().z, 1.0f);
}

TEST(Scrolling, SlidesOneTileAndJumpsBack) {
    struct Case {
        Scrolling::Direction direction;
        int frames;
        float expectedX;
    };
    // tileSizeX 10, 2 units a second, from x = 1: 7 s is 14 units, repeated into [0, 10] is 4.
    for (Case c : {Case{Scrolling::Direction::Right, 420, 5.0f}, Case{Scrolling::Direction::Left, 420, -3.0f},
                   Case{Scrolling::Direction::Right, 60, 3.0f}}) {
        SCOPED_TRACE(c.frames);
        // Every case gets its own engine so that the clock starts from zero.
        Engine engine;
        auto& tile = engine.CreateObject("Tile");
        tile.SetLocalPosition({1.0f, 2.0f, 3.0f});
        auto& scrolling = tile.AddComponent<Scrolling>();
        scrolling.tileSizeX = 10.0f;
        scrolling.scrollSpeed = 2.0f;
        scrolling.moveDirection = c.direction;
        // 60 steps make one second, so 420 frames are the 7 s of the note above and 60 frames move
        // the tile 2 units, from 1 to 3.
        for (int i = 0; i < c.frames; ++i)
            engine.Step();
        // The tolerance absorbs the rounding that builds up over hundreds of small time steps.
        EXPECT_NEAR(tile.LocalPosition().x, c.expectedX, 1e-3f);
        EXPECT_FLOAT_EQ(tile.LocalPosition().y, 2.0f);
        EXPECT_FLOAT_EQ(tile.LocalPosition().z, 3.0f);
        // The starting point must stay fixed, since the offset is applied to it: 1 + 4 going
        // right, 1 - 4 going left.
        EXPECT_EQ(scrolling.startPosition, Vec3(1.0f, 2.0f, 3.0f));
    }
}

namespace {

class SwitchBackgroundTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"ShopBack", "StarBack", "SeaBack"})
            prefabs.emplace_back(name, [](SceneObject&) {});
        switcher = &engine.CreateObject("Switcher").AddComponent<SwitchBackground>();
        // Addresses are taken in a second loop, once the vector has stopped growing. Taken in the
        // first loop, they could dangle after a reallocation.
        for (const auto& p : prefabs)
            switcher->backgroundPrefabs.push_back(&p);
    }
    // A destroyed child remains in the list until the frame ends, so it is left out here. This
    // lets the tests look at the result of a switch without running a step.
    std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (SceneObject* child : switcher->Object().Children())
            if (!child->IsDestroyed())
                names.push_back(child->Name());
        return names;
    }
    // The key is released and another frame run, so the next call counts as a new press and not as
    // a key still held.
    void PressRight() {
        engine.GetInput().QueueKeyDown(Key::Right);
        engine.Step();
        engine.GetInput().QueueKeyUp(Key::Right);
        engine.Step();
    }

    Engine engine;
    std::vector<Template> prefabs;
    SwitchBackground* switcher = nullptr;
};

TEST_F(SwitchBackgroundTest, KeepsAtMostOneBackdrop) {
    switcher->SwitchTo(0);
    // Asking for the backdrop already on show must not add a second one.
    switcher->SwitchTo(0);
    EXPECT_EQ(Shown(), std::vector<std::string>{"ShopBack"});
    switcher->SwitchTo(1);
    EXPECT_EQ(Shown(), std::vector<std::string>{"StarBack"});
    EXPECT_EQ(switcher->currentBackgroundIndex, 1);
    // The frame has to end before the raw child count, which includes destroyed objects, drops to
    // one.
    engine.Step();
    EXPECT_EQ(switcher->Object().Children().size(), 1u);

    switcher->DestroyCurrentBackground();
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(switcher->currentBackgroundIndex.has_value());
    EXPECT_EQ(switcher->currentBackground, nullptr);
}

// With nothing on show the key does nothing. From index 1 it goes to 2, then wraps to 0.
TEST_F(SwitchBackgroundTest, RightArrowStepsThroughTheBackdropsOnlyWhileOneIsShown) {
    PressRight();
    EXPECT_TRUE(Shown().empty());

    switcher->SwitchTo(1);
    PressRight();
    EXPECT_EQ(Shown(), std::vector<std::string>{"SeaBack"});
    PressRight();
    EXPECT_EQ(Shown(), std::vector<std::string>{"ShopBack"}); // wraps after the last
    EXPECT_EQ(switcher->currentBackgroundIndex, 0);
}

} // namespace
