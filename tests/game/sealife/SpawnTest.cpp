/*
 * Checks how a pool fills the sea: where fish and creatures start, which creature slots wake, and
 * how the remaining fish are released from the two sides. BuildPool wires both spawners under an
 * inactive pool and activates it; the first engine step then puts out the creatures and the first
 * four fish. Later steps release more fish on a timer, sixty steps to a second. The session's
 * count of active fish and the sea's spawn points and side queues are shared state, which some
 * tests set directly to reach a case. Before a second pool is built, the old one is destroyed and
 * the engine stepped.
 */
#include "SeaLifeWorld.h"
#include "engine/core/Template.h"
#include "game/sealife/Fish.h"
#include "game/sealife/SecondaryFishes.h"
#include "game/sealife/SpawnFishes.h"
#include "game/sealife/SpawnSecondary.h"
#include "game/shared/SeaState.h"
#include "game/shared/SessionState.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

using namespace reelbay;

namespace {

// A pool with fish that stay where they are put and 14 creature slots whose templates are
// named after their slot.
class SpawnTest : public test::SeaLifeWorld {
protected:
    void SetUp() override {
        SeaLifeWorld::SetUp();
        fishTemplate = Template("Fish", [this](SceneObject& root) {
            auto& fish = root.AddComponent<Fish>();
            fish.cameraWorldspaceCoordinates = &bounds;
            // Zero speed keeps a fish at the x it was given, so a test can read its release
            // position afterwards.
            fish.horMinSpeed = fish.horMaxSpeed = fish.vertMinSpeed = fish.vertMaxSpeed = 0.0f;
            fish.minHorBorder = -2.0f;
            fish.maxHorBorder = 2.0f;
        });
        schoolTemplate = Template("SchoolFish", [this](SceneObject& root) {
            root.AddComponent<BoxCollider>().size = {0.05f,
                                                     0.05f}; // small, so the hook finds only the leader
            auto& fish = root.AddComponent<Fish>();
            fish.cameraWorldspaceCoordinates = &bounds;
            fish.horMinSpeed = fish.horMaxSpeed = 0.5f;
            fish.vertMinSpeed = fish.vertMaxSpeed = 0.1f;
            fish.minVertBorder = -0.9f;
            fish.maxVertBorder = 0.9f;
            fish.minHorBorder = -2.0f;
            fish.maxHorBorder = 2.0f;
            // Equal limits take chance out of the school's size: three fish, the leader included.
            fish.schoolMin = fish.schoolMax = 3;
        });
        // Slots 0 to 13 are the numbers that the group test below sorts into four groups plus slot
        // 7.
        for (int slot = 0; slot < 14; ++slot)
            slots.emplace_back("Slot" + std::to_string(slot), [this](SceneObject& root) {
                auto& creature = root.AddComponent<SecondaryFishes>();
                creature.cameraWorldspaceCoordinates = &bounds;
                creature.horMinSpeed = creature.horMaxSpeed = creature.vertMinSpeed = creature.vertMaxSpeed =
                    0;
                creature.minHorBorder = -2.0f; // never turned here
                creature.maxHorBorder = 2.0f;
            });
    }

    // Runs no frame itself: the fish are made in the caller's first engine step. The schooling
    // test relies on that gap to swap the fish list after this call.
    void BuildPool(int quantity, float respawnPeriod) {
        pool = &engine.CreateObject("FishesPool");
        pool->SetActive(false); // wired before it wakes, as the scene does
        // Created first on purpose: the creature spawner must still start first.
        fishes = &engine.CreateObject("SpawnFishes", pool).AddComponent<SpawnFishes>();
        fishes->cameraWorldspaceCoordinates = &bounds;
        // With a single entry the spawner has no choice of kind, so the fish differ only in name,
        // place and side.
        fishes->Fishes = {&fishTemplate};
        fishes->quantity = quantity;
        fishes->respawnPeriod = respawnPeriod;
        creatures = &engine.CreateObject("SpawnSecondary", pool).AddComponent<SpawnSecondary>();
        creatures->cameraWorldspaceCoordinates = &bounds;
        // Only addresses are handed over, so slots must be complete by now and must not grow while
        // the pool is in use.
        for (const Template& t : slots)
            creatures->Secondary.push_back(&t);
        pool->SetActive(true);
    }
    // The index in SecondaryList is the slot number. Results come out in ascending order, so two
    // runs can be compared directly.
    std::vector<int> ActiveSlots() const {
        std::vector<int> out;
        for (size_t s = 0; s < creatures->SecondaryList.size(); ++s)
            if (creatures->SecondaryList[s]->ActiveSelf())
                out.push_back(static_cast<int>(s));
        return out;
    }
    // Lists names in child order and skips inactive children, so a fish that has not come out yet
    // does not count.
    std::vector<std::string> ActiveFish() const {
        std::vector<std::string> out;
        for (SceneObject* child : fishes->Object().Children())
            if (child->ActiveSelf())
                out.push_back(child->Name());
        return out;
    }

