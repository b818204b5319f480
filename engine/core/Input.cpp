/*
 * Queued raw events become per-frame pointer and key state here. Sample() clears the last frame's
 * edges, then replays the queue in order and stops at a release whose press landed in the same
 * call; that release and everything behind it wait for the next one. Key names map to keys by
 * table position.
 */
#include "engine/core/Input.h"

#include <cstddef>
#include <iterator>

namespace reelbay {

namespace {
constexpr const char* kKeyNames[] = {"Escape", "Space", "Enter", "Backspace", "Left", "Right", "Up",
                                     "Down",   "F1",    "F2",    "F3",        "D",    "P"};
// The table is indexed by Key's value, so names must follow the enum's order; this checks only the
// count.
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
    size_t used = 0;
    for (; used < queued.size(); ++used) {
        const Event& e = queued[used];
        if (e.kind == EventKind::KeyDown || e.kind == EventKind::KeyUp) {
            KeyState& k = keys[Index(e.key)];
            if (e.kind == EventKind::KeyDown) {
                // A repeated down while the key is held is no new press.
                k.pressed = k.pressed || !k.held;
                k.held = true;
            } else if (k.held) {
                if (k.pressed)
                    break; // pressed in this frame: released in the next
                k.released = true;
                k.held = false;
            }
            // Key events carry no screen position, so they must skip the assignment below.
            continue;
        }
        if (e.kind == EventKind::PointerDown) {
            pressedThisFrame = pressedThisFrame || !held;
            held = true;
        } else if (e.kind == EventKind::PointerUp && held) {
            if (pressedThisFrame)
                break; // pressed in this frame: released in the next
            releasedThisFrame = true;
            held = false;
        }
        position = e.position;
    }
    // Drops only the applied events: with a down and its up queued together, used is 1 and the up
    // stays.
    queued.erase(queued.begin(), queued.begin() + static_cast<std::ptrdiff_t>(used));
}

// Held input ends without a released edge, and the last pointer position is kept.
void Input::Reset() {
    queued.clear();
    pressedThisFrame = releasedThisFrame = held = claimed = false;
    keys = {};
}

} // namespace reelbay
