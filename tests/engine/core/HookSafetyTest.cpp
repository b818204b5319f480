// Every engine loop that calls a hook must survive the hook creating, destroying, enabling or
// disabling anything. One small scene; each row lets one hook kind do one such thing once,
// in frame 3 (or just before it, for hooks that a call between frames sets off), and then
// checks what the engine promises. Run it under the asan preset as well: a loop that walks a
// list a hook reallocates shows up there.
#include "engine/core/Engine.h"

#include <gtest/gtest.h>
#include <map>

using namespace reelbay;

namespace {

// The moments at which the actor can act. OnDisable appears twice because the engine calls the
// same method for a plain deactivation and on the way to destruction, and the two must be tested
// apart. The values index the table in HookName.
enum class Hook {
    Awake,
    OnEnable,
    Start,
    Update,
    LateUpdate,
    Sequence,
    OnDisable,
    OnDisableFromDestroy,
    OnDestroy,
    TriggerEnter,
    PointerUpAsButton,
    OnPointer,
    ApplicationPause,
    ApplicationQuit,
};
// The things a hook may do to the scene. The values index the table in ActionName.
enum class Action {
    CreateObjects,
    CreateChildren,
    AdoptLater,
    AddComponents,
    DestroySelf,
    DestroyEarlier,
    DestroyLater,
    DisableSelf,
    EnableSelf,
    DisableOthers,
    EnableDormant,
};

const char* HookName(Hook h) {
    // Must list the names in the order of the enumerators, since the value is used directly as the
    // index.
    constexpr const char* names[] = {"Awake",
                                     "OnEnable",
                                     "Start",
                                     "Update",
                                     "LateUpdate",
                                     "Sequence",
                                     "OnDisable",
                                     "OnDisableFromDestroy",
                                     "OnDestroy",
                                     "TriggerEnter",
                                     "PointerUpAsButton",
                                     "OnPointer",
                                     "ApplicationPause",
                                     "ApplicationQuit"};
    return names[static_cast<int>(h)];
}
const char* ActionName(Action a) {
    constexpr const char* names[] = {"CreateObjects", "CreateChildren", "AdoptLater",   "AddComponents",
                                     "DestroySelf",   "DestroyEarlier", "DestroyLater", "DisableSelf",
                                     "EnableSelf",    "DisableOthers",  "EnableDormant"};
    return names[static_cast<int>(a)];
}
void PrintTo(Hook h, std::ostream* os) {
    *os << HookName(h);
}

// Enough to make every list the engine walks grow past its capacity.
constexpr int kMany = 40;

// What the probes saw, kept outside the engine so it outlives every component.
struct Tally {
    // Also the next free id: each probe takes the current count, so the ids run from 0 without
    // gaps.
    int probes = 0;
    std::map<int, int> onDestroyCalls;
    std::map<int, int> callsWhenFreed; // probes freed by the engine while it ran
    // Holds the frame of the first call only; an absent id means that the call never came.
    std::map<int, uint64_t> firstStart;
    std::map<int, uint64_t> firstUpdate;
    uint64_t firedAt = 0;     // the frame in which the actor's hook acted
    std::vector<int> created; // probes on the objects it made
    bool closing = false;     // the engine's own teardown frees without OnDestroy
};

// Reports its own lifecycle to the Tally under a fixed id, so that the test can still judge a
// component after it has been freed.
class Probe : public Component {
public:
    explicit Probe(Tally& t) : tally(t), id(t.probes++) {}
    ~Probe() override {
        // Copies the OnDestroy count at the moment of freeing. A later check can then tell a probe
        // that was freed without notice from one that was told twice.
        if (!tally.closing)
            tally.callsWhenFreed[id] = tally.onDestroyCalls[id];
    }
    Tally& tally;
    const int id;

protected:
    void Start() override { tally.firstStart.try_emplace(id, GetTime().FrameCount()); }
    void Update() override { tally.firstUpdate.try_emplace(id, GetTime().FrameCount()); }
    void OnDestroy() override { ++tally.onDestroyCalls[id]; }
};

// Does `action` the first time `hook` reaches it after it is armed.
class Actor : public Probe {
public:
    // The pointer flag is set whichever hook is under test, so all rows use the same kind of
    // actor.
    Actor(Tally& t, Hook h, Action a) : Probe(t), hook(h), action(a) { handlesPointer = true; }
    // Stays false through the first two frames, so hooks that run every frame do not act too
    // early.
    bool armed = false;
    SceneObject* earlier = nullptr;
    SceneObject* later = nullptr;
    SceneObject* dormant = nullptr;

protected:
    void Awake() override { Fire(Hook::Awake); }
    void OnEnable() override { Fire(Hook::OnEnable); }
    void Start() override {
        // The base call comes first so that the frame is recorded even when the action destroys or
        // disables this object.
        Probe::Start();
        StartSequence(Watch());
        Fire(Hook::Start);
    }
    void Update() override {
        Probe::Update();
        Fire(Hook::Update);
    }
    void LateUpdate() override { Fire(Hook::LateUpdate); }
    // Relies on the object already being marked as destroyed when Destroy calls OnDisable.
    void OnDisable() override { Fire(Object().IsDestroyed() ? Hook::OnDisableFromDestroy : Hook::OnDisable); }
    void OnDestroy() override {
        Probe::OnDestroy();
        Fire(Hook::OnDestroy);
    }
    void OnTriggerEnter(Collider&) override { Fire(Hook::TriggerEnter); }
    void OnPointerUpAsButton() override { Fire(Hook::PointerUpAsButton); }
    void OnPointer() override { Fire(Hook::OnPointer); }
    void OnApplicationPause(bool) override { Fire(Hook::ApplicationPause); }
    void OnApplicationQuit() override { Fire(Hook::ApplicationQuit); }

private:
    TimedSequence Watch() {
        for (;;) {
            co_await Wait::NextFrame();
            // The action may destroy the object that owns this sequence while the sequence itself
            // is running.
            Fire(Hook::Sequence);
        }
    }

