#pragma once

#include "engine/core/Coroutine.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace reelbay {

class Component;
class SequenceScheduler;

// What a suspended sequence is waiting for.
enum class WaitKind : uint8_t { NextFrame, ScaledSeconds, RealSeconds, EndOfFrame, Until, While };

// A routine of a component that runs across frames (a C++20 coroutine):
//
//     TimedSequence Fader::Fade() {
//         while (step <= 1.0f) { ...; co_await Wait::NextFrame(); }
//     }
//     StartSequence(Fade());
//
// Rules that keep it safe:
//  - StartSequence runs the first step at once, inside the call, up to the first co_await.
//  - The scheduler owns the frame; it is destroyed when the sequence ends, when its owner
//    calls StopAllSequences, when the owner's object is deactivated or destroyed. A sequence
//    never resumes after its owner is gone.
//  - Parameters are taken by value (references would dangle across frames).
//  - Never write a sequence as a lambda with captures: the captures die with the lambda
//    object after the first suspension. Use a member function.
//  - Waits resume in a later frame than the one they started in, except EndOfFrame, which
//    resumes at the end of the current frame. Conditions are tested once per frame, in the
//    sequence phase (after every per-frame update, before after-update).
class TimedSequence {
public:
    struct promise_type {
        WaitKind wait = WaitKind::NextFrame;
        double waitSeconds = 0.0;
        double waitStart = 0.0;
        uint64_t waitFrame = 0;
        std::function<bool()> condition;
        SequenceScheduler* scheduler = nullptr;

        TimedSequence get_return_object() {
            return TimedSequence(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        // The scheduler destroys finished frames itself.
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = coro::coroutine_handle<promise_type>;

    TimedSequence() = default;
    TimedSequence(TimedSequence&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    TimedSequence& operator=(TimedSequence&& other) noexcept;
    TimedSequence(const TimedSequence&) = delete;
    TimedSequence& operator=(const TimedSequence&) = delete;
    ~TimedSequence();

    // Hands the frame over (to the scheduler).
    Handle Release() { return std::exchange(handle, nullptr); }

private:
    explicit TimedSequence(Handle h) : handle(h) {}
    Handle handle = nullptr;
};

// The awaitables. co_await one of these inside a TimedSequence.
namespace Wait {

struct Awaiter {
    WaitKind kind;
    double seconds = 0.0;
    std::function<bool()> condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(TimedSequence::Handle h);
    void await_resume() const noexcept {}
};

// Resume in the next frame's sequence phase.
inline Awaiter NextFrame() {
    return {WaitKind::NextFrame, 0.0, {}};
}
// Resume once `seconds` of scaled time have passed (never while the time scale is 0).
inline Awaiter Seconds(float seconds) {
    return {WaitKind::ScaledSeconds, seconds, {}};
}
// Resume once `seconds` of real time have passed, whatever the time scale.
inline Awaiter RealSeconds(float seconds) {
    return {WaitKind::RealSeconds, seconds, {}};
}
// Resume at the end of this frame, after every after-update.
inline Awaiter EndOfFrame() {
    return {WaitKind::EndOfFrame, 0.0, {}};
}
// Resume in the first later frame in which `condition` is true.
inline Awaiter Until(std::function<bool()> condition) {
    return {WaitKind::Until, 0.0, std::move(condition)};
}
// Resume in the first later frame in which `condition` is false.
inline Awaiter While(std::function<bool()> condition) {
    return {WaitKind::While, 0.0, std::move(condition)};
}

} // namespace Wait

// Identifies one started sequence, for stopping it alone. 0 is "none".
using SequenceId = uint64_t;

} // namespace reelbay
