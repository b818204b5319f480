#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace reelbay {

// Callbacks invoked in the order they were added. A callback either takes the invocation's
// arguments or carries one fixed argument chosen when it was wired (and ignores the
// invocation's arguments), as designer-wired lists do.
template <typename... Args>
class CallbackList {
public:
    void Add(std::function<void(Args...)> callback) { callbacks.push_back(std::move(callback)); }
    template <typename Fixed, typename Fn>
    void AddWithArgument(Fn callback, Fixed argument) {
        callbacks.push_back([callback = std::move(callback), argument](Args...) { callback(argument); });
    }
    void Clear() { callbacks.clear(); }
    size_t Count() const { return callbacks.size(); }
    bool Empty() const { return callbacks.empty(); }

    // A callback added during Invoke runs from the next Invoke on.
    void Invoke(Args... args) const {
        auto snapshot = callbacks;
        for (const auto& cb : snapshot)
            cb(args...);
    }

private:
    std::vector<std::function<void(Args...)>> callbacks;
};

} // namespace reelbay
