/*
 * Provides the fixture that the sea creature tests share: an engine with fresh game states, fixed
 * sea bounds, one skeleton for all animators, a bear and a hook. A test builds its creature on
 * top, moves the hook with DipHook and advances time with Steps. Creatures and tests meet in the
 * game states, which the tests also write directly to stage a situation.
 */
#pragma once

#include "engine/animation/SkeletonAnimator.h"
#include "engine/animation/SkeletonData.h"
#include "engine/base/Log.h"
#include "engine/core/Collider.h"
#include "engine/core/Engine.h"
#include "game/GameStates.h"
#include "game/angler/AnglerState.h"
#include "game/angler/Bear.h"
#include "game/angler/FRod.h"
#include "game/session/GameState.h"
#include "game/shared/CameraWorldspaceCoordinates.h"
#include "game/shared/SessionState.h"
#include "tests/game/angler/AnglerStateTestAccess.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace reelbay::test {

// A sea 2 x 5 half-extents wide and high, a hook to touch creatures with and a bear whose
// animation the creatures watch.
class SeaLifeWorld : public ::testing::Test {
protected:
    static constexpr float W = 2.0f;
    static constexpr float H = 5.0f;

    void SetUp() override {
        // Comes first, because the lines below already write into these states.
        EmplaceGameStates(engine);
        Log::SetConsoleQuiet(true);
        bounds.SetRightTop({W, H, 0});
        bounds.SetBottomLeft({-W, -H, 0});
        std::string error;
        // The tests count frames against these durations: at 60 frames a second, a 0.5 s animation
        // ends after 30. A failed load ends the setup here.
        ASSERT_TRUE(skeleton.LoadFromJson(R"({"bones":[{"name":"root"}],"animations":{
            "idle":{"duration":1},"swim":{"duration":1},"catch":{"duration":0.5},"pull_small":{"duration":1},
            "cut":{"duration":0.5},"walk":{"duration":1},"tap":{"duration":0.5},"shoe":{"duration":1},
            "can2":{"duration":1},"shark":{"duration":1}}})",
                                          "test.json", &error))
            << error;
        SceneObject& bearObject = engine.CreateObject("Bear");
        // The bear gets an animator and no behaviour of its own, so tests set its state and
        // position by hand.
        bearAnimator = &bearObject.AddComponent<SkeletonAnimator>();
        bearAnimator->skeletonData = &skeleton;
        AnglerStateTestAccess::Of(engine).bearAnimation = bearAnimator;
        hook = &engine.CreateObject("Hook");
        hook->SetTag("Hook");
        hook->SetPosition({0, 100, 0}); // far away until a test dips it in
        hook->AddComponent<BoxCollider>().size = {0.1f, 0.1f};
        SessionOf(engine).uiState = UIStates::Game;
        SessionOf(engine).currentLevel = 1;
    }
    // The quiet switch is not part of the fixture object and would otherwise outlast the test.
    void TearDown() override { Log::SetConsoleQuiet(false); }

    void BearPlays(const char* name) { bearAnimator->AnimationState().SetAnimation(0, name, true); }
    // The hook goes to `p`; the contact arrives with the next frame.
    void DipHook(Vec3 p) {
        // The object carries the collider that touches creatures, while the angler state keeps its
        // own 2D copy of the position; both must move together.
        hook->SetPosition(p);
        AnglerStateTestAccess::Of(engine).hookPosition = {p.x, p.y};
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i)
            engine.Step();
    }
    SkeletonAnimator& AnimatorOn(SceneObject& object) {
        auto& animator = object.AddComponent<SkeletonAnimator>();
        animator.skeletonData = &skeleton;
        animator.startingAnimation = "swim";
        return animator;
    }

    Engine engine{42};
    CameraWorldspaceCoordinates bounds;
    SkeletonData skeleton;
    SkeletonAnimator* bearAnimator = nullptr;
    SceneObject* hook = nullptr;
};

} // namespace reelbay::test
