// Records a level's sound headless, as the sound card would play it, and prints how loud it
// is: integrated loudness (LUFS), true and sample peak and RMS (dBFS). --wav keeps the
// recording to listen to. --clips lists every clip the synthesiser makes instead: its length,
// loudness and peak at full volume, and where its spectrum lies.
//
//   reelbay_loudness [--level N] [--seed N] [--seconds S] [--time-left S] [--idle] [--wav FILE]
//   reelbay_loudness --clips

#include "app/GameScene.h"
#include "app/LevelRecording.h"
#include "engine/audio/Spectrum.h"
#include "engine/base/Log.h"
#include "game/audio/SoundBank.h"
#include "game/audio/SoundSynth.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

using namespace reelbay;

namespace {

int ListClips(const std::filesystem::path& dataRoot) {
    SoundBank bank;
    SoundSynth synth;
    std::string error;
    if (!bank.LoadFolder(dataRoot / "sounds", &error) || !synth.LoadFolder(dataRoot / "sounds", &error)) {
        std::cerr << "reelbay_loudness: " << error << '\n';
        return 2;
    }
    std::printf("%-22s %7s %9s %9s %9s %10s\n", "clip", "seconds", "LUFS", "peak dB", "peak Hz", "centroid");
    for (const auto& [name, clip] : bank.Clips()) {
        SoundClipPtr rendered = synth.Render(*clip);
        std::vector<float> left, stereo;
        for (size_t i = 0; i < rendered->Samples().size(); ++i) {
            float v = static_cast<float>(rendered->Samples()[i]) / 32768.0f;
            stereo.push_back(v);
            if (i % 2 == 0)
                left.push_back(v);
        }
        // A clip shorter than a loudness block is measured as one block.
        stereo.resize(std::max(stereo.size(), static_cast<size_t>(0.4 * SoundSynth::kSampleRate * 2)), 0.0f);
        const LoudnessReport loudness = MeasureLoudness(stereo, 2, SoundSynth::kSampleRate);
        const SpectrumSummary spectrum = SummariseSpectrum(left, SoundSynth::kSampleRate);
        std::printf("%-22s %7.2f %9.1f %9.1f %9.0f %10.0f%s\n", name.c_str(), rendered->LengthSeconds(),
                    loudness.integratedLufs, loudness.samplePeakDbfs, spectrum.peakHz, spectrum.centroidHz,
                    synth.HasRecipe(name) ? "" : "  (no recipe: a stand-in tone)");
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    LevelRecordingOptions options;
    options.dataRoot = GameScene::DefaultDataRoot();
    std::string wav;
    float timeLeft = 0.0f;
    CLI::App app{"Reel Bay loudness: the bot plays a level headless, its mix is recorded as the sound card "
                 "hears it, and the recording measured (integrated LUFS, peaks, RMS)"};
    app.set_help_flag("-h,--help", "Show this help and exit");
    app.add_option("--level", options.level, "Level to play (default 1)")->check(CLI::Range(1, 50));
    app.add_option("--seed", options.seed, "Seed of the random source (default 1)");
    app.add_option("--seconds", options.seconds, "Seconds of game time at most (default 60)")
        ->check(CLI::Range(1.0, 3600.0));
    auto* timeLeftOption = app.add_option("--time-left", timeLeft, "Start the level with only S seconds left")
                               ->check(CLI::Range(1.0f, 600.0f));
    app.add_flag("--idle", options.idle, "Nobody plays: the level runs on its own");
    app.add_option("--wav", wav, "Also write the recording to this WAV file");
    bool clips = false;
    app.add_flag("--clips", clips,
                 "List every synthesised clip's length, loudness, peak and spectrum instead");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) {
            std::cout << app.help();
            return 0;
        }
        std::cerr << "reelbay_loudness: " << e.what() << '\n';
        return 2;
    }
    if (clips)
        return ListClips(options.dataRoot);
    if (*timeLeftOption)
        options.timeLeft = timeLeft;
    Log::InitConsole();
    Log::SetConsoleQuiet(true);

    LevelRecording recording;
    std::string error;
    if (!RecordLevel(options, recording, error) || (!wav.empty() && !recording.WriteWav(wav, error))) {
        std::cerr << "reelbay_loudness: " << error << '\n';
        return 2;
    }
    const LoudnessReport r = recording.Loudness();
    std::printf("level %d, seed %llu: %.1f s recorded, result %s; integrated %.1f LUFS, true peak %.1f dBFS, "
                "sample peak %.1f dBFS, RMS %.1f dBFS\n",
                options.level, static_cast<unsigned long long>(options.seed), recording.seconds,
                recording.result.empty() ? "none yet" : recording.result.c_str(), r.integratedLufs,
                r.truePeakDbfs, r.samplePeakDbfs, r.rmsDbfs);
    return 0;
}
