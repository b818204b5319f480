/*
 * Plays one level without a window and keeps its sound as samples, which can then be written out
 * as a WAV file. RecordLevel builds the engine, scene and runner, and for each frame steps the
 * game first and then has the mixer advance by that frame's length. The samples are taken once the
 * engine is gone, so they include whatever its end adds; `result` is set earlier, while the level
 * still runs.
 */
#include "app/LevelRecording.h"

#include "app/AutoplayBot.h"
#include "app/GameScene.h"
#include "app/HeadlessRunner.h"
#include "engine/audio/RecordingMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/angler/FRod.h"
#include "game/audio/SoundSynth.h"
#include "game/shared/SessionState.h"

#include <algorithm>
#include <fstream>
#include <memory>

namespace reelbay {

bool RecordLevel(const LevelRecordingOptions& options, LevelRecording& recording, std::string& error) {
    SoundSynth synth;
    // With a caller's `render` the synthesiser is not used, so its sounds need not load.
    if (!options.render && !synth.LoadFolder(options.dataRoot / "sounds", &error))
        return false;
    // The mixer outlives the engine, whose channels close into it as the scene goes.
    RecordingMixer mixer(options.render ? options.render
                                        : [&synth](const SoundClip& clip) { return synth.Render(clip); });
    {
        Engine engine(options.seed);
        engine.UseMixer(mixer);
        GameScene scene(engine, options.dataRoot);
        if (!scene.Build(error))
            return false;

        InputScript script;
        script.StartLevelFirst(options.level);
        HeadlessRunner runner(engine, &scene);
        runner.SetScript(std::move(script));
        std::unique_ptr<AutoplayBot> bot;
        if (!options.idle)
            bot = std::make_unique<AutoplayBot>(engine, *scene.Context().rod);
        runner.SetBeforeFrame(BotAndClock(engine, bot.get(), options.timeLeft));

        const auto frames = static_cast<uint64_t>(options.seconds / Time::kDefaultFrameTime);
        // Three seconds at 1/60 s a frame is about 180 frames. The frame on which the result
        // appears makes resultFrames 1, so the `<=` in the loop plays this many more after it.
        const auto framesAfterResult =
            static_cast<uint64_t>(options.afterResultSeconds / Time::kDefaultFrameTime);
        uint64_t resultFrames = 0;
        for (uint64_t frame = 0; frame < frames && resultFrames <= framesAfterResult; ++frame) {
            if (!runner.StepFrame(error))
                return false;
            mixer.Advance(Time::kDefaultFrameTime);
            const SessionState& session = SessionOf(engine);
            // The result panel is up once the session pauses on a result.
            if ((session.uiState == UIStates::Win || session.uiState == UIStates::Lose) && session.isPaused) {
                recording.result = session.uiState == UIStates::Win ? "Win" : "Lose";
                ++resultFrames;
            }
        }
        engine.Quit();
    }
    recording.samples = mixer.Recording();
    recording.sampleRate = RecordingMixer::kSampleRate;
    recording.channelCount = RecordingMixer::kChannels;
    // The samples count both channels: 88200 of them in stereo are 44100 a channel, one second.
    recording.seconds = static_cast<double>(recording.samples.size() / RecordingMixer::kChannels) /
                        RecordingMixer::kSampleRate;
    recording.clipsPlayed = mixer.Started();
    return true;
}

bool LevelRecording::WriteWav(const std::filesystem::path& path, std::string& error) const {
    std::ofstream out(path, std::ios::binary);
    // Lowest byte first, as WAV wants: 44100 is AC44 in hex and goes out as 44 AC 00 00.
    auto put = [&](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    const auto dataBytes = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
    const auto blockAlign = static_cast<uint32_t>(channelCount * 2);
    out.write("RIFF", 4);
    // The bytes after this field: 4 for "WAVE", 24 for the format chunk, 8 for the head of the
    // data chunk, then the samples.
    put(36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(16, 4);
    put(1, 2); // PCM
    put(static_cast<uint32_t>(channelCount), 2);
    put(static_cast<uint32_t>(sampleRate), 4);
    put(static_cast<uint32_t>(sampleRate) * blockAlign, 4);
    put(blockAlign, 2);
    put(16, 2);
    out.write("data", 4);
    put(dataBytes, 4);
    for (int16_t s : samples)
        put(static_cast<uint16_t>(s), 2);
    // Writes are buffered, so a full disk may show up only at the flush. A file that could not be
    // opened is caught here too, as the stream stays failed.
    out.flush();
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

} // namespace reelbay
