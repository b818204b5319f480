// The level's mix as the sound card plays it: recorded headless and measured.
#include "app/GameScene.h"
#include "app/LevelRecording.h"
#include "engine/base/Log.h"
#include "game/audio/SoundSynth.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace reelbay {
namespace {

struct RecordedLevel {
    const char* name;
    int level;
    uint64_t seed;
    std::optional<float> timeLeft;
    const char* result;
    const char* sting;
};

// A level played to its win, and one to its loss with the last seconds ticking: each about
// as loud as a phone game (−16 LUFS), with no peak reaching −1 dBFS.
TEST(MixLoudnessTest, ARecordedLevelIsAboutMinus16LufsWithPeaksUnderMinus1Dbfs) {
    Log::SetConsoleQuiet(true);
    const RecordedLevel levels[] = {
        {"level 1 won", 1, 1, std::nullopt, "Win", "sfx_win_sting"},
        {"level 12 lost", 12, 4, 14.0f, "Lose", "sfx_lose_sting"},
    };
    // Both recordings share the clips, so the music loops are made once.
    SoundSynth synth;
    std::string error;
    ASSERT_TRUE(synth.LoadFolder(GameScene::DefaultDataRoot() / "sounds", &error)) << error;
    std::map<std::string, SoundClipPtr> made;
    for (const RecordedLevel& l : levels) {
        LevelRecordingOptions options;
        options.dataRoot = GameScene::DefaultDataRoot();
        options.render = [&](const SoundClip& clip) {
            auto [at, isNew] = made.try_emplace(clip.Name());
            if (isNew)
                at->second = synth.Render(clip);
            return at->second;
        };
        options.level = l.level;
        options.seed = l.seed;
        options.timeLeft = l.timeLeft;
        options.seconds = 90.0;
        LevelRecording recording;
        ASSERT_TRUE(RecordLevel(options, recording, error)) << error;
        EXPECT_EQ(recording.result, l.result) << l.name;
        const auto& played = recording.clipsPlayed;
        EXPECT_NE(std::find(played.begin(), played.end(), l.sting), played.end()) << l.name;
        EXPECT_NE(std::find(played.begin(), played.end(), "sfx_tap_water"), played.end()) << l.name;

        const LoudnessReport loudness = recording.Loudness();
        EXPECT_NEAR(loudness.integratedLufs, -16.0, 1.0) << l.name;
        EXPECT_LT(loudness.truePeakDbfs, -1.0) << l.name;
    }
}

} // namespace
} // namespace reelbay
