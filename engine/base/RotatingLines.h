#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace spdlog::sinks {
class sink;
}

namespace reelbay {

// The files the game keeps adding to in the player's folder (the log, the services' local
// records) must not grow without end: they would eat the disk the save needs. Each rotates
// once it would pass kRotateBytes ("reelbay.log" becomes "reelbay.1.log", that one
// "reelbay.2.log"), and kRotatedFilesKept old files are kept.
inline constexpr std::size_t kRotateBytes = 2u * 1024u * 1024u;
inline constexpr std::size_t kRotatedFilesKept = 2;

// A file of text lines that rotates as above, each line written through at once, so a crash
// loses at most the line being written.
class RotatingLines {
public:
    // Opens (or creates, with its folder) `file`. Throws std::runtime_error naming the file
    // when it cannot be opened.
    explicit RotatingLines(const std::filesystem::path& file, std::size_t maxBytes = kRotateBytes,
                           std::size_t oldFiles = kRotatedFilesKept);
    ~RotatingLines();
    RotatingLines(const RotatingLines&) = delete;
    RotatingLines& operator=(const RotatingLines&) = delete;

    // Adds `line` and a newline; false when it could not be written.
    bool Append(std::string_view line);

private:
    std::shared_ptr<spdlog::sinks::sink> sink;
};

} // namespace reelbay
