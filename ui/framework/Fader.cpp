/*
 * Raises a sprite's alpha and lowers it again in a sequence that advances once per frame. The
 * object is active only for the fade, and the soak driver reads that flag to wait until the map is
 * clear.
 */
#include "ui/framework/Fader.h"

#include "engine/core/Renderer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace reelbay {

void Fader::StartAnimation(std::function<void()> onCovered) {
    callback = std::move(onCovered);
    Object().SetActive(true);
    StartSequence(Fade());
}

void Fader::SetAlpha(float alpha) {
    if (!targetSpriteRenderer)
        return;
    Rgba color = targetSpriteRenderer->color;
    color.a = alpha;
    targetSpriteRenderer->color = color;
}

TimedSequence Fader::Fade() {
    // At 1.44 per second and 60 frames per second each step adds 0.024, so the alpha passes 1 on
    // the 42nd step, after about 0.7 s.
    float step = 0.0f + GetTime().DeltaTime() * fadeAnimationSpeed;
    SetAlpha(step);
    co_await Wait::NextFrame();
    while (step <= 1.0f) {
        step += GetTime().DeltaTime() * fadeAnimationSpeed;
        SetAlpha(step);
        co_await Wait::NextFrame();
    }
    // A copy: the callback may start the next fade, which replaces `callback`.
    if (auto covered = callback)
        covered();
    step -= GetTime().DeltaTime() * fadeAnimationSpeed;
    SetAlpha(step);
    co_await Wait::NextFrame();
    while (step >= 0.0f) {
        step -= GetTime().DeltaTime() * fadeAnimationSpeed;
        SetAlpha(step);
        co_await Wait::NextFrame();
    }
    Object().SetActive(false);
}

} // namespace reelbay
