/*
 * Counts unscaled frame time from the moment Initialize stores an action, and runs it in the first
 * update that passes the limit.
 */
#include "services/ads/RecreateTimerIS.h"

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace reelbay {

void RecreateTimerIS::Initialize(std::function<void()> onTimerEnd, std::string text) {
    Log::Info("RecreateTimerIS: Start Timer");
    timerEnd = std::move(onTimerEnd);
    timerEndText = std::move(text);
    currentTime = 0.0f;
}

void RecreateTimerIS::Update() {
    // An object marked destroyed may still be updated, and must not run its action again.
    if (Object().IsDestroyed())
        return;
    currentTime += GetTime().UnscaledDeltaTime();
    if (currentTime > TIMER) {
        Log::Info("RecreateTimerIS: Timer End {}", timerEndText);
        if (timerEnd)
            timerEnd();
        Object().Destroy();
    }
}

} // namespace reelbay
