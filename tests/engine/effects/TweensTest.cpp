/*
 * Checks easing curves and the tweens that write moving values into fields, objects, sprites and
 * UI elements. A tween is started through Effects::Of(engine).tweens with an EffectOwner, a
 * target, a start, an end and a TweenSpec, and moves on only as the engine steps. The tests step a
 * counted number of frames and compare the target with what that much time should give. Handles
 * answer whether a tween still runs, while destroying the owner ends its tweens without one.
 */
#include "engine/core/Engine.h"
#include "engine/core/Renderer.h"
#include "engine/effects/Effects.h"
#include "engine/ui/UiElement.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace reelbay;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The expected values below rest on one Step being 1/60 s, so 30 frames stand for half a second.
void StepFrames(Engine& engine, int frames) {
    for (int i = 0; i < frames; ++i)
        engine.Step();
}

// A component that tweens one of its own fields, as game code does.
struct Pulsing : Component {
    // Handed to each tween as its owner. As a member it dies with the component, which is how
    // destroying an object ends the tweens on it.
    EffectOwner fx;
    // Starts outside the 0 to 1 range the tweens use, so a test can tell "not written yet" from
    // "at the start value".
    float value = -1.0f;
};

} // namespace

TEST(Easing, EveryCurveStartsAtZeroAndEndsWhereItShould) {
    // Relies on Pulse being the last enumerator: one added after it would go untested.
    for (int i = 0; i <= static_cast<int>(Ease::Pulse); ++i) {
        auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(EaseName(ease)));
        EXPECT_EQ(EaseFromName(EaseName(ease)), ease);
        EXPECT_NEAR(ApplyEase(ease, 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(ApplyEase(ease, 1.0f), ease == Ease::Pulse ? 0.0f : 1.0f, 1e-5f);
        // Input outside 0 to 1 is clamped first, so the results must be identical and not merely
        // close.
        EXPECT_EQ(ApplyEase(ease, -3.0f), ApplyEase(ease, 0.0f));
        EXPECT_EQ(ApplyEase(ease, 7.0f), ApplyEase(ease, 1.0f));
    }
    EXPECT_GT(ApplyEase(Ease::OutBack, 0.6f), 1.0f); // overshoots, then settles
    EXPECT_GT(ApplyEase(Ease::OutElastic, 0.2f), 1.0f);
    EXPECT_LT(ApplyEase(Ease::InBack, 0.2f), 0.0f);
    EXPECT_NEAR(ApplyEase(Ease::Pulse, 0.5f), 1.0f, 1e-5f);
    EXPECT_FALSE(EaseFromName("wobbly"));
}

TEST(Tweens, ShowsTheStartAtOnceReachesTheEndAndCompletesOnce) {
    Engine engine;
    auto& c = engine.CreateObject("o").AddComponent<Pulsing>();
    Effects& fx = Effects::Of(engine);
    int completed = 0;
    engine.Step(); // frame 1
    TweenHandle h = fx.tweens.Float(c.fx, c.value, 2.0f, 4.0f, {.duration = 0.5f, .ease = Ease::Linear},
                                    [&] { ++completed; });
    // No step has run since the call, so Float itself must have written the start value.
    EXPECT_EQ(c.value, 2.0f);
    EXPECT_TRUE(fx.tweens.IsRunning(h));
    StepFrames(engine, 15); // a quarter second of the half
    // 15 frames are 0.25 s of 0.5 s, so the linear value is 2 + (4 - 2) * 0.5 = 3.
    EXPECT_NEAR(c.value, 3.0f, 0.01f);
    StepFrames(engine, 15);
    // Compared exactly: the last update must land on the given end value, without rounding left
    // over from summed frame times.
    EXPECT_EQ(c.value, 4.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(fx.tweens.IsRunning(h));
    StepFrames(engine, 30);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(fx.tweens.Count(), 0u);
}

TEST(Tweens, DelayYoyoRepeatAndCancel) {
    Engine engine;
    auto& c = engine.CreateObject("o").AddComponent<Pulsing>();
    Effects& fx = Effects::Of(engine);
    // Untouched during the delay, then there and back twice: ends at `from`.
    fx.tweens.Float(c.fx, c.value, 0.0f, 1.0f,
                    {.duration = 0.25f, .ease = Ease::Linear, .delay = 0.5f, .repeat = 3, .yoyo = true});
    EXPECT_EQ(c.value, -1.0f);
    // 29 frames are about 0.483 s, just short of the 0.5 s delay.
    StepFrames(engine, 29);
    EXPECT_EQ(c.value, -1.0f);
    // 45 frames in all are 0.75 s, 0.25 s past the delay and so close to the turning point at 1.
    // The tolerance leaves room for a frame either way.
    StepFrames(engine, 16); // half-way into the first run
    EXPECT_NEAR(c.value, 0.93f, 0.1f);
    StepFrames(engine, 15); // coming back
    EXPECT_LT(c.value, 0.8f);
    // 120 frames are 2 s, past the delay plus four runs (0.5 + 4 * 0.25 = 1.5 s). A repeat of 3
    // means three runs after the first, and the fourth goes backwards.
    StepFrames(engine, 60);
    EXPECT_EQ(c.value, 0.0f);
    EXPECT_EQ(fx.tweens.Count(), 0u);

    TweenHandle forever =
        fx.tweens.Float(c.fx, c.value, 0.0f, 1.0f, {.duration = 0.1f, .ease = Ease::Linear, .repeat = -1});
    // 10 s is about a hundred runs of 0.1 s, so a repeat of -1 does not run out.
    StepFrames(engine, 600);
    EXPECT_TRUE(fx.tweens.IsRunning(forever));
    // Cancelling leaves the target where it was, with no jump to the start or end.
    float held = c.value;
    fx.tweens.Cancel(forever);
    fx.tweens.Cancel(forever); // stale: ignored
    StepFrames(engine, 3);
    EXPECT_EQ(c.value, held);
    EXPECT_FALSE(fx.tweens.IsRunning(forever));
    // A new tween in the freed slot is not reached by the old handle.
    TweenHandle next = fx.tweens.Float(c.fx, c.value, 5.0f, 6.0f, {.duration = 1.0f});
    fx.tweens.Cancel(forever);
    EXPECT_TRUE(fx.tweens.IsRunning(next));
}

TEST(Tweens, GameClockStopsWithTheTimeScaleRealClockDoesNot) {
    Engine engine;
    auto& c = engine.CreateObject("o").AddComponent<Pulsing>();
    float real = 0.0f;
    Effects& fx = Effects::Of(engine);
    fx.tweens.Float(c.fx, c.value, 0.0f, 1.0f, {.duration = 1.0f, .ease = Ease::Linear});
    fx.tweens.Float(c.fx, real, 0.0f, 1.0f,
                    {.duration = 1.0f, .ease = Ease::Linear, .clock = EffectClock::Real});
    // Set after both tweens have started, so the scale must be read while they run and not just at
    // their creation.
    engine.GetTime().SetTimeScale(0.0f);
    StepFrames(engine, 30);
    EXPECT_EQ(c.value, 0.0f);
    EXPECT_NEAR(real, 0.5f, 0.02f);
}

TEST(Tweens, ADestroyedOwnerStopsItsTweensAndCallbacksMayDestroyAnything) {
    Engine engine;
    auto& a = engine.CreateObject("a").AddComponent<Pulsing>();
    auto& b = engine.CreateObject("b").AddComponent<Pulsing>();
    Effects& fx = Effects::Of(engine);
    // Lasts 1 s, far longer than the 18 frames stepped below, so it can only leave the count by
    // being stopped.
    fx.tweens.Scale(a.fx, a.Object(), {1, 1, 1}, {2, 2, 2}, {.duration = 1.0f});
    // b's tween destroys a (and with it a's tween) and starts another of its own.
    int chained = 0;
    // Runs while the tweens are being updated, so that update must cope with tweens being both
    // removed and added under it.
    fx.tweens.Float(b.fx, b.value, 0.0f, 1.0f, {.duration = 0.1f}, [&] {
        engine.Destroy(a.Object());
        fx.tweens.Float(b.fx, b.value, 1.0f, 0.0f, {.duration = 0.1f}, [&] { ++chained; });
    });
    // The first tween takes 6 frames; after 8 the chained one is under way but not finished.
    StepFrames(engine, 8);
    EXPECT_EQ(fx.tweens.Count(), 1u); // a's went with its component
    StepFrames(engine, 10);
    EXPECT_EQ(chained, 1);
    EXPECT_EQ(b.value, 0.0f);
    EXPECT_EQ(engine.Find("a"), nullptr);

    // An owner whose engine is gone first lets go quietly.
    auto owner = std::make_unique<EffectOwner>();
    {
        Engine other;
        float x = 0;
        Effects::Of(other).tweens.Float(*owner, x, 0, 1, {});
    }
    // The engine went at the brace above, so the owner's destructor must not reach back into it.
    owner.reset();
}

TEST(Tweens, SceneObjectAndUiSetters) {
    Engine engine;
    auto& c = engine.CreateObject("o").AddComponent<Pulsing>();
    auto& sprite = c.Object().AddComponent<SpriteRenderer>();
    Effects& fx = Effects::Of(engine);
    TweenSpec spec{.duration = 0.2f, .ease = Ease::Linear};
    fx.tweens.Position(c.fx, c.Object(), {0, 0, 0}, {2, 4, 0}, spec);
    fx.tweens.RotationZ(c.fx, c.Object(), 0.0f, 90.0f, spec);
    fx.tweens.SpriteColor(c.fx, sprite, Rgba::White(), Rgba::Clear(), spec);
    UiElement element("e");
    fx.tweens.UiScale(c.fx, element, {0.5f, 0.5f}, {1.0f, 1.2f}, spec);
    fx.tweens.UiOpacity(c.fx, element, 0.0f, 1.0f, spec);
    // 0.2 s is 12 frames; the spare one makes sure the exact end values have been written.
    StepFrames(engine, 13);
    EXPECT_EQ(c.Object().LocalPosition(), (Vec3{2, 4, 0}));
    EXPECT_NEAR(c.Object().LocalEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(sprite.color, Rgba::Clear());
    EXPECT_EQ(element.InlineStyle().values.scale, (Vec2{1.0f, 1.2f}));
    EXPECT_EQ(element.InlineStyle().values.opacity, 1.0f);
}

// Reduced motion: nothing overshoots or springs, and a blink goes there and back only once.
TEST(Tweens, GentleTweensNeverOvershootAndABlinkRunsOnce) {
    Engine engine;
    auto& c = engine.CreateObject("o").AddComponent<Pulsing>();
    Effects& fx = Effects::Of(engine);
    fx.tweens.SetGentle(true);
    engine.Step();
    for (const Ease ease :
         {Ease::OutBack, Ease::OutElastic, Ease::OutBounce, Ease::InBack, Ease::InOutBack}) {
        SCOPED_TRACE(std::string(EaseName(ease)));
        fx.tweens.Float(c.fx, c.value, 0.0f, 1.0f, {.duration = 0.5f, .ease = ease});
        float previous = c.value;
        // 30 frames fill the 0.5 s and one is spare, so each curve starts after the previous tween
        // has ended.
        for (int i = 0; i < 31; ++i) {
            engine.Step();
            EXPECT_GE(c.value, previous) << "no bounce back";
            EXPECT_LE(c.value, 1.0f) << "no overshoot";
            previous = c.value;
        }
        EXPECT_EQ(c.value, 1.0f);
    }
    int completed = 0;
    TweenHandle blink = fx.tweens.Float(c.fx, c.value, 0.0f, 1.0f,
                                        {.duration = 0.1f, .ease = Ease::Linear, .repeat = 5, .yoyo = true},
                                        [&] { ++completed; });
    StepFrames(engine, 13); // two runs of 0.1 s: up and back
    EXPECT_FALSE(fx.tweens.IsRunning(blink));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(c.value, 0.0f);

    // Full motion again: the same blink runs all six times.
    fx.tweens.SetGentle(false);
    blink = fx.tweens.Float(c.fx, c.value, 0.0f, 1.0f,
                            {.duration = 0.1f, .ease = Ease::Linear, .repeat = 5, .yoyo = true});
    StepFrames(engine, 13);
    // Six runs need 0.6 s, or 36 frames, so after 13 it must still be going.
    EXPECT_TRUE(fx.tweens.IsRunning(blink));
}
