/*
 * Runs coroutines across frames, one slot for each. Start takes over the coroutine frame and runs
 * its first step; after that ResumeWaiting and ResumeEndOfFrame resume the slots that IsDue
 * accepts. Stopping goes through Finish, which destroys the frame at once, or leaves that to
 * Resume when the sequence is the one running. Emptied slots stay in the list until Collect runs
 * after a resume loop, so the indices in use do not shift.
 */
#include "engine/core/SequenceScheduler.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace reelbay {

namespace {
// Float steps of 1/60 s do not add up to whole seconds exactly; a wait of one second must
// still end on frame 60.
constexpr double kTimeEpsilon = 1e-6;
} // namespace

SequenceScheduler::~SequenceScheduler() {
    for (auto& slot : slots)
        if (slot->handle)
            slot->handle.destroy();
}

uint64_t SequenceScheduler::Frame() const {
    return time.FrameCount();
}
// Double precision matters here: a float clock past 16 seconds already moves in steps larger than
// kTimeEpsilon.
double SequenceScheduler::ScaledNow() const {
    return time.TimeSinceStartPrecise();
}
double SequenceScheduler::RealNow() const {
    return time.RealTimeSinceStartPrecise();
}

SequenceId SequenceScheduler::Start(Component& owner, TimedSequence sequence) {
    TimedSequence::Handle handle = sequence.Release();
    if (!handle)
        return 0;
    // The coroutine starts suspended, so the scheduler is in place before the first co_await reads
    // the frame and time from it.
    handle.promise().scheduler = this;
    // Slots are allocated singly, so `slot` stays valid when a running sequence starts others and
    // the vector grows.
    slots.push_back(std::make_unique<Slot>(Slot{handle, &owner, nextId++}));
    Slot& slot = *slots.back();
    SequenceId id = slot.id;
    slot.suspendedAtEnd = endOfFramePhase;
    Resume(slot);
    // Finish clears the handle, so a null one means the sequence ended or was stopped during its
    // first step.
    return slot.handle ? id : 0;
}

void SequenceScheduler::Resume(Slot& slot) {
    slot.running = true;
    slot.suspendedAtEnd = endOfFramePhase;
    slot.handle.resume();
    slot.running = false;
    // Also catches a stop requested while the sequence ran: Finish only marked it then, and can
    // destroy the frame now that `running` is false.
    if (slot.handle.done() || slot.stopped)
        Finish(slot);
}

void SequenceScheduler::Finish(Slot& slot) {
    // Set before the frame is destroyed, so a Stop or StopAll called from a destructor of its
    // locals skips this slot.
    slot.stopped = true;
    if (slot.running)
        return; // torn down when it suspends
    if (slot.handle) {
        slot.handle.destroy();
        slot.handle = nullptr;
    }
    needsCollect = true;
}

void SequenceScheduler::StopAll(const Component& owner) {
    for (auto& slot : slots)
        if (slot->owner == &owner && !slot->stopped)
            Finish(*slot);
}

void SequenceScheduler::Stop(SequenceId id) {
    for (auto& slot : slots)
        if (slot->id == id && !slot->stopped)
            Finish(*slot);
}

bool SequenceScheduler::IsRunning(SequenceId id) const {
    return std::any_of(slots.begin(), slots.end(),
                       [id](const auto& s) { return s->id == id && !s->stopped; });
}

size_t SequenceScheduler::RunningCount(const Component& owner) const {
    return static_cast<size_t>(std::count_if(
        slots.begin(), slots.end(), [&owner](const auto& s) { return s->owner == &owner && !s->stopped; }));
}

size_t SequenceScheduler::RunningCount() const {
    return static_cast<size_t>(
        std::count_if(slots.begin(), slots.end(), [](const auto& s) { return !s->stopped; }));
}

bool SequenceScheduler::IsDue(const Slot& slot, bool endOfFrame) const {
    const auto& p = slot.handle.promise();
    if (endOfFrame) {
        // An end-of-frame wait taken inside the end-of-frame phase waits for the next one.
        return p.wait == WaitKind::EndOfFrame && !(slot.suspendedAtEnd && p.waitFrame == Frame());
    }
    if (p.wait == WaitKind::EndOfFrame || p.waitFrame >= Frame())
        return false;
    switch (p.wait) {
    case WaitKind::NextFrame:
        return true;
    case WaitKind::ScaledSeconds:
        return ScaledNow() - p.waitStart + kTimeEpsilon >= p.waitSeconds;
    case WaitKind::RealSeconds:
        return RealNow() - p.waitStart + kTimeEpsilon >= p.waitSeconds;
    case WaitKind::Until:
        // An empty condition counts as met, so the wait ends in the next frame.
        return !p.condition || p.condition();
    case WaitKind::While:
        return !p.condition || !p.condition();
    case WaitKind::EndOfFrame:
        break;
    }
    return false;
}

void SequenceScheduler::ResumeWaiting() {
    // Sequences started while this loop runs are appended and have waited in this frame
    // already, so IsDue skips them.
    for (size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = *slots[i];
        if (!slot.stopped && IsDue(slot, false))
            Resume(slot);
    }
    if (needsCollect)
        Collect();
}

void SequenceScheduler::ResumeEndOfFrame() {
    endOfFramePhase = true;
    for (size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = *slots[i];
        if (!slot.stopped && IsDue(slot, true))
            Resume(slot);
    }
    endOfFramePhase = false;
    if (needsCollect)
        Collect();
}

void SequenceScheduler::Collect() {
    // remove_if keeps the order of the remaining slots, and with it the start order in which they
    // are resumed.
    slots.erase(std::remove_if(slots.begin(), slots.end(),
                               [](const auto& s) { return s->stopped && !s->running && !s->handle; }),
                slots.end());
    needsCollect = false;
}

} // namespace reelbay
