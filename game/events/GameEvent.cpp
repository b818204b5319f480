/*
 * Holds a list of listener pointers in order of registration and calls them back from last to
 * first.
 */
#include "game/events/GameEvent.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace reelbay {

void GameEvent::Raise() {
    // The test comes before the decrement, so three listeners give 2, 1, 0 and the unsigned index
    // never wraps inside the body.
    for (size_t i = eventListeners.size(); i-- > 0;) {
        if (eventListeners.empty()) {
            Log::Info("GameEvent {}: Event listners count = 0.", Log::Quote(AssetName()));
            continue;
        }
        // Two or more listeners gone during this raise leave the index past the end.
        if (i >= eventListeners.size())
            continue;
        eventListeners[i]->OnEventRaised();
    }
}

void GameEvent::RegisterListener(IEventListener* listener) {
    if (listener == nullptr)
        return;
    // A repeated registration keeps its first place in the order.
    if (std::find(eventListeners.begin(), eventListeners.end(), listener) == eventListeners.end())
        eventListeners.push_back(listener);
}

void GameEvent::UnregisterListener(IEventListener* listener) {
    auto it = std::find(eventListeners.begin(), eventListeners.end(), listener);
    if (it != eventListeners.end())
        eventListeners.erase(it);
}

} // namespace reelbay
