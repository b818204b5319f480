#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/effects/EffectOwner.h"
#include "engine/effects/Tweens.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace reelbay {

class ShopItem;
class SwitchBearSkeletonDataAsset;

// Pages the shop's preview bear with a slide: the bear on show eases out to one side, takes
// the new item's look off screen and eases in from the other side. It counts real time, as
// the shop also opens over a paused level. A new slide starts from wherever the bear is, so
// quick paging always ends at rest on the last item asked for.
class ShopPreviewBearSlide : public Component {
public:
    // Designer-set.
    ComponentRef<SwitchBearSkeletonDataAsset> switchBearAnimation;
    Vec3 restPosition;           // the bear's local position while it stands on show
    float slideDistance = 5.0f;  // world units to the side, far enough to leave the screen
    float slideDuration = 0.14f; // real seconds of each half, out and in

    // Slides the bear out towards `direction` (-1 left, +1 right) and `item` in from the
    // other side.
    void SlideTo(const ShopItem& item, int direction);
    // Shows `item` at rest at once, ending a slide under way.
    void ShowAt(const ShopItem& item);
    bool IsSliding() const;
    // A short happy hop of the bear on show: squashed wide, then springing back.
    void Bounce();
    bool IsBouncing() const;
    // The middle of the bear on show, in world units (where a purchase's burst goes).
    Vec2 CentreInWorld() const;
    float bounceDuration = 0.55f; // real seconds
    float bearHeight = 1.0f;      // world units from the object's origin to the bear's middle, at scale 1

protected:
    void OnDisable() override;

private:
    Tweens& GetTweens() const;
    // One half of a slide: the bear eases from `from` to `to` (offsets from rest) in `seconds`.
    TweenHandle Move(float from, float to, float seconds, Ease ease, std::function<void()> then = {});
    void PlaceAt(float offset);

    EffectOwner effects;
    TweenHandle slide;
    TweenHandle bounce;
    Vec3 restScale{1.0f, 1.0f, 1.0f};
    float currentOffset = 0.0f;
};

} // namespace reelbay
