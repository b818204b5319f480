#include "game/angler/CutRope.h"

#include "engine/animation/SkeletonAnimator.h"
#include "engine/animation/WaitForAnimation.h"
#include "engine/core/Collider.h"
#include "engine/core/SceneObject.h"
#include "game/angler/AnglerState.h"
#include "game/angler/FRod.h"

namespace reelbay {

void CutRope::OnTriggerEnter(Collider& other) {
    const AnglerState& angler = AnglerOf(GetEngine());
    // Only a hook on its way down can be cut; every contact then starts a new cut.
    if (other.Object().CompareTag("Hook") && angler.rodState == FRodStates::HookDown)
        StartSequence(cutRope());
}

TimedSequence CutRope::cutRope() {
    animation = skeleton ? skeleton->AnimationState().SetAnimation(0, "cut", false) : nullptr;
    // From the rod's next update the hook is hidden and cannot be touched.
    FRod::NotifyHookCut(GetEngine());
    co_await Wait::ForAnimation(animation);
    animation = skeleton ? skeleton->AnimationState().SetAnimation(0, "swim", true) : nullptr;
    FRod::RequestReel(GetEngine());
}

} // namespace reelbay
