/*
 * Checks when coroutines started by a component run, resume and end. StartSequence runs the body
 * up to its first wait, and after that Engine::Step decides in which frame it goes on. The tests
 * advance by fixed frame times, so a wait in seconds ends in a known frame, and they read the
 * frame count or a list of steps to see what ran. The later tests end sequences from outside and
 * from within, by stopping them, by deactivating or destroying their object and by destroying the
 * engine.
 */
#include "engine/core/Engine.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace reelbay;

namespace {

// Runs one wait and records the frame in which the sequence went past it.
class Waiter : public Component {
public:
    std::vector<std::string> steps;
    // Stays 0 until the wait is over. That works as a marker because the first Step is frame 1.
    uint64_t resumedFrame = 0;
    bool flag = false;
    // Raised by the test's own condition, to show how often the engine asks.
    int conditionTests = 0;

    // Takes a function that makes the wait, not the wait itself, so the awaiter is created inside
    // the coroutine that awaits it.
    SequenceId Run(std::function<Wait::Awaiter()> makeWait) {
        return StartSequence(WaitOnce(std::move(makeWait)));
    }

    // The parameter is taken by value so that it is moved into the coroutine's own storage. A
    // reference to the caller's function would be left dangling once Run returns at the first
    // wait.
    TimedSequence WaitOnce(std::function<Wait::Awaiter()> makeWait) {
        steps.push_back("before");
        co_await makeWait();
        resumedFrame = GetTime().FrameCount();
        steps.push_back("after");
    }

    // Has no end of its own. It adds one step when started and one per frame after that, so the
    // length of steps tells how many times it has run.
    TimedSequence Counting() {
        for (int i = 0;; ++i) {
            steps.push_back(std::to_string(i));
            co_await Wait::NextFrame();
        }
    }
};

// Kept apart from the test fixture so that the parameterised tests, which have another base class,
// can create one as a local variable.
struct World {
    Engine engine;
    // Declared after the engine and before the waiter, since each is made from the one above it.
    SceneObject& object = engine.CreateObject("waiter");
    Waiter& waiter = object.AddComponent<Waiter>();
    void StepFrames(int n, double dt = Time::kDefaultFrameTime) {
        for (int i = 0; i < n; ++i)
            engine.Step(dt);
    }
};

} // namespace

struct TimedSequenceTest : ::testing::Test, World {};

TEST_F(TimedSequenceTest, FirstStepRunsInsideTheStartingCall) {
    waiter.Run([] { return Wait::NextFrame(); });
    EXPECT_EQ(waiter.steps, (std::vector<std::string>{"before"}));
    engine.Step();
    EXPECT_EQ(waiter.steps, (std::vector<std::string>{"before", "after"}));
}

TEST_F(TimedSequenceTest, SequenceThatNeverWaitsFinishesInTheCall) {
    struct Quick : Component {
        bool ran = false;
        TimedSequence Go() {
            ran = true;
            co_return;
        }
    };
    auto& q = object.AddComponent<Quick>();
    // A sequence that ends inside the call has nothing left to stop or to ask about, so the caller
    // gets 0 in place of an id.
    EXPECT_EQ(q.StartSequence(q.Go()), 0u);
    EXPECT_TRUE(q.ran);
    EXPECT_EQ(engine.Sequences().RunningCount(), 0u);
}

// Started before frame 1 (frame count 0); each row: the wait, the frame it must resume in,
// the time scale used throughout.
struct WaitCase {
    const char* name;
    std::function<Wait::Awaiter()> wait;
    float timeScale;
    uint64_t expectedFrame; // 0 = never within 200 frames
};

class WaitKinds : public ::testing::TestWithParam<WaitCase> {};

