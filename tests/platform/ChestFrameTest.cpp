// The star chests on the map as the player sees them: real frames drawn by SDL's software
// renderer, probed where the chests' pictures are drawn.
#include "engine/core/DrawList.h"
#include "engine/core/Renderer.h"
#include "engine/core/SceneObject.h"
#include "game/shared/SessionState.h"
#include "tests/platform/FrameProbe.h"
#include "ui/levelmap/StarChest.h"

#include <gtest/gtest.h>
#include <string>

namespace reelbay {
namespace {

using namespace probe;

// The chest's wood and its gold bands: warm, saturated, darker than the sand.
bool ChestPaint(Rgba c) {
    return c.r > 0.5f && c.r > c.g + 0.15f && c.g > c.b + 0.1f && c.b < 0.35f;
}

class ChestFrameTest : public SceneFrameTest {
protected:
    void SetUp() override {
        GameFrameTest::SetUp();
        if (HasFatalFailure())
            return;
        // Levels 1 to 5 won with three stars each: the first chest's 15.
        engine.Store().SetInt("GameDataMaxLevel", 6);
        engine.Store().SetInt("GameDataCurrentLevel", 6);
        for (int level = 1; level <= 5; ++level)
            engine.Store().SetInt("LevelStars" + std::to_string(level), 3);
        BuildScene("MoneyBar");
    }
    StarChest& Chest(int n) {
        return *engine.Find("StarChest" + std::to_string(n))->GetComponent<StarChest>();
    }
    // Where a sprite is drawn now, in design pixels; empty when it is not drawn.
    UiRect Drawn(const SpriteRenderer& sprite) {
        DrawList list;
        sprite.CollectDraw(list, 0);
        return sprite.Enabled() && !list.quads.empty() ? QuadRect(engine, list.quads.front()) : UiRect{};
    }
    float Share(const UiRect& r, bool (*ink)(Rgba)) {
        return static_cast<float>(CountInk(*frame, r, ink)) / std::max(1.0f, r.width * r.height);
    }
    void TapChest(int n) {
        const Vec2 at = DesignPixel(engine, Chest(n).Object().Position());
        const Vec2 screen{at.x, UiLayout::kDesignSize.y - at.y};
        engine.GetInput().QueuePointerDown(screen);
        engine.Step();
        engine.GetInput().QueuePointerUp(screen);
        engine.Step();
    }
};

TEST_F(ChestFrameTest, AClosedChestShowsItsStarsToGoAndAReachedOneOpensWithItsRewardFlyingOut) {
    Render("chest_map");
    StarChest& locked = Chest(2);
    EXPECT_GT(Share(Drawn(*locked.bodySprite), ChestPaint), 0.45f) << "the chest is drawn";
    // "15" and a star under it: brown digits and a gold star.
    const UiRect one = Drawn(*locked.digits[0]), five = Drawn(*locked.digits[1]);
    EXPECT_GT(CountInk(*frame, one, DarkBrown), 30);
    EXPECT_GT(CountInk(*frame, five, DarkBrown), 30);
    EXPECT_LT(five.x - one.x, one.width * 1.5f) << "one number";
    EXPECT_GT(Drawn(*locked.countStar).x, five.x);
    EXPECT_EQ(Drawn(*Chest(1).digits[0]).width, 0.0f) << "a reached chest shows no count";

    StarChest& chest = Chest(1);
    const UiRect closedLid = Drawn(*chest.lidSprite);
    TapChest(1);
    Seconds(0.35f);
    Render("chest_opening");
    const UiRect reward = Drawn(*chest.rewardSprite);
    ASSERT_GT(reward.width, 0.0f) << "the outfit flies out";
    EXPECT_LT(reward.Bottom(), closedLid.y + closedLid.height * 0.5f) << "up out of the chest";
    // The sailor's hat: white and navy where the sea is blue-green.
    EXPECT_GT(CountInk(*frame, reward, [](Rgba c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; }), 150);

    Seconds(1.5f);
    Render("chest_open");
    EXPECT_EQ(Drawn(*chest.rewardSprite).width, 0.0f) << "the reward has flown";
    const UiRect openLid = Drawn(*chest.lidSprite);
    EXPECT_LT(openLid.y, closedLid.y - 8.0f) << "the lid stands up";
    EXPECT_GT(Share(Drawn(*chest.bodySprite), ChestPaint), 0.3f) << "the chest stays";
}

} // namespace
} // namespace reelbay
