/*
 * Plays one tap animation at a time: a release starts the sequence and sets isTapped, which turns
 * further taps away until the animation has ended and the idle loop takes over again. Disabling
 * the component leads back to the same idle state, however far the sequence had come.
 */
#include "ui/levelmap/InteractableObjects.h"

#include "engine/animation/SkeletonAnimator.h"
#include "engine/animation/WaitForAnimation.h"
#include "game/events/AudioPlaySoundGameEvent.h"
#include "ui/levelmap/SelectLevelHorizontalScrolling.h"

namespace reelbay {

void InteractableObjects::OnPointerUpAsButton() {
    if (isTapped)
        return;
    if (selectLevelHorizontalScrolling && selectLevelHorizontalScrolling->IsMovedSinceScrollingBegin())
        return;
    isTapped = true;
    StartSequence(Tapped());
}

void InteractableObjects::OnDisable() {
    // A tap cut short by a screen change must never leave the decoration locked.
    isTapped = false;
    if (!animation)
        return;
    animation->SetToSetupPose();
    // Idle and tap share track 0, so the looping idle replaces a tap that was still playing.
    animation->AnimationState().SetAnimation(0, idleAnimationName, true);
}

TimedSequence InteractableObjects::Tapped() {
    std::shared_ptr<AnimationTrackEntry> entry;
    if (animation)
        entry = animation->AnimationState().SetAnimation(0, tapAnimationName, false);
    if (audioPlaySoundGame)
        audioPlaySoundGame->Raise(onTappedAudio);
    co_await Wait::ForAnimation(entry);
    isTapped = false;
    if (animation)
        animation->AnimationState().SetAnimation(0, idleAnimationName, true);
    co_await Wait::NextFrame();
}

} // namespace reelbay
