/*
 * Runs a real engine one Step at a time and compares the exact order of component callbacks,
 * sequence resumes and listener calls with an expected list. Recorders, small local components and
 * listeners all append strings to one Journal passed by reference, so a single vector shows how
 * they interleave. Most tests clear the journal after setup, so that the comparison covers just
 * the frame or call under test. Activation, templates, deferred destruction, pause, quit and
 * shutdown are all checked this way.
 */
#include "Recorder.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

using namespace reelbay;
using test::Recorder;
using Journal = std::vector<std::string>;

namespace {

// Notes the sequence phase and the end of the frame in the journal.
class PhaseProbe : public Component {
public:
    explicit PhaseProbe(Journal& j) : journal(j) {}
    Journal& journal;

protected:
    // Starting the sequence here rather than in Awake means the first Step only brings it to its
    // first wait.
    void Start() override { StartSequence(Probe()); }

private:
    // The loop has no end: each frame resumes it twice, once for NextFrame and once for
    // EndOfFrame, which gives one entry of each kind per frame.
    TimedSequence Probe() {
        for (;;) {
            co_await Wait::NextFrame();
            journal.push_back("sequence");
            co_await Wait::EndOfFrame();
            journal.push_back("endOfFrame");
        }
    }
};

} // namespace

TEST(FrameOrder, PhasesRunInOrderWithExecutionOrderThenCreationOrder) {
    Engine engine;
    Journal j;
    auto& o = engine.CreateObject("o");
    // The orders 10, -5, 0 differ from the creation order on purpose, so the two ways of sorting
    // give different journals.
    o.AddComponent<Recorder>(j, "late", 10);
    o.AddComponent<Recorder>(j, "first", -5);
    o.AddComponent<Recorder>(j, "second", 0);
    // Awake and OnEnable run inside AddComponent, before any Step, so executionOrder has no say in
    // them yet.
    EXPECT_EQ(j, (Journal{"late.Awake", "late.OnEnable", "first.Awake", "first.OnEnable", "second.Awake",
                          "second.OnEnable"}));
    j.clear();
    engine.Step();
    // Each phase finishes for all components before the next begins, and within a phase they go by
    // ascending order: -5, 0, 10.
    EXPECT_EQ(j, (Journal{"first.Start", "second.Start", "late.Start", "first.Update", "second.Update",
                          "late.Update", "first.LateUpdate", "second.LateUpdate", "late.LateUpdate"}));
}

TEST(FrameOrder, SequencesResumeBetweenUpdateAndLateUpdateAndAtTheEnd) {
    Engine engine;
    Journal j;
    auto& o = engine.CreateObject("o");
    o.AddComponent<Recorder>(j, "r");
    o.AddComponent<PhaseProbe>(j);
    // This step uses up Start and parks the sequence at its first wait; only the full frame after
    // it is compared.
    engine.Step();
    j.clear();
    engine.Step();
    EXPECT_EQ(j, (Journal{"r.Update", "sequence", "r.LateUpdate", "endOfFrame"}));
}

TEST(FrameOrder, ComponentAddedDuringAFrameStartsBeforeItsFirstUpdateInTheNextFrame) {
    Engine engine;
    Journal j;
    struct Spawner : Component {
        Journal& j;
        explicit Spawner(Journal& journal) : j(journal) {}
        void Update() override {
            // The count reads 1 during the first Step. Without this check the second Step would
            // spawn another child and add its Awake to the journal.
            if (GetTime().FrameCount() == 1)
                GetEngine().CreateObject("child").AddComponent<Recorder>(j, "new");
        }
    };
    engine.CreateObject("spawner").AddComponent<Spawner>(j);
    engine.Step();
    // The child wakes at once inside the spawner's Update, yet gets no LateUpdate this frame
    // although that phase is still to come: it has not had its Start.
    EXPECT_EQ(j, (Journal{"new.Awake", "new.OnEnable"}));
    j.clear();
    engine.Step();
    EXPECT_EQ(j, (Journal{"new.Start", "new.Update", "new.LateUpdate"}));
}

