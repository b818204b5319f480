#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "game/shared/UIStates.h"

#include <climits>

namespace reelbay {

class AudioPlaySoundGameEvent;

// The sounds that answer the level's own moments, raised on the one-shot sound channel:
// - `tap` when the player's tap on the water throws the hook,
// - `tick` once a second over the last `tickSeconds` seconds of a level's time, as the
//   countdown reaches 10, 9, ... 1 (a paused level does not tick; it goes on after a resume),
// - `winSting` when the fish goal is reached, `loseSting` when the time runs out.
// It only watches the session and the angler, so none of the rules needs to know about it.
class GameSoundCues : public Component {
public:
    // Before every other update: the rod takes a tap in its after-update and the bear answers
    // it in its next update, so the tap's ThrowHook can only be seen in between.
    static constexpr int kExecutionOrder = -1000;
    GameSoundCues() { executionOrder = kExecutionOrder; }

    // Designer-set.
    AudioPlaySoundGameEvent* audioPlaySoundGameEvent = nullptr;
    SoundClipPtr tap;
    SoundClipPtr tick;
    SoundClipPtr winSting;
    SoundClipPtr loseSting;
    int tickSeconds = 10;

protected:
    void Update() override;
    // The session's moments, after the session has updated.
    void LateUpdate() override;

private:
    void Play(const SoundClipPtr& clip);

    UIStates lastState = UIStates::MainMenu;
    float lastGameTime = 0.0f;
    int lastTick = INT_MAX; // the countdown's last ticked second
};

} // namespace reelbay
