/*
 * Runs tweens as slots in a vector, each holding a setter, a spec and the time it has run. The
 * typed starters wrap their target in a lambda and go through Start, which fills a slot and
 * returns a handle of index and generation. Step adds the frame's time, turns it into eased
 * progress and calls the setter, then frees a finished slot and runs its onComplete. Owners and
 * Tweens point at each other, so whichever is destroyed first has to clear the link.
 */
#include "engine/effects/Tweens.h"

#include "engine/core/Renderer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/effects/EffectOwner.h"
#include "engine/effects/Particles.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/UiElement.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace reelbay {

namespace {

// Unclamped, because Back and Elastic give factors outside 0..1 and clamping would cut off their
// overshoot.
float Mix(float a, float b, float k) {
    return LerpUnclamped(a, b, k);
}
Vec3 Mix(Vec3 a, Vec3 b, float k) {
    return {Mix(a.x, b.x, k), Mix(a.y, b.y, k), Mix(a.z, b.z, k)};
}
Vec2 Mix(Vec2 a, Vec2 b, float k) {
    return {Mix(a.x, b.x, k), Mix(a.y, b.y, k)};
}
Rgba Mix(Rgba a, Rgba b, float k) {
    return {Mix(a.r, b.r, k), Mix(a.g, b.g, k), Mix(a.b, b.b, k), Mix(a.a, b.a, k)};
}

// Eased progress of a tween `elapsed` seconds after its delay; `done` once every run is over.
float Progress(const TweenSpec& spec, float elapsed, bool& done) {
    // A zero or negative duration becomes a tiny one, which avoids dividing by zero and ends the
    // run almost at once.
    float duration = spec.duration > 1e-6f ? spec.duration : 1e-6f;
    // The total number of runs, with -1 for endless; `done` then stays false.
    float runs = spec.repeat < 0 ? -1.0f : static_cast<float>(spec.repeat) + 1.0f;
    float run = std::floor(elapsed / duration);
    done = runs >= 0.0f && run >= runs;
    float local;
    if (done) {
        // Steps back to the last real run at its end, however far the frame overshot. With
        // duration 0.5, repeat 1 and elapsed 1.3, run is 2, so it becomes 1 with local 1.
        run = runs - 1.0f;
        local = 1.0f;
    } else {
        local = (elapsed - run * duration) / duration;
    }
    // Runs count from 0, so the odd ones go back. With duration 0.5 and elapsed 0.6, run is 1 and
    // local 0.2, turned into 0.8. Flipping before the ease makes the way back retrace the same
    // curve.
    if (spec.yoyo && std::fmod(run, 2.0f) >= 1.0f)
        local = 1.0f - local;
    return ApplyEase(spec.ease, local);
}

// A tween as reduced motion plays it: no overshoot, spring or bounce, and a blink goes there and
// back once.
TweenSpec Gentler(TweenSpec tween) {
    switch (tween.ease) {
    case Ease::InBack:
        tween.ease = Ease::InCubic;
        break;
    case Ease::OutBack:
    case Ease::OutElastic:
    case Ease::OutBounce:
        tween.ease = Ease::OutCubic;
        break;
    case Ease::InOutBack:
        tween.ease = Ease::InOutCubic;
        break;
    default:
        break;
    }
    // An endless blink (repeat -1) also becomes two runs, so unlike before it comes to an end and
    // its onComplete runs.
    if (tween.yoyo && tween.repeat != 0)
        tween.repeat = 1;
    return tween;
}

} // namespace

void EffectOwner::Release() {
    // A null pointer means that nothing is registered there, or that the system went first.
    // CancelAll clears `tweens`, so a second Release skips it.
    if (tweens)
        tweens->CancelAll(*this);
    if (particles)
        particles->StopAll(*this);
}

Tweens::~Tweens() {
    // An owner that lives longer would otherwise call CancelAll on a destroyed Tweens from its own
    // destructor.
    for (EffectOwner* owner : owners)
        owner->tweens = nullptr;
}

