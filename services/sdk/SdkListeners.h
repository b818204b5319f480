#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace reelbay {

// An SDK notification's subscribers. Add hands back an id that Remove takes, so an object
// that goes away first can stop listening. Invoke works on a copy: a listener may add or
// remove listeners, which counts from the next notification.
template <typename... Args>
class SdkListeners {
public:
    int Add(std::function<void(Args...)> listener) {
        listeners.emplace_back(++lastId, std::move(listener));
        return lastId;
    }
    void Remove(int id) {
        std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
    }
    void Invoke(Args... args) const {
        auto snapshot = listeners;
        for (const auto& [id, listener] : snapshot)
            if (Contains(id))
                listener(args...);
    }
    // For one-shot notifications: each listener runs once and is dropped.
    void InvokeAndClear(Args... args) {
        auto taken = std::move(listeners);
        listeners.clear();
        for (const auto& [id, listener] : taken)
            listener(args...);
    }
    size_t Count() const { return listeners.size(); }

private:
    bool Contains(int id) const {
        for (const auto& entry : listeners)
            if (entry.first == id)
                return true;
        return false;
    }

    std::vector<std::pair<int, std::function<void(Args...)>>> listeners;
    int lastId = 0;
};

} // namespace reelbay
