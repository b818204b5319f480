#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace reelbay {

// The folders the game's designer data is looked for in, in order:
//  1. $REELBAY_DATA when set, and then only that one: a setting that names the wrong folder is
//     reported rather than quietly passed over;
//  2. the folder an install puts beside the program (<prefix>/share/reelbay/data for
//     <prefix>/bin/reelbay), so a packaged or moved install starts from any working directory;
//  3. the source tree's data/ as an absolute path fixed at build time, so a developer's build,
//     its tests and its tools find the data from anywhere.
// `environment` is $REELBAY_DATA (null or empty: not set); `executable` is the running
// program's path (empty: unknown, as in the browser).
std::vector<std::filesystem::path> DataFolderCandidates(const char* environment,
                                                        const std::filesystem::path& executable);
// The candidates for this process.
std::vector<std::filesystem::path> DataFolderCandidates();

// The first candidate that holds the data (its levels/levels.json); else nothing, and `error`
// is one line naming every folder tried.
std::optional<std::filesystem::path> FindDataFolder(const std::vector<std::filesystem::path>& candidates,
                                                    std::string& error);

// The data folder for this process, for the tests and the tools: the first candidate holding
// the data, else the first one tried (whose loaders then say which file is missing). The game
// itself asks FindDataFolder so that it can say where it looked.
std::filesystem::path DataFolder();

} // namespace reelbay
