#include "app/AppOptions.h"
#include "app/AutoplayBot.h"
#include "app/BalanceChart.h"
#include "app/BalanceReport.h"
#include "app/ExitSignals.h"
#include "app/GameScene.h"
#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "app/LevelArtForecast.h"
#include "app/StateReport.h"
#include "app/Version.h"
#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/base/PlayerFolderLock.h"
#include "game/audio/SoundBank.h"
#include "game/session/LevelCatalogue.h"
#include "platform/sdl/ArtLibrary.h"
#include "platform/sdl/FrameRenderer.h"
#include "platform/sdl/OffscreenFrame.h"
#include "platform/sdl/SdlMixer.h"
#include "platform/sdl/SdlWindow.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <thread>

using namespace reelbay;

namespace {

// The overlay's lines: the shared state, one "name value" per line.
std::vector<std::string> OverlayLines(uint64_t frame, Engine& engine, const GameScene& scene) {
    std::vector<std::string> lines;
    const nlohmann::ordered_json state = StateReport(frame, engine, scene);
    for (auto it = state.begin(); it != state.end(); ++it) {
        const std::string& key = it.key();
        const auto& value = it.value();
        if (key == "frame" || key == "taps")
            continue;
        std::string text = value.dump();
        if (text.size() > 60)
            text = text.substr(0, 57) + "...";
        lines.push_back(key + "  " + text);
    }
    return lines;
}

// Everything the game sounds like, longest first: the music loops render on the mixer's
// worker while the first frames play.
// The locale that names the language of messages, as POSIX ranks them.
std::string SystemLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value)
            return value;
    return {};
}

std::vector<SoundClipPtr> ClipsToPrepare(const SoundBank& bank) {
    std::vector<SoundClipPtr> clips;
    for (const auto& [name, clip] : bank.Clips())
        clips.push_back(clip);
    std::stable_sort(clips.begin(), clips.end(), [](const SoundClipPtr& a, const SoundClipPtr& b) {
        return a->LengthSeconds() > b->LengthSeconds();
    });
    return clips;
}

} // namespace

