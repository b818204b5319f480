/*
 * Drives a whole engine with a circle on one object and a box on another, then reads from a shared
 * journal which contact and tap hooks reached them. The fixture steps once and clears the journal,
 * so a test sees just what its own moves cause. Contacts and taps are worked out during Step, so
 * moving an object or queueing a pointer event shows no result until the next Step. The shape
 * tests skip the journal and ask the colliders, or ShapesOverlap itself, directly.
 */
#include "Recorder.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

using namespace reelbay;
using test::Recorder;
using Journal = std::vector<std::string>;

namespace {
struct PhysicsFixture : ::testing::Test {
    Engine engine;
    Journal j;
    // Members are initialised in the order they are declared, so the engine must come before the
    // objects it creates, and the objects before their colliders.
    SceneObject& hook = engine.CreateObject("hook");
    SceneObject& fish = engine.CreateObject("fish");
    CircleCollider& hookCollider = hook.AddComponent<CircleCollider>();
    BoxCollider& fishCollider = fish.AddComponent<BoxCollider>();
    void SetUp() override {
        hook.AddComponent<Recorder>(j, "hook");
        fish.AddComponent<Recorder>(j, "fish");
        // The circle reaches 0.1 from its centre and the box spans x -0.5 to 0.5 and y -0.2 to
        // 0.2. The positions in the tests are chosen against these numbers.
        hookCollider.radius = 0.1f;
        fishCollider.size = {1.0f, 0.4f};
        engine.Step();
        j.clear();
    }
    // Counts journal lines, not meetings: one contact is told to both sides and so adds 2.
    int Contacts() {
        int n = 0;
        for (const auto& e : j)
            n += e.find("Trigger") != std::string::npos;
        return n;
    }
};
} // namespace

TEST_F(PhysicsFixture, ContactIsReportedOnceToBothSidesWhenOverlapBegins) {
    hook.SetPosition({5, 5, 0});
    engine.Step();
    j.clear();
    // The circle now spans x 0.35 to 0.55 and crosses the box's right edge at 0.5, while its
    // centre is still inside.
    hook.SetPosition({0.45f, 0.0f, 0});
    engine.Step();
    EXPECT_EQ(j[0], "hook.Trigger:fish");
    EXPECT_EQ(j[1], "fish.Trigger:hook");
    j.clear();
    engine.Step();
    EXPECT_EQ(Contacts(), 0) << "a lasting overlap is one contact";
    hook.SetPosition({5, 5, 0});
    engine.Step();
    hook.SetPosition({0, 0, 0});
    engine.Step();
    EXPECT_EQ(Contacts(), 2) << "leaving and coming back is a new contact";
}

TEST_F(PhysicsFixture, SwitchingAColliderOnOverAnotherIsANewContact) {
    engine.Step();
    j.clear();
    // Nothing moves in this test. Switching off ends the overlap, so switching on again counts as
    // a beginning.
    hookCollider.SetEnabled(false);
    engine.Step();
    EXPECT_EQ(Contacts(), 0);
    hookCollider.SetEnabled(true);
    engine.Step();
    EXPECT_EQ(Contacts(), 2);
    j.clear();
    hook.SetActive(false);
    engine.Step();
    hook.SetActive(true);
    engine.Step();
    EXPECT_EQ(Contacts(), 2) << "reactivating the object counts too";
}

TEST_F(PhysicsFixture, NoContactsWithDisabledCollidersOrInactiveObjects) {
    hook.SetPosition({5, 5, 0});
    engine.Step();
    fishCollider.SetEnabled(false);
    hook.SetPosition({0, 0, 0});
    engine.Step();
    // The collider comes back on as its object goes inactive, so at every step since the hook
    // returned one of the two has blocked the contact.
    fish.SetActive(false);
    fishCollider.SetEnabled(true);
    engine.Step();
    EXPECT_EQ(Contacts(), 0);
}

