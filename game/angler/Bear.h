#pragma once

#include "engine/animation/AnimationTrackEntry.h"
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "game/angler/BearStates.h"

#include <memory>

namespace reelbay {

class CharactersShopItems;
class SkeletonAnimator;

// The angler: a skeletal-animated bear in a boat, driven by the state machine in bearState.
class Bear : public Component {
public:
    CharactersShopItems* charactersShopItems = nullptr;

    static inline SkeletonAnimator* bearAnimation = nullptr;
    static inline bearStates bearState = bearStates::Waiting;
    static inline std::shared_ptr<AnimationTrackEntry> animation;
    static inline Vec3 bearDirection{};
    static inline Vec3 bearPosition{};

    static void ResetStatics();

    // Shows the selected character's selected skin, restarting the skeleton.
    void UpdateBearSkin();

protected:
    void OnEnable() override;
};

} // namespace reelbay
