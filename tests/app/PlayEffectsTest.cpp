// The play screen's effects as a player meets them: the bot plays real levels and each frame's
// draw list is checked for what the effect must show, while the rules stay exactly as they
// were without the effects.
#include "app/AutoplayBot.h"
#include "app/GameScene.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/base/Log.h"
#include "engine/core/Collider.h"
#include "engine/core/Engine.h"
#include "engine/core/Renderer.h"
#include "engine/core/SceneObject.h"
#include "engine/effects/Effects.h"
#include "engine/ui/UiDocument.h"
#include "game/angler/AnglerState.h"
#include "game/angler/FRod.h"
#include "game/effects/AnglerEffects.h"
#include "game/effects/CatchPose.h"
#include "game/effects/FollowUiElement.h"
#include "game/effects/WaterEffects.h"
#include "game/sealife/Fish.h"
#include "game/sealife/SecondaryFishes.h"
#include "game/shared/SeaState.h"
#include "game/shared/SessionState.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

using namespace reelbay;

namespace {

constexpr float kPixelsPerUnit = 1280.0f / 10.0f; // the design screen is 10 world units high

float Pixels(Vec2 a, Vec2 b) {
    return (a - b).Length() * kPixelsPerUnit;
}

// One game played by the bot, frame by frame.
struct PlayedGame {
    Engine engine;
    GameScene scene;
    std::unique_ptr<AutoplayBot> bot;
    DrawList list;

    PlayedGame(int level, uint64_t seed) : engine(seed), scene(engine, GameScene::DefaultDataRoot()) {
        std::string error;
        EXPECT_TRUE(scene.Build(error)) << error;
        bot = std::make_unique<AutoplayBot>(engine, *scene.Context().rod);
        engine.Step();
        scene.StartLevel(level);
    }
    bool Playing() const {
        return SessionOf(engine).uiState == UIStates::Game && SessionOf(engine).isRunningTime;
    }
    void Step() {
        bot->BeforeFrame();
        engine.Step();
        list.Clear();
        engine.BuildDrawList(list);
    }
    // The drawn quads of one renderer.
    std::vector<DrawQuad> QuadsOf(const Renderer& renderer) const {
        DrawList own;
        renderer.CollectDraw(own, 0);
        return own.quads;
    }
};

// Every effect component of the game off: what the rules do without them.
void SwitchEffectsOff(Engine& engine) {
    for (const auto& object : engine.Objects()) {
        if (auto* pose = object->GetComponent<CatchPose>())
            pose->SetEnabled(false);
        if (auto* effects = object->GetComponent<AnglerEffects>())
            effects->SetEnabled(false);
        if (auto* follow = object->GetComponent<FollowUiElement>())
            follow->SetEnabled(false);
        if (auto* water = object->GetComponent<WaterEffects>())
            water->SetEnabled(false);
    }
}

class PlayEffects : public ::testing::Test {
protected:
    void SetUp() override { Log::SetConsoleQuiet(true); }