TEST(FrameOrder, ActivationFollowsTheHierarchy) {
    Engine engine;
    Journal j;
    auto& parent = engine.CreateObject("parent");
    auto& child = engine.CreateObject("child", &parent);
    // The parent goes inactive before the component is added, so AddComponent has to hold Awake
    // back.
    parent.SetActive(false);
    child.AddComponent<Recorder>(j, "c");
    EXPECT_TRUE(j.empty()) << "no Awake while an ancestor is inactive";
    EXPECT_FALSE(child.ActiveInHierarchy());
    engine.Step();
    EXPECT_TRUE(j.empty());
    // Activation delivers the pending Awake and OnEnable during the call itself, with no Step in
    // between.
    parent.SetActive(true);
    EXPECT_EQ(j, (Journal{"c.Awake", "c.OnEnable"}));
    j.clear();
    // Awake comes once in a component's life, so toggling again brings only OnDisable and
    // OnEnable. Start is still owed, because no Step has run while the child was active.
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(j, (Journal{"c.OnDisable", "c.OnEnable"}));
    j.clear();
    engine.Step();
    EXPECT_EQ(j, (Journal{"c.Start", "c.Update", "c.LateUpdate"}));
}

TEST(FrameOrder, TemplateBuildsTheWholeTreeBeforeAwake) {
    Engine engine;
    Journal j;
    Template recipe("fish", [&j](SceneObject& root) {
        auto& r = root.AddComponent<Recorder>(j, "root");
        EXPECT_TRUE(j.empty()) << "Awake must wait until the recipe is done";
        // The tag is set after AddComponent, yet the journal reads "configured.Awake": fields set
        // by a recipe are in place before Awake sees them.
        r.tag = "configured";
        auto& tail = root.GetEngine().CreateObject("tail", &root);
        tail.AddComponent<Recorder>(j, "tail");
    });
    SceneObject& fish = engine.Instantiate(recipe, {1, 2, 0}, Quaternion::Euler(0, 180, 0));
    EXPECT_EQ(j, (Journal{"configured.Awake", "configured.OnEnable", "tail.Awake", "tail.OnEnable"}));
    EXPECT_EQ(fish.Name(), "fish");
    EXPECT_EQ(fish.Position(), (Vec3{1, 2, 0}));
    // The tail sits at the root's own origin, so it shares the root's world position whatever the
    // rotation.
    EXPECT_EQ(fish.FindChild("tail")->Position(), (Vec3{1, 2, 0}));

    SceneObject& parent = engine.CreateObject("parent");
    parent.SetPosition({10, 0, 0});
    // A recipe may switch its own root off, and Instantiate must leave it off.
    Template hidden("hidden", [](SceneObject& root) { root.SetActive(false); });
    SceneObject& h = engine.Instantiate(hidden, {11, 0, 0}, Quaternion::Identity(), &parent);
    EXPECT_FALSE(h.ActiveSelf());
    EXPECT_EQ(h.Parent(), &parent);
    // The position given to Instantiate is in world space: 11 under a parent at 10 leaves a local
    // x of 1.
    EXPECT_FLOAT_EQ(h.LocalPosition().x, 1.0f);
}

