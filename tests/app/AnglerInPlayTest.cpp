// The angler's rules as a player meets them: the bot plays real levels of the assembled scene
// and every frame is checked against what must always hold, whatever the seed moves around.
#include "app/AutoplayBot.h"
#include "app/GameScene.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/angler/AnglerState.h"
#include "game/angler/Bear.h"
#include "game/angler/FRod.h"
#include "game/sealife/SecondaryFishes.h"
#include "game/session/GameState.h"
#include "game/shared/CameraWorldspaceCoordinates.h"
#include "game/shared/SessionState.h"
#include "game/shop/Character.h"
#include "game/shop/CharactersShopItems.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <utility>

using namespace reelbay;

namespace {

// What the runs met, so that a rule is never passed only because its case never came up.
struct Seen {
    int longShocks = 0;    // skate shocks with more line out than "skat" has time to reel in
    int crowdedDrags = 0;  // drags with another shark, whale or turtle in the sea
    int dragsAtBorder = 0; // drags that took the boat to its border
};

// The shark, whale or turtle holding the hook (null when none), and how many are in the sea.
struct Draggers {
    const SecondaryFishes* hooked = nullptr;
    int inSea = 0;
    int holdingTheHook = 0;
};

Draggers FindDraggers(const Engine& engine) {
    Draggers found;
    for (const auto& object : engine.Objects()) {
        const auto* creature = object->GetComponent<SecondaryFishes>();
        if (!creature || !object->ActiveInHierarchy() || !IsDragging(creature->secondaryFishType))
            continue;
        ++found.inSea;
        if (creature->isCatched) {
            ++found.holdingTheHook;
            found.hooked = creature;
        }
    }
    return found;
}

class AnglerInPlay : public ::testing::Test {
protected:
    void SetUp() override { Log::SetConsoleQuiet(true); }

    // Plays `seconds` of `level` with the bot from seed `seed`, checking every frame of play.
    void Play(int level, uint64_t seed, float seconds) {
        SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
        Engine engine(seed);
        GameScene scene(engine, GameScene::DefaultDataRoot());
        std::string error;
        ASSERT_TRUE(scene.Build(error)) << error;
        const FRod& rod = *scene.Context().rod;
        const Character& character = *scene.Context().characters->SelectedCharacter();
        const float w = scene.Context().cameraBounds->RightTop().x;
        // The drift may carry the boat one frame past a border before it turns.
        const float drift = character.BoatSpeed() + 1e-4f;
        const float left = character.MinHorBorder() * w, right = character.MaxHorBorder() * w;
        // What "skat" has left to reel in after the 1 s shock: half a second of it.
        const float reeledDuringSkat = 0.5f * rod.fishingSpeed * FRod::kSpeedFactor;

        AutoplayBot bot(engine, rod);
        engine.Step();
        scene.StartLevel(level);
        bool shocked = false, dragged = false, reachedBorder = false;
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int frame = 1; frame <= frames; ++frame) {
            bot.BeforeFrame();
            engine.Step();
            if (SessionOf(engine).uiState != UIStates::Game)
                continue; // the fade, or the level is over
            // Built only when a check fails.
            auto where = [frame, &engine] {
                return "frame " + std::to_string(frame) + ", bear " + ToString(AnglerOf(engine).bearState) +
                       ", rod " + ToString(AnglerOf(engine).rodState) + ", fishType " +
                       std::to_string(AnglerOf(engine).fishType);
            };
            const float ropeLength = rod.rope->LocalScale().y;

            const bool shock =
                AnglerOf(engine).bearAnimation->AnimationState().CurrentAnimationName() == "skat";
            if (shock && !shocked)
                seen.longShocks += ropeLength > reeledDuringSkat;
            shocked = shock;

            if (AnglerOf(engine).bearState == bearStates::Waiting &&
                AnglerOf(engine).rodState == FRodStates::Waiting) {
                ASSERT_EQ(ropeLength, 0.0f) << "at rest the line is in; " << where();
                ASSERT_EQ(AnglerOf(engine).angle, 0.0f) << where();
                ASSERT_NEAR(std::remainder(rod.hook->EulerAngles().z, 360.0f), 0.0f, 1e-3f)
                    << "at rest the hook hangs upright; " << where();
            }

            const bool drag = AnglerOf(engine).rodState == FRodStates::FollowWhale;
            if (drag) {
                const Draggers draggers = FindDraggers(engine);
                ASSERT_EQ(draggers.holdingTheHook, 1) << where();
                const Vec3 hook = rod.hook->Position();
                const Vec3 creature = draggers.hooked->Object().Position();
                ASSERT_NEAR(hook.x, creature.x, 1e-4f) << "the line ends at the creature on it; " << where();
                ASSERT_NEAR(hook.y, creature.y, 1e-4f) << "the line ends at the creature on it; " << where();
                const float facing = draggers.hooked->Object().EulerAngles().y;
                ASSERT_EQ(AnglerOf(engine).bearDirection, (Vec3{facing == 180.0f ? -1.0f : 1.0f, 0, 0}))
                    << "the boat is pulled the way the creature on the hook faces; " << where();
                if (!dragged) {
                    seen.crowdedDrags += draggers.inSea > 1;
                    reachedBorder = false;
                }
            }
            dragged = drag;

            const float x = AnglerOf(engine).bearPosition.x;
            ASSERT_GE(x, left - drift) << "the boat keeps inside its borders; " << where();
            ASSERT_LE(x, right + drift) << "the boat keeps inside its borders; " << where();
            const bool atBorder = x <= left + drift || x >= right - drift;
            if (AnglerOf(engine).bearState == bearStates::Swim && atBorder && !reachedBorder) {
                reachedBorder = true;
                ++seen.dragsAtBorder;
            }
        }
    }

    Seen seen;
};

// The shocks these runs meet leave more line out than "skat" has time to reel in.
TEST_F(AnglerInPlay, AfterAShockTheBearRestsOnlyWithTheLineInAndTheHookUpright) {
    for (auto [level, seed] : {std::pair{7, 8}, {8, 6}, {9, 7}, {12, 7}})
        Play(level, seed, 25.0f);
    EXPECT_GT(seen.longShocks, 2);
}

TEST_F(AnglerInPlay, TheLineAndTheBoatFollowTheCreatureOnTheHook) {
    for (auto [level, seed] : {std::pair{21, 3}, {23, 5}, {24, 5}})
        Play(level, seed, 25.0f);
    EXPECT_GT(seen.crowdedDrags, 2);
}

TEST_F(AnglerInPlay, ADragNeverTakesTheBoatPastItsBorder) {
    for (auto [level, seed] : {std::pair{16, 4}, {22, 5}, {24, 6}})
        Play(level, seed, 25.0f);
    EXPECT_GT(seen.dragsAtBorder, 1);
}

} // namespace
