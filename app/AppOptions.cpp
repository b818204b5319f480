#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <sstream>

namespace reelbay {

namespace {
// "FRAME:X,Y"
std::optional<ScriptedTap> ParseTap(const std::string& text) {
    ScriptedTap tap;
    char colon = 0, comma = 0;
    std::istringstream in(text);
    if (!(in >> tap.frame >> colon >> tap.x >> comma >> tap.y) || colon != ':' || comma != ',')
        return std::nullopt;
    in >> std::ws;
    if (!in.eof() || tap.x < 0 || tap.y < 0)
        return std::nullopt;
    return tap;
}
} // namespace

ParseResult ParseCommandLine(int argc, const char* const* argv) {
    CLI::App app{"Reel Bay - a casual fishing game. A bear in a boat, a hook, and fifty levels of sea."};
    app.set_help_flag("-h,--help", "Show this help and exit");
    AppOptions options;
    std::string dataDir;
    std::vector<std::string> taps;
    app.add_flag("--headless", options.headless, "Run without a window or sound, as fast as possible");
    app.add_option("--frames", options.frames, "Frames to run headless (default 600 = 10 s of play)")
        ->check(CLI::Range(uint64_t{1}, uint64_t{100'000'000}));
    app.add_option("--seed", options.seed, "Seed of the random source (default 1)");
    app.add_option("--data-dir", dataDir, "Folder for the save file and the log");
    app.add_option("--tap", taps, "Scripted tap FRAME:X,Y in screen pixels (origin bottom-left); repeatable");
    app.add_flag("--quiet", options.quiet, "Log only to the file, not to the console");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return {std::nullopt, app.exit(e)};
    } catch (const CLI::ParseError& e) {
        std::cerr << "reelbay: " << e.what() << " (try --help)\n";
        return {std::nullopt, 2};
    }
    for (const std::string& t : taps) {
        auto tap = ParseTap(t);
        if (!tap) {
            std::cerr << "reelbay: --tap expects FRAME:X,Y with non-negative numbers, got '" << t << "'\n";
            return {std::nullopt, 2};
        }
        options.taps.push_back(*tap);
    }
    if (!dataDir.empty())
        options.dataDir = dataDir;
    return {options, 0};
}

std::filesystem::path ResolveDataDir(const AppOptions& options) {
    if (options.dataDir)
        return *options.dataDir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "reelbay";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "reelbay";
    return std::filesystem::current_path() / "reelbay-data";
}

} // namespace reelbay
