/*
 * Puts one game together from a data folder and a player's folder, and steps it. Load has to come
 * first: it finds the highest level that Start checks against and reads the recipes the clip
 * renderers use. Start then makes the store, the engine, the scene and the runner, on which the
 * stepping and reporting methods rely. Advance turns real seconds into whole steps, and each step
 * goes through the runner.
 */
#include "app/GameSession.h"

#include "app/GameScene.h"
#include "app/StateReport.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "game/angler/FRod.h"
#include "game/session/GameState.h"
#include "game/session/LevelCatalogue.h"
#include "game/state/LanguageSetting.h"

namespace reelbay {

GameSession::GameSession(std::filesystem::path data, std::filesystem::path player)
    : dataRoot(std::move(data)), playerDir(std::move(player)) {}

GameSession::~GameSession() = default;

bool GameSession::Load(std::string& error) {
    // A catalogue of its own, dropped when Load returns: only the highest level is kept. The scene
    // reads the same file again into its designer data.
    LevelCatalogue levels;
    if (!levels.LoadFromFile(dataRoot / "levels" / "levels.json", &error))
        return false;
    highestLevel = levels.HighestLevel();
    return synth.LoadFolder(dataRoot / "sounds", &error);
}

GameSession::ClipRender GameSession::ClipRenderer() const {
    // The function holds a pointer to this session, so a mixer that uses it must not outlive the
    // session. The same holds for the piecewise one.
    return [this](const SoundClip& clip) { return synth.Render(clip); };
}

StartClipRendering GameSession::PiecewiseClipRenderer() const {
    return [this](const SoundClip& clip) { return synth.Begin(clip); };
}

bool GameSession::Start(Options options, std::unique_ptr<Mixer> sound, std::string& error) {
    // 0 passes and means the map. With 20 levels, 21 and -1 are refused; without a Load before,
    // highestLevel is 0 and any level above it is refused.
    if (options.level < 0 || options.level > highestLevel) {
        error = "level " + std::to_string(options.level) + ": the levels are 1 to " +
                std::to_string(highestLevel);
        return false;
    }
    // Checks the script's calls before anything is built, so a misspelt name fails at once and not
    // when its frame is reached.
    for (const ScriptEvent& e : options.script.events) {
        if (e.kind == ScriptEvent::Kind::Call && !GameState::HasOperation(e.name)) {
            error = options.scriptName + ": frame " + std::to_string(e.frame) +
                    ": GameState has no operation '" + e.name + "'";
            return false;
        }
    }

    mixer = std::move(sound);
    store = std::make_unique<KeyValueStore>(playerDir / "store.json");
    engine = std::make_unique<Engine>(options.seed);
    engine->GetCamera().SetScreenSize(720, options.screenHeight);
    engine->UseStore(*store);
    if (mixer)
        engine->UseMixer(*mixer);
    // Progress reaches the disk when the game wins a level, when the game goes to the
    // background and once at the end, after the scene has written back what it keeps. Back
    // from the background, the time it spent there is not stepped.
    engine->applicationPaused.Add([this](bool paused) {
        if (paused)
            store->Flush();
        else
            clock.Reset();
    });
    engine->applicationQuitting.Add([this] { store->Flush(); });

    scene = std::make_unique<GameScene>(*engine, dataRoot);
    scene->SetPlayerDataDir(playerDir);
    scene->SetCanQuit(options.canQuit);
    if (options.skeletonsWhenUsed)
        scene->ReadSkeletonsWhenUsed();
    scene->SetToday(options.today);
    scene->SetSystemLocale(options.systemLocale);
    if (!scene->Build(error))
        return false;

    // Has to happen before the script is moved into the runner below.
    if (options.level > 0)
        options.script.StartLevelFirst(options.level);
    runner = std::make_unique<HeadlessRunner>(*engine, scene.get());
    runner->SetScript(std::move(options.script));
    // Made after Build because it needs the rod from the built scene. Without autoplay `bot` stays
    // null, which BotAndClock accepts.
    if (options.autoplay)
        bot = std::make_unique<AutoplayBot>(*engine, *scene->Context().rod, *options.autoplay, options.seed);
    runner->SetBeforeFrame(BotAndClock(*engine, bot.get(), options.timeLeft));
    return true;
}

bool GameSession::Step(std::string& error) {
    return runner->StepFrame(error);
}

bool GameSession::Advance(double realSeconds, std::string& error, uint64_t lastFrame) {
    // The input queued since the last display frame goes to the first step due.
    for (int steps = clock.Advance(realSeconds); steps > 0; --steps) {
        // Checked before each step, so with lastFrame 100 and the counter at 99 one more step runs
        // and the loop ends. Steps still due at that point are dropped, as the clock has already
        // counted them.
        if (engine->QuitRequested() || (lastFrame > 0 && engine->GetTime().FrameCount() >= lastFrame))
            break;
        if (!Step(error))
            return false;
    }
    return true;
}

std::string GameSession::Text(const std::string& key) const {
    return scene->Context().language->Texts().Text(key);
}

nlohmann::ordered_json GameSession::State() const {
    return StateReport(engine->GetTime().FrameCount(), *engine, *scene);
}

void GameSession::Flush() {
    store->Flush();
}

void GameSession::Shutdown() {
    // The engine is null when Start was never called or refused its options; the second test makes
    // a repeated call do nothing.
    if (engine && !engine->IsShutDown())
        engine->Shutdown();
}

} // namespace reelbay
