/*
 * Pins down how an event channel calls its listeners, above all when the list changes in
 * mid-raise, and how the volume and clip channels and the listening scene component build on that.
 * Listeners are called from newest to oldest, and recorders that share one journal show the order.
 * A payload is stored in its channel before the listeners run, and they read it back from there.
 * The component joins its channel when its object becomes active and leaves when that is switched
 * off or destroyed, so the channel has to be set before activation.
 */
#include "game/events/GameEvent.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "game/events/AudioPlaySoundGameEvent.h"
#include "game/events/AudioSetVolumeGameEvent.h"
#include "game/events/GameEventListener.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace reelbay {
namespace {

using ::testing::ElementsAre;

// A bare listener that notes its name and then runs an optional extra action.
struct Recorder : IEventListener {
    // The journal is kept by pointer and has to outlive the recorder. Several recorders given the
    // same journal produce one list in the order of the calls.
    Recorder(std::string listenerName, std::vector<std::string>& journal)
        : name(std::move(listenerName)), log(&journal) {}
    void OnEventRaised() override {
        // The name is noted before the extra action runs, so a listener that removes itself in
        // that action still shows up as called.
        log->push_back(name);
        if (then)
            then();
    }
    std::string name;
    std::vector<std::string>* log;
    std::function<void()> then;
};

// Lines that end with `text` (they start with the channel they are about).
int CountLines(const Log::Capture& capture, const std::string& text) {
    int n = 0;
    for (const auto& l : capture.Lines())
        n += l.ends_with(text) ? 1 : 0;
    return n;
}

TEST(GameEventTest, RaisesNewestFirstAndKeepsEachListenerOnce) {
    GameEvent channel;
    std::vector<std::string> calls;
    Recorder a("A", calls), b("B", calls), c("C", calls);
    channel.RegisterListener(&a);
    channel.RegisterListener(&b);
    // The second registration of B changes nothing: the list holds three entries and B is called
    // once. Removing null, or a listener that was never registered, is ignored as well.
    channel.RegisterListener(&b);
    channel.RegisterListener(&c);
    channel.UnregisterListener(nullptr);
    Recorder stranger("X", calls);
    channel.UnregisterListener(&stranger);

    channel.Raise();

    EXPECT_THAT(calls, ElementsAre("C", "B", "A"));
    EXPECT_EQ(channel.EventListeners().size(), 3u);
}

TEST(GameEventTest, ListenerRegisteredDuringRaiseWaitsForTheNextOne) {
    GameEvent channel;
    std::vector<std::string> calls;
    Recorder a("A", calls), late("Late", calls);
    // Late lands behind A in the list while the walk is already at A and heading down, so this
    // raise doesn't reach it. In the second raise Late is the newest and goes first; A then
    // registers it again, which has no effect.
    a.then = [&] { channel.RegisterListener(&late); };
    channel.RegisterListener(&a);

    channel.Raise();
    EXPECT_THAT(calls, ElementsAre("A"));
    calls.clear();
    channel.Raise();
    EXPECT_THAT(calls, ElementsAre("Late", "A"));
}

// Run under AddressSanitizer: the walk must never index past the shrunken list.
TEST(GameEventTest, TwoListenersRemovedInOneRaiseAreSkippedSafely) {
    GameEvent channel;
    std::vector<std::string> calls;
    Recorder a("A", calls), b("B", calls), c("C", calls), d("D", calls);
    // With the list A, B, C, D the walk starts at index 3. D removes itself and C, which leaves A
    // and B, so index 2 is now past the end and is skipped; indexes 1 and 0 then call B and A.
    d.then = [&] {
        channel.UnregisterListener(&d);
        channel.UnregisterListener(&c);
    };
    for (Recorder* r : {&a, &b, &c, &d})
        channel.RegisterListener(r);

    Log::Capture log;
    channel.Raise();

    EXPECT_THAT(calls, ElementsAre("D", "B", "A"));
    // Two listeners remain after the removals, so the message about an empty list must not appear.
    EXPECT_EQ(CountLines(log, "Event listners count = 0."), 0);
}

TEST(GameEventTest, EmptyListMidRaiseLogsOncePerRemainingIndex) {
    GameEvent channel;
    std::vector<std::string> calls;
    Recorder a("A", calls), b("B", calls);
    // B is called at index 1 and empties the list. One index, 0, is still to be visited, and it
    // produces the single log line expected below.
    b.then = [&] {
        channel.UnregisterListener(&a);
        channel.UnregisterListener(&b);
    };
    channel.RegisterListener(&a);
    channel.RegisterListener(&b);

    channel.SetAssetName("Caught");
    Log::Capture log;
    channel.Raise();
    EXPECT_THAT(calls, ElementsAre("B"));
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"GameEvent \"Caught\": Event listners count = 0."});

    // A raise that starts empty says nothing.
    Log::Capture quiet;
    channel.Raise();
    EXPECT_TRUE(quiet.Lines().empty());
}

