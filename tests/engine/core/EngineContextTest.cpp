#include "engine/core/EngineContext.h"

#include "engine/audio/NullMixer.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace reelbay {
namespace {

struct Score {
    int points = 0;
    std::string name;
};
struct Other {
    int value = 7;
};

TEST(EngineContext, OneValueOfEachTypePerEngineThatStaysWhereItIs) {
    Engine first, second;
    EXPECT_EQ(first.Context().Find<Score>(), nullptr);

    Score& score = first.Context().Emplace<Score>(3, "a");
    EXPECT_EQ(&first.Context().Get<Score>(), &score);
    EXPECT_EQ(score.points, 3);
    // A second Emplace hands back the same value, unchanged; other types are apart.
    EXPECT_EQ(&first.Context().Emplace<Score>(9, "b"), &score);
    EXPECT_EQ(score.name, "a");
    EXPECT_EQ(first.Context().Emplace<Other>().value, 7);
    EXPECT_EQ(&first.Context().Get<Score>(), &score);

    // Each engine has its own.
    EXPECT_EQ(second.Context().Find<Score>(), nullptr);
    // Writing 5 in the second engine must leave the first engine's 3 alone.
    second.Context().Emplace<Score>().points = 5;
    EXPECT_EQ(score.points, 3);
}

TEST(EngineContextDeathTest, GettingWhatWasNeverEmplacedStopsWithItsName) {
    Engine engine;
    // The pattern allows for whatever the platform's type name puts in front of Other.
    EXPECT_DEATH(engine.Context().Get<Other>(), "EngineContext: no .*Other");
}

} // namespace
} // namespace reelbay

namespace reelbay {
namespace {

// Headless games, the soak and the balance report sound through the engine's own null mixer:
// its one-shots must end with the frames, or every splash of hours of play stays in memory.
TEST(EngineMixer, TheEnginesOwnNullMixerEndsOneShotsAsTheFramesGoBy) {
    Engine engine;
    auto& mixer = static_cast<NullMixer&>(engine.GetMixer());
    const ChannelId channel = mixer.OpenChannel("sfx");
    const auto splash = std::make_shared<SoundClip>("splash", 0.5f);
    for (int i = 0; i < 100; ++i)
        mixer.PlayOneShot(channel, splash, 1.0f);
    for (int frame = 0; frame < 29; ++frame)
        engine.Step();
    EXPECT_EQ(mixer.OneShotCount(channel), 100) << "still sounding before half a second";
    engine.Step();
    engine.Step();
    EXPECT_EQ(mixer.OneShotCount(channel), 0);
    EXPECT_NEAR(mixer.Now(), 31.0 / 60.0, 1e-6);

    // A mixer handed in is moved on by its owner, never twice.
    NullMixer handedIn;
    engine.UseMixer(handedIn);
    const ChannelId other = handedIn.OpenChannel("sfx");
    handedIn.PlayOneShot(other, splash, 1.0f);
    for (int frame = 0; frame < 60; ++frame)
        engine.Step();
    EXPECT_EQ(handedIn.OneShotCount(other), 1);
    EXPECT_EQ(handedIn.Now(), 0.0);
}

} // namespace
} // namespace reelbay
