/*
 * Checks the ground that game code stands on: rotations and parent chains, lookup by name and
 * component type, the camera's conversions, sampled input, the clock, and the check for references
 * that were not set. Most tests build their own Engine, create a few objects and compare the
 * results with values worked out by hand. Results that pass through rotation or matrix arithmetic
 * are compared with a tolerance, while values that should come back untouched are compared
 * exactly.
 */
#include "engine/core/Collider.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

using namespace reelbay;

namespace {
void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
} // namespace

// The exact comparison asks for the angles as they were given, brought into the range from 0 up to
// 360. Recovering them from a rotation would add rounding and could return another triple for the
// same pose. For example 370 becomes 10, -10 becomes 350 and 720 becomes 0.
TEST(SceneObject, EulerAnglesReadBackExactlyAsSetNormalised) {
    Engine engine;
    auto& o = engine.CreateObject("fish");
    struct Case {
        Vec3 set, expected;
    } cases[] = {{{0, 180, 0}, {0, 180, 0}}, {{0, -180, 0}, {0, 180, 0}},
                 {{0, 0, -90}, {0, 0, 270}}, {{0, 180, 33.5f}, {0, 180, 33.5f}},
                 {{0, 0, 720}, {0, 0, 0}},   {{10, 370, -10}, {10, 10, 350}}};
    for (const auto& c : cases) {
        o.SetEulerAngles(c.set);
        EXPECT_EQ(o.EulerAngles(), c.expected);
        EXPECT_EQ(o.LocalEulerAngles(), c.expected);
    }
}

TEST(SceneObject, EulerFromARotationIsNormalised) {
    Engine engine;
    auto& o = engine.CreateObject("o");
    // Here no angles were given, so they have to be worked out from the rotation. That is why this
    // test allows a tolerance, yet still expects 270 and not -90.
    o.SetRotation(Quaternion::AngleAxis(-90, {0, 0, 1}));
    ExpectNear(o.EulerAngles(), {0, 0, 270});
    o.SetRotation(Quaternion::Euler(0, 180, 30));
    ExpectNear(o.EulerAngles(), {0, 180, 30});
}

TEST(SceneObject, HalfTurnAboutYMirrorsAndZTurns) {
    Engine engine;
    auto& o = engine.CreateObject("o");
    o.SetEulerAngles({0, 180, 0});
    // A half turn about y negates x and leaves y alone, which is how a flat picture is made to
    // face the other way. A positive turn about z runs counter-clockwise, taking +x to +y.
    ExpectNear(o.TransformPoint({1, 2, 0}), {-1, 2, 0});
    o.SetEulerAngles({0, 0, 90});
    ExpectNear(o.TransformPoint({1, 0, 0}), {0, 1, 0});
}

TEST(SceneObject, NlerpGoesHalfwayAlongTheShortArc) {
    Quaternion a = Quaternion::Euler(0, 0, 0);
    Quaternion b = Quaternion::Euler(0, 0, 90);
    ExpectNear(Quaternion::Nlerp(a, b, 0.5f).EulerAngles(), {0, 0, 45});
    // A factor beyond 1 is clamped, so 2.0 ends at b and does not overshoot to 180.
    ExpectNear(Quaternion::Nlerp(a, b, 2.0f).EulerAngles(), {0, 0, 90});
    // 350 -> 10 passes through 0, not 180
    ExpectNear(
        Quaternion::Nlerp(Quaternion::Euler(0, 0, 350), Quaternion::Euler(0, 0, 10), 0.5f).EulerAngles(),
        {0, 0, 0});
}

