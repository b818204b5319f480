#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace reelbay {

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
// Process-wide, as an SDK is; thread-safe.
class EventAnalyticsSdk {
public:
    // The SDK's predefined level-up event and its level and character parameters.
    static constexpr const char* kEventLevelUp = "level_up";
    static constexpr const char* kParameterLevel = "level";
    static constexpr const char* kParameterCharacter = "character";

    // Where events are kept (empty: nowhere) and whether the dependency check finds what it
    // needs; call before the game starts the SDK.
    static void Configure(std::filesystem::path eventsFile, bool dependenciesAvailable);

    // Checks (and would fix) the SDK's dependencies. `onDone` runs on a worker thread with the
    // status; the caller keeps the returned thread and must let it finish (join or destroy it)
    // before anything `onDone` touches goes away.
    static std::jthread CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone);

    // The default application instance, created by the first call; events need it.
    static void DefaultInstance();
    static bool HasDefaultInstance();

    // Keeps the event. Before the default instance exists the event is dropped (one log line).
    static void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters = {});

    static const std::filesystem::path& EventsFile();
    static void ResetStatics();
};

} // namespace reelbay