TEST_F(PhysicsFixture, ShapesFollowRotationMirroringAndScale) {
    // With the offset the box spans x 0.5 to 1.5. A half turn about y mirrors that to -1.5 to
    // -0.5, a quarter turn about z puts it at y 0.5 to 1.5, and scale 2 stretches it to x 1 to 3,
    // which takes in 2.9.
    fishCollider.offset = {1.0f, 0.0f};
    struct Case {
        Vec3 euler;
        Vec3 scale;
        Vec2 point;
        bool inside;
    } cases[] = {
        {{0, 0, 0}, {1, 1, 1}, {1.4f, 0.0f}, true},    {{0, 0, 0}, {1, 1, 1}, {-1.0f, 0.0f}, false},
        {{0, 180, 0}, {1, 1, 1}, {-1.0f, 0.0f}, true}, {{0, 0, 90}, {1, 1, 1}, {0.0f, 1.4f}, true},
        {{0, 0, 90}, {1, 1, 1}, {1.0f, 0.0f}, false},  {{0, 0, 0}, {2, 2, 1}, {2.9f, 0.0f}, true},
    };
    for (const auto& c : cases) {
        fish.SetEulerAngles(c.euler);
        fish.SetLocalScale(c.scale);
        EXPECT_EQ(fishCollider.ContainsPoint(c.point), c.inside)
            << "euler " << c.euler.y << "/" << c.euler.z << " point " << c.point.x << "," << c.point.y;
    }
    hookCollider.offset = {};
    // The larger scale makes the radius 0.3, so the circle reaches up to y 0.65 and holds the
    // point at 0.6. With the y scale of 1 it would stop at 0.45.
    hook.SetLocalScale({3, 1, 1});
    hook.SetPosition({0, 0.35f, 0});
    EXPECT_TRUE(hookCollider.ContainsPoint({0, 0.6f})) << "circles take the larger scale";
}

TEST(PhysicsShapes, RotatedBoxesUseTheirRealOutline) {
    // The shapes are filled in by hand, so min and max have to be kept in step with the outline,
    // also when the radius changes below.
    Collider::WorldShape a, b;
    // a diamond (a square turned 45 degrees) around the origin, half-diagonal 1
    a.corners = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
    a.min = {-1, -1};
    a.max = {1, 1};
    // a small square near the diamond's corner of its bounding box: outside the diamond
    b.corners = {{{0.8f, 0.8f}, {0.95f, 0.8f}, {0.95f, 0.95f}, {0.8f, 0.95f}}};
    b.min = {0.8f, 0.8f};
    b.max = {0.95f, 0.95f};
    EXPECT_FALSE(ShapesOverlap(a, b));
    Collider::WorldShape c;
    c.circle = true;
    // The diamond's nearest edge is the line x + y = 1, about 0.57 from this centre. Radius 0.2
    // falls short of it although the bounding boxes overlap, and radius 0.6 reaches it.
    c.center = {0.9f, 0.9f};
    c.radius = 0.2f;
    c.min = {0.7f, 0.7f};
    c.max = {1.1f, 1.1f};
    EXPECT_FALSE(ShapesOverlap(a, c));
    c.radius = 0.6f;
    c.min = {0.3f, 0.3f};
    c.max = {1.5f, 1.5f};
    EXPECT_TRUE(ShapesOverlap(a, c));
}

TEST_F(PhysicsFixture, PointerReleasedOverTheSameColliderIsATap) {
    Camera& cam = engine.GetCamera();
    hook.SetPosition({5, 5, 0}); // out of the way
    Vec2 onFish = cam.WorldToScreen({0, 0, 0}).xy();
    Vec2 offFish = cam.WorldToScreen({2, 3, 0}).xy();
    struct Case {
        Vec2 down, up;
        bool tap;
    } cases[] = {{onFish, onFish, true}, {onFish, offFish, false}, {offFish, onFish, false}};
    // Press and release go into separate steps, so the collider under the pointer is looked up at
    // two different moments. The last two rows each miss the fish at one of them.
    for (const auto& c : cases) {
        j.clear();
        engine.GetInput().QueuePointerDown(c.down);
        engine.Step();
        engine.GetInput().QueuePointerUp(c.up);
        engine.Step();
        EXPECT_EQ(std::count(j.begin(), j.end(), "fish.PointerUp"), c.tap ? 1 : 0);
    }
    j.clear();
    engine.GetInput().QueuePointerDown(onFish);
    engine.Step();
    fishCollider.SetEnabled(false);
    engine.GetInput().QueuePointerUp(onFish);
    engine.Step();
    EXPECT_EQ(std::count(j.begin(), j.end(), "fish.PointerUp"), 0) << "a collider switched off in between";
}
