#pragma once

#include "engine/effects/Easing.h"
#include "engine/math/Rgba.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace reelbay {

class EffectOwner;
class SceneObject;
class SpriteRenderer;
class Time;
class UiElement;

// Which clock a tween or a particle runs on: game time stops with the time scale (the pause
// panel), real time keeps going (windows, buttons, the result screen's show).
enum class EffectClock : std::uint8_t { Game, Real };

// How a tween runs: `duration` seconds from `from` to `to` along `ease`, after `delay`
// seconds. `repeat` more runs after the first (-1: until cancelled); with `yoyo` every other
// run goes back from `to` to `from`.
struct TweenSpec {
    float duration = 0.25f;
    Ease ease = Ease::OutQuad;
    float delay = 0.0f;
    int repeat = 0;
    bool yoyo = false;
    EffectClock clock = EffectClock::Game;
};

// Names one tween. A handle of a tween that has finished or was cancelled stays harmless:
// the slot's generation moves on, so it never reaches a newer tween.
struct TweenHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0; // 0: no tween
    explicit operator bool() const { return generation != 0; }
};

// The running tweens of one engine (reach them through Effects::Of(engine).tweens).
//
// Every tween belongs to an EffectOwner, normally a member of the component that starts it;
// when the owner goes (its component is destroyed) its tweens stop, so a tween never writes
// into a destroyed object. A tween must not outlive what it writes to otherwise: tween a
// component's own object, its own fields or UI elements that it owns for as long as it lives.
//
// Timing, the same on every machine (no wall clock): a tween shows `from` (its eased value
// at 0) in the frame it starts, when it has no delay; from the next frame on it moves by
// that frame's game or real time. At the end it sets its final value (`to`, or `from` after
// an even number of yoyo runs) and then runs `onComplete`. Cancel stops it where it is,
// without the final value and without `onComplete`.
//
// The setters a tween calls only set a value. onComplete may do anything: start and cancel
// tweens, destroy objects, also its own owner.
class Tweens {
public:
    using Apply = std::function<void(float eased)>;

    Tweens() = default;
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;
    ~Tweens();

    // The general form: `apply` receives the eased progress (0 at `from`, 1 at `to`; Back and
    // Elastic go beyond on the way).
    TweenHandle Start(EffectOwner& owner, const TweenSpec& spec, Apply apply,
                      std::function<void()> onComplete = {});

    TweenHandle Float(EffectOwner& owner, float& target, float from, float to, const TweenSpec& spec,
                      std::function<void()> onComplete = {});

    // Reduced motion, for the tweens started from now on: eases that overshoot, spring or
    // bounce (Back, Elastic, Bounce) run as plain cubic ones, and a blinking tween (yoyo with
    // repeats) goes there and back once instead of flashing.
    bool Gentle() const { return gentle; }
    void SetGentle(bool on) { gentle = on; }
    TweenHandle Vector2(EffectOwner& owner, Vec2& target, Vec2 from, Vec2 to, const TweenSpec& spec,
                        std::function<void()> onComplete = {});
    TweenHandle Color(EffectOwner& owner, Rgba& target, Rgba from, Rgba to, const TweenSpec& spec,
                      std::function<void()> onComplete = {});

    // Scene objects: local position, local scale, the local angle about z (degrees), and a
    // sprite's colour.
    TweenHandle Position(EffectOwner& owner, SceneObject& object, Vec3 from, Vec3 to, const TweenSpec& spec,
                         std::function<void()> onComplete = {});
    TweenHandle Scale(EffectOwner& owner, SceneObject& object, Vec3 from, Vec3 to, const TweenSpec& spec,
                      std::function<void()> onComplete = {});
    TweenHandle RotationZ(EffectOwner& owner, SceneObject& object, float fromDegrees, float toDegrees,
                          const TweenSpec& spec, std::function<void()> onComplete = {});
    TweenHandle SpriteColor(EffectOwner& owner, SpriteRenderer& sprite, Rgba from, Rgba to,
                            const TweenSpec& spec, std::function<void()> onComplete = {});

    // UI elements, through their inline style: scale, translate (layout pixels) and opacity.
    TweenHandle UiScale(EffectOwner& owner, UiElement& element, Vec2 from, Vec2 to, const TweenSpec& spec,
                        std::function<void()> onComplete = {});
    TweenHandle UiTranslate(EffectOwner& owner, UiElement& element, Vec2 from, Vec2 to, const TweenSpec& spec,
                            std::function<void()> onComplete = {});
    TweenHandle UiOpacity(EffectOwner& owner, UiElement& element, float from, float to, const TweenSpec& spec,
                          std::function<void()> onComplete = {});

    // Stops one tween where it is (no final value, no onComplete). A stale handle is ignored.
    void Cancel(TweenHandle handle);
    // Stops every tween of `owner`.
    void CancelAll(EffectOwner& owner);
    bool IsRunning(TweenHandle handle) const;
    // Tweens running now.
    std::size_t Count() const { return live; }

    // Moves every tween on by one frame; `frame` is the engine's frame count (tweens started
    // in this same frame wait for the next). The effects runner calls this once a frame.
    void Step(float gameSeconds, float realSeconds, std::uint64_t frame);
    // The clock whose frame count stamps a tween's start (the engine's; without one every
    // tween starts in frame 0).
    void UseClock(const Time& clock) { time = &clock; }

private:
    struct Slot {
        Apply apply;
        std::function<void()> onComplete;
        TweenSpec spec;
        const EffectOwner* owner = nullptr;
        float elapsed = 0.0f;
        std::uint64_t startFrame = 0;
        std::uint32_t generation = 1;
        bool used = false;
    };
    void Free(std::uint32_t index);

    bool gentle = false;

    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::vector<EffectOwner*> owners; // let go of when the tweens go first
    std::size_t live = 0;
    const Time* time = nullptr;
};

} // namespace reelbay
