#include "game/events/GameEventListener.h"

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "game/events/GameEvent.h"

namespace reelbay {

GameEventListener::~GameEventListener() {
    // An engine torn down without disabling its objects must not leave us on a channel that
    // outlives it.
    if (registeredWith)
        registeredWith->UnregisterListener(this);
}

void GameEventListener::OnEventRaised() {
    response.Invoke();
}

void GameEventListener::Awake() {
    Require(gameEvent, "gameEvent");
}

void GameEventListener::OnEnable() {
    if (!gameEvent)
        return;
    gameEvent->RegisterListener(this);
    registeredWith = gameEvent;
}

void GameEventListener::OnDisable() {
    if (registeredWith == nullptr)
        return;
    registeredWith->UnregisterListener(this);
    registeredWith = nullptr;
}

} // namespace reelbay
