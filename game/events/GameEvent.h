#pragma once

#include "engine/core/DataAsset.h"
#include "game/events/IEventListener.h"

#include <vector>

namespace reelbay {

// A named channel: components that only announce something raise it, and every registered
// listener is called back. The list holds references only and never the same listener twice.
class GameEvent : public DataAsset {
public:
    // Calls the listeners from the most recently registered to the first. The walk starts at
    // the index count - 1 taken when the raise begins, so a listener registered during the
    // raise waits for the next one. Listeners may unregister (themselves or others) from their
    // callbacks; an index that has fallen off the end of the shrunken list is skipped.
    void Raise();
    // Adds at the end unless already there.
    void RegisterListener(IEventListener* listener);
    // Removes it if it is there.
    void UnregisterListener(IEventListener* listener);

    const std::vector<IEventListener*>& EventListeners() const { return eventListeners; }

private:
    std::vector<IEventListener*> eventListeners;
};

} // namespace reelbay
