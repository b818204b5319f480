#pragma once

namespace reelbay {

// Anything a GameEvent can call back when it is raised.
class IEventListener {
public:
    virtual ~IEventListener() = default;
    virtual void OnEventRaised() = 0;

protected:
    IEventListener() = default;
    IEventListener(const IEventListener&) = default;
    IEventListener& operator=(const IEventListener&) = default;
};

} // namespace reelbay
