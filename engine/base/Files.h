#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace reelbay {

// A file in the player's folder, read whole. Only a regular file of at most `maxBytes` is read:
// a FIFO would block the start for ever and a link to a device would read without end, so
// those are refused with the reason, as are files that cannot be opened.
struct PlayerFileText {
    enum class Status { Read, Missing, Refused };
    Status status = Status::Missing;
    std::string text;    // when Read
    std::string problem; // when Refused, e.g. "is a FIFO, not a regular file"
};
inline constexpr std::size_t kMaxPlayerFileBytes = 16u * 1024u * 1024u;
PlayerFileText ReadPlayerFile(const std::filesystem::path& file, std::size_t maxBytes = kMaxPlayerFileBytes);

// The files of `folder` whose name ends in `extension` (".json"), sorted by name. On a folder
// that cannot be read returns false with one line in `error` naming it.
bool ListFiles(const std::filesystem::path& folder, const std::string& extension,
               std::vector<std::filesystem::path>& out, std::string* error);

} // namespace reelbay