TEST(SceneObject, WorldTransformFollowsTheParentChain) {
    Engine engine;
    auto& boat = engine.CreateObject("boat");
    auto& bear = engine.CreateObject("bear", &boat);
    boat.SetPosition({2, 1, 0});
    boat.SetEulerAngles({0, 0, 90});
    boat.SetLocalScale({2, 2, 1});
    bear.SetLocalPosition({1, 0, 0});
    // The local point 1,0 is scaled to 2,0, turned to 0,2 and then moved by the boat's 2,1, which
    // gives 2,3. Scale comes first, then rotation, then position.
    ExpectNear(bear.Position(), {2, 3, 0});
    ExpectNear(bear.LossyScale(), {2, 2, 1});
    // Setting a world position under a parent has to run the chain backwards: the local position
    // becomes -0.5,1, which the boat's scale, turn and offset bring back to the origin.
    bear.SetPosition({0, 0, 0});
    ExpectNear(bear.Position(), {0, 0, 0});
    ExpectNear(boat.InverseTransformPoint(boat.TransformPoint({0.3f, -0.7f, 0})), {0.3f, -0.7f, 0});

    // Reparenting keeps the world pose by default.
    bear.SetParent(nullptr);
    ExpectNear(bear.Position(), {0, 0, 0});
    // The bear's own scale was 1 and its own angle 0. Both take over the boat's share when the
    // parent goes, or the bear would shrink and turn at that moment.
    ExpectNear(bear.LossyScale(), {2, 2, 1});
    ExpectNear(bear.EulerAngles(), {0, 0, 90});
}

TEST(SceneObject, ReparentingIntoItsOwnSubtreeIsRefused) {
    Engine engine;
    auto& a = engine.CreateObject("a");
    auto& b = engine.CreateObject("b", &a);
    // Accepting this would close a loop of a under b under a, and a walk up the parents would have
    // no end. The call leaves both links as they were.
    a.SetParent(&b);
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(b.Parent(), &a);
}

TEST(SceneObject, LookupByNameAndComponents) {
    Engine engine;
    auto& root = engine.CreateObject("root");
    auto& hook = engine.CreateObject("hook", &root);
    hook.SetTag("Hook");
    auto& box = hook.AddComponent<BoxCollider>();
    EXPECT_EQ(engine.Find("hook"), &hook);
    EXPECT_EQ(root.FindChild("hook"), &hook);
    EXPECT_EQ(root.FindInTree("hook"), &hook);
    EXPECT_EQ(engine.Find("nothing"), nullptr);
    EXPECT_TRUE(hook.CompareTag("Hook"));
    // Asking for the base class finds the derived collider, so callers need not know which shape
    // an object has.
    EXPECT_EQ(hook.GetComponent<Collider>(), &box);
    EXPECT_EQ(root.GetComponentInChildren<BoxCollider>(), &box);
    // Inactivity hides the component from a search through children unless the caller passes true.
    hook.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<BoxCollider>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<BoxCollider>(true), &box);
    EXPECT_EQ(engine.Find("hook"), &hook) << "inactive objects are found by name";
}

TEST(CameraAndInput, ScreenAndWorldConvertBothWays) {
    Camera cam;
    cam.SetPixelSize(720, 1280);
    cam.SetOrthographicSize(5);
    // Half the height times the aspect ratio: 5 * 720 / 1280 = 2.8125. The next lines show that
    // screen y grows upwards, with pixel 0,0 at the bottom left.
    EXPECT_FLOAT_EQ(cam.HalfWidth(), 2.8125f);
    ExpectNear(cam.ScreenToWorld({360, 640, 0}), {0, 0, 0});
    ExpectNear(cam.ScreenToWorld({0, 0, 0}), {-2.8125f, -5, 0});
    ExpectNear(cam.ScreenToWorld({720, 1280, 0}), {2.8125f, 5, 0});
    // The round trip ends in pixels, where numbers near 900 carry more float rounding than world
    // units do, hence the wider tolerance.
    ExpectNear(cam.WorldToScreen(cam.ScreenToWorld({100, 900, 0})), {100, 900, 0}, 1e-3f);
}

