#pragma once

#include <atomic>

namespace reelbay {

// Which SDKs have finished starting, for every provider instance, so none starts twice. The
// flags only go from false to true, on the main thread (the event-analytics one once its
// worker's check has been taken, see FirebaseController).
struct InitializationCheck {
    std::atomic<bool> ISInit{false};
    std::atomic<bool> AdMobInit{false};
    std::atomic<bool> FirebaseInit{false};
};

} // namespace reelbay
