#pragma once

#include "engine/math/Vec2.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace reelbay {

enum class Key : uint8_t { Escape, Space, Enter, Backspace, Left, Right, Up, Down, F1, F2, F3, D, P, Count };

// "Escape", "Space", "Right", "F1", ... as written in scripts; nullopt for an unknown name.
std::optional<Key> KeyFromName(std::string_view name);
const char* KeyName(Key key);

// The primary pointer (mouse or first touch) and the keys. The platform or a script queues
// raw events between frames; Sample() turns them into this frame's state at the start of
// the frame. Positions are screen pixels, origin bottom-left, y up.
class Input {
public:
    bool PointerPressedThisFrame() const { return pressedThisFrame && !claimed; }
    bool PointerHeld() const { return held && !claimed; }
    bool PointerReleasedThisFrame() const { return releasedThisFrame && !claimed; }
    Vec2 PointerPosition() const { return position; }

    bool KeyPressedThisFrame(Key key) const { return keys[Index(key)].pressed; }
    bool KeyHeld(Key key) const { return keys[Index(key)].held; }
    bool KeyReleasedThisFrame(Key key) const { return keys[Index(key)].released; }

    // Raw events, applied in order at the next Sample(). A press and its release never land
    // in one frame: a tap whose press and release arrive together (one poll of the window,
    // or one frame of a script) is pressed in one frame and released in the next, so every
    // reader sees a press, then a release, however quick the finger. The release waits for
    // the next Sample() with everything queued after it. The same holds for each key.
    void QueuePointerDown(Vec2 screen);
    void QueuePointerUp(Vec2 screen);
    void QueuePointerMove(Vec2 screen);
    void QueueKeyDown(Key key);
    void QueueKeyUp(Key key);

    void Sample();

    // A UI that takes a press claims the whole gesture: until the pointer is released, nothing
    // after it sees the pointer pressed, held or released (the position stays readable).
    void ClaimPointer() { claimed = true; }
    bool PointerClaimed() const { return claimed; }
    // The pointer as sampled, claimed or not: for the one that claimed it.
    bool RawPointerPressedThisFrame() const { return pressedThisFrame; }
    bool RawPointerReleasedThisFrame() const { return releasedThisFrame; }
    // Forgets held buttons and queued events (the window lost focus).
    void Reset();

private:
    enum class EventKind : uint8_t { PointerDown, PointerUp, PointerMove, KeyDown, KeyUp };
    struct Event {
        EventKind kind;
        Vec2 position;
        Key key;
    };
    struct KeyState {
        bool pressed = false;
        bool held = false;
        bool released = false;
    };
    static size_t Index(Key key) { return static_cast<size_t>(key); }

    std::vector<Event> queued;
    bool pressedThisFrame = false;
    bool held = false;
    bool releasedThisFrame = false;
    bool claimed = false;
    Vec2 position;
    std::array<KeyState, static_cast<size_t>(Key::Count)> keys{};
};

} // namespace reelbay
