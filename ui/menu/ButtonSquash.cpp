/*
 * Plays a button press as a single tween over both the squash and the spring, recomputing the
 * face's scale from its style on every step.
 */
#include "ui/menu/ButtonSquash.h"

#include "engine/core/Engine.h"
#include "engine/effects/Effects.h"
#include "engine/ui/UiElement.h"

namespace reelbay {

namespace {

float Lerp(float a, float b, float k) {
    return a + (b - a) * k;
}

} // namespace

void ButtonSquash::Press(Engine& engine, UiElement* face, float holdSeconds, EffectClock clock) {
    if (!face)
        return;
    Tweens& tweens = Effects::Of(engine).tweens;
    // Stops the previous press, so that two tweens never write the same face's scale.
    tweens.Cancel(press);
    const float total = holdSeconds + kSpringSeconds;
    // The share of the tween spent squashing: a hold of 0.12 s plus the 0.24 s spring gives one
    // third.
    const float hold = total > 0.0f ? holdSeconds / total : 0.0f;
    press = tweens.Start(
        effects, {.duration = total, .ease = Ease::Linear, .clock = clock},
        [face, hold](float k) {
            // OutBack rises past 1, so amount dips below 0 and the face overshoots: -0.1 gives
            // 0.992 wide and 1.016 tall.
            const float amount = k < hold ? ApplyEase(Ease::OutQuad, k / hold)
                                          : 1.0f - ApplyEase(Ease::OutBack, (k - hold) / (1.0f - hold));
            // The style sheets' scale, which may change under the press (a tab turning active).
            face->ClearInlineStyle(UiProperty::Scale);
            const Vec2 base = face->TargetStyle().scale;
            face->SetScale(
                {base.x * Lerp(1.0f, kSquashed.x, amount), base.y * Lerp(1.0f, kSquashed.y, amount)});
        },
        [face] { face->ClearInlineStyle(UiProperty::Scale); });
}

bool ButtonSquash::IsRunning(Engine& engine) const {
    return Effects::Of(engine).tweens.IsRunning(press);
}

} // namespace reelbay
