/*
 * Handles the ownership and suspension of a sequence's coroutine frame. A TimedSequence destroys
 * the frame it holds unless Release has handed it over, and a co_await records in the promise what
 * the scheduler later checks.
 */
#include "engine/core/TimedSequence.h"

#include "engine/base/Log.h"
#include "engine/core/SequenceScheduler.h"

#include <exception>

namespace reelbay {

void TimedSequence::promise_type::unhandled_exception() {
    // A sequence that throws ends there; the game goes on.
    try {
        // Rethrowing is the way to get at the exception's type; once this handler returns, the
        // coroutine reaches its final suspension and counts as done.
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error("TimedSequence: a sequence stopped on an error: {}", e.what());
    } catch (...) {
        Log::Error("TimedSequence: a sequence stopped on an unknown error");
    }
}

TimedSequence& TimedSequence::operator=(TimedSequence&& other) noexcept {
    if (this != &other) {
        if (handle)
            handle.destroy();
        handle = std::exchange(other.handle, nullptr);
    }
    return *this;
}

TimedSequence::~TimedSequence() {
    if (handle)
        handle.destroy();
}

namespace Wait {

void Awaiter::await_suspend(TimedSequence::Handle h) {
    auto& p = h.promise();
    p.wait = kind;
    p.waitSeconds = seconds;
    p.condition = std::move(condition);
    if (p.scheduler) {
        p.waitFrame = p.scheduler->Frame();
        // The start time comes from the clock that IsDue will compare it with.
        p.waitStart = kind == WaitKind::RealSeconds ? p.scheduler->RealNow() : p.scheduler->ScaledNow();
    }
}

} // namespace Wait
} // namespace reelbay