TEST(AudioSetVolumeGameEventTest, RejectsOutOfRangeVolumesAndKeepsThePreviousRaise) {
    struct Case {
        float volume;
        const char* message;
    };
    for (const Case& bad : {Case{-0.1f, "AudioSetVolumeGameEvent. Volume argument < 0.0"},
                            Case{1.5f, "AudioSetVolumeGameEvent. Volume argument > 1.0"}}) {
        SCOPED_TRACE(bad.volume);
        AudioSetVolumeGameEvent channel;
        std::vector<std::string> calls;
        Recorder r("R", calls);
        channel.RegisterListener(&r);
        // A valid raise first leaves values that differ from those of the rejected raises: 0.5
        // with both flags true, against flags of false. A channel that stored its arguments before
        // checking them would show up here.
        channel.Raise(0.5f, true, true);
        calls.clear();

        // Both forms of Raise go through the same check, so the short one must refuse a bad volume
        // with the same message.
        for (auto raise : {std::function<void()>([&] { channel.Raise(bad.volume, false, false); }),
                           std::function<void()>([&] { channel.Raise(bad.volume); })}) {
            try {
                raise();
                // Reached when the raise returns normally. An exception of another type isn't
                // caught here and fails the test through the framework.
                ADD_FAILURE() << "no error";
            } catch (const std::out_of_range& e) {
                EXPECT_STREQ(e.what(), bad.message);
            }
        }
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(channel.Volume(), 0.5f);
        EXPECT_TRUE(channel.Fade());
        EXPECT_TRUE(channel.Incr());
    }
}

TEST(AudioSetVolumeGameEventTest, BoundsAreAcceptedAndTheShortRaiseClearsTheFlags) {
    AudioSetVolumeGameEvent channel;
    // The start value lies outside the accepted range, so a reading of 0.0 proves that the
    // listener ran.
    float seen = -1;
    std::vector<std::string> calls;
    Recorder r("R", calls);
    // Reading the channel from inside the call shows that the volume is stored before the
    // listeners are told.
    r.then = [&] { seen = channel.Volume(); };
    channel.RegisterListener(&r);

    channel.Raise(0.0f, true, true);
    EXPECT_EQ(seen, 0.0f);
    EXPECT_TRUE(channel.Fade() && channel.Incr());

    // The short form resets both flags to false; the true values of the raise before must not
    // linger.
    channel.Raise(1.0f);
    EXPECT_EQ(seen, 1.0f);
    EXPECT_FALSE(channel.Fade());
    EXPECT_FALSE(channel.Incr());
    EXPECT_EQ(calls.size(), 2u);
}

TEST(AudioPlaySoundGameEventTest, ListenersReadTheClipOfThisRaise) {
    AudioPlaySoundGameEvent channel;
    auto splash = std::make_shared<const SoundClip>("splash", 0.4f);
    SoundClipPtr seen;
    std::vector<std::string> calls;
    Recorder r("R", calls);
    r.then = [&] { seen = channel.AudioClip(); };
    channel.RegisterListener(&r);

    channel.Raise(splash);
    // Shared pointers compare by address, so the listener must have received this very clip and
    // not an equal copy.
    EXPECT_EQ(seen, splash);
    EXPECT_EQ(channel.AudioClip(), splash);
}

