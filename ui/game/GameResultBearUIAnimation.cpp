/*
 * Swaps the level's angler for an animated bear while a result is on screen. PlayAnimation hides
 * the angler's renderers, wakes this object and starts the loop; DisableAnimation stops the loop,
 * hides the object and gives the angler back. The two halves share hiddenRenderers, and a list
 * that is not empty means the angler is hidden now.
 */
#include "ui/game/GameResultBearUIAnimation.h"

#include "engine/animation/SkeletonAnimator.h"
#include "engine/core/Renderer.h"
#include "engine/core/SceneObject.h"

namespace reelbay {

namespace {

void CollectRenderers(SceneObject& object, std::vector<ComponentRef<Renderer>>& out) {
    // Renderers that are already off are left out, so ShowPlayAngler cannot switch on a part that
    // was not drawing before.
    for (const auto& component : object.Components())
        if (auto* renderer = dynamic_cast<Renderer*>(component.get()); renderer && renderer->Enabled())
            out.push_back(renderer);
    for (SceneObject* child : object.Children())
        CollectRenderers(*child, out);
}

} // namespace

void GameResultBearUIAnimation::PlayAnimation(const SkeletonData* skeletonDataAsset,
                                              const std::string& animationName) {
    HidePlayAngler();
    Object().SetActive(true);
    if (!targetSkeletonAnimation)
        return;
    // The tracks go before the skeleton data changes, and the new loop is set only after
    // Initialize, once the animator is known to be valid for the new data.
    targetSkeletonAnimation->AnimationState().ClearTracks();
    targetSkeletonAnimation->SetSkeletonData(skeletonDataAsset);
    targetSkeletonAnimation->Initialize(true);
    if (targetSkeletonAnimation->IsValid() && !animationName.empty())
        targetSkeletonAnimation->AnimationState().SetAnimation(0, animationName, true);
}

void GameResultBearUIAnimation::DisableAnimation() {
    if (targetSkeletonAnimation) {
        targetSkeletonAnimation->AnimationState().ClearTracks();
        targetSkeletonAnimation->Initialize(true);
    }
    Object().SetActive(false);
    ShowPlayAngler();
}

void GameResultBearUIAnimation::HidePlayAngler() {
    // Only renderers, never the objects: the angler's state and sequences carry on untouched.
    if (!hiddenRenderers.empty())
        return;
    for (const ObjectRef& object : playAngler)
        if (object)
            CollectRenderers(*object, hiddenRenderers);
    for (const ComponentRef<Renderer>& renderer : hiddenRenderers)
        renderer->SetEnabled(false);
}

void GameResultBearUIAnimation::ShowPlayAngler() {
    // A part of the angler removed while it was hidden has nothing to show again.
    for (const ComponentRef<Renderer>& renderer : hiddenRenderers)
        if (renderer)
            renderer->SetEnabled(true);
    hiddenRenderers.clear();
}

} // namespace reelbay
