/*
 * Runs an endless idle motion on its object as a frame-by-frame sequence. OnEnable puts the object
 * in a neutral pose and starts Sway, whose rounds each draw a new duration, scale and angle, move
 * there and return. The pose is read back from the object at the start of a round.
 */
#include "ui/levelmap/SelectLevelStarIdleAnimation.h"

#include "engine/base/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"

#include <algorithm>

namespace reelbay {

float SelectLevelStarIdleAnimation::RandomScaleMultiplier() {
    return GetRandom().Range(minScaleMultiplier, maxScaleMultiplier);
}

float SelectLevelStarIdleAnimation::RandomAngle() {
    return GetRandom().Range(minAngle, maxAngle);
}

float SelectLevelStarIdleAnimation::RandomDuration() {
    return GetRandom().Range(minDuration, maxDuration);
}

void SelectLevelStarIdleAnimation::OnEnable() {
    // Sway takes its base from the current pose, so a leftover tilt or shrink must be cleared
    // before it starts.
    Object().SetLocalRotation(Quaternion::Identity());
    Object().SetLocalScale({1.0f, 1.0f, 1.0f});
    StartSequence(Sway());
}

TimedSequence SelectLevelStarIdleAnimation::Sway() {
    SceneObject& star = Object();
    for (;;) {
        const Vec3 startScale = star.LocalScale();
        const Vec3 startEuler = star.LocalEulerAngles();
        float time = 0.0f;
        // Must be above zero, because the two loops below hold the only waits for a frame.
        const float duration = RandomDuration();
        const float multiplier = RandomScaleMultiplier();
        const float swing = RandomAngle();
        const Quaternion from = Quaternion::Euler(startEuler);
        const Quaternion to = Quaternion::Euler(startEuler.x, startEuler.y, startEuler.z + swing);
        const Vec3 smallScale = startScale * multiplier;

        while (time < duration) {
            const float t = std::clamp(time / duration, 0.0f, 1.0f);
            // With a multiplier of 0.9, the halfway point t = 0.5 gives 0.95 of the starting
            // scale.
            star.SetLocalScale(startScale + (smallScale - startScale) * t);
            star.SetLocalRotation(Quaternion::Nlerp(from, to, t));
            time += GetTime().DeltaTime();
            co_await Wait::NextFrame();
        }
        // The way back reuses the same duration, so a draw of 2 s makes a round of about 4 s.
        time = 0.0f;
        while (time < duration) {
            const float t = std::clamp(time / duration, 0.0f, 1.0f);
            star.SetLocalScale(smallScale + (startScale - smallScale) * t);
            star.SetLocalRotation(Quaternion::Nlerp(to, from, t));
            time += GetTime().DeltaTime();
            co_await Wait::NextFrame();
        }
        if (!star.ActiveInHierarchy())
            co_return;
    }
}

} // namespace reelbay
