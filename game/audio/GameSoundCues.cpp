#include "game/audio/GameSoundCues.h"

#include "game/angler/AnglerState.h"
#include "game/events/AudioPlaySoundGameEvent.h"
#include "game/shared/SessionState.h"

#include <cmath>

namespace reelbay {

void GameSoundCues::Play(const SoundClipPtr& clip) {
    if (audioPlaySoundGameEvent && clip)
        audioPlaySoundGameEvent->Raise(clip);
}

void GameSoundCues::Update() {
    if (AnglerOf(GetEngine()).bearState == bearStates::ThrowHook)
        Play(tap);
}

void GameSoundCues::LateUpdate() {
    const SessionState& session = SessionOf(GetEngine());
    if (lastState == UIStates::Game && session.uiState == UIStates::Win)
        Play(winSting);
    if (lastState == UIStates::Game && session.uiState == UIStates::Lose)
        Play(loseSting);
    lastState = session.uiState;

    // A level (re)starts with its clock at 0: the countdown starts over.
    if (session.gameTime < lastGameTime)
        lastTick = INT_MAX;
    lastGameTime = session.gameTime;
    if (session.uiState == UIStates::Game && session.isRunningTime) {
        // The whole seconds left, as a countdown shows them: 10 from 10.0 down to 9.0...
        const int secondsLeft = static_cast<int>(std::ceil(session.maxGameTime - session.gameTime));
        if (secondsLeft >= 1 && secondsLeft <= tickSeconds && secondsLeft < lastTick) {
            lastTick = secondsLeft;
            Play(tick);
        }
    }
}

} // namespace reelbay
