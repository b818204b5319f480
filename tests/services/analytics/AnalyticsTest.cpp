/*
 * Sends events through the analytics controller to three backends and checks which of them get
 * what, and when. The controller offers an event to its backends in list order and skips those not
 * ready; an event is never kept for later. Firebase becomes ready through a dependency check on a
 * worker thread, whose outcome is taken in the first frame, so most tests call Build and then
 * StartAndWait before they log. What was sent is read back from the JSON lines files in the
 * fixture's folder and from the journal of a recording backend.
 */
#include "services/ServicesState.h"
#include "services/ads/InitializationCheck.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/FirebaseController.h"
#include "services/analytics/TenjinAnalytics.h"
#include "services/sdk/AttributionSdk.h"
#include "services/sdk/EventAnalyticsSdk.h"
#include "tests/services/ServicesFixture.h"

#include <thread>

namespace reelbay {
namespace {

// A backend that records what it is offered.
class RecordingBackend : public AnalyticsEvents {
public:
    bool ready = true;
    // Not owned, and used without a null check, so it must be set before the first event arrives.
    std::vector<std::string>* journal = nullptr;
    std::string label;
    int initialized = 0;

    bool Ready() override { return ready; }
    void Initialize() override { ++initialized; }
    // Notes only the label and the event name. Backends that share one journal thus show the order
    // in which they were called.
    void LogEvent(const std::string& eventName, const AnalyticsParameters*) override {
        journal->push_back(label + ":" + eventName);
    }
};

class Analytics : public ServicesFixture {
protected:
    // Firebase and Tenjin in that order, as the game wires them, with an observer after them.
    void Build(bool dependenciesAvailable = true, const std::string& apiKey = {}) {
        ServicesOf(*engine).eventAnalyticsSdk.Configure(folder / "events.jsonl", dependenciesAvailable);
        ServicesOf(*engine).attributionSdks.Configure(folder / "attribution.jsonl");
        SceneObject& object = engine->CreateObject("Analytics");
        // Inactive while the parts are added, so the key, the journal and the backend list are all
        // set before any component starts.
        object.SetActive(false);
        firebase = &object.AddComponent<FirebaseController>();
        tenjin = &object.AddComponent<TenjinAnalytics>();
        tenjin->apiKey = apiKey;
        observer = &object.AddComponent<RecordingBackend>();
        observer->journal = &journal;
        observer->label = "observer";
        controller = &object.AddComponent<AnalyticsController>();
        // The list's order is the order in which the backends are offered each event.
        controller->analyticsEvents = {firebase, tenjin, observer};
        object.SetActive(true);
    }
    // Runs the first frame (the dependency check starts there) and lets the check finish.
    void StartAndWait() {
        engine->Step();
        firebase->WaitForDependencyCheck();
    }
    // Reads the file anew on each call, so the result holds what has been written up to that
    // moment.
    std::vector<nlohmann::json> Events() const { return ReadLines(folder / "events.jsonl"); }

