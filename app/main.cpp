#include "app/AppOptions.h"
#include "app/HeadlessRunner.h"
#include "engine/base/Log.h"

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

    Engine engine(options.seed);
    HeadlessRunner runner(engine);
    for (const ScriptedTap& tap : options.taps)
        runner.AddTap(tap);
    runner.Run(options.frames);
    std::cout << runner.SummaryLine() << '\n';
    return 0;
}