TweenHandle Tweens::Start(EffectOwner& owner, const TweenSpec& spec, Apply apply,
                          std::function<void()> onComplete) {
    // The pointer doubles as a registration mark, so an owner with many tweens is listed once.
    if (owner.tweens != this) {
        owner.tweens = this;
        owners.push_back(&owner);
    }
    std::uint32_t index;
    if (!freeSlots.empty()) {
        // A reused slot keeps the generation that Free raised, so handles to its earlier tween
        // don't match the new one.
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    Slot& slot = slots[index];
    slot.apply = std::move(apply);
    slot.onComplete = std::move(onComplete);
    // Decided once at the start: a later SetGentle leaves running tweens as they are.
    slot.spec = gentle ? Gentler(spec) : spec;
    slot.owner = &owner;
    slot.elapsed = 0.0f;
    slot.startFrame = time ? time->FrameCount() : 0;
    slot.used = true;
    ++live;
    TweenHandle handle{index, slot.generation};
    // The start value shows at once, before any Step. With a delay the target is left alone until
    // the delay is over.
    if (slot.spec.delay <= 0.0f)
        slot.apply(ApplyEase(slot.spec.ease, 0.0f));
    return handle;
}

TweenHandle Tweens::Float(EffectOwner& owner, float& target, float from, float to, const TweenSpec& spec,
                          std::function<void()> onComplete) {
    // The lambda refers to `target` but copies both ends, so only `target` has to stay alive while
    // the tween runs.
    return Start(
        owner, spec, [&target, from, to](float k) { target = Mix(from, to, k); }, std::move(onComplete));
}

TweenHandle Tweens::Vector2(EffectOwner& owner, Vec2& target, Vec2 from, Vec2 to, const TweenSpec& spec,
                            std::function<void()> onComplete) {
    return Start(
        owner, spec, [&target, from, to](float k) { target = Mix(from, to, k); }, std::move(onComplete));
}

TweenHandle Tweens::Color(EffectOwner& owner, Rgba& target, Rgba from, Rgba to, const TweenSpec& spec,
                          std::function<void()> onComplete) {
    return Start(
        owner, spec, [&target, from, to](float k) { target = Mix(from, to, k); }, std::move(onComplete));
}

TweenHandle Tweens::Position(EffectOwner& owner, SceneObject& object, Vec3 from, Vec3 to,
                             const TweenSpec& spec, std::function<void()> onComplete) {
    return Start(
        owner, spec, [&object, from, to](float k) { object.SetLocalPosition(Mix(from, to, k)); },
        std::move(onComplete));
}

TweenHandle Tweens::Scale(EffectOwner& owner, SceneObject& object, Vec3 from, Vec3 to, const TweenSpec& spec,
                          std::function<void()> onComplete) {
    return Start(
        owner, spec, [&object, from, to](float k) { object.SetLocalScale(Mix(from, to, k)); },
        std::move(onComplete));
}

TweenHandle Tweens::RotationZ(EffectOwner& owner, SceneObject& object, float fromDegrees, float toDegrees,
                              const TweenSpec& spec, std::function<void()> onComplete) {
    return Start(
        owner, spec,
        [&object, fromDegrees, toDegrees](float k) {
            // The angles are read afresh at each call and only z is replaced, so changes made to x
            // and y during the tween are kept.
            Vec3 euler = object.LocalEulerAngles();
            euler.z = Mix(fromDegrees, toDegrees, k);
            object.SetLocalEulerAngles(euler);
        },
        std::move(onComplete));
}

TweenHandle Tweens::SpriteColor(EffectOwner& owner, SpriteRenderer& sprite, Rgba from, Rgba to,
                                const TweenSpec& spec, std::function<void()> onComplete) {
    return Start(
        owner, spec, [&sprite, from, to](float k) { sprite.color = Mix(from, to, k); },
        std::move(onComplete));
}

TweenHandle Tweens::UiScale(EffectOwner& owner, UiElement& element, Vec2 from, Vec2 to, const TweenSpec& spec,
                            std::function<void()> onComplete) {
    return Start(
        owner, spec, [&element, from, to](float k) { element.SetScale(Mix(from, to, k)); },
        std::move(onComplete));
}

TweenHandle Tweens::UiTranslate(EffectOwner& owner, UiElement& element, Vec2 from, Vec2 to,
                                const TweenSpec& spec, std::function<void()> onComplete) {
    return Start(
        owner, spec,
        [&element, from, to](float k) {
            Vec2 at = Mix(from, to, k);
            element.SetTranslate(UiLength::Px(at.x), UiLength::Px(at.y));
        },
        std::move(onComplete));
}

TweenHandle Tweens::UiOpacity(EffectOwner& owner, UiElement& element, float from, float to,
                              const TweenSpec& spec, std::function<void()> onComplete) {
    return Start(
        owner, spec, [&element, from, to](float k) { element.SetOpacity(Mix(from, to, k)); },
        std::move(onComplete));
}

void Tweens::Free(std::uint32_t index) {
    Slot& slot = slots[index];
    slot.used = false;
    // Dropping the functions also destroys what they captured, without waiting for the slot to be
    // reused.
    slot.apply = nullptr;
    slot.onComplete = nullptr;
    slot.owner = nullptr;
    // Raising the generation makes old handles stale. On wrapping around it skips 0, which marks a
    // null handle.
    if (++slot.generation == 0)
        slot.generation = 1;
    freeSlots.push_back(index);
    --live;
}

void Tweens::Cancel(TweenHandle handle) {
    // The check also keeps a slot from being freed twice, which would put its index in freeSlots
    // twice and give two tweens the same slot.
    if (IsRunning(handle))
        Free(handle.index);
}

void Tweens::CancelAll(EffectOwner& owner) {
    // Free only marks a slot and leaves the vector's size alone, so the indices stay valid during
    // the loop.
    for (std::uint32_t i = 0; i < slots.size(); ++i)
        if (slots[i].used && slots[i].owner == &owner)
            Free(i);
    // With the pointer cleared as well, the owner's next Start registers it again.
    owners.erase(std::remove(owners.begin(), owners.end(), &owner), owners.end());
    owner.tweens = nullptr;
}

bool Tweens::IsRunning(TweenHandle handle) const {
    // The index is checked against the size before it is used. The generation then tells this
    // tween from a later one in the same slot.
    return handle.generation != 0 && handle.index < slots.size() && slots[handle.index].used &&
           slots[handle.index].generation == handle.generation;
}

void Tweens::Step(float gameSeconds, float realSeconds, std::uint64_t frame) {
    // By index: an onComplete may start tweens (the vector may grow) or cancel any of them.
    for (std::uint32_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        // A tween stamped in frame 10 first moves in frame 11. This also holds back one that an
        // onComplete starts during this loop, even in a slot still to be visited.
        if (!slot.used || slot.startFrame >= frame)
            continue;
        slot.elapsed += slot.spec.clock == EffectClock::Real ? realSeconds : gameSeconds;
        // Delay and run share one counter, so time past the delay isn't lost: with delay 0.3 and
        // elapsed 0.35, the run begins at 0.05.
        if (slot.elapsed < slot.spec.delay)
            continue;
        bool done = false;
        float eased = Progress(slot.spec, slot.elapsed - slot.spec.delay, done);
        slot.apply(eased);
        if (!done)
            continue;
        // Looked up again: a setter that started a tween after all may have moved the slots.
        std::function<void()> onComplete = std::move(slots[i].onComplete);
        // Freed before the callback runs, so the tween already counts as finished there, and the
        // callback may reuse this slot or destroy the owner. The function was moved into a local,
        // so it survives both.
        Free(i);
        if (onComplete)
            onComplete();
    }
}

} // namespace reelbay
