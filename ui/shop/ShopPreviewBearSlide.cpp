#include "ui/shop/ShopPreviewBearSlide.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/effects/Effects.h"
#include "game/shop/SwitchBearSkeletonDataAsset.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace reelbay {

Tweens& ShopPreviewBearSlide::GetTweens() const {
    return Effects::Of(GetEngine()).tweens;
}

bool ShopPreviewBearSlide::IsSliding() const {
    return GetTweens().IsRunning(slide);
}

bool ShopPreviewBearSlide::IsBouncing() const {
    return GetTweens().IsRunning(bounce);
}

void ShopPreviewBearSlide::Bounce() {
    Tweens& tweens = GetTweens();
    if (!tweens.IsRunning(bounce))
        restScale = Object().LocalScale();
    tweens.Cancel(bounce);
    const Vec3 rest = restScale;
    bounce = tweens.Start(
        effects, {.duration = bounceDuration, .ease = Ease::Linear, .clock = EffectClock::Real},
        [this, rest](float k) {
            // Wide and low at first, then tall, settling with a wobble.
            const float wobble = std::sin(k * 3.0f * std::numbers::pi_v<float>) * (1.0f - k) * 0.18f;
            Object().SetLocalScale({rest.x * (1.0f + wobble), rest.y * (1.0f - wobble), rest.z});
        },
        [this, rest] { Object().SetLocalScale(rest); });
}

Vec2 ShopPreviewBearSlide::CentreInWorld() const {
    const Vec3 at = Object().Position();
    const float scale = IsBouncing() ? restScale.y : Object().LossyScale().y;
    return {at.x, at.y + bearHeight * scale};
}

void ShopPreviewBearSlide::OnDisable() {
    // As a sequence would: leaving the shop mid-slide stops the slide; the shop puts the bear
    // back at rest when it shows again.
    if (GetTweens().IsRunning(bounce))
        Object().SetLocalScale(restScale);
    effects.Release();
}

void ShopPreviewBearSlide::SlideTo(const ShopItem& item, int direction) {
    GetTweens().Cancel(slide);
    // Out: from where the bear is now (a slide cut short leaves it anywhere), in the time
    // the rest of the way takes at the usual pace; then the new look, off screen, and in
    // from the other side.
    const float outFrom = currentOffset;
    const float outTo = (direction < 0 ? -1.0f : 1.0f) * slideDistance;
    const float outTime =
        slideDuration * std::clamp(std::fabs(outTo - outFrom) / std::max(slideDistance, 0.001f), 0.0f, 1.0f);
    const ShopItem* next = &item;
    slide = Move(outFrom, outTo, outTime, Ease::InQuad, [this, next, outTo] {
        if (switchBearAnimation)
            switchBearAnimation->SwitchTo(*next);
        slide = Move(-outTo, 0.0f, slideDuration, Ease::OutQuad);
    });
}

void ShopPreviewBearSlide::ShowAt(const ShopItem& item) {
    GetTweens().Cancel(slide);
    PlaceAt(0.0f);
    if (switchBearAnimation)
        switchBearAnimation->SwitchTo(item);
}

TweenHandle ShopPreviewBearSlide::Move(float from, float to, float seconds, Ease ease,
                                       std::function<void()> then) {
    return GetTweens().Start(
        effects, {.duration = seconds, .ease = ease, .clock = EffectClock::Real},
        [this, from, to](float k) { PlaceAt(from + (to - from) * k); }, std::move(then));
}

void ShopPreviewBearSlide::PlaceAt(float offset) {
    currentOffset = offset;
    Object().SetLocalPosition({restPosition.x + offset, restPosition.y, restPosition.z});
}

} // namespace reelbay