    Template fishTemplate;
    Template schoolTemplate;
    std::vector<Template> slots;
    // BuildPool sets all three pointers. After the pool is destroyed they must not be used until
    // the next BuildPool.
    SceneObject* pool = nullptr;
    SpawnFishes* fishes = nullptr;
    SpawnSecondary* creatures = nullptr;
};

TEST_F(SpawnTest, SpawnPointsLieOnTheDiagonalAndTheFirstFourFishTakeThem) {
    // An odd level keeps slot 7 out, which makes the creature count exactly four.
    SessionOf(engine).currentLevel = 3;
    BuildPool(10, 5.0f);
    engine.Step();
    EXPECT_FLOAT_EQ(creatures->xBorder, -2.5f);
    EXPECT_FLOAT_EQ(creatures->yBorder, -1.25f);
    // Ten points, four creatures (odd level), four fish: two left.
    EXPECT_EQ(SeaOf(engine).Positions.size(), 2u);
    // Gathers the x of creatures, fish and unused points. Two of them on the same point would
    // collapse into one entry, so ten entries (4 + 4 + 2) prove that no point was handed out
    // twice.
    std::set<float> xs;
    for (SceneObject* child : creatures->Object().Children())
        if (child->ActiveSelf())
            xs.insert(child->Position().x);
    for (SceneObject* child : fishes->Object().Children())
        if (child->ActiveSelf())
            xs.insert(child->Position().x);
    for (const Vec3& p : SeaOf(engine).Positions)
        xs.insert(p.x);
    ASSERT_EQ(xs.size(), 10u) << "every point used once";
    // A set iterates in ascending order, so the walk goes from the left end in nine equal gaps:
    // -2.5, -1.944, -1.389 and so on up to 2.5.
    float expected = -2.5f;
    for (float x : xs) {
        EXPECT_NEAR(x, expected, 1e-4f);
        expected += 5.0f / 9.0f;
    }
    EXPECT_EQ(ActiveFish(), (std::vector<std::string>{"Fish0", "Fish1", "Fish2", "Fish3"}));
    // Creatures count as well as fish: 4 + 4.
    EXPECT_EQ(SessionOf(engine).activeFishes, 8);
}

TEST_F(SpawnTest, SlotsComeFromTheirGroupsAndSlotSevenOnlyOnEvenLevels) {
    // The groups A to D in order. They do not overlap, and together with slot 7 they cover all 14
    // slots, so one hit per group plus the total size leaves no room for a stray slot.
    const std::vector<std::set<int>> groups{{0, 8, 9}, {1, 4, 10, 11}, {2, 5, 12}, {3, 6, 13}};
    for (int level : {1, 2, 7, 8, 49, 50}) {
        // Every round starts from fresh states, so spawn points and counts of the previous level
        // cannot leak into this one.
        EmplaceGameStates(engine);
        SessionOf(engine).currentLevel = level;
        BuildPool(6, 5.0f);
        engine.Step();
        std::vector<int> active = ActiveSlots();
        const bool even = level % 2 == 0;
        ASSERT_EQ(active.size(), even ? 5u : 4u) << "level " << level;
        EXPECT_EQ(std::count(active.begin(), active.end(), 7), even ? 1 : 0);
        for (const auto& group : groups) {
            int hits = 0;
            for (int s : active)
                hits += group.count(s) ? 1 : 0;
            EXPECT_EQ(hits, 1) << "level " << level;
        }
        // A and C swim left, B and D right.
        for (int s : active) {
            if (s == 7)
                continue;
            const bool left = groups[0].count(s) || groups[2].count(s);
            EXPECT_EQ(creatures->SecondaryList[static_cast<size_t>(s)]->EulerAngles().y,
                      left ? 180.0f : 0.0f);
        }
        // The step lets the engine run a frame after the destruction, before the next round puts
        // in new states and builds another pool of the same name.
        pool->Destroy();
        engine.Step();
    }
}

TEST_F(SpawnTest, SameSeedSameSea) {
    std::vector<int> first;
    for (int run = 0; run < 2; ++run) {
        EmplaceGameStates(engine);
        // The seed has to be set before the pool spawns, because the choice of slots draws on this
        // generator. Both runs must start from the same point in its sequence.
        engine.GetRandom().Seed(7);
        BuildPool(6, 5.0f);
        engine.Step();
        if (run == 0)
            first = ActiveSlots();
        else
            EXPECT_EQ(ActiveSlots(), first);
        pool->Destroy();
        engine.Step();
    }
}

TEST_F(SpawnTest, ReleasesAlternateStartingRightAtAShrinkingInterval) {
    SessionOf(engine).currentLevel = 50; // half of the period: 1 s
    BuildPool(8, 2.0f);
    engine.Step();
    std::vector<std::pair<int, float>> releases; // frame, x of the released fish
    // Frame 1 was the step above. Four of the eight fish are out already, so the loop ends after
    // four releases; at about 60 frames each the last one falls near frame 242, inside the limit
    // of 300.
    for (int frame = 2; frame <= 300 && fishes->spawnedCounter < 8; ++frame) {
        // Fish are numbered from 0 in the order they come out here, so the count before the step
        // is also the number of the fish released in it.
        const int before = fishes->spawnedCounter;
        engine.Step();
        if (fishes->spawnedCounter > before) {
            SceneObject* fish = engine.Find("Fish" + std::to_string(before));
            releases.emplace_back(frame, fish->Position().x);
        }
    }
    ASSERT_EQ(releases.size(), 4u);
    EXPECT_GT(releases[0].second, 0) << "the first from the right";
    EXPECT_LT(releases[1].second, 0);
    EXPECT_GT(releases[2].second, 0);
    EXPECT_LT(releases[3].second, 0);
    EXPECT_NEAR(releases[0].first, 62, 1); // a second of timer, released the frame after
    EXPECT_NEAR(releases[1].first - releases[0].first, 60, 1);
    EXPECT_FLOAT_EQ(std::abs(releases[0].second), 2.5f) << "off screen, swimming in";
}

TEST_F(SpawnTest, QuantityFourAndFive) {
    // Four fish are all placed at the start, which leaves both side queues empty. The 200 steps
    // span more than six periods of 30 frames, and none of them may raise the counter.
    BuildPool(4, 0.5f);
    Steps(200);
    EXPECT_EQ(fishes->spawnedCounter, 4);
    EXPECT_EQ(ActiveFish().size(), 4u);
    pool->Destroy();
    engine.Step();

    EmplaceGameStates(engine);
    // Release waits unless the play screen is live, so the screen is set explicitly on the fresh
    // states.
    SessionOf(engine).uiState = UIStates::Game;
    BuildPool(5, 0.5f);
    engine.Step();
    EXPECT_EQ(ActiveFish().size(), 4u);
    // Half a second is 30 frames; ten more leave room for the release itself.
    Steps(40);
    EXPECT_EQ(ActiveFish().size(), 5u);
    EXPECT_TRUE(engine.Find("Fish4")->ActiveSelf()) << "the fifth is the right queue's";
    EXPECT_GT(engine.Find("Fish4")->Position().x, 0);
}

TEST_F(SpawnTest, ReleaseWaitsWhileTheSeaIsFullOrThePlayScreenIsNotLive) {
    BuildPool(10, 0.5f);
    engine.Step();
    // Thirteen is the lowest count that blocks a release and twelve the highest that lets one
    // through, as the end of this test shows.
    SessionOf(engine).activeFishes = 13;
    Steps(120);
    EXPECT_EQ(fishes->spawnedCounter, 4);
    EXPECT_TRUE(fishes->isRespawning);
    SessionOf(engine).activeFishes = 12;
    // The count now has room, so from here the screen alone holds the fish back.
    SessionOf(engine).uiState = UIStates::Pause;
    Steps(60);
    EXPECT_EQ(fishes->spawnedCounter, 4);
    SessionOf(engine).uiState = UIStates::Game;
    // One step is enough because the timer ran out long ago: the waiting release happens as soon
    // as both conditions hold.
    engine.Step();
    EXPECT_EQ(fishes->spawnedCounter, 5);
    EXPECT_EQ(SessionOf(engine).activeFishes, 13);
}

TEST_F(SpawnTest, ASchoolingFishBringsItsSchoolmatesWhoKeepWithItUntilItIsCaught) {
    BuildPool(10, 0.5f);
    // Still in time, since the fish are made in the first step. It replaces the motionless fish
    // with ones that swim and school.
    fishes->Fishes = {&schoolTemplate};
    engine.Step();
    EXPECT_EQ(fishes->spawnedCounter, 4) << "the first four take the spawn points, one by one";
    // Stops on the very frame of the release, while the three fish still share one x.
    while (fishes->spawnedCounter == 4)
        engine.Step();
    EXPECT_EQ(fishes->spawnedCounter, 7) << "the leader and two schoolmates";
    // Seven fish and four creatures, plus the creature of slot 7 on an even level.
    EXPECT_EQ(SessionOf(engine).activeFishes, 7 + 4 + (SessionOf(engine).currentLevel % 2 == 0));
    Fish& leader = *engine.Find("Fish4")->GetComponent<Fish>();
    // The queues take turns: Fish4, Fish6 and Fish8 wait on the right, the odd numbers on the
    // left. A school is drawn from its leader's own side, hence the gap in the numbers.
    std::vector<Fish*> mates{engine.Find("Fish6")->GetComponent<Fish>(),
                             engine.Find("Fish8")->GetComponent<Fish>()};
    for (Fish* mate : mates) {
        EXPECT_EQ(mate->SchoolLeader(), &leader);
        EXPECT_EQ(mate->Object().Position().x, leader.Object().Position().x) << "they come in together";
    }
    // Hold the release so only the three swim.
    SessionOf(engine).activeFishes = 100;
    Steps(240);
    // The fish came in from the right facing left. Forcing the turn on the leader alone shows that
    // the schoolmates follow it and do not turn by themselves.
    leader.turning = true;
    Steps(240);
    EXPECT_FALSE(leader.FacesLeft()) << "the leader turned round";
    for (Fish* mate : mates) {
        EXPECT_EQ(mate->SchoolLeader(), &leader);
        EXPECT_EQ(mate->FacesLeft(), leader.FacesLeft()) << "and its schoolmates with it";
        const Vec3 d = mate->Object().Position() - leader.Object().Position();
        EXPECT_LT(Vec2(d.x, d.y).Length(), Fish::kSchoolLeaveDistance);
    }
    // The hook is dipped at the leader's present position. With colliders only 0.05 wide it
    // touches no schoolmate, so their isCatched stays false.
    const Vec3 at = leader.Object().Position();
    DipHook(at);
    engine.Step();
    ASSERT_TRUE(leader.isCatched);
    for (Fish* mate : mates) {
        EXPECT_FALSE(mate->InSchool()) << "they swim on alone";
        EXPECT_FALSE(mate->isCatched);
    }
    // Runs two more seconds with the leader caught and the others on their own before the pool
    // goes.
    Steps(120);
    pool->Destroy();
    engine.Step();
}

TEST_F(SpawnTest, WhenOneSideRunsOutTheOtherSideReleasesAndNothingIsCountedForNoFish) {
    BuildPool(10, 0.5f);
    engine.Step();
    SeaOf(engine).leftQueue.clear(); // as if schools had taken that side's fish already
    // Taking off the four fish leaves the creatures, so the final check holds on odd and even
    // levels alike.
    const int creaturesOut = SessionOf(engine).activeFishes - 4;
    // About thirteen periods of 30 frames for three remaining fish. The many idle periods would
    // show up in activeFishes if an empty release were counted.
    Steps(400);
    EXPECT_EQ(SeaOf(engine).rightQueue.size(), 0u);
    EXPECT_EQ(ActiveFish().size(), 4u + 3u) << "the right side's three came out";
    EXPECT_EQ(SessionOf(engine).activeFishes, creaturesOut + 7) << "only fish that came out are counted";
}

} // namespace