    void Fire(Hook h) {
        if (h != hook || !armed)
            return;
        // Disarmed before acting, so if the action sets off the same hook again, the nested call
        // returns at once instead of recursing.
        armed = false;
        // Noted before the action runs, as the base for the frame in which new objects should
        // start.
        tally.firedAt = GetTime().FrameCount();
        Engine& engine = GetEngine();
        switch (action) {
        // Only this action records ids. Children and added components share the actor's fate and
        // may sit on an inactive or dying object, so no single start frame holds for them.
        case Action::CreateObjects:
            for (int i = 0; i < kMany; ++i)
                tally.created.push_back(engine.CreateObject("spawned").AddComponent<Probe>(tally).id);
            break;
        case Action::CreateChildren:
            for (int i = 0; i < kMany; ++i)
                engine.CreateObject("child", &Object()).AddComponent<Probe>(tally);
            break;
        case Action::AdoptLater:
            later->SetParent(&Object());
            break;
        case Action::AddComponents:
            // Grows the component list of the very object whose hook is being called.
            for (int i = 0; i < kMany; ++i)
                Object().AddComponent<Probe>(tally);
            break;
        case Action::DestroySelf:
            Object().Destroy();
            break;
        case Action::DestroyEarlier:
            earlier->Destroy();
            break;
        case Action::DestroyLater:
            later->Destroy();
            break;
        case Action::DisableSelf:
            Object().SetActive(false);
            break;
        case Action::EnableSelf:
            Object().SetActive(true);
            break;
        case Action::DisableOthers:
            earlier->SetActive(false);
            later->SetActive(false);
            break;
        case Action::EnableDormant:
            dormant->SetActive(true);
            break;
        }
    }

    const Hook hook;
    const Action action;
};

// The scene, in creation order: earlier, actor (with a child and a collider), later, dormant
// (inactive) and a wall whose collider overlaps the actor's once it is switched on.
struct HookScene {
    // Declared before the engine because members are destroyed in reverse order, and the probes
    // freed with the engine still read the tally.
    Tally tally;
    Engine engine;
    // Members are initialised in declaration order, so the order of these lines is the creation
    // order that makes one object earlier and another later than the actor.
    SceneObject& earlier = engine.CreateObject("earlier");
    SceneObject& actorObject = engine.CreateObject("actor");
    SceneObject& actorChild = engine.CreateObject("actorChild", &actorObject);
    SceneObject& later = engine.CreateObject("later");
    SceneObject& dormant = engine.CreateObject("dormant");
    SceneObject& wall = engine.CreateObject("wall");
    Actor* actor = nullptr; // until the hook runs: it may destroy the actor
    const Hook hook;

