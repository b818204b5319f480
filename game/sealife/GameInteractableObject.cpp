/*
 * Answers a tap with a sound and a single animation. An accepted press sets isTapped and starts
 * the Tapped sequence, which waits for the animation, clears the flag and goes back to the idle
 * loop.
 */
#include "game/sealife/GameInteractableObject.h"

#include "engine/animation/SkeletonAnimator.h"
#include "engine/animation/WaitForAnimation.h"
#include "game/events/AudioPlaySoundGameEvent.h"

namespace reelbay {

void GameInteractableObject::OnPointerUpAsButton() {
    // A press while a tap is still playing is dropped, not queued.
    if (isTapped)
        return;
    isTapped = true;
    StartSequence(Tapped());
}

void GameInteractableObject::OnDisable() {
    // A tap cut short by a screen change must never leave the decoration locked.
    isTapped = false;
    if (animation) {
        animation->SetToSetupPose();
        animation->AnimationState().SetAnimation(0, idleAnimationName, true);
    }
}

TimedSequence GameInteractableObject::Tapped() {
    if (audioPlaySoundGame)
        audioPlaySoundGame->Raise(starAndShell);
    // Stays null when there is no animator.
    std::shared_ptr<AnimationTrackEntry> tap;
    if (animation)
        tap = animation->AnimationState().SetAnimation(0, tapAnimationName, false);
    co_await Wait::ForAnimation(tap);
    isTapped = false;
    if (animation)
        animation->AnimationState().SetAnimation(0, idleAnimationName, true);
    co_await Wait::NextFrame();
}

} // namespace reelbay
