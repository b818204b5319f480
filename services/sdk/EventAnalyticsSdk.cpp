/*
 * Simulates the start-up check and records events through a LocalRecordFile. Configure picks the
 * file and the check's outcome, CheckAndFixDependenciesAsync reports that outcome through a
 * callback, and DefaultInstance opens the gate that LogEvent tests. The mutex guards the record
 * file pointer and the check duration, while the flags are atomics that are read without it.
 */
#include "services/sdk/EventAnalyticsSdk.h"

#include "engine/base/Log.h"
#include "services/sdk/LocalRecordFile.h"

namespace reelbay {

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available:
        return "Available";
    case DependencyStatus::UnavailableDisabled:
        return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
        return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
        return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating:
        return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdateRequired:
        return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableOther:
        return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, since the switch names every one.
    return "UnavailableOther";
}

EventAnalyticsSdk::EventAnalyticsSdk() : events(std::make_unique<LocalRecordFile>()) {}

EventAnalyticsSdk::~EventAnalyticsSdk() = default;

void EventAnalyticsSdk::Configure(std::filesystem::path eventsFile, bool available) {
    std::lock_guard lock(mutex);
    events = std::make_unique<LocalRecordFile>(std::move(eventsFile));
    dependenciesAvailable = available;
}

void EventAnalyticsSdk::SetCheckDuration(std::chrono::milliseconds duration) {
    std::lock_guard lock(mutex);
    checkDuration = duration;
}

DependencyCheck
EventAnalyticsSdk::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone) {
    // Read before the worker starts, so a later Configure does not change the result of a check
    // already running.
    const bool available = dependenciesAvailable;
#if defined(__EMSCRIPTEN__)
    onDone(available ? DependencyStatus::Available : DependencyStatus::UnavailableMissing);
    return {};
#else
    // Copying the duration under a short lock lets the worker sleep without holding the mutex or
    // touching this object.
    const std::chrono::milliseconds duration = [this] {
        std::lock_guard lock(mutex);
        return checkDuration;
    }();
    return std::jthread([onDone = std::move(onDone), available, duration] {
        std::this_thread::sleep_for(duration);
        onDone(available ? DependencyStatus::Available : DependencyStatus::UnavailableMissing);
    });
#endif
}

void EventAnalyticsSdk::DefaultInstance() {
    defaultInstance = true;
}

bool EventAnalyticsSdk::HasDefaultInstance() const {
    return defaultInstance;
}

void EventAnalyticsSdk::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
    if (!defaultInstance) {
        // The exchange returns the previous value, so when several threads drop events at once
        // only one sees false and writes the line.
        if (!droppedLogged.exchange(true))
            Log::Warn("EventAnalyticsSdk: event \"{}\" logged before the default instance exists; dropped",
                      name);
        return;
    }
    nlohmann::ordered_json fields;
    fields["name"] = name;
    // Set up front so that an event without parameters still carries an empty object. A parameter
    // name given twice keeps its last value.
    fields["parameters"] = nlohmann::ordered_json::object();
    for (const EventParameter& p : parameters)
        fields["parameters"][p.name] = p.value;
    std::lock_guard lock(mutex);
    events->Append(fields);
}

const std::filesystem::path& EventAnalyticsSdk::EventsFile() const {
    std::lock_guard lock(mutex);
    return events->File();
}

} // namespace reelbay
