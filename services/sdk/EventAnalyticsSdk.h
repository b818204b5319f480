#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace reelbay {

class LocalRecordFile;

#if defined(__EMSCRIPTEN__)
// The browser build runs on one thread: the check completes inside the call, and what the
// caller keeps is a finished job that has nothing to join.
struct DependencyCheck {
    bool joinable() const { return false; }
    void join() {}
};
#else
using DependencyCheck = std::jthread;
#endif

// The outcome of the event-analytics SDK's dependency check.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdateRequired,
    UnavailableOther,
};
std::string_view DependencyStatusName(DependencyStatus status);

// A named event parameter; the service takes every value as text.
struct EventParameter {
    std::string name;
    std::string value;
};

// Our local stand-in for the event-analytics SDK. It offers what the game uses of such an SDK
// and keeps the events in a JSON-lines file instead of sending them anywhere: one object per
// event with "time", "name" and "parameters" (an object of strings, in the order given).
// One per running game (on a phone there is one per process); thread-safe.
class EventAnalyticsSdk {
public:
    // The SDK's predefined level-up event and its level and character parameters.
    static constexpr const char* kEventLevelUp = "level_up";
    static constexpr const char* kParameterLevel = "level";
    static constexpr const char* kParameterCharacter = "character";

    // Where events are kept (empty: nowhere) and whether the dependency check finds what it
    // needs; call before the game starts the SDK.
    void Configure(std::filesystem::path eventsFile, bool dependenciesAvailable);
    // How long the check keeps its worker busy, as a real SDK's does on a slow phone (tests
    // make it slow; 0 by default). Not in the browser, where the check ends inside the call.
    void SetCheckDuration(std::chrono::milliseconds duration);

    // Checks (and would fix) the SDK's dependencies. `onDone` runs on a worker thread with the
    // status (in the browser, before the call returns); the caller keeps the returned thread
    // and must let it finish (join or destroy it) before anything `onDone` touches goes away.
    DependencyCheck CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone);

    // The default application instance, created by the first call; events need it.
    void DefaultInstance();
    bool HasDefaultInstance() const;

    // Keeps the event. Before the default instance exists the event is dropped (one log line).
    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters = {});

    const std::filesystem::path& EventsFile() const;

    EventAnalyticsSdk();
    ~EventAnalyticsSdk();
    EventAnalyticsSdk(const EventAnalyticsSdk&) = delete;
    EventAnalyticsSdk& operator=(const EventAnalyticsSdk&) = delete;

private:
    mutable std::mutex mutex;
    std::unique_ptr<LocalRecordFile> events;
    std::atomic<bool> dependenciesAvailable{true};
    std::chrono::milliseconds checkDuration{0};
    std::atomic<bool> defaultInstance{false};
    std::atomic<bool> droppedLogged{false};
};

} // namespace reelbay