int main(int argc, char** argv) {
    ParseResult parsed = ParseCommandLine(argc, argv, ReelBayVersion());
    if (!parsed.options)
        return parsed.exitCode;
    const AppOptions& options = *parsed.options;

    Log::InitConsole();
    Log::SetConsoleQuiet(options.quiet);
    std::filesystem::path dataDir = ResolveDataDir(options);
    const bool playing = !options.balance && !options.balanceChart;
    // A game owns its data folder while it runs (the balance report saves nothing and takes
    // none); a folder that can hold no save is refused before anything is written there.
    std::optional<PlayerFolderLock> folderLock;
    if (playing) {
        folderLock.emplace(PlayerFolderLock::Claim(dataDir));
        if (folderLock->Result() == PlayerFolderLock::Outcome::LockFailed) {
            Log::Warn("reelbay: {}; playing on without the lock", folderLock->Problem());
        } else if (folderLock->Result() != PlayerFolderLock::Outcome::Held) {
            const std::string problem =
                (options.dataDir ? "--data-dir " : "data folder ") + folderLock->Problem();
            std::cerr << "reelbay: " << problem << '\n';
            if (!options.headless)
                SdlWindow::ShowError("Reel Bay cannot start: " + problem + ".");
            return 2;
        }
    }
    Log::InitWithFile(dataDir);
    std::string dataError;
    const std::optional<std::filesystem::path> foundData = FindDataFolder(DataFolderCandidates(), dataError);
    if (!foundData) {
        std::cerr << "reelbay: " << dataError << '\n';
        return 2;
    }
    const std::filesystem::path dataRoot = *foundData;
    Log::Info("reelbay {}: data from {}", ReelBayVersion(), dataRoot.string());
    // The levels there are, for the balance report and the range of --level and the script.
    LevelCatalogue levels;
    {
        std::string error;
        if (!levels.LoadFromFile(dataRoot / "levels" / "levels.json", &error)) {
            std::cerr << "reelbay: " << error << '\n';
            return 2;
        }
    }
    // Art the game cannot draw stops the start, like every other broken designer file.
    if (std::string error; !ArtLibrary::CheckFolder(dataRoot / "art", error)) {
        std::cerr << "reelbay: " << error << '\n';
        return 2;
    }
    if (options.level > levels.HighestLevel()) {
        std::cerr << "reelbay: --level " << options.level << ": the levels are 1 to " << levels.HighestLevel()
                  << " (try --help)\n";
        return 2;
    }

    if (options.balance || options.balanceChart) {
        // Every level with the bot, each from a fresh in-memory store: nothing is saved.
        Log::SetConsoleQuiet(true);
        const int threads = options.threads > 0
                                ? options.threads
                                : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
        const std::vector<BotSkill> skills = BalanceSkills(options);
        std::vector<SkillBalance> chart;
        for (BotSkill skill : skills) {
            // One table a skill; a lone table keeps its plain form.
            if (skills.size() > 1)
                std::printf("%sbot skill %s\n", chart.empty() ? "" : "\n",
                            std::string(NameOf(skill)).c_str());
            std::printf("level  fish  limit_s  wins/runs  win_rate  median_s_to_win  three_stars\n");
            std::fflush(stdout);
            SkillBalance& played = chart.emplace_back();
            played.skill = skill;
            std::string error;
            const bool ok = RunBalance(
                1, levels.HighestLevel(), options.seeds, threads, dataRoot,
                [&played](const LevelBalance& b) {
                    played.levels.push_back(b);
                    std::printf("%5d  %4d  %7.0f  %4d/%-4d  %7.0f%%  %15.1f  %11d\n", b.level, b.fishesMax,
                                static_cast<double>(b.maxGameTime), b.wins, b.runs, 100.0 * b.wins / b.runs,
                                static_cast<double>(b.medianSecondsToWin), b.threeStarWins);
                    std::fflush(stdout);
                },
                error, skill);
            if (!ok) {
                std::cerr << "reelbay: " << error << '\n';
                return 2;
            }
        }
        if (options.balanceChart) {
            std::string error;
            if (!WriteBalanceChart(*options.balanceChart, chart, error)) {
                std::cerr << "reelbay: " << error << '\n';
                return 2;
            }
        }
        return 0;
    }

    // From here on the run holds the player's progress: a signal to end it saves first.
    ExitSignals::Install();
    Log::Info("reelbay: seed {} ({})", options.seed,
              options.seedGiven ? "from --seed" : "drawn for this start; --seed replays it");

    // The window comes first: without a display there is nothing more to do.
    std::unique_ptr<SdlWindow> window;
    if (!options.headless) {
        std::string error;
        window = SdlWindow::Open(dataRoot, error, options.framesGiven);
        if (!window) {
            std::cerr << "reelbay: " << error << '\n';
            return 1;
        }
    }

    // The offscreen frame measures the windows' labels, so it is made before the game and
    // outlives it.
    std::unique_ptr<OffscreenFrame> offscreen;
    std::string error;
    if (!window && !options.screenshots.empty()) {
        offscreen =
            OffscreenFrame::Create(dataRoot, error, {720.0f, static_cast<float>(options.screenHeight)});
        if (!offscreen) {
            std::cerr << "reelbay: " << error << '\n';
            return 2;
        }
    }
    GameSession session(dataRoot, dataDir);
    GameSession::Options start;
    start.seed = options.seed;
    start.level = options.level;
    start.today = options.today;
    start.systemLocale = SystemLocale();
    start.screenHeight = options.screenHeight;
    start.timeLeft = options.timeLeft;
    if (options.autoplay)
        start.autoplay = BalanceSkills(options).front();
    if (options.inputFile) {
        auto loaded = InputScript::Load(*options.inputFile, levels.HighestLevel(), error);
        if (!loaded) {
            std::cerr << "reelbay: " << error << '\n';
            return 2;
        }
        start.script = std::move(*loaded);
        start.scriptName = options.inputFile->string();
    }
    if (!session.Load(error)) {
        std::cerr << "reelbay: " << error << '\n';
        return 2;
    }
    // Sound: the sound card when the game has a window.
    std::unique_ptr<SdlMixer> sdlMixer;
    if (window) {
        sdlMixer = SdlMixer::Open(session.ClipRenderer(), error);
        if (!sdlMixer)
            Log::Warn("reelbay: {}; playing without sound", error);
    }
    SdlMixer* mixer = sdlMixer.get();
    if (!session.Start(std::move(start), std::move(sdlMixer), error)) {
        std::cerr << "reelbay: " << error << '\n';
        return 2;
    }
    Engine& engine = session.GetEngine();
    const GameScene& scene = session.Scene();
    // One runner steps the game's frames in the window and headless alike: the script, the
    // bot, the state lines and the screenshots behave the same in both.
    HeadlessRunner& runner = session.Runner();
    if (options.stateEvery > 0)
        runner.SetStateReport(options.stateEvery, [&](uint64_t frame) {
            std::cout << StateReport(frame, engine, scene).dump() << std::endl;
        });
    // Screenshots: through the window's renderer, or without a display SDL's software
    // renderer drawing into memory.
    if (!options.screenshots.empty()) {
        if (offscreen)
            offscreen->Renderer().AttachText(engine);
        runner.SetFrameHook([&](uint64_t frame, std::string& hookError) {
            for (const auto& [at, path] : options.screenshots) {
                if (at != frame)
                    continue;
                if (window) {
                    if (!window->Screenshot(engine, path, hookError))
                        return false;
                    continue;
                }
                offscreen->Render(engine);
                if (!offscreen->SavePng(path, hookError))
                    return false;
            }
            return true;
        });
    }

    // A signal ends the run between two frames, as closing the window does.
    auto signalled = [&engine] {
        const int signal = ExitSignals::Received();
        if (signal != 0 && !engine.QuitRequested()) {
            Log::Info("reelbay: {} received; saving and quitting", ExitSignals::Name(signal));
            engine.Quit();
        }
        return signal != 0;
    };
    runner.SetStopWhen(signalled);

    bool ok = true;
    if (window) {
        if (mixer)
            mixer->Preload(ClipsToPrepare(*scene.Context().sounds));
        SdlWindow::RunOptions run;
        run.frames = options.framesGiven ? options.frames : 0;
        run.overlay = [&] { return OverlayLines(engine.GetTime().FrameCount(), engine, scene); };
        // A level's pictures are rasterised in the background while the fade covers the map.
        LevelArtForecast forecast(scene);
        ArtLibrary& art = window->Renderer().Art();
        run.advance = [&session, &run, &forecast, &art](double realSeconds, std::string& stepError) {
            const bool advanced = session.Advance(realSeconds, stepError, run.frames);
            art.Prepare(forecast.Next());
            return advanced;
        };
        run.stopWhen = signalled;
        ok = window->Run(engine, mixer, run, error);
        runner.Finish();
    } else {
        ok = runner.Run(options.frames, error);
    }
    // However the run ended: the scene writes back what it keeps, then the store flushes once.
    session.Shutdown();
    if (!ok) {
        std::cerr << "reelbay: " << error << '\n';
        return 2;
    }
    if (!window)
        std::cerr << runner.SummaryLine() << '\n';
    return 0;
}
