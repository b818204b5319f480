/*
 * Checks when colliders report contacts, what shapes they cover, how filters pair them and how
 * pointer taps find them. The fixture puts a small circle, the hook, and a box, the fish, at the
 * same spot, and Recorders on both write what they are told into a journal. Tests move, switch or
 * refilter the colliders, run a Step and count the new entries, since overlaps are compared from
 * step to step. The last test leaves the fixture and checks many moving colliders against a plain
 * test of every pair.
 */
#include "Recorder.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

using namespace reelbay;
using test::Recorder;
using Journal = std::vector<std::string>;

namespace {
struct PhysicsFixture : ::testing::Test {
    // Members are initialised in the order they are declared, so the engine has to come before the
    // object and collider references made from it.
    Engine engine;
    Journal j;
    SceneObject& hook = engine.CreateObject("hook");
    SceneObject& fish = engine.CreateObject("fish");
    CircleCollider& hookCollider = hook.AddComponent<CircleCollider>();
    BoxCollider& fishCollider = fish.AddComponent<BoxCollider>();
    void SetUp() override {
        hook.AddComponent<Recorder>(j, "hook");
        fish.AddComponent<Recorder>(j, "fish");
        hookCollider.radius = 0.1f;
        fishCollider.size = {1.0f, 0.4f};
        // Both objects start at the origin and overlap, so this step uses up their first contact
        // along with Start. Tests begin with the pair already touching and an empty journal.
        engine.Step();
        j.clear();
    }
    // Both sides log a contact, so one new contact counts as 2.
    int Contacts() {
        int n = 0;
        for (const auto& e : j)
            n += e.find("Trigger") != std::string::npos;
        return n;
    }
};
} // namespace

TEST_F(PhysicsFixture, ContactIsReportedOnceToBothSidesWhenOverlapBegins) {
    // The fixture leaves the pair touching. Moving apart for a step ends that contact, so the next
    // overlap counts as new.
    hook.SetPosition({5, 5, 0});
    engine.Step();
    j.clear();
    // The box is 1 wide and reaches x = 0.5; the circle of radius 0.1 at 0.45 covers 0.35 to 0.55,
    // so they overlap at the edge.
    hook.SetPosition({0.45f, 0.0f, 0});
    engine.Step();
    // Contacts are delivered before Update, so they are the first two entries of the step, and the
    // earlier created hook is told first.
    EXPECT_EQ(j[0], "hook.Trigger:fish");
    EXPECT_EQ(j[1], "fish.Trigger:hook");
    j.clear();
    engine.Step();
    EXPECT_EQ(Contacts(), 0) << "a lasting overlap is one contact";
    hook.SetPosition({5, 5, 0});
    // The step while apart matters: moving away and back between two steps would leave no gap to
    // notice.
    engine.Step();
    hook.SetPosition({0, 0, 0});
    engine.Step();
    EXPECT_EQ(Contacts(), 2) << "leaving and coming back is a new contact";
}

TEST_F(PhysicsFixture, SwitchingAColliderOnOverAnotherIsANewContact) {
    engine.Step();
    j.clear();
    // Nothing moves in this test. A step with the collider off is enough to end the contact, and
    // switching it on again must report it anew.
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
    // Two separate causes are tried: first a disabled collider on an active object, then an
    // enabled collider on an inactive object.
    fishCollider.SetEnabled(false);
    hook.SetPosition({0, 0, 0});
    engine.Step();
    fish.SetActive(false);
    fishCollider.SetEnabled(true);
    engine.Step();
    // The journal was last cleared in SetUp, so zero here covers every step of the test.
    EXPECT_EQ(Contacts(), 0);
}