    HookScene(Hook h, Action a) : hook(h) {
        // Without this the first activation would be spent during setup, before the actor is
        // armed. Run switches the object on later instead.
        bool activatedByTrigger = h == Hook::Awake || h == Hook::OnEnable || h == Hook::Start;
        if (activatedByTrigger)
            actorObject.SetActive(false);
        // Made inactive before its probe is added, so that probe starts only if something
        // activates the object.
        dormant.SetActive(false);
        for (SceneObject* o : {&earlier, &actorChild, &later, &dormant, &wall})
            o->AddComponent<Probe>(tally);
        actor = &actorObject.AddComponent<Actor>(tally, h, a);
        actor->earlier = &earlier;
        actor->later = &later;
        actor->dormant = &dormant;
        actorObject.AddComponent<BoxCollider>();
        // No object is ever moved, so this collider already lies over the actor's and enabling it
        // is enough to cause a contact.
        wall.AddComponent<BoxCollider>().SetEnabled(false);
    }
    // The body runs before the members are destroyed, so the flag is set by the time the engine
    // frees its probes.
    ~HookScene() { tally.closing = true; }

    void Run() {
        // Two frames let the scene start and settle, so the next step is frame 3.
        engine.Step();
        engine.Step();
        actor->armed = true;
        switch (hook) {
        case Hook::Awake:
        case Hook::OnEnable:
        case Hook::Start:
            actorObject.SetActive(true);
            break;
        // The hooks in this and the following direct calls may act at once, between frames, while
        // the frame count is still 2.
        case Hook::OnDisable:
            actorObject.SetActive(false);
            break;
        case Hook::OnDisableFromDestroy:
        case Hook::OnDestroy:
            actorObject.Destroy();
            break;
        case Hook::TriggerEnter:
            wall.GetComponent<BoxCollider>()->SetEnabled(true);
            break;
        case Hook::PointerUpAsButton: {
            // Press and release are queued at the same spot for one step, so they count as a click
            // on the actor. The wall's collider is off and cannot take it.
            Vec2 onActor = engine.GetCamera().WorldToScreen(actorObject.Position()).xy();
            engine.GetInput().QueuePointerDown(onActor);
            engine.GetInput().QueuePointerUp(onActor);
            break;
        }
        case Hook::ApplicationPause:
            engine.SetApplicationPaused(true);
            break;
        case Hook::ApplicationQuit:
            engine.Quit();
            break;
        // These hooks come round by themselves in each frame, without any queued input, so arming
        // the actor is all it takes.
        case Hook::Update:
        case Hook::LateUpdate:
        case Hook::Sequence:
        case Hook::OnPointer:
            break;
        }
        actor = nullptr; // the hook may destroy it
        // Three frames leave room for objects made late in frame 3 to start in frame 4 and still
        // be seen running.
        for (int frame = 3; frame <= 5; ++frame)
            engine.Step();
    }

