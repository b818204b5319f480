#pragma once

#include <atomic>

namespace reelbay {

// Which SDKs have finished starting, for every provider instance, so none starts twice. The
// flags only go from false to true; the event-analytics one is written on a worker thread.
class InitializationCheck {
public:
    static inline std::atomic<bool> ISInit{false};
    static inline std::atomic<bool> AdMobInit{false};
    static inline std::atomic<bool> FirebaseInit{false};

    static void ResetStatics() {
        ISInit = false;
        AdMobInit = false;
        FirebaseInit = false;
    }
};

} // namespace reelbay
