#include "app/AppOptions.h"
#include "app/GameScene.h"
#include "app/HeadlessRunner.h"
#include "app/StateReport.h"
#include "engine/base/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/session/GameState.h"

#include <iostream>

using namespace reelbay;

int main(int argc, char** argv) {
    ParseResult parsed = ParseCommandLine(argc, argv);
    if (!parsed.options)
        return parsed.exitCode;
    const AppOptions& options = *parsed.options;

    Log::InitConsole();
    Log::SetConsoleQuiet(options.quiet);
    std::filesystem::path dataDir = ResolveDataDir(options);
    Log::InitWithFile(dataDir);

    if (!options.headless) {
        std::cerr << "reelbay: the windowed game is not built yet; run with --headless (see --help)\n";
        return 1;
    }

    InputScript script;
    if (options.inputFile) {
        std::string error;
        auto loaded = InputScript::Load(*options.inputFile, error);
        if (!loaded) {
            std::cerr << "reelbay: " << error << '\n';
            return 2;
        }
        script = std::move(*loaded);
    }
    for (const ScriptEvent& e : script.events) {
        if (e.kind == ScriptEvent::Kind::Call && !GameState::HasOperation(e.name)) {
            std::cerr << "reelbay: " << options.inputFile->string() << ": frame " << e.frame
                      << ": GameState has no operation '" << e.name << "'\n";
            return 2;
        }
    }

    KeyValueStore store(dataDir / "store.json");
    Engine engine(options.seed);
    engine.UseStore(store);
    // Progress reaches the disk when the game wins a level and whenever the app leaves.
    engine.applicationPaused.Add([&store](bool paused) {
        if (paused)
            store.Flush();
    });
    engine.applicationQuitting.Add([&store] { store.Flush(); });

    GameScene scene(engine, GameScene::DefaultDataRoot());
    scene.SetPlayerDataDir(dataDir);
    std::string error;
    if (!scene.Build(error)) {
        std::cerr << "reelbay: " << error << '\n';
        return 2;
    }

    HeadlessRunner runner(engine, &scene);
    runner.SetScript(std::move(script));
    if (options.stateEvery > 0)
        runner.SetStateReport(options.stateEvery, [&](uint64_t frame) {
            std::cout << StateReport(frame, engine, scene).dump() << '\n';
        });
    bool ok = runner.Run(options.frames, error);
    engine.Quit();
    if (!ok) {
        std::cerr << "reelbay: " << error << '\n';
        return 2;
    }
    std::cerr << runner.SummaryLine() << '\n';
    return 0;
}