TEST(CameraAndInput, PointerAndKeysAreSampledPerFrame) {
    Engine engine;
    Input& in = engine.GetInput();
    in.QueuePointerDown({10, 20});
    engine.Step();
    EXPECT_TRUE(in.PointerPressedThisFrame());
    EXPECT_TRUE(in.PointerHeld());
    EXPECT_EQ(in.PointerPosition(), (Vec2{10, 20}));
    in.QueuePointerMove({30, 40});
    engine.Step();
    EXPECT_FALSE(in.PointerPressedThisFrame());
    EXPECT_TRUE(in.PointerHeld());
    EXPECT_EQ(in.PointerPosition(), (Vec2{30, 40}));
    in.QueuePointerUp({30, 40});
    // The press being released was taken two frames ago, so this release need not wait and shares
    // its frame with the key press.
    in.QueueKeyDown(Key::Escape);
    engine.Step();
    EXPECT_TRUE(in.PointerReleasedThisFrame());
    EXPECT_FALSE(in.PointerHeld());
    EXPECT_TRUE(in.KeyPressedThisFrame(Key::Escape));
    engine.Step();
    EXPECT_FALSE(in.KeyPressedThisFrame(Key::Escape));
    EXPECT_TRUE(in.KeyHeld(Key::Escape));
    // a tap inside one frame: pressed in it, released in the next
    in.QueuePointerDown({1, 1});
    in.QueuePointerUp({1, 1});
    engine.Step();
    EXPECT_TRUE(in.PointerPressedThisFrame());
    EXPECT_FALSE(in.PointerReleasedThisFrame());
    engine.Step();
    EXPECT_FALSE(in.PointerPressedThisFrame());
    EXPECT_TRUE(in.PointerReleasedThisFrame());
    EXPECT_FALSE(in.PointerHeld());
}

TEST(TimeTest, ScaledAndRealClocksAndTheClamp) {
    Time t;
    t.SetTimeScale(0.5f);
    t.BeginFrame(0.02);
    EXPECT_FLOAT_EQ(t.DeltaTime(), 0.01f);
    EXPECT_FLOAT_EQ(t.UnscaledDeltaTime(), 0.02f);
    t.BeginFrame(50.0); // a debugger stop
    // The 50 seconds are cut to the limit before they reach either clock. Real time is then 0.02 +
    // 0.1 = 0.12, and game time at half speed is 0.06.
    EXPECT_FLOAT_EQ(t.UnscaledDeltaTime(), static_cast<float>(Time::kMaxRealFrameTime));
    EXPECT_NEAR(t.RealTimeSinceStart(), 0.12f, 1e-6f);
    EXPECT_NEAR(t.TimeSinceStart(), 0.06f, 1e-6f);
    t.SetTimeScale(-1.0f);
    // A negative scale is held at 0, so game time can stop but not run backwards.
    EXPECT_EQ(t.TimeScale(), 0.0f);
    EXPECT_EQ(t.FrameCount(), 2u);
}

namespace {
// A component that cannot work without its designer reference.
class NeedsTarget : public Component {
public:
    SceneObject* target = nullptr;
    bool ready = false;

protected:
    void Awake() override {
        // Require reports an unset reference and returns false. Leaving here keeps ready false,
        // which is how the test sees that the rest of Awake did not run.
        if (!Require(target, "target"))
            return;
        ready = true;
    }
};
} // namespace

TEST(ContractDeathTest, AMissingDesignerReferenceStopsDebugBuildsNamingTheObjectAndTheField) {
    Engine engine;
    SceneObject& wired = engine.CreateObject("Wired");
    // An inactive object puts off Awake, which leaves time to set the reference before
    // SetActive(true) triggers the check.
    wired.SetActive(false);
    auto& component = wired.AddComponent<NeedsTarget>();
    component.target = &wired;
    wired.SetActive(true);
    EXPECT_TRUE(component.ready);
    EXPECT_TRUE(component.Enabled());

    // Added to an active object, it wakes at once, before anything could set the reference.
    EXPECT_DEBUG_DEATH(engine.CreateObject("Hook").AddComponent<NeedsTarget>(),
                       "Hook: NeedsTarget\\.target is not set");
#ifdef NDEBUG
    // A release build goes on without it: one log line, and the component stays off.
    auto* unwired = engine.Find("Hook")->GetComponent<NeedsTarget>();
    // With NDEBUG the death macro simply runs its statement in this process, so the object it
    // created can be found here. In a debug build it is run in a child process that dies.
    ASSERT_NE(unwired, nullptr);
    EXPECT_FALSE(unwired->ready);
    EXPECT_FALSE(unwired->Enabled());
    engine.Step();
#endif
}
