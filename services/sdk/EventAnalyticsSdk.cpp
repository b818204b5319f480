#include "services/sdk/EventAnalyticsSdk.h"

#include "engine/base/Log.h"
#include "services/sdk/LocalRecordFile.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace reelbay {

namespace {

struct State {
    std::mutex mutex;
    std::unique_ptr<LocalRecordFile> events = std::make_unique<LocalRecordFile>();
    std::atomic<bool> dependenciesAvailable{true};
    std::atomic<bool> defaultInstance{false};
    std::atomic<bool> droppedLogged{false};
};

State& Sdk() {
    static State state;
    return state;
}

} // namespace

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
    return "UnavailableOther";
}

void EventAnalyticsSdk::Configure(std::filesystem::path eventsFile, bool dependenciesAvailable) {
    State& sdk = Sdk();
    std::lock_guard lock(sdk.mutex);
    sdk.events = std::make_unique<LocalRecordFile>(std::move(eventsFile));
    sdk.dependenciesAvailable = dependenciesAvailable;
}

std::jthread EventAnalyticsSdk::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone) {
    const bool available = Sdk().dependenciesAvailable;
    return std::jthread([onDone = std::move(onDone), available] {
        onDone(available ? DependencyStatus::Available : DependencyStatus::UnavailableMissing);
    });
}

void EventAnalyticsSdk::DefaultInstance() {
    Sdk().defaultInstance = true;
}

bool EventAnalyticsSdk::HasDefaultInstance() {
    return Sdk().defaultInstance;
}

void EventAnalyticsSdk::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
    State& sdk = Sdk();
    if (!sdk.defaultInstance) {
        if (!sdk.droppedLogged.exchange(true))
            Log::Warn("EventAnalyticsSdk: event \"{}\" logged before the default instance exists; dropped",
                      name);
        return;
    }
    nlohmann::ordered_json fields;
    fields["name"] = name;
    fields["parameters"] = nlohmann::ordered_json::object();
    for (const EventParameter& p : parameters)
        fields["parameters"][p.name] = p.value;
    std::lock_guard lock(sdk.mutex);
    sdk.events->Append(fields);
}

const std::filesystem::path& EventAnalyticsSdk::EventsFile() {
    return Sdk().events->File();
}

void EventAnalyticsSdk::ResetStatics() {
    State& sdk = Sdk();
    std::lock_guard lock(sdk.mutex);
    sdk.events = std::make_unique<LocalRecordFile>();
    sdk.dependenciesAvailable = true;
    sdk.defaultInstance = false;
    sdk.droppedLogged = false;
}

} // namespace reelbay