TEST(FrameOrder, DestroyIsDeferredToTheEndOfTheFrame) {
    Engine engine;
    Journal j;
    auto& victim = engine.CreateObject("victim");
    engine.CreateObject("victimChild", &victim).AddComponent<Recorder>(j, "child");
    victim.AddComponent<Recorder>(j, "v");
    struct Killer : Component {
        Journal& j;
        // Order -1 runs the killer before the recorders, so their Update for this frame is still
        // ahead when Destroy is called.
        explicit Killer(Journal& journal) : j(journal) { executionOrder = -1; }
        void Update() override {
            // The second Step is used so that the victims have already started and would otherwise
            // update in this frame.
            if (GetTime().FrameCount() == 2) {
                GetEngine().Find("victim")->Destroy();
                j.push_back(GetEngine().Find("victim") ? "found" : "missing");
                j.push_back(GetEngine().Find("victimChild") ? "found" : "missing");
            }
        }
    };
    engine.CreateObject("killer").AddComponent<Killer>(j);
    engine.Step();
    j.clear();
    engine.Step();
    // Destroy disables the whole subtree at once, parent first, hence both OnDisable entries come
    // before the Find results. OnDestroy follows only as the frame closes.
    EXPECT_EQ(j,
              (Journal{"v.OnDisable", "child.OnDisable", "found", "found", "v.OnDestroy", "child.OnDestroy"}))
        << "no updates after Destroy, still found until the frame ends";
    EXPECT_EQ(engine.Find("victim"), nullptr);
    EXPECT_EQ(engine.Find("victimChild"), nullptr);
    EXPECT_EQ(engine.ObjectCount(), 1u);
}

TEST(FrameOrder, ApplicationPauseAndQuitReachComponentsAndListeners) {
    Engine engine;
    Journal j;
    engine.CreateObject("o").AddComponent<Recorder>(j, "r");
    engine.applicationPaused.Add([&j](bool p) { j.push_back(p ? "list.Pause" : "list.Resume"); });
    engine.applicationQuitting.Add([&j] { j.push_back("list.Quit"); });
    engine.Step();
    j.clear();
    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(false);
    engine.Quit();
    engine.Quit();
    EXPECT_EQ(j, (Journal{"r.Pause", "list.Pause", "r.Resume", "list.Resume", "r.Quit"}))
        << "a quit is asked once; the quitting list waits for the shutdown";
    EXPECT_TRUE(engine.QuitRequested());
}

// What components keep (the shop's items) is written back in OnDestroy, so the shutdown
// destroys the scene before the quitting list flushes the store, and does it once.
TEST(FrameOrder, ShutdownDestroysEveryObjectBeforeTheQuittingListOnce) {
    Engine engine;
    Journal j;
    auto& parent = engine.CreateObject("parent");
    parent.AddComponent<Recorder>(j, "p");
    engine.CreateObject("child", &parent).AddComponent<Recorder>(j, "c");
    // This object was awake before it was switched off. It therefore still gets OnDestroy at
    // shutdown, but no Quit and no OnDisable.
    auto& idle = engine.CreateObject("idle");
    idle.AddComponent<Recorder>(j, "i");
    idle.SetActive(false);
    // Writing the object count into the entry shows that the scene is already empty when the list
    // is called.
    engine.applicationQuitting.Add(
        [&j, &engine] { j.push_back("list.Quit " + std::to_string(engine.ObjectCount())); });
    engine.Step();
    j.clear();
    engine.Shutdown();
    // Neither a second Shutdown nor a later Quit may add anything to the journal.
    engine.Shutdown();
    engine.Quit();
    EXPECT_EQ(j, (Journal{"p.Quit", "c.Quit", "p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy",
                          "i.OnDestroy", "list.Quit 0"}));
    EXPECT_TRUE(engine.IsShutDown());
}

TEST(FrameOrder, AnObjectDestroyedInAwakeNeverEnablesOrStarts) {
    Engine engine;
    Journal j;
    struct SelfRemoving : Recorder {
        using Recorder::Recorder;
        void Awake() override {
            Recorder::Awake();
            // Destroy is called while AddComponent is still waking the component, before OnEnable
            // has had its turn.
            Object().Destroy();
        }
    };
    engine.CreateObject("duplicate").AddComponent<SelfRemoving>(j, "d");
    engine.Step();
    // There is no OnDisable because the component was not enabled; OnDestroy still comes, since
    // Awake did run.
    EXPECT_EQ(j, (Journal{"d.Awake", "d.OnDestroy"}));
}
