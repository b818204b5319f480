#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace reelbay {

// A scripted tap: the pointer goes down at `frame` and up one frame later, at a screen point
// (pixels, origin bottom-left).
struct ScriptedTap {
    uint64_t frame = 0;
    float x = 0;
    float y = 0;
};

// What the command line asks for.
struct AppOptions {
    bool headless = false;
    uint64_t frames = 600;
    uint64_t seed = 1;
    std::optional<std::filesystem::path> dataDir;
    std::vector<ScriptedTap> taps;
    bool quiet = false;
};

// The outcome of parsing: options to run with, or an exit code (help printed, or an error
// already reported in one line naming the bad value).
struct ParseResult {
    std::optional<AppOptions> options;
    int exitCode = 0;
};

ParseResult ParseCommandLine(int argc, const char* const* argv);

// Where saves and logs live: --data-dir, else $XDG_DATA_HOME/reelbay, else
// ~/.local/share/reelbay.
std::filesystem::path ResolveDataDir(const AppOptions& options);

} // namespace reelbay
