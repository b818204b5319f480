#include "ui/shop/ShopPreviewBearSlide.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/effects/Effects.h"
#include "game/shop/SwitchBearSkeletonDataAsset.h"

#include <algorithm>
#include <cmath>

namespace reelbay {

Tweens& ShopPreviewBearSlide::GetTweens() const {
    return Effects::Of(GetEngine()).tweens;
}

bool ShopPreviewBearSlide::IsSliding() const {
    return GetTweens().IsRunning(slide);
}

void ShopPreviewBearSlide::OnDisable() {
    // As a sequence would: leaving the shop mid-slide stops the slide; the shop puts the bear
    // back at rest when it shows again.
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
