#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"

namespace reelbay {

class ShopItem;
class SkeletonAnimator;

// Swaps the shop's preview bear between items without restarting its animation.
class SwitchBearSkeletonDataAsset : public Component {
public:
    // Designer-set.
    ComponentRef<SkeletonAnimator> targetSkeletonAnimation;

    // Shows the item's skeleton data; the new starting animation continues at the track time
    // the old one had (0 when nothing was playing).
    void SwitchTo(const ShopItem& bearPurchaseItem);
    // Rebuilds the animator from its current data, so its starting animation begins anew.
    void ResetSkeletonAnimation();
};

} // namespace reelbay