TEST_F(PhysicsFixture, ShapesFollowRotationMirroringAndScale) {
    // With a width of 1 and an offset of 1 the box covers x from 0.5 to 1.5, so 1.4 is inside.
    // Turning 180 degrees about y mirrors that to -1.5 to -0.5, 90 degrees about z moves it to the
    // y axis, and a scale of 2 stretches it to 1 to 3, which takes in 2.9.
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
        // No Step runs between the changes, so the shape has to follow the current transform by
        // itself.
        EXPECT_EQ(fishCollider.ContainsPoint(c.point), c.inside)
            << "euler " << c.euler.y << "/" << c.euler.z << " point " << c.point.x << "," << c.point.y;
    }
    hookCollider.offset = {};
    hook.SetLocalScale({3, 1, 1});
    // Scaled by 3, the radius 0.1 becomes 0.3 and the circle reaches y = 0.65, past the point at
    // 0.6. With the y scale of 1 it would end at 0.45.
    hook.SetPosition({0, 0.35f, 0});
    EXPECT_TRUE(hookCollider.ContainsPoint({0, 0.6f})) << "circles take the larger scale";
}

TEST(PhysicsShapes, RotatedBoxesUseTheirRealOutline) {
    // The shapes are filled in by hand, so the corners and the min and max box must be kept in
    // agreement here.
    Collider::WorldShape a, b;
    // a diamond (a square turned 45 degrees) around the origin, half-diagonal 1
    a.corners = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
    a.min = {-1, -1};
    a.max = {1, 1};
    // a small square near the diamond's corner of its bounding box: outside the diamond
    b.corners = {{{0.8f, 0.8f}, {0.95f, 0.8f}, {0.95f, 0.95f}, {0.8f, 0.95f}}};
    b.min = {0.8f, 0.8f};
    b.max = {0.95f, 0.95f};
    // The bounding boxes overlap, so only the outlines can part these two. The diamond's edge is x
    // + y = 1, while the square's nearest corner has 0.8 + 0.8 = 1.6.
    EXPECT_FALSE(ShapesOverlap(a, b));
    Collider::WorldShape c;
    c.circle = true;
    // The centre lies (1.8 - 1) / sqrt(2), about 0.57, from the diamond's edge: a radius of 0.2
    // falls short and 0.6 reaches it.
    c.center = {0.9f, 0.9f};
    c.radius = 0.2f;
    c.min = {0.7f, 0.7f};
    c.max = {1.1f, 1.1f};
    EXPECT_FALSE(ShapesOverlap(a, c));
    c.radius = 0.6f;
    // The box does not follow the radius, so it is set again: 0.9 - 0.6 = 0.3 and 0.9 + 0.6 = 1.5.
    c.min = {0.3f, 0.3f};
    c.max = {1.5f, 1.5f};
    EXPECT_TRUE(ShapesOverlap(a, c));
}

