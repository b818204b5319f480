#pragma once

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "game/events/IEventListener.h"

namespace reelbay {

class GameEvent;

// Forwards a channel's raise to a configured callback list. It is registered exactly while
// it is active, so hiding an object silences its listeners.
class GameEventListener : public Component, public IEventListener {
public:
    GameEventListener() = default;
    ~GameEventListener() override;

    // Designer-set.
    GameEvent* gameEvent = nullptr;
    CallbackList<> response;

    void OnEventRaised() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The channel this listener is on right now; the one it must leave even if `gameEvent`
    // has been re-pointed meanwhile.
    GameEvent* registeredWith = nullptr;
};

} // namespace reelbay
