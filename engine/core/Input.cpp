#include "engine/core/Input.h"

#include <iterator>

namespace reelbay {

namespace {
constexpr const char* kKeyNames[] = {"Escape", "Space", "Enter", "Backspace", "Left", "Right", "Up",
                                     "Down",   "F1",    "F2",    "F3",        "D",    "P"};
static_assert(std::size(kKeyNames) == static_cast<size_t>(Key::Count));
} // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    for (size_t i = 0; i < std::size(kKeyNames); ++i)
        if (name == kKeyNames[i])
            return static_cast<Key>(i);
    return std::nullopt;
}

const char* KeyName(Key key) {
    size_t i = static_cast<size_t>(key);
    return i < std::size(kKeyNames) ? kKeyNames[i] : "?";
}

void Input::QueuePointerDown(Vec2 screen) {
    queued.push_back({EventKind::PointerDown, screen, Key::Count});
}
void Input::QueuePointerUp(Vec2 screen) {
    queued.push_back({EventKind::PointerUp, screen, Key::Count});
}
void Input::QueuePointerMove(Vec2 screen) {
    queued.push_back({EventKind::PointerMove, screen, Key::Count});
}
void Input::QueueKeyDown(Key key) {
    queued.push_back({EventKind::KeyDown, {}, key});
}
void Input::QueueKeyUp(Key key) {
    queued.push_back({EventKind::KeyUp, {}, key});
}

void Input::Sample() {
    // A claimed gesture ends with the pointer's release.
    if (!held)
        claimed = false;
    pressedThisFrame = false;
    releasedThisFrame = false;
    for (auto& k : keys)
        k.pressed = k.released = false;
    for (const Event& e : queued) {
        switch (e.kind) {
        case EventKind::PointerDown:
            position = e.position;
            if (!held)
                pressedThisFrame = true;
            held = true;
            break;
        case EventKind::PointerUp:
            position = e.position;
            if (held)
                releasedThisFrame = true;
            held = false;
            break;
        case EventKind::PointerMove:
            position = e.position;
            break;
        case EventKind::KeyDown: {
            KeyState& k = keys[Index(e.key)];
            if (!k.held)
                k.pressed = true;
            k.held = true;
            break;
        }
        case EventKind::KeyUp: {
            KeyState& k = keys[Index(e.key)];
            if (k.held)
                k.released = true;
            k.held = false;
            break;
        }
        }
    }
    queued.clear();
}

void Input::Reset() {
    queued.clear();
    pressedThisFrame = releasedThisFrame = held = claimed = false;
    keys = {};
}

} // namespace reelbay
