#include "ui/shop/ShopPreviewBearSlide.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiStyle.h"
#include "game/shop/SwitchBearSkeletonDataAsset.h"

#include <algorithm>
#include <cmath>

namespace reelbay {

void ShopPreviewBearSlide::SlideTo(const ShopItem& item, int direction) {
    StopSequence(slide);
    slide = StartSequence(Slide(&item, direction < 0 ? -1.0f : 1.0f));
}

void ShopPreviewBearSlide::ShowAt(const ShopItem& item) {
    StopSequence(slide);
    PlaceAt(0.0f);
    if (switchBearAnimation)
        switchBearAnimation->SwitchTo(item);
}

void ShopPreviewBearSlide::PlaceAt(float offset) {
    currentOffset = offset;
    Object().SetLocalPosition({restPosition.x + offset, restPosition.y, restPosition.z});
}

TimedSequence ShopPreviewBearSlide::Slide(const ShopItem* item, float direction) {
    // Out: from where the bear is now (a slide cut short leaves it anywhere), in the time
    // the rest of the way takes at the usual pace.
    const float outFrom = currentOffset;
    const float outTo = direction * slideDistance;
    const float outTime =
        slideDuration * std::clamp(std::fabs(outTo - outFrom) / std::max(slideDistance, 0.001f), 0.0f, 1.0f);
    for (float elapsed = 0.0f; elapsed < outTime;) {
        co_await Wait::NextFrame();
        elapsed += GetTime().UnscaledDeltaTime();
        const float t = UiEvaluateTiming(UiTiming::EaseIn, std::min(elapsed / outTime, 1.0f));
        PlaceAt(outFrom + (outTo - outFrom) * t);
    }
    if (switchBearAnimation)
        switchBearAnimation->SwitchTo(*item);
    // In: from the other side to rest.
    const float inFrom = -outTo;
    PlaceAt(inFrom);
    for (float elapsed = 0.0f; elapsed < slideDuration;) {
        co_await Wait::NextFrame();
        elapsed += GetTime().UnscaledDeltaTime();
        const float t = UiEvaluateTiming(UiTiming::EaseOut, std::min(elapsed / slideDuration, 1.0f));
        PlaceAt(inFrom * (1.0f - t));
    }
    PlaceAt(0.0f);
}

} // namespace reelbay
