#pragma once

#include "engine/base/RotatingLines.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>

namespace reelbay {

// A JSON-lines file in the player's folder where the SDK substitutes keep what a real SDK
// would have sent: one object per line, appended and flushed at once, so nothing leaves the
// machine and a crash loses at most the line being written. It rotates like the log
// (RotatingLines), so it cannot fill the disk the save needs. An empty path keeps nothing.
class LocalRecordFile {
public:
    LocalRecordFile() = default;
    explicit LocalRecordFile(std::filesystem::path file_, std::size_t maxBytes_ = kRotateBytes)
        : file(std::move(file_)), maxBytes(maxBytes_) {}

    const std::filesystem::path& File() const { return file; }
    // Adds "time" (UTC, ISO 8601 with milliseconds) in front of `fields`. A file that cannot be
    // written is one log line, the first time; the game goes on.
    void Append(const nlohmann::ordered_json& fields);

    // The current UTC time as "2024-05-01T12:34:56.789Z".
    static std::string UtcNow();

private:
    std::filesystem::path file;
    std::size_t maxBytes = kRotateBytes;
    std::unique_ptr<RotatingLines> lines; // opened at the first record
    std::mutex mutex;
    bool failureLogged = false;
};

} // namespace reelbay
