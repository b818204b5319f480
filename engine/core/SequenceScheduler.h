#pragma once

#include "engine/core/TimedSequence.h"

#include <memory>
#include <vector>

namespace reelbay {

class Time;

// Owns every running TimedSequence frame and resumes them in start order.
class SequenceScheduler {
public:
    explicit SequenceScheduler(const Time& clock) : time(clock) {}
    ~SequenceScheduler();
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;

    // Runs the first step inside this call. Returns 0 when the sequence finished in it.
    SequenceId Start(Component& owner, TimedSequence sequence);
    // Safe from inside one of the owner's own running sequences: that one ends at its next
    // suspension instead of being torn down under its own feet.
    void StopAll(const Component& owner);
    void Stop(SequenceId id);
    bool IsRunning(SequenceId id) const;
    size_t RunningCount(const Component& owner) const;
    size_t RunningCount() const;

    // The sequence phase of the frame: resumes every wait that is over, in start order.
    void ResumeWaiting();
    // The end of the frame: resumes end-of-frame waits, then frees finished frames.
    void ResumeEndOfFrame();

    // Used by the awaiters.
    uint64_t Frame() const;
    double ScaledNow() const;
    double RealNow() const;
    bool InEndOfFramePhase() const { return endOfFramePhase; }

private:
    struct Slot {
        TimedSequence::Handle handle;
        const Component* owner;
        SequenceId id;
        bool stopped = false;
        bool running = false;
        bool suspendedAtEnd = false;
    };

    bool IsDue(const Slot& slot, bool endOfFrame) const;
    void Resume(Slot& slot);
    void Finish(Slot& slot);
    void Collect();

    const Time& time;
    std::vector<std::unique_ptr<Slot>> slots;
    SequenceId nextId = 1;
    bool endOfFramePhase = false;
    bool needsCollect = false;
};

} // namespace reelbay
