#include "ui/game/GameResultBearUIAnimation.h"

#include "engine/core/Engine.h"
#include "engine/core/Renderer.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

namespace reelbay {
namespace {

// The result bear hides the level's angler and shows it again; parts of the angler may be
// removed on either side of that (a hook gone before the result, a rope remade while it shows).
TEST(GameResultBearUIAnimationTest, HidesTheAnglerAndShowsAgainWhatIsStillThere) {
    Engine engine;
    SceneObject& bear = engine.CreateObject("Bear");
    SpriteRenderer& bearSprite = bear.AddComponent<SpriteRenderer>();
    SceneObject& rope = engine.CreateObject("Rope", &bear);
    SpriteRenderer& ropeSprite = rope.AddComponent<SpriteRenderer>();
    SceneObject& hook = engine.CreateObject("Hook");
    hook.AddComponent<SpriteRenderer>();
    SceneObject& result = engine.CreateObject("ResultBear");
    auto& animation = result.AddComponent<GameResultBearUIAnimation>();
    animation.playAngler = {&bear, &hook};
    hook.Destroy();
    engine.Step();

    animation.PlayAnimation(nullptr, "");
    EXPECT_FALSE(bearSprite.Enabled());
    EXPECT_FALSE(ropeSprite.Enabled());

    rope.Destroy();
    engine.Step();
    animation.DisableAnimation();
    EXPECT_TRUE(bearSprite.Enabled());
    EXPECT_FALSE(result.ActiveSelf());
}

} // namespace
} // namespace reelbay
