#pragma once

#include <atomic>

namespace reelbay {

// Which SDKs have finished starting, for every provider instance, so none starts twice. The
// flags only go from false to true; the event-analytics one is written on a worker thread.
struct InitializationCheck {
    std::atomic<bool> ISInit{false};
    std::atomic<bool> AdMobInit{false};
    std::atomic<bool> FirebaseInit{false};
};

} // namespace reelbay