TEST_F(PhysicsFixture, PointerReleasedOverTheSameColliderIsATap) {
    Camera& cam = engine.GetCamera();
    hook.SetPosition({5, 5, 0}); // out of the way
    // Pointer positions are in screen space, so world points are passed through the camera first.
    Vec2 onFish = cam.WorldToScreen({0, 0, 0}).xy();
    Vec2 offFish = cam.WorldToScreen({2, 3, 0}).xy();
    struct Case {
        Vec2 down, up;
        bool tap;
    } cases[] = {{onFish, onFish, true}, {onFish, offFish, false}, {offFish, onFish, false}};
    for (const auto& c : cases) {
        j.clear();
        engine.GetInput().QueuePointerDown(c.down);
        // Press and release fall in different steps, so the pressed collider has to be remembered
        // from one frame to the next.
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

TEST_F(PhysicsFixture, FiltersDecideWhichPairsMeet) {
    // A pair meets only if each category shares a bit with the other's mask. In the last row the
    // hook's 6 shares bit 4 with the fish's mask 4, and the fish's 8 is in the hook's mask 8.
    struct Case {
        uint32_t hookCategory, hookMask, fishCategory, fishMask;
        bool meet;
    } cases[] = {
        {1, ~0u, 1, ~0u, true}, // the defaults meet everything
        {2, 4, 4, 2, true},     // each in the other's mask
        {2, 4, 4, 1, false},    // the fish does not take the hook
        {2, 0, 4, 2, false},    // a mask of 0 meets nothing
        {6, 8, 8, 4, true},     // one shared bit is enough
    };
    for (const auto& c : cases) {
        hook.SetPosition({5, 5, 0});
        // This step apart ends the contact left by the previous row; without it a second meeting
        // row in succession would report nothing.
        engine.Step();
        hookCollider.category = c.hookCategory;
        hookCollider.mask = c.hookMask;
        fishCollider.category = c.fishCategory;
        fishCollider.mask = c.fishMask;
        j.clear();
        hook.SetPosition({0, 0, 0});
        engine.Step();
        EXPECT_EQ(Contacts(), c.meet ? 2 : 0)
            << c.hookCategory << "/" << c.hookMask << " with " << c.fishCategory << "/" << c.fishMask;
    }
}

TEST_F(PhysicsFixture, ChangingAFilterWhileTouchingIsNoNewContact) {
    // The two touch since the fixture's first step.
    fishCollider.category = 4;
    // Hook mask 4 still takes fish category 4, and the fish's mask is still the default that takes
    // everything, so the pair goes on meeting.
    hookCollider.mask = 4;
    engine.Step();
    hookCollider.category = 3;
    engine.Step();
    EXPECT_EQ(Contacts(), 0) << "the pair kept meeting and touching";
    fishCollider.mask = 0;
    // With mask 0 the pair is dropped for this step although the shapes still overlap, so
    // restoring the mask counts as a new contact.
    engine.Step();
    fishCollider.mask = ~0u;
    engine.Step();
    EXPECT_EQ(Contacts(), 2) << "not meeting for a step ends the contact";
}

TEST_F(PhysicsFixture, AColliderThatMeetsNothingCanStillBeTapped) {
    hook.SetPosition({5, 5, 0});
    // Mask 0 only rules out contacts with other colliders; finding what lies under the pointer
    // does not depend on it.
    fishCollider.mask = 0;
    const Vec2 onFish = engine.GetCamera().WorldToScreen({0, 0, 0}).xy();
    engine.GetInput().QueuePointerDown(onFish);
    engine.Step();
    engine.GetInput().QueuePointerUp(onFish);
    engine.Step();
    EXPECT_EQ(std::count(j.begin(), j.end(), "fish.PointerUp"), 1);
}

namespace {

// Moves its object along a straight line, bouncing inside a square.
class Drifter : public Component {
public:
    // Distance per step, not per second: Update adds it without any frame time.
    Vec2 velocity;

protected:
    void Update() override {
        Vec3 p = Object().Position();
        p.x += velocity.x;
        p.y += velocity.y;
        // The position is not clamped, so an object can pass the edge by one step before it turns:
        // 3.95 + 0.08 gives 4.03, and the next step brings it back to 3.95.
        if (std::abs(p.x) > 4.0f)
            velocity.x = -velocity.x;
        if (std::abs(p.y) > 4.0f)
            velocity.y = -velocity.y;
        Object().SetPosition(p);
    }
};

// Notes every contact it is told of: (its collider, the other one) by creation index.
class ContactLog : public Component {
public:
    explicit ContactLog(std::vector<std::pair<uint64_t, uint64_t>>& into) : log(into) {}
    std::vector<std::pair<uint64_t, uint64_t>>& log;

protected:
    void OnTriggerEnter(Collider& other) override {
        // The object's single collider is looked up through the base type, so circles and boxes
        // log alike. Both sides are told, so a contact shows up as (a, b) and as (b, a).
        log.emplace_back(Object().GetComponent<Collider>()->CreationIndex(), other.CreationIndex());
    }
};

} // namespace

// Many colliders in groups that meet themselves, each other, or one small group (the hook's
// case), some switched off and on and refiltered as they go: every step's contacts must be
// those that testing every pair finds.
TEST(PhysicsBroadPhase, FindsTheContactsThatTestingEveryPairFinds) {
    // The seed fixes every random choice below, so a failure can be repeated from the seed and
    // frame in its message.
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        Engine engine(seed);
        Random& random = engine.GetRandom();
        std::vector<std::pair<uint64_t, uint64_t>> log;
        std::vector<Collider*> colliders;
        // (category, mask): a self-meeting group, two large groups that meet each other, a
        // group of two meeting the second of those, and taps only.
        const std::pair<uint32_t, uint32_t> filters[] = {{1, 1}, {2, 4 | 8}, {4, 2}, {8, 2}, {16, 0}};
        for (int i = 0; i < 120; ++i) {
            const size_t large[] = {0, 1, 2, 4};
            // The first two colliders take filter 3, the small group; the others draw from the
            // remaining four filters.
            const auto [category, mask] = filters[i < 2 ? 3 : large[random.Range(0, 4)]];
            SceneObject& o = engine.CreateObject("c" + std::to_string(i));
            o.SetPosition({random.Range(-4.0f, 4.0f), random.Range(-4.0f, 4.0f), 0});
            o.SetEulerAngles({0, 0, random.Range(0.0f, 90.0f)});
            Collider* c = nullptr;
            // Every third collider is a circle, 40 of the 120, so circle, box and mixed pairs all
            // occur.
            if (i % 3 == 0) {
                auto& circle = o.AddComponent<CircleCollider>();
                circle.radius = random.Range(0.1f, 0.5f);
                c = &circle;
            } else {
                auto& box = o.AddComponent<BoxCollider>();
                box.size = {random.Range(0.1f, 1.2f), random.Range(0.1f, 0.6f)};
                c = &box;
            }
            c->category = category;
            c->mask = mask;
            colliders.push_back(c);
            o.AddComponent<Drifter>().velocity = {random.Range(-0.08f, 0.08f), random.Range(-0.08f, 0.08f)};
            o.AddComponent<ContactLog>(log);
        }
        std::vector<std::pair<uint64_t, uint64_t>> touching; // (lower, higher) creation index
        for (int frame = 0; frame < 200; ++frame) {
            // Something is switched off, back on, or refiltered now and then.
            Collider* changed = colliders[static_cast<size_t>(random.Range(0, 120))];
            if (frame % 7 == 0)
                changed->SetEnabled(!changed->Enabled());
            // Only the mask changes, not the category, so a pair may come to accept each other
            // from one side only, which must not count as meeting.
            if (frame % 11 == 0)
                changed->mask = filters[static_cast<size_t>(random.Range(0, 5))].second;
            log.clear();
            // What the next step must report: the pairs overlapping where the colliders will
            // be, by a test of every pair. The drifters move after the contacts, so the shapes
            // now are the ones the step sees.
            std::vector<std::pair<uint64_t, uint64_t>> now, expected;
            std::vector<Collider::WorldShape> shapes;
            // Disabled colliders get a shape as well, so that both vectors share the same indexes.
            for (const Collider* c : colliders)
                shapes.push_back(c->ComputeWorldShape());
            for (size_t a = 0; a < colliders.size(); ++a) {
                // Starting at a + 1 visits each pair once and puts the lower creation index first
                // in the key, as the colliders are stored in creation order.
                for (size_t b = a + 1; b < colliders.size(); ++b) {
                    const Collider& ca = *colliders[a];
                    const Collider& cb = *colliders[b];
                    if (!ca.IsActiveAndEnabled() || !cb.IsActiveAndEnabled() || !(ca.category & cb.mask) ||
                        !(cb.category & ca.mask) || !ShapesOverlap(shapes[a], shapes[b]))
                        continue;
                    const std::pair<uint64_t, uint64_t> key{ca.CreationIndex(), cb.CreationIndex()};
                    now.push_back(key);
                    // A pair that touched in the last step is a lasting overlap, so no report is
                    // expected for it.
                    if (std::find(touching.begin(), touching.end(), key) == touching.end()) {
                        expected.push_back(key);
                        expected.emplace_back(key.second, key.first);
                    }
                }
            }
            engine.Step();
            // Replaced as a whole: a pair that was apart, switched off or filtered out in this
            // step drops out and counts as new when it returns.
            touching = now;
            // The order of reports is not under test, so both lists are sorted. A missing, extra
            // or doubled report still makes them differ.
            std::sort(expected.begin(), expected.end());
            auto got = log;
            std::sort(got.begin(), got.end());
            ASSERT_EQ(got, expected) << "seed " << seed << " frame " << frame;
        }
    }
}