    FirebaseController* firebase = nullptr;
    TenjinAnalytics* tenjin = nullptr;
    RecordingBackend* observer = nullptr;
    AnalyticsController* controller = nullptr;
    std::vector<std::string> journal;
};

TEST_F(Analytics, EventsReachEveryReadyBackendInOrderAndAreNeverQueued) {
    Build();
    // Not ready yet: the event-analytics backend loses this one for good.
    controller->LogEvent("open_shop");
    StartAndWait();
    ASSERT_TRUE(firebase->Ready());
    ASSERT_TRUE(tenjin->Ready());
    controller->LogEvent("open_donate_shop");

    // One event only: the first was logged before the check was done and does not turn up once the
    // backend is ready.
    auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["name"], "open_donate_shop");
    EXPECT_TRUE(events[0]["parameters"].empty());
    EXPECT_TRUE(events[0]["time"].get<std::string>().ends_with("Z"));
    // Tenjin takes part but records no events, and the observer saw both in order.
    EXPECT_FALSE(std::filesystem::exists(folder / "attribution.jsonl"));
    EXPECT_EQ(journal, (std::vector<std::string>{"observer:open_shop", "observer:open_donate_shop"}));
}

TEST_F(Analytics, ABackendThatIsNotReadyIsSkippedAndTheRestStillServed) {
    Build();
    StartAndWait();
    auto& object = controller->Object();
    auto& early = object.AddComponent<RecordingBackend>();
    early.journal = &journal;
    early.label = "early";
    early.ready = false;
    // Put at the front on purpose: a loop that stopped at the first backend not ready would leave
    // all the others without the event.
    controller->analyticsEvents.insert(controller->analyticsEvents.begin(), &early);
    controller->LogEvent("load_inter");
    EXPECT_EQ(journal, (std::vector<std::string>{"observer:load_inter"}));
    EXPECT_EQ(Events().size(), 1u);
}

TEST_F(Analytics, LevelUpParametersArriveAsTextInTheirOrder) {
    Build();
    StartAndWait();
    // The level goes in as the number 50 and must come out as the text "50".
    AnalyticsParameters parameters = {
        {AnalyticsController::kLevelParameterName, 50},
        {AnalyticsController::kCharacterParameterName, std::string("BrownBear")}};
    controller->LogEvent(AnalyticsController::kLevelUpEventName, parameters);

    auto lines = ReadLines(folder / "events.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    // The raw line keeps the parameters in the order they were given.
    std::ifstream in(folder / "events.jsonl");
    // Parsed objects from nlohmann::json hold their keys sorted, which would put character before
    // level, so the order can be checked only on the raw text.
    std::string raw;
    std::getline(in, raw);
    EXPECT_NE(raw.find(R"("name":"level_up","parameters":{"level":"50","character":"BrownBear"})"),
              std::string::npos)
        << raw;
}

TEST_F(Analytics, TheDependencyCheckCompletesOnAWorkerThreadAndSetsBothFlags) {
    ServicesOf(*engine).eventAnalyticsSdk.Configure({}, true);
    std::thread::id completedOn;
    std::jthread check =
        ServicesOf(*engine).eventAnalyticsSdk.CheckAndFixDependenciesAsync([&](DependencyStatus status) {
            completedOn = std::this_thread::get_id();
            EXPECT_EQ(status, DependencyStatus::Available);
        });
    // The join makes the worker's write to completedOn visible here; reading it earlier would be a
    // data race.
    check.join();
    EXPECT_NE(completedOn, std::this_thread::get_id());

    Build();
    // Build alone must not set the flag: the check begins in the first frame, which StartAndWait
    // runs.
    EXPECT_FALSE(ServicesOf(*engine).initializationCheck.FirebaseInit);
    StartAndWait();
    EXPECT_TRUE(firebase->init);
    EXPECT_TRUE(ServicesOf(*engine).initializationCheck.FirebaseInit);
    EXPECT_TRUE(ServicesOf(*engine).eventAnalyticsSdk.HasDefaultInstance());
}

// The worker's speed is the machine's; when the game sees the outcome is not. However long the
// check takes, the backend is ready from the first frame on, and an event of the second frame
// is kept: two runs of one script send the same events.
TEST_F(Analytics, TheDependencyCheckIsTakenInTheFirstFrameHoweverLongItTakes) {
    for (int milliseconds : {0, 40}) {
        SCOPED_TRACE(std::to_string(milliseconds) + " ms");
        engine = FreshEngine();
        // The file outlives the engine, so the event of the round before has to go for the count
        // of one to hold.
        std::filesystem::remove(folder / "events.jsonl");
        // Set before the first frame, because the check starts there.
        ServicesOf(*engine).eventAnalyticsSdk.SetCheckDuration(std::chrono::milliseconds(milliseconds));
        Build();
        // No wait for the check here, unlike in StartAndWait: the step itself must take the
        // result, even if the worker needs 40 ms.
        engine->Step();
        EXPECT_TRUE(firebase->Ready());
        EXPECT_TRUE(ServicesOf(*engine).initializationCheck.FirebaseInit);
        engine->Step();
        controller->LogEvent("open_shop");
        ASSERT_EQ(Events().size(), 1u);
        EXPECT_EQ(Events()[0]["name"], "open_shop");
    }
}

TEST_F(Analytics, AFailedDependencyCheckIsLoggedAndTheBackendDropsEverything) {
    Log::Capture log;
    Build(false);
    StartAndWait();
    EXPECT_TRUE(
        log.Contains("FirebaseController: could not resolve the analytics dependencies: UnavailableMissing"));
    EXPECT_FALSE(firebase->Ready());
    EXPECT_FALSE(ServicesOf(*engine).initializationCheck.FirebaseInit);
    // More time does not bring the backend back after a failed check; the event that follows
    // reaches the observer and no file.
    StepSeconds(1);
    controller->LogEvent("open_shop");
    EXPECT_FALSE(std::filesystem::exists(folder / "events.jsonl"));
    EXPECT_EQ(journal, (std::vector<std::string>{"observer:open_shop"}));
}

TEST_F(Analytics, TheFiveSessionMilestonesComeOnceEachInOrderOverThirtyOneMinutes) {
    Build();
    StartAndWait();
    std::vector<std::pair<std::string, double>> seen;
    // Index of the first journal entry not yet stamped. Each new entry is paired with the time of
    // the frame in which it appeared.
    size_t counted = 0;
    // 31 minutes of 60 seconds at 60 frames a second, 111,600 steps.
    for (int frame = 0; frame < 31 * 60 * 60; ++frame) {
        engine->Step();
        for (; counted < journal.size(); ++counted)
            seen.emplace_back(journal[counted], engine->GetTime().RealTimeSinceStartPrecise());
    }
    ASSERT_EQ(seen.size(), 5u);
    // The steps are uneven: after 20 comes 30, with nothing at 25.
    const int minutes[] = {5, 10, 15, 20, 30};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(seen[i].first, "observer:game_session_duration_" + std::to_string(minutes[i]));
        // Logged in the first frame at or after its minute.
        EXPECT_GE(seen[i].second, minutes[i] * 60.0 - 1e-6);
        // Two frames of room: the 5-minute event must come before 300.033 s. The tiny slack on the
        // lower bound allows for rounding in the summed frame times.
        EXPECT_LT(seen[i].second, minutes[i] * 60.0 + 2.0 / 60.0);
    }
    EXPECT_EQ(Events().size(), 5u);
}

TEST_F(Analytics, AttributionConnectsAtStartAndOnEveryResumeWithoutKeepingTheKey) {
    // 32 characters, the length that the refusal message in the next test speaks of.
    const std::string key = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
    Build(true, key);
    StartAndWait();
    engine->SetApplicationPaused(true);
    engine->SetApplicationPaused(false);
    engine->SetApplicationPaused(true);
    engine->SetApplicationPaused(false);

    ASSERT_NE(ServicesOf(*engine).attributionSdks.Instance(key), nullptr);
    // One connection at the start and one for each of the two resumes; going into pause adds none.
    EXPECT_EQ(ServicesOf(*engine).attributionSdks.Instance(key)->ConnectCount(), 3);
    auto lines = ReadLines(folder / "attribution.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "connect");
    EXPECT_EQ(lines[0]["appStore"], "googleplay");
    std::ifstream in(folder / "attribution.jsonl");
    // Takes the whole file as plain text, so the key would be found in whatever field it had been
    // written to.
    std::string all((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(all.find(key), std::string::npos);
}

TEST_F(Analytics, WithoutAValidAttributionKeyTheLogSaysSoOnceAndNeverShowsTheKey) {
    struct Case {
        std::string key;
        std::string message;
    };
    // The second key has 32 characters like the accepted one but in lower case, so it is refused
    // for its letters and not for its length.
    const Case cases[] = {
        {"", "AttributionSdk: no API key set"},
        {"abcdefghijklmnopqrstuvwxyz012345", "AttributionSdk: the API key setting is not 32"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // A new engine for each case, so that the message counted below comes from this key alone.
        engine = FreshEngine();
        Log::Capture log;
        Build(true, c.key);
        StartAndWait();
        // A resume connects again when the key is good. With a bad one it must stay silent, or the
        // count below would be 2.
        engine->SetApplicationPaused(true);
        engine->SetApplicationPaused(false);
        // The backend counts as ready even without a usable key; only its connection is left out.
        EXPECT_TRUE(tenjin->Ready());
        int mentions = 0;
        for (const std::string& line : log.Lines()) {
            // The comparison adds 1 for each line that names the SDK.
            mentions += line.find("AttributionSdk:") != std::string::npos;
            if (!c.key.empty()) {
                EXPECT_EQ(line.find(c.key), std::string::npos) << line;
            }
        }
        EXPECT_EQ(mentions, 1);
        EXPECT_TRUE(log.Contains(c.message));
        EXPECT_FALSE(std::filesystem::exists(folder / "attribution.jsonl"));
    }
}

} // namespace
} // namespace reelbay
