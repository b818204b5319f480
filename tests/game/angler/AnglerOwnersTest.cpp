/*
 * Checks that the angler's state can be changed through the bear's and the rod's requests but not
 * written through an ordinary engine reference. The static assertions settle the second half when
 * the file is compiled. The tests settle the first half: each table row puts in a full snapshot of
 * both machines, makes one call, then compares the call's answer and a new snapshot with the
 * expected ones. Snapshots go in through AnglerStateTestAccess, so no row has to be played up to.
 */
#include "AnglerWorld.h"
#include "game/angler/AnglerState.h"
#include "game/shared/SceneSecondaryFishType.h"
#include "tests/game/angler/AnglerStateTestAccess.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <type_traits>
#include <utility>

namespace reelbay::test {
namespace {

using B = bearStates;
using R = FRodStates;

// Outside the bear and the rod the angler's state can be read, never written.
template <class Store>
concept HandsOutWritableState = requires(const Engine& engine) {
    // The call is named through a template parameter so that a failed access check makes the
    // concept false instead of stopping the build. A missing Writable would make it false too, but
    // AnglerStateTestAccess::Of makes the same call and would then no longer compile.
    Store::Writable(engine);
};
static_assert(!HandsOutWritableState<AnglerStateStore>);
static_assert(std::is_same_v<decltype(AnglerOf(std::declval<const Engine&>())), const AnglerState&>);
static_assert(std::is_same_v<decltype(std::declval<const AnglerStateStore&>().State()), const AnglerState&>);
// The double parentheses matter: they make decltype give the type of the expression, a const
// reference. With single ones it would give the member's plain enum type, which can't be assigned
// to as a temporary, so the check would pass even for a writable state.
static_assert(!std::is_assignable_v<decltype((AnglerOf(std::declval<const Engine&>()).bearState)), B>);
static_assert(!std::is_assignable_v<decltype((AnglerOf(std::declval<const Engine&>()).rodState)), R>);

// What the machines hold between frames.
struct Machines {
    B bear;
    R rod;
    bool hasFish;
    // Can outlast the fish: emptying the hook clears hasFish but leaves type 3 here, while a whale
    // letting go sets it back to 0.
    int fishType;
    bool isHook;
    // Compares all five fields, so a request that changes one field too many fails its row.
    bool operator==(const Machines&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Machines& m) {
    return out << ToString(m.bear) << "/" << ToString(m.rod) << " hasFish " << m.hasFish << " fishType "
               << m.fishType << " isHook " << m.isHook;
}

class AnglerOwnersTest : public AnglerWorld {
protected:
    // Hides AnglerWorld::Now, which returns the two states and the animation. Trace still uses
    // that one, since neither is virtual.
    Machines Now() const {
        const AnglerState& a = AnglerOf(engine);
        return {a.bearState, a.rodState, a.hasFish, a.fishType, a.isHook};
    }
    // Writes just the five compared fields. The rest of the angler's state, such as its angle and
    // positions, keeps what earlier rows left there.
    void Put(const Machines& m) {
        AnglerState& a = AnglerStateTestAccess::Of(engine);
        a.bearState = m.bear;
        a.rodState = m.rod;
        a.hasFish = m.hasFish;
        a.fishType = m.fishType;
        a.isHook = m.isHook;
    }
};

// Every request and notice, from the state it is made in to the state it leaves; a refused one
// leaves everything as it was.
TEST_F(AnglerOwnersTest, RequestsMoveTheMachinesByTheOwnersRules) {
    const Machines sinking{B::HookDown, R::HookDown, false, 0, true};
    const Machines holding{B::Waiting, R::HookUp, true, 3, true};
    const int shoe = static_cast<int>(SceneSecondaryFishType::Shoe);
    const int whale = static_cast<int>(SceneSecondaryFishType::Whale);
    struct Case {
        const char* what;
        Machines before;
        // Calls that return nothing are written as "call, true" in the table, so their rows test
        // the state left behind and not an answer.
        std::function<bool()> request; // true when taken
        bool taken;
        Machines after;
    };
    const Engine& e = engine;
    // For example, fish 7 on the sinking hook is taken and leaves SmallFishPull, HookUp and type
    // 7. The same call on the holding hook returns false, and type 3 stays.
    const Case cases[] = {
        {"a fish bites an empty hook",
         sinking,
         [&] { return FRod::NotifyFishHooked(e, 7); },
         true,
         {B::SmallFishPull, R::HookUp, true, 7, true}},
        {"a fish bites a taken hook", holding, [&] { return FRod::NotifyFishHooked(e, 7); }, false, holding},
        {"a shoe is fished up",
         sinking,
         [&] { return FRod::NotifyCreatureHooked(e, SceneSecondaryFishType::Shoe); },
         true,
         {B::SecondaryFishPull, R::HookUp, true, shoe, true}},
        {"a whale takes the line",
         sinking,
         [&] { return FRod::NotifyCreatureHooked(e, SceneSecondaryFishType::Whale); },
         true,
         {B::FollowFish, R::Stop, true, whale, true}},
        {"a skate shocks",
         sinking,
         [&] { return FRod::NotifyCreatureHooked(e, SceneSecondaryFishType::Skat2); },
         true,
         {B::GetShocked, R::Stop, true, static_cast<int>(SceneSecondaryFishType::Skat2), true}},
        {"a diver knocks the hook away",
         sinking,
         [&] { return FRod::NotifyCreatureHooked(e, SceneSecondaryFishType::Diver); },
         true,
         {B::Waiting, R::HookUp, true, static_cast<int>(SceneSecondaryFishType::Diver), true}},
        {"a creature meets a taken hook", holding,
         [&] { return FRod::NotifyCreatureHooked(e, SceneSecondaryFishType::Whale); }, false, holding},
        {"the whale gets going",
         {B::Swim, R::Stop, true, whale, true},
         [&] { return FRod::NotifyCreatureDrags(e), true; },
         true,
         {B::Swim, R::FollowWhale, true, whale, true}},
        {"the whale lets go",
         {B::Swim, R::FollowWhale, true, whale, true},
         [&] { return FRod::NotifyCreatureLetGo(e), true; },
         true,
         {B::Swim, R::HookUp, false, 0, true}},
        {"the bear rests after the drag",
         {B::Waiting, R::Waiting, false, 0, true},
         [&] { return Bear::RequestRestAfterDrag(e); },
         true,
         {B::Idle, R::Waiting, false, 0, true}},
        {"the bear is still busy after the drag",
         {B::Swim, R::HookUp, false, 0, true},
         [&] { return Bear::RequestRestAfterDrag(e); },
         false,
         {B::Swim, R::HookUp, false, 0, true}},
        {"the crab cuts the hook",
         sinking,
         [&] { return FRod::NotifyHookCut(e), true; },
         true,
         {B::HookDown, R::HookDown, false, 0, false}},
        {"the line is reeled in",
         sinking,
         [&] { return FRod::RequestReel(e), true; },
         true,
         {B::HookDown, R::HookUp, false, 0, true}},
        {"the hook is emptied",
         holding,
         [&] { return FRod::NotifyHookEmptied(e), true; },
         true,
         {B::Waiting, R::HookUp, false, 3, true}},
        {"the level is won",
         holding,
         [&] { return Bear::RequestCelebrate(e), true; },
         true,
         {B::Happy, R::HookUp, true, 3, true}},
        {"a new level",
         {B::Swim, R::FollowWhale, true, whale, false},
         [&] { return Bear::ResetForLevel(e), FRod::ResetForLevel(e), true; },
         true,
         {B::Waiting, R::Waiting, false, 0, true}},
    };
    for (const Case& c : cases) {
        Put(c.before);
        // The request has to run before Now is read below. EXPECT lets the remaining rows run
        // after a failure, and the row's text tells which one failed.
        EXPECT_EQ(c.request(), c.taken) << c.what;
        EXPECT_EQ(Now(), c.after) << c.what;
    }
}

TEST_F(AnglerOwnersTest, AThrowIsRefusedUnlessTheLineIsInAndTheBearRests) {
    StartPlay();
    // Screen point (424, 384), two units below the middle of the view.
    const Vec2 water = Screen(0.5f, -2.0f);
    struct Case {
        const char* what;
        Machines before;
        // Runs after the row's state is put in, for conditions that Machines doesn't hold: the
        // animation and the pause.
        std::function<void()> arrange;
        Vec2 at;
        bool taken;
    };
    const Machines resting{B::Waiting, R::Waiting, false, 0, true};
    // The last three rows start from the same resting state as the accepted one, so the refusal
    // must come from the tap's place, the "crab" animation or the pause.
    const Case cases[] = {
        {"line in, bear resting", resting, [] {}, water, true},
        {"hook down", {B::HookDown, R::HookDown, false, 0, true}, [] {}, water, false},
        {"reeling a fish in", {B::SmallFishPull, R::HookUp, true, 7, true}, [] {}, water, false},
        {"a tap in the sky", resting, [] {}, Screen(0.0f, 3.0f), false},
        {"the bear fits a hook", resting, [&] { animator->AnimationState().SetAnimation(0, "crab", false); },
         water, false},
        {"paused", resting, [&] { SessionOf(engine).isPaused = true; }, water, false},
    };
    for (const Case& c : cases) {
        // Undoes what an earlier row arranged; otherwise a pause or a "crab" animation would carry
        // over and refuse the next throw for the wrong reason.
        SessionOf(engine).isPaused = false;
        animator->AnimationState().SetAnimation(0, "idle", true);
        Put(c.before);
        c.arrange();
        EXPECT_EQ(rod->RequestThrow(c.at), c.taken) << c.what;
        // A taken throw moves just the bear within the call: the rod is still Waiting when the
        // snapshot is read.
        Machines expected = c.before;
        if (c.taken)
            expected.bear = B::ThrowHook;
        EXPECT_EQ(Now(), expected) << c.what;
    }
}

} // namespace
} // namespace reelbay::test