    // Plays `seconds` of each level and seed, calling `check` after every frame of play from
    // the second on (in the first the rod has not yet placed itself), after `newRun` at the
    // start of each run.
    void PlayEach(
        std::initializer_list<std::pair<int, uint64_t>> runs, float seconds,
        const std::function<void(PlayedGame&, int frame)>& check,
        const std::function<void()>& newRun = [] {}) {
        for (auto [level, seed] : runs) {
            SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
            PlayedGame game(level, seed);
            newRun();
            int played = 0;
            for (int frame = 1; frame <= static_cast<int>(seconds * 60.0f); ++frame) {
                game.Step();
                played = game.Playing() ? played + 1 : 0;
                if (played > 1)
                    check(game, frame);
                if (HasFatalFailure())
                    return;
            }
        }
    }
};

// Whatever the effects draw, the game plays the same: the same catches, the same states and
// places every frame, the same random draws afterwards.
TEST_F(PlayEffects, TheRulesPlayTheSameWithAndWithoutThem) {
    for (auto [level, seed] : {std::pair{1, 3}, {23, 3}, {41, 11}}) {
        SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
        PlayedGame with(level, seed), without(level, seed);
        SwitchEffectsOff(without.engine);
        for (int frame = 1; frame <= 25 * 60; ++frame) {
            with.Step();
            without.Step();
            const AnglerState& a = AnglerOf(with.engine);
            const AnglerState& b = AnglerOf(without.engine);
            ASSERT_EQ(a.bearState, b.bearState) << "frame " << frame;
            ASSERT_EQ(a.rodState, b.rodState) << "frame " << frame;
            ASSERT_EQ(a.fishType, b.fishType) << "frame " << frame;
            ASSERT_EQ(a.hookPosition, b.hookPosition) << "frame " << frame;
            ASSERT_EQ(a.anchorPosition, b.anchorPosition) << "frame " << frame;
            ASSERT_EQ(a.bearPosition, b.bearPosition) << "frame " << frame;
            ASSERT_EQ(SessionOf(with.engine).fishesCurrent, SessionOf(without.engine).fishesCurrent);
            ASSERT_EQ(SessionOf(with.engine).activeFishes, SessionOf(without.engine).activeFishes);
        }
        EXPECT_EQ(with.engine.GetRandom().Value(), without.engine.GetRandom().Value());
    }
}

// A fish on the hook hangs from its mouth, nose up; a can or a shoe hangs on the hook itself
// (its middle on the hook's bend), not wherever it happened to touch the hook.
TEST_F(PlayEffects, WhatIsCaughtHangsOnTheHook) {
    int fishFrames = 0, junkFrames = 0;
    std::map<const SceneObject*, int> framesOnTheHook;
    PlayEach(
        {{1, 3}, {1, 11}, {41, 3}, {41, 11}}, 30.0f,
        [&](PlayedGame& game, int frame) {
            const Vec2 bend = CatchPose::HookBend(game.engine);
            const bool pulling = AnglerOf(game.engine).BearAnimationName().starts_with("pull_");
            for (const auto& object : game.engine.Objects()) {
                const auto* fish = object->GetComponent<Fish>();
                const auto* creature = object->GetComponent<SecondaryFishes>();
                using Kind = SceneSecondaryFishType;
                const bool junk = creature && (creature->secondaryFishType == Kind::Shoe ||
                                               creature->secondaryFishType == Kind::Can1 ||
                                               creature->secondaryFishType == Kind::Can2 ||
                                               creature->secondaryFishType == Kind::Jellyfish ||
                                               creature->secondaryFishType == Kind::Octopus);
                const bool hooked = object->ActiveInHierarchy() &&
                                    ((fish && fish->isCatched && pulling) || (junk && creature->isCatched));
                int& frames = framesOnTheHook[object.get()];
                frames = hooked ? frames + 1 : 0;
                // Give it the moment it takes to swing from swimming to hanging.
                if (frames <= static_cast<int>(CatchPose::kHangSeconds * 60.0f) + 1)
                    continue;
                const auto* animator = object->GetComponent<SkeletonAnimator>();
                const std::vector<DrawQuad> quads = game.QuadsOf(*animator);
                ASSERT_FALSE(quads.empty());
                const DrawQuad& body = quads.back(); // the body is drawn over the tail
                if (fish) {
                    // It wriggles about its mouth, at the front of its body.
                    const float mouthX = 0.5f * object->GetComponent<BoxCollider>()->size.x;
                    const Vec2 mouth = body.transform.Apply({mouthX, 0.0f});
                    const Vec2 nose = body.transform.Apply({0.5f * body.size.x, 0.0f});
                    const Vec2 tail = body.transform.Apply({-0.5f * body.size.x, 0.0f});
                    ASSERT_LT(Pixels(mouth, bend), 2.0f) << "frame " << frame;
                    ASSERT_GT(nose.y - tail.y, 0.7f * body.size.x) << "nose up; frame " << frame;
                    ++fishFrames;
                } else {
                    ASSERT_LT(Pixels(body.transform.Apply({0, 0}), bend), 3.0f) << "frame " << frame;
                    ++junkFrames;
                }
            }
        },
        [&] { framesOnTheHook.clear(); });
    EXPECT_GT(fishFrames, 100);
    EXPECT_GT(junkFrames, 20);
}

// A bite squashes whatever took the hook (a fish, junk, a skate or a tow alike) and tugs the
// rod tip (the line follows the tip as drawn); at rest the tip is drawn where the rod's rules
// hold it.
TEST_F(PlayEffects, ABiteSquashesWhatTookTheHookAndTugsTheRod) {
    int bites = 0, fishBites = 0, otherBites = 0, squashed = 0, tugged = 0, atRest = 0, restFrames = 0;
    bool hadFish = false;
    PlayEach(
        {{1, 3}, {7, 11}, {23, 3}, {41, 5}}, 30.0f,
        [&](PlayedGame& game, int frame) {
            const AnglerState& angler = AnglerOf(game.engine);
            const auto* bear = game.scene.Context().rod->skeletonAnimation.Get();
            const Vec2 tip = bear->BoneWorldPosition("anchor");
            const bool bite = angler.hasFish && !hadFish;
            hadFish = angler.hasFish;
            if (bite) {
                ++bites;
                tugged += Pixels(tip, angler.anchorPosition) > 3.0f;
                int onTheHook = 0;
                for (const auto& object : game.engine.Objects()) {
                    const auto* pose = object->GetComponent<CatchPose>();
                    if (!pose || !object->ActiveInHierarchy() ||
                        !((pose->fish && pose->fish->isCatched) ||
                          (pose->creature && pose->creature->isCatched)))
                        continue;
                    ++onTheHook;
                    ++(pose->fish ? fishBites : otherBites);
                    const DrawQuad body = game.QuadsOf(*pose->animation).back();
                    const float across = Vec2{body.transform.a, body.transform.b}.Length();
                    const float up = Vec2{body.transform.c, body.transform.d}.Length();
                    squashed += std::abs(across / up - 1.0f) > 0.15f;
                }
                ASSERT_EQ(onTheHook, 1) << "frame " << frame;
            }
            // At rest (from the second frame on: the rod takes its tip again one frame after the
            // line is in) the tip is drawn where the rod's rules hold it.
            const bool rest = angler.rodState == FRodStates::Waiting &&
                              angler.bearState == bearStates::Waiting && !angler.hasFish;
            restFrames = rest ? restFrames + 1 : 0;
            if (restFrames > 1) {
                ++atRest;
                ASSERT_LT(Pixels(tip, angler.anchorPosition), 0.01f) << "frame " << frame;
            }
            // The line starts at the tip as drawn (a tow shakes every drawn quad: take it off).
            const Vec2 shake = game.engine.GetCamera().DrawOffset();
            for (const DrawQuad& q : game.list.quads) {
                if (q.image == "angler_rope") {
                    ASSERT_LT(Pixels(q.transform.Apply({0, 0}) - shake, tip), 0.5f) << "frame " << frame;
                }
            }
        },
        [&] {
            hadFish = false;
            restFrames = 0;
        });
    EXPECT_GT(fishBites, 6);
    EXPECT_GT(otherBites, 2);
    EXPECT_EQ(tugged, bites);
    EXPECT_EQ(squashed, bites);
    EXPECT_GT(atRest, 100);
}

// Through a tow the screen shakes and the line runs taut from the rod tip to the creature;
// when the tow ends the screen is still again.
TEST_F(PlayEffects, ATowShakesTheScreenAndKeepsTheLineOnTheCreature) {
    int towFrames = 0, shaking = 0, stillAfter = 0;
    PlayEach({{23, 3}, {22, 4}, {24, 2}}, 25.0f, [&](PlayedGame& game, int frame) {
        const AnglerState& angler = AnglerOf(game.engine);
        const Vec2 shake = game.engine.GetCamera().DrawOffset();
        if (angler.rodState != FRodStates::FollowWhale) {
            ASSERT_EQ(shake, Vec2{}) << "frame " << frame;
            ++stillAfter;
            return;
        }
        ++towFrames;
        shaking += shake.Length() > 0.0f;
        const Vec2 creature = SeaOf(game.engine).fishPosition.xy();
        int lines = 0;
        for (const DrawQuad& q : game.list.quads)
            if (q.image == "angler_rope") {
                ++lines;
                // Drawn quads carry the shake: take it off to compare with the world.
                const Vec2 end = q.transform.Apply({0, -q.size.y}) - shake;
                ASSERT_LT(Pixels(end, creature), 1.0f) << "frame " << frame;
            }
        ASSERT_EQ(lines, 1) << "frame " << frame;
    });
    EXPECT_GT(towFrames, 60);
    EXPECT_GT(shaking, towFrames * 9 / 10);
    EXPECT_GT(stillAfter, 600);
}

// With reduced motion a tow keeps the screen still; the rod and the line still show it.
TEST_F(PlayEffects, ReducedMotionKeepsTheScreenStillThroughATow) {
    int towFrames = 0;
    PlayEach({{23, 3}, {22, 4}}, 25.0f, [&](PlayedGame& game, int frame) {
        Effects::Of(game.engine).tweens.SetGentle(true);
        if (AnglerOf(game.engine).rodState == FRodStates::FollowWhale)
            ++towFrames;
        ASSERT_EQ(game.engine.GetCamera().DrawOffset(), Vec2{}) << "frame " << frame;
    });
    EXPECT_GT(towFrames, 60);
}

// The water answers the hook: a splash and rings in the frames after it goes in, bubbles
// behind it while it sinks, a splash and drops when a catch comes out, and a ripple at the
// boat all the time.
TEST_F(PlayEffects, TheWaterSplashesRingsAndBubblesAroundTheHook) {
    const float waterY = 0.42f * 5.0f;
    int throws = 0, splashed = 0, ringed = 0, bubbleFrames = 0, outOfTheWater = 0, dropped = 0, rippled = 0,
        frames = 0;
    float lastHookY = 0.0f;
    std::optional<int> wentIn, cameOut;
    PlayEach(
        {{1, 3}, {7, 3}}, 30.0f,
        [&](PlayedGame& game, int frame) {
            const AnglerState& angler = AnglerOf(game.engine);
            const Vec2 hook = game.scene.Context().rod->hook->Position().xy();
            auto near = [&](std::string_view image, Vec2 at, float radius) {
                int n = 0;
                for (const DrawQuad& q : game.list.quads)
                    n += q.image == image && (q.transform.Apply({0, 0}) - at).Length() < radius;
                return n;
            };
            if (angler.rodState == FRodStates::HookDown && lastHookY >= waterY && hook.y < waterY) {
                ++throws;
                wentIn = frame;
            }
            if (angler.hasFish && lastHookY < waterY && hook.y >= waterY) {
                ++outOfTheWater;
                cameOut = frame;
            }
            lastHookY = hook.y;
            const Vec2 entry{hook.x, waterY};
            if (wentIn && frame == *wentIn + 3) {
                splashed += near("fx_dot", entry, 1.0f) > 5;
                ringed += near("effects_ring", entry, 0.3f) > 0;
            }
            if (cameOut && frame == *cameOut + 3)
                dropped += near("fx_dot", hook, 1.0f) > 8;
            if (angler.rodState == FRodStates::HookDown && hook.y < waterY - 0.5f && wentIn &&
                frame > *wentIn + 20)
                bubbleFrames += near("effects_bubble", hook, 1.2f) > 0;
            const Vec2 boat = AnglerOf(game.engine).bearPosition.xy();
            if (frame > 120) {
                ++frames;
                rippled += near("effects_ring", {boat.x, waterY}, 1.2f) > 0;
            }
        },
        [&] {
            lastHookY = 0.0f;
            wentIn.reset();
            cameOut.reset();
        });
    EXPECT_GT(throws, 5);
    EXPECT_EQ(splashed, throws);
    EXPECT_EQ(ringed, throws);
    EXPECT_GT(outOfTheWater, 3);
    EXPECT_EQ(dropped, outOfTheWater);
    EXPECT_GT(bubbleFrames, 60);
    EXPECT_GT(rippled, frames * 9 / 10);
}

// A fish landing in the bucket bounces the bucket and pops a "+1" over it, and its star flies
// to the HUD's fish count.
TEST_F(PlayEffects, ACatchBouncesTheBucketPopsAPlusOneAndSendsTheStarToTheCount) {
    int catches = 0, seenAfter = 0, popped = 0, bounced = 0, starsLanded = 0;
    float restingBucket = 0.0f;
    int lastCount = 0;
    std::optional<int> caughtAt;
    std::optional<Vec2> lastStar;
    PlayEach(
        {{1, 3}, {5, 2}}, 40.0f,
        [&](PlayedGame& game, int frame) {
            const int count = SessionOf(game.engine).fishesCurrent;
            if (count > lastCount) {
                ++catches;
                caughtAt = frame;
            }
            lastCount = count;
            // The bucket's width over its height as drawn.
            float bucket = 0.0f;
            for (const DrawQuad& q : game.list.quads)
                if (q.image == "angler_bucket")
                    bucket = Vec2{q.transform.a, q.transform.b}.Length() /
                             Vec2{q.transform.c, q.transform.d}.Length();
            if (!caughtAt || frame > *caughtAt + 60)
                restingBucket = bucket;
            if (caughtAt && frame == *caughtAt + 2)
                bounced += std::abs(bucket - restingBucket) > 0.1f;
            const SceneObject* pop = game.engine.Find("PlusOne");
            bool plusOneDrawn = false;
            for (const DrawQuad& q : game.list.quads)
                plusOneDrawn = plusOneDrawn || q.image == "effects_plus_one";
            if (caughtAt && frame == *caughtAt + 10) {
                ++seenAfter;
                popped += plusOneDrawn;
                const auto* bear = game.scene.Context().rod->skeletonAnimation.Get();
                ASSERT_GT(pop->Position().y, bear->BoneWorldPosition("bucket").y) << "frame " << frame;
            }
            if (caughtAt && frame > *caughtAt + 60) {
                ASSERT_FALSE(plusOneDrawn) << "frame " << frame;
            }

            // Where the star is drawn; the last place before it goes is where it landed.
            std::optional<Vec2> star;
            for (const DrawQuad& q : game.list.quads)
                if (q.image == "sealife_star")
                    star = q.transform.Apply({0, 0});
            if (lastStar && !star) {
                const UiElement* label = nullptr;
                for (const auto& object : game.engine.Objects())
                    if (auto* document = object->GetComponent<UiDocument>(); document && !label)
                        label = document->Layout().Q("FishCountLabel");
                ASSERT_NE(label, nullptr);
                const UiRect box = label->Box();
                const Camera& camera = game.engine.GetCamera();
                const Vec3 screen = camera.WorldToScreen({lastStar->x, lastStar->y, 0});
                const float x = screen.x * 720.0f / static_cast<float>(camera.PixelWidth());
                const float y = 1280.0f - screen.y * 1280.0f / static_cast<float>(camera.PixelHeight());
                ASSERT_TRUE(box.Contains({x, y}))
                    << "star landed at " << x << ", " << y << "; frame " << frame;
                ++starsLanded;
            }
            lastStar = star;
        },
        [&] {
            lastCount = 0;
            caughtAt.reset();
            lastStar.reset();
        });
    // The level may end on its last catch, before anything is seen of it.
    EXPECT_GT(seenAfter, 3);
    EXPECT_GE(seenAfter, catches - 2);
    EXPECT_EQ(popped, seenAfter);
    EXPECT_GE(bounced, seenAfter);
    EXPECT_GE(starsLanded, seenAfter);
}

} // namespace