TEST_P(WaitKinds, ResumesInTheExpectedFrame) {
    const WaitCase& c = GetParam();
    // A fresh world for each row, so the frame count starts at 0 and no time scale carries over.
    World f;
    f.engine.GetTime().SetTimeScale(c.timeScale);
    f.waiter.Run(c.wait);
    // Stops as soon as the wait is over. The row that expects 0 runs through all 200 frames, which
    // shows that a scaled wait makes no progress while game time stands still.
    for (int i = 0; i < 200 && f.waiter.resumedFrame == 0; ++i)
        f.engine.Step();
    EXPECT_EQ(f.waiter.resumedFrame, c.expectedFrame) << c.name;
}

// The default step is a sixtieth of a second, so one second takes 60 frames and a quarter takes
// 15. At half speed game time needs 120 frames for the same second. Real waits ignore the scale:
// 0.5 seconds is 30 frames at scale 0 and at scale 2 alike.
INSTANTIATE_TEST_SUITE_P(
    All, WaitKinds,
    ::testing::Values(WaitCase{"next frame", [] { return Wait::NextFrame(); }, 1.0f, 1},
                      WaitCase{"one second", [] { return Wait::Seconds(1.0f); }, 1.0f, 60},
                      WaitCase{"quarter second", [] { return Wait::Seconds(0.25f); }, 1.0f, 15},
                      WaitCase{"zero seconds still waits a frame", [] { return Wait::Seconds(0.0f); }, 1.0f,
                               1},
                      WaitCase{"one second at half speed", [] { return Wait::Seconds(1.0f); }, 0.5f, 120},
                      WaitCase{"scaled wait at time scale 0", [] { return Wait::Seconds(0.1f); }, 0.0f, 0},
                      WaitCase{"real wait at time scale 0", [] { return Wait::RealSeconds(0.5f); }, 0.0f, 30},
                      WaitCase{"real wait at double speed", [] { return Wait::RealSeconds(0.5f); }, 2.0f, 30},
                      WaitCase{"end of frame", [] { return Wait::EndOfFrame(); }, 1.0f, 1}),
    [](const auto& p) {
        // GoogleTest accepts only letters, digits and underscores in these names, so the spaces in
        // the row names have to go. The cast in the loop matters because isalnum is undefined for
        // negative char values.
        std::string n = p.param.name;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

TEST_F(TimedSequenceTest, EndOfFrameResumesInTheSameFrameAfterLateUpdate) {
    struct Late : Component {
        Waiter* w = nullptr;
        bool sawResumeBeforeLate = false;
        // Looks at the last step while LateUpdate runs. In frame 2 it should still be "before", as
        // the wait has begun but not ended.
        void LateUpdate() override { sawResumeBeforeLate = !w->steps.empty() && w->steps.back() == "after"; }
    };
    auto& late = object.AddComponent<Late>();
    late.w = &waiter;
    // Gets late through its start-up first, so that in frame 2 its LateUpdate is sure to run.
    engine.Step(); // late has started
    struct Starter : Component {
        Waiter* w = nullptr;
        void Update() override {
            // Limits the wait to a single frame. Without this test every later Update would start
            // another sequence.
            if (GetTime().FrameCount() == 2)
                w->Run([] { return Wait::EndOfFrame(); });
        }
    };
    object.AddComponent<Starter>().w = &waiter;
    engine.Step(); // frame 2: the starter starts, runs the wait in Update, and it ends with the frame
    EXPECT_EQ(waiter.resumedFrame, 2u);
    EXPECT_FALSE(late.sawResumeBeforeLate) << "end-of-frame waits resume after every LateUpdate";
}

TEST_F(TimedSequenceTest, ConditionsAreTestedOncePerFrame) {
    waiter.Run([this] {
        // The sequence keeps a copy of the condition and calls it in later frames. Both lambdas
        // capture the fixture, which outlives them, and no local variables.
        return Wait::Until([this] {
            ++waiter.conditionTests;
            return waiter.flag;
        });
    });
    EXPECT_EQ(waiter.conditionTests, 0) << "not tested in the frame it was started";
    StepFrames(5);
    EXPECT_EQ(waiter.conditionTests, 5);
    waiter.flag = true;
    engine.Step();
    EXPECT_EQ(waiter.conditionTests, 6);
    // Frames 1 to 5 find the flag false. It is set between frames, so frame 6 tests it for the
    // sixth time and resumes at once, without a further frame's delay.
    EXPECT_EQ(waiter.resumedFrame, 6u);
    StepFrames(3);
    EXPECT_EQ(waiter.conditionTests, 6) << "no tests once it has resumed";
}

TEST_F(TimedSequenceTest, WhileWaitsAsLongAsTheConditionHolds) {
    waiter.flag = true;
    waiter.Run([this] { return Wait::While([this] { return waiter.flag; }); });
    StepFrames(10);
    EXPECT_EQ(waiter.resumedFrame, 0u);
    waiter.flag = false;
    engine.Step();
    // The flag held through ten frames, so the first frame to find it false is the eleventh.
    EXPECT_EQ(waiter.resumedFrame, 11u);
}

TEST_F(TimedSequenceTest, StopAllEndsEverySequenceOfTheComponentOnly) {
    auto& other = engine.CreateObject("other").AddComponent<Waiter>();
    waiter.StartSequence(waiter.Counting());
    waiter.StartSequence(waiter.Counting());
    other.StartSequence(other.Counting());
    engine.Step();
    waiter.StopAllSequences();
    size_t before = waiter.steps.size();
    StepFrames(3);
    EXPECT_EQ(waiter.steps.size(), before);
    // One step at the start, one in the shared frame and three after the stop make 5. The stopped
    // component's two counters write to one list, which must not grow any more.
    EXPECT_EQ(other.steps.size(), 5u);
    EXPECT_EQ(engine.Sequences().RunningCount(waiter), 0u);
}

TEST_F(TimedSequenceTest, StopOneSequenceById) {
    SequenceId first = waiter.StartSequence(waiter.Counting());
    SequenceId second = waiter.StartSequence(waiter.Counting());
    // Both sequences come from the same function on the same component, so only the id can tell
    // them apart.
    waiter.StopSequence(first);
    EXPECT_FALSE(waiter.IsSequenceRunning(first));
    EXPECT_TRUE(waiter.IsSequenceRunning(second));
}

TEST_F(TimedSequenceTest, DeactivatingTheObjectStopsItsSequencesButDisablingTheComponentDoesNot) {
    waiter.StartSequence(waiter.Counting());
    waiter.SetEnabled(false);
    engine.Step();
    // One step from the start and one from the frame that ran while the component was disabled.
    EXPECT_EQ(waiter.steps.size(), 2u) << "a disabled component's sequences keep running";
    waiter.SetEnabled(true);
    object.SetActive(false);
    StepFrames(3);
    EXPECT_EQ(waiter.steps.size(), 2u);
    object.SetActive(true);
    StepFrames(3);
    EXPECT_EQ(waiter.steps.size(), 2u) << "reactivation does not revive stopped sequences";
}

TEST_F(TimedSequenceTest, StartingOnAnInactiveObjectDoesNothing) {
    object.SetActive(false);
    // The coroutine object is made before StartSequence can refuse it. The empty step list
    // therefore also shows that calling WaitOnce runs none of its body until the sequence is
    // started.
    EXPECT_EQ(waiter.Run([] { return Wait::NextFrame(); }), 0u);
    EXPECT_TRUE(waiter.steps.empty());
}

namespace {
// Holds heap state that a sequence touches after each wait: use-after-free shows under asan.
class Owner : public Component {
public:
    std::unique_ptr<int> counter = std::make_unique<int>(0);
    TimedSequence Touch() {
        for (;;) {
            co_await Wait::Seconds(0.05f);
            // Reads the component's memory after each wait, so resuming once after the component
            // is gone would touch freed memory.
            ++*counter;
        }
    }
    TimedSequence DestroySelfThenContinue(bool* reachedEnd) {
        co_await Wait::NextFrame();
        // The coroutine is still running when it asks for its own object's end, so its storage has
        // to last until it next suspends. It then waits for a frame that does not come.
        Object().Destroy();
        co_await Wait::NextFrame();
        *reachedEnd = true; // must never run
    }
    TimedSequence StopSelf(bool* afterStop) {
        co_await Wait::NextFrame();
        StopAllSequences();
        *afterStop = true; // runs: a stop takes effect at the next suspension
        co_await Wait::NextFrame();
        *afterStop = false;
    }
};
} // namespace

TEST_F(TimedSequenceTest, DestroyingTheObjectWhileItsSequencesWaitIsSafe) {
    auto& victim = engine.CreateObject("victim");
    auto& owner = victim.AddComponent<Owner>();
    for (int i = 0; i < 3; ++i)
        owner.StartSequence(owner.Touch());
    StepFrames(10);
    victim.Destroy();
    // Thirty frames are half a second, about ten of the 0.05 second waits. A sequence left behind
    // would have resumed several times by then.
    StepFrames(30);
    EXPECT_EQ(engine.Sequences().RunningCount(), 0u);
    EXPECT_EQ(engine.Find("victim"), nullptr);
}

TEST_F(TimedSequenceTest, ASequenceMayDestroyItsOwnObject) {
    auto& victim = engine.CreateObject("victim");
    auto& owner = victim.AddComponent<Owner>();
    bool reachedEnd = false;
    owner.StartSequence(owner.DestroySelfThenContinue(&reachedEnd));
    StepFrames(5);
    EXPECT_FALSE(reachedEnd);
    EXPECT_EQ(engine.Find("victim"), nullptr);
}

TEST_F(TimedSequenceTest, ASequenceMayStopItsOwnComponentsSequences) {
    auto& owner = object.AddComponent<Owner>();
    bool afterStop = false;
    // The flag lives in the test and not in the component, so it can still be read after the
    // sequence has ended.
    owner.StartSequence(owner.StopSelf(&afterStop));
    StepFrames(5);
    EXPECT_TRUE(afterStop);
    EXPECT_EQ(engine.Sequences().RunningCount(owner), 0u);
}

TEST_F(TimedSequenceTest, SequencesResumeInStartOrder) {
    std::vector<int> order;
    struct Tagged : Component {
        std::vector<int>* order = nullptr;
        TimedSequence Note(int tag) {
            co_await Wait::NextFrame();
            order->push_back(tag);
        }
    };
    auto& a = engine.CreateObject("a").AddComponent<Tagged>();
    auto& b = engine.CreateObject("b").AddComponent<Tagged>();
    a.order = b.order = &order;
    // The object a was created first, but b starts first and also last. The expected 1, 2, 3 thus
    // rules out an order by object or by component.
    b.StartSequence(b.Note(1));
    a.StartSequence(a.Note(2));
    b.StartSequence(b.Note(3));
    engine.Step();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(TimedSequenceTest, DestroyingTheEngineWithWaitingSequencesIsSafe) {
    auto engine2 = std::make_unique<Engine>();
    auto& owner = engine2->CreateObject("o").AddComponent<Owner>();
    owner.StartSequence(owner.Touch());
    engine2->Step();
    // The sequence is suspended in the middle of its loop here. Tearing down the engine has to
    // free it without resuming it, and reaching the next line is the whole check.
    engine2.reset();
    SUCCEED();
}

TEST(TimedSequenceStart, AwakeMayStartSequences) {
    Engine engine;
    struct Early : Component {
        int steps = 0;
        void Awake() override { StartSequence(Count()); }
        TimedSequence Count() {
            for (;;) {
                ++steps;
                co_await Wait::NextFrame();
            }
        }
    };
    auto& early = engine.CreateObject("early").AddComponent<Early>();
    engine.Step();
    // Awake runs inside AddComponent and takes the first count before the call returns. The step
    // adds the second.
    EXPECT_EQ(early.steps, 2);
}