    // Objects made by a hook take part from the frame after it, unless the hook ran before
    // the Start phase of its frame (contacts) or in it.
    uint64_t ExpectedFirstFrame() const {
        // An Update that acts in frame 3 gives 4, a contact in frame 3 gives 3, and a pause sent
        // between frames has a frame count of 2 and so also gives 3.
        bool sameFrame = hook == Hook::TriggerEnter || hook == Hook::Start;
        return tally.firedAt + (sameFrame ? 0 : 1);
    }
};

// Each hook is one test case, and the eleven actions run inside it, which makes 14 times 11 or 154
// scenes.
class HookSafetyTest : public ::testing::TestWithParam<Hook> {};

TEST_P(HookSafetyTest, AnyActionInTheHookIsSafeAndKeepsTheLifecycleRules) {
    constexpr Action actions[] = {Action::CreateObjects, Action::CreateChildren, Action::AdoptLater,
                                  Action::AddComponents, Action::DestroySelf,    Action::DestroyEarlier,
                                  Action::DestroyLater,  Action::DisableSelf,    Action::EnableSelf,
                                  Action::DisableOthers, Action::EnableDormant};
    for (Action action : actions) {
        // The test's own name tells only the hook, so a failure needs the action added to it.
        SCOPED_TRACE(std::string(HookName(GetParam())) + " does " + ActionName(action));
        HookScene scene(GetParam(), action);
        scene.Run();
        Engine& engine = scene.engine;
        // If the hook never ran, most of the checks below would pass without having tested
        // anything.
        ASSERT_NE(scene.tally.firedAt, 0u) << "the hook never ran";

        // Objects the hook made start and update from the right frame.
        const std::vector<int>& created = scene.tally.created;
        // Forty, not eighty, also shows that the hook acted just once.
        EXPECT_EQ(created.size(), action == Action::CreateObjects ? static_cast<size_t>(kMany) : 0u);
        for (int id : created) {
            // Indexing gives 0 for a probe that never started, which matches no expected frame.
            EXPECT_EQ(scene.tally.firstStart[id], scene.ExpectedFirstFrame()) << "probe " << id;
            EXPECT_EQ(scene.tally.firstUpdate[id], scene.ExpectedFirstFrame()) << "probe " << id;
        }

        // The action took effect.
        switch (action) {
        case Action::DestroySelf:
            EXPECT_EQ(engine.Find("actor"), nullptr);
            EXPECT_EQ(engine.Find("actorChild"), nullptr) << "children go with their parent";
            break;
        case Action::DestroyEarlier:
            EXPECT_EQ(engine.Find("earlier"), nullptr);
            break;
        case Action::DestroyLater:
            EXPECT_EQ(engine.Find("later"), nullptr);
            break;
        case Action::DisableOthers:
            EXPECT_FALSE(scene.earlier.ActiveSelf());
            EXPECT_FALSE(scene.later.ActiveSelf());
            break;
        case Action::EnableDormant:
            EXPECT_TRUE(scene.dormant.ActiveSelf());
            // The activated object must have been started as well, not just flagged active.
            EXPECT_TRUE(scene.dormant.GetComponent<Probe>() &&
                        scene.tally.firstStart.count(scene.dormant.GetComponent<Probe>()->id));
            break;
        case Action::DisableSelf:
            // In the rows that destroy the actor the reference is dangling by now, so the lookup
            // by name has to come first.
            if (engine.Find("actor")) {
                EXPECT_FALSE(scene.actorObject.ActiveSelf());
            }
            break;
        case Action::EnableSelf:
            if (engine.Find("actor")) {
                // In the OnDisable row the action runs inside the SetActive(false) call that set
                // it off, and the inner SetActive(true) must win.
                EXPECT_TRUE(scene.actorObject.ActiveSelf());
            }
            break;
        case Action::AdoptLater:
            if (SceneObject* adopted = engine.Find("later")) {
                // If the actor is gone but the adopted object is still there, both sides are null,
                // so it must not keep a parent that no longer exists.
                EXPECT_EQ(adopted->Parent(), engine.Find("actor")) << "adopted, or gone with the actor";
            }
            break;
        case Action::CreateObjects:
        case Action::CreateChildren:
        case Action::AddComponents:
            break;
        }

        // Whatever still exists has not been told it is destroyed; then destroying it all
        // must tell every component ever made exactly once.
        for (const auto& o : engine.Objects())
            for (const auto& c : o->Components())
                if (auto* probe = dynamic_cast<Probe*>(c.get())) {
                    EXPECT_EQ(scene.tally.onDestroyCalls[probe->id], 0) << "probe " << probe->id;
                }
        // Collected first because Destroy runs hooks, and the engine's own list should not be
        // walked meanwhile. Roots are enough, as children go with their parents. The pointers hold
        // until the step below, since removal waits for the end of a frame.
        std::vector<SceneObject*> roots;
        for (const auto& o : engine.Objects())
            if (!o->Parent())
                roots.push_back(o.get());
        for (SceneObject* root : roots)
            root->Destroy();
        engine.Step();
        EXPECT_EQ(engine.ObjectCount(), 0u);
        // Covers every probe ever made, including those freed in earlier frames and the one on the
        // dormant object, which must get its OnDestroy even if it was never activated.
        for (int id = 0; id < scene.tally.probes; ++id) {
            ASSERT_TRUE(scene.tally.callsWhenFreed.count(id)) << "probe " << id << " was never freed";
            EXPECT_EQ(scene.tally.callsWhenFreed[id], 1) << "OnDestroy calls of probe " << id;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryHook, HookSafetyTest,
                         ::testing::Values(Hook::Awake, Hook::OnEnable, Hook::Start, Hook::Update,
                                           Hook::LateUpdate, Hook::Sequence, Hook::OnDisable,
                                           Hook::OnDisableFromDestroy, Hook::OnDestroy, Hook::TriggerEnter,
                                           Hook::PointerUpAsButton, Hook::OnPointer, Hook::ApplicationPause,
                                           Hook::ApplicationQuit),
                         [](const ::testing::TestParamInfo<Hook>& row) {
                             // Test name suffixes may hold only letters, digits and underscores,
                             // which the hook names satisfy.
                             return std::string(HookName(row.param));
                         });

} // namespace