class GameEventListenerTest : public ::testing::Test {
protected:
    // A listener on an inactive object, wired, then switched on.
    GameEventListener& MakeListener(const std::string& name, GameEvent* listenTo,
                                    std::function<void()> response) {
        SceneObject& object = engine.CreateObject(name);
        // The object is off while the component is added and wired, because the listener looks for
        // its channel as it wakes.
        object.SetActive(false);
        auto& listener = object.AddComponent<GameEventListener>();
        listener.gameEvent = listenTo;
        listener.response.Add(std::move(response));
        object.SetActive(true);
        return listener;
    }

    Engine engine;
    // Members are initialised in the order they are declared, so the engine has to stand above the
    // channel that is created in its assets.
    GameEvent& channel = engine.Assets().Create<GameEvent>("Channel");
    std::vector<std::string> calls;
};

TEST_F(GameEventListenerTest, RegistersWhileActiveAndRunsItsResponse) {
    auto& a = MakeListener("A", &channel, [&] { calls.push_back("A"); });
    MakeListener("B", &channel, [&] { calls.push_back("B"); });

    channel.Raise();
    EXPECT_THAT(calls, ElementsAre("B", "A"));

    calls.clear();
    a.Object().SetActive(false);
    channel.Raise();
    EXPECT_THAT(calls, ElementsAre("B"));

    calls.clear();
    // Coming back on registers A afresh at the newest end, so the order turns from B, A into A, B.
    a.Object().SetActive(true);
    channel.Raise();
    EXPECT_THAT(calls, ElementsAre("A", "B"));
}

TEST_F(GameEventListenerTest, ListenerDeactivatingItselfDoesNotStopTheRaise) {
    MakeListener("A", &channel, [&] { calls.push_back("A"); });
    // The response captures this variable by reference and runs at the raise, by which time the
    // line after MakeListener has filled it in.
    SceneObject* bObject = nullptr;
    auto& b = MakeListener("B", &channel, [&] {
        calls.push_back("B");
        bObject->SetActive(false);
    });
    bObject = &b.Object();
    MakeListener("C", &channel, [&] { calls.push_back("C"); });

    channel.Raise();
    EXPECT_THAT(calls, ElementsAre("C", "B", "A"));
    EXPECT_EQ(channel.EventListeners().size(), 2u);
}

using GameEventListenerDeathTest = GameEventListenerTest;

// A listener the designer gave no channel is a wiring mistake: a debug or test build stops as it
// wakes; a release build logs the one line and leaves the listener off.
TEST_F(GameEventListenerDeathTest, WithoutAChannelATestBuildStopsAtAwake) {
#ifndef NDEBUG
    // The statement runs in a child process, so the stop doesn't end the test run. The text is a
    // pattern matched against what the child writes to its error stream.
    EXPECT_DEATH(MakeListener("Speaker", nullptr, [] {}), "Speaker: GameEventListener.gameEvent is not set");
#else
    Log::Capture log;
    const auto& listener = MakeListener("Speaker", nullptr, [] {});
    EXPECT_TRUE(log.Contains("Speaker: GameEventListener.gameEvent is not set"));
    EXPECT_FALSE(listener.Enabled());
#endif
}

TEST_F(GameEventListenerTest, DestroyedListenerLeavesTheChannel) {
    auto& a = MakeListener("A", &channel, [&] { calls.push_back("A"); });
    engine.Destroy(a.Object());
    // The step lets the destruction finish before the list is looked at.
    engine.Step();
    EXPECT_TRUE(channel.EventListeners().empty());
}

TEST(GameEventListenerLifetimeTest, ChannelOutlivingTheEngineForgetsItsListeners) {
    // Declared outside the block so that the engine and its listener are destroyed first. The
    // listener has to take itself off the list on the way out, or the channel would keep a pointer
    // to a dead object.
    GameEvent channel; // process-wide, as channels are
    {
        Engine engine;
        SceneObject& object = engine.CreateObject("L");
        object.SetActive(false);
        object.AddComponent<GameEventListener>().gameEvent = &channel;
        object.SetActive(true);
        ASSERT_EQ(channel.EventListeners().size(), 1u);
    }
    EXPECT_TRUE(channel.EventListeners().empty());
    channel.Raise(); // nothing dangling to call
}

} // namespace
} // namespace reelbay
