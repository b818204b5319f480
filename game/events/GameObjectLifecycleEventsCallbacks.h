#pragma once

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"

namespace reelbay {

// Turns its object's life-cycle moments into configured callback lists. Wire the lists
// before the object first becomes active (an inactive object or a template recipe), since
// onAwake runs at that moment.
class GameObjectLifecycleEventsCallbacks : public Component {
public:
    // Designer-set.
    CallbackList<> onAwake;
    CallbackList<> onEnable;
    CallbackList<> onStart;
    CallbackList<bool> onApplicationPause; // true when pausing, false when resuming
    CallbackList<> onApplicationQuit;
    CallbackList<> onDisable;
    CallbackList<> onDestroy;

protected:
    void Awake() override { onAwake.Invoke(); }
    void OnEnable() override { onEnable.Invoke(); }
    void Start() override { onStart.Invoke(); }
    void OnApplicationPause(bool paused) override { onApplicationPause.Invoke(paused); }
    void OnApplicationQuit() override { onApplicationQuit.Invoke(); }
    void OnDisable() override { onDisable.Invoke(); }
    void OnDestroy() override { onDestroy.Invoke(); }
};

} // namespace reelbay
