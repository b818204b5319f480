#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/ObjectRef.h"

#include <string>
#include <vector>

namespace reelbay {

class Renderer;
class SceneObject;
class SkeletonAnimator;
class SkeletonData;

// The character on the result panel, playing its win or lose animation in a loop. It stands in
// for the angler of the level, which is not drawn meanwhile, so the player sees one bear.
class GameResultBearUIAnimation : public Component {
public:
    // Designer-set.
    ComponentRef<SkeletonAnimator> targetSkeletonAnimation;
    // The level's angler: the bear with its rod, the rope and the hook.
    std::vector<ObjectRef> playAngler;

    // Shows the object and loops `animationName` of `skeletonDataAsset` on track 0.
    void PlayAnimation(const SkeletonData* skeletonDataAsset, const std::string& animationName);
    // Stops the animation and hides the object.
    void DisableAnimation();

private:
    void HidePlayAngler();
    void ShowPlayAngler();

    // The angler's renderers that were drawing when this bear took their place.
    std::vector<ComponentRef<Renderer>> hiddenRenderers;
};

} // namespace reelbay
