/*
 * Finds the folder with the game's data by building an ordered list of candidates and testing each
 * for the marker file. The list comes from the environment variable alone when it is set,
 * otherwise from the program's own location and the build-time path. DataFolder falls back to the
 * first candidate, which relies on the list never being empty.
 */
#include "engine/base/DataFolder.h"

#include "engine/base/Log.h"

#include <cstdlib>
#include <system_error>

#if !defined(REELBAY_SOURCE_DATA_DIR) || !defined(REELBAY_DATA_FROM_PROGRAM)
#error "REELBAY_SOURCE_DATA_DIR and REELBAY_DATA_FROM_PROGRAM must name the data folders"
#endif

namespace reelbay {

namespace {

// What tells a data folder from any other: the file the game reads first.
const std::filesystem::path kMarker = std::filesystem::path("levels") / "levels.json";

std::filesystem::path RunningProgram() {
    std::error_code error;
    // Linux's link to the running executable; where it can't be read, the empty path makes the
    // candidate list skip the folder beside the program.
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program;
}

} // namespace

std::vector<std::filesystem::path> DataFolderCandidates(const char* environment,
                                                        const std::filesystem::path& executable) {
    if (environment && *environment)
        return {environment};
    std::vector<std::filesystem::path> folders;
    // Normalised as text only, so the folder need not exist yet.
    if (!executable.empty())
        folders.push_back((executable.parent_path() / REELBAY_DATA_FROM_PROGRAM).lexically_normal());
    folders.emplace_back(REELBAY_SOURCE_DATA_DIR);
    return folders;
}

std::vector<std::filesystem::path> DataFolderCandidates() {
    return DataFolderCandidates(std::getenv("REELBAY_DATA"), RunningProgram());
}

std::optional<std::filesystem::path> FindDataFolder(const std::vector<std::filesystem::path>& candidates,
                                                    std::string& error) {
    std::string tried;
    for (const std::filesystem::path& folder : candidates) {
        std::error_code ec;
        // With the error code overload, a folder that can't be examined counts as a miss and the
        // search goes on without an exception.
        if (std::filesystem::is_regular_file(folder / kMarker, ec))
            return folder;
        tried += (tried.empty() ? "" : ", ") + folder.string();
    }
    error =
        Log::OneLine("the game's data (" + kMarker.string() + ") is in none of the folders tried: " + tried +
                     " (set REELBAY_DATA to the data folder)");
    return std::nullopt;
}

std::filesystem::path DataFolder() {
    const std::vector<std::filesystem::path> candidates = DataFolderCandidates();
    std::string error;
    return FindDataFolder(candidates, error).value_or(candidates.front());
}

} // namespace reelbay
