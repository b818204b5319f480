#include "ui/framework/Fader.h"

#include "engine/core/Engine.h"
#include "engine/core/Renderer.h"

#include <gtest/gtest.h>
#include <vector>

using namespace reelbay;

namespace {

class FaderTest : public ::testing::Test {
protected:
    FaderTest() {
        object = &engine.CreateObject("Fader");
        sprite = &object->AddComponent<SpriteRenderer>();
        sprite->color = {0.1f, 0.2f, 0.3f, 0.0f};
        fader = &object->AddComponent<Fader>();
        fader->targetSpriteRenderer = sprite;
        object->SetActive(false); // the fader is only active while it fades
        engine.Step();
    }

    void Start() {
        fader->StartAnimation([this] {
            ++calls;
            callbackFrame = engine.GetTime().FrameCount();
        });
    }

    Engine engine;
    SceneObject* object = nullptr;
    SpriteRenderer* sprite = nullptr;
    Fader* fader = nullptr;
    int calls = 0;
    uint64_t callbackFrame = 0;
};

TEST_F(FaderTest, CoversCallsBackOnTheNextFrameAndClears) {
    Start();
    EXPECT_TRUE(object->ActiveSelf());
    std::vector<float> alpha;      // after each frame
    std::vector<uint64_t> frameOf; // the frame of each entry
    while (object->ActiveSelf() && alpha.size() < 1000) {
        engine.Step();
        alpha.push_back(sprite->color.a);
        frameOf.push_back(engine.GetTime().FrameCount());
    }
    ASSERT_FALSE(object->ActiveSelf());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sprite->color.r, 0.1f);
    EXPECT_EQ(sprite->color.g, 0.2f);
    EXPECT_EQ(sprite->color.b, 0.3f);

    size_t covered = 0; // the first frame whose alpha passed 1: the last of the fade-in
    while (covered < alpha.size() && alpha[covered] <= 1.0f)
        ++covered;
    ASSERT_LT(covered, alpha.size());
    EXPECT_GT(alpha[covered], 1.0f);
    EXPECT_EQ(callbackFrame, frameOf[covered] + 1);
    for (size_t i = 1; i <= covered; ++i)
        EXPECT_GT(alpha[i], alpha[i - 1]);

    // The frame that switches the fader off writes nothing: it keeps the last fade-out alpha.
    ASSERT_GE(alpha.size(), covered + 3);
    EXPECT_LT(alpha.back(), 0.0f);
    EXPECT_EQ(alpha[alpha.size() - 2], alpha.back());
    EXPECT_GE(alpha[alpha.size() - 3], 0.0f);
    // 1.44 alpha a second: each half takes about 0.69 s.
    EXPECT_NEAR(static_cast<float>(covered) / 60.0f, 0.69f, 0.05f);
}

TEST_F(FaderTest, HoldsStillWhileTimeIsStopped) {
    engine.GetTime().SetTimeScale(0.0f);
    engine.Step();
    Start();
    for (int i = 0; i < 600; ++i)
        engine.Step();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(sprite->color.a, 0.0f);
    EXPECT_TRUE(object->ActiveSelf());

    engine.GetTime().SetTimeScale(1.0f);
    for (int i = 0; i < 200 && object->ActiveSelf(); ++i)
        engine.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(object->ActiveSelf());
}

} // namespace
