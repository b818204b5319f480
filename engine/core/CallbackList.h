#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace reelbay {

namespace detail {
// What a connection and its list share: whether the callback is still wanted.
struct CallbackSlot {
    bool connected = true;
};
} // namespace detail

// The handle of one callback in a CallbackList. Disconnect removes the callback; a handle
// that outlives its list, or is disconnected twice, does nothing. Copies name the same
// callback.
class CallbackConnection {
public:
    CallbackConnection() = default;
    explicit CallbackConnection(std::weak_ptr<detail::CallbackSlot> callbackSlot)
        : slot(std::move(callbackSlot)) {}

    void Disconnect() {
        if (auto s = slot.lock())
            s->connected = false;
        slot.reset();
    }
    bool Connected() const {
        auto s = slot.lock();
        return s && s->connected;
    }

private:
    std::weak_ptr<detail::CallbackSlot> slot;
};

// Removes its callback when it goes: for a listener that can die before the list it
// listens to. Move-only.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(CallbackConnection c) : connection(std::move(c)) {}
    ScopedConnection(ScopedConnection&& other) noexcept : connection(std::exchange(other.connection, {})) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            connection.Disconnect();
            connection = std::exchange(other.connection, {});
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { connection.Disconnect(); }

    bool Connected() const { return connection.Connected(); }

private:
    CallbackConnection connection;
};

// Callbacks invoked in the order they were added. A callback either takes the invocation's
// arguments or carries one fixed argument chosen when it was wired (and ignores the
// invocation's arguments), as designer-wired lists do.
//
// Adding returns the callback's connection; most wiring lives as long as the scene and
// drops it. A callback disconnected during Invoke does not run later in that Invoke, so a
// listener that goes away mid-call is never called again.
template <typename... Args>
class CallbackList {
public:
    CallbackConnection Add(std::function<void(Args...)> callback) {
        Prune();
        auto slot = std::make_shared<Slot>();
        slot->callback = std::move(callback);
        callbacks.push_back(slot);
        return CallbackConnection(slot);
    }
    template <typename Fixed, typename Fn>
    CallbackConnection AddWithArgument(Fn callback, Fixed argument) {
        return Add([callback = std::move(callback), argument](Args...) { callback(argument); });
    }
    void Clear() { callbacks.clear(); }
    size_t Count() const {
        return static_cast<size_t>(std::count_if(callbacks.begin(), callbacks.end(),
                                                 [](const auto& slot) { return slot->connected; }));
    }
    bool Empty() const { return Count() == 0; }

    // A callback added during Invoke runs from the next Invoke on.
    void Invoke(Args... args) const {
        auto snapshot = callbacks;
        for (const auto& slot : snapshot)
            if (slot->connected)
                slot->callback(args...);
    }

private:
    struct Slot : detail::CallbackSlot {
        std::function<void(Args...)> callback;
    };

    // Disconnected callbacks leave the list at the next Add; Invoke keeps its snapshot.
    void Prune() {
        callbacks.erase(std::remove_if(callbacks.begin(), callbacks.end(),
                                       [](const auto& slot) { return !slot->connected; }),
                        callbacks.end());
    }

    std::vector<std::shared_ptr<Slot>> callbacks;
};

} // namespace reelbay
