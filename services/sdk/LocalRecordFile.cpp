/*
 * Appends records as lines of JSON, each stamped with the UTC time, through a writer created at
 * the first append. A failed append is logged once and then ignored, so callers carry on.
 */
#include "services/sdk/LocalRecordFile.h"

#include "engine/base/Log.h"

#include <chrono>
#include <ctime>
#include <stdexcept>

namespace reelbay {

std::string LocalRecordFile::UtcNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // Keeps the part below a second: 1234007 ms since the epoch leaves 7, which the format below
    // pads to 007.
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    char result[40];
    std::snprintf(result, sizeof result, "%s.%03dZ", text, static_cast<int>(millis));
    return result;
}

void LocalRecordFile::Append(const nlohmann::ordered_json& fields) {
    if (file.empty())
        return;
    nlohmann::ordered_json line;
    line["time"] = UtcNow();
    for (const auto& [key, value] : fields.items())
        line[key] = value;
    std::lock_guard lock(mutex);
    bool written = false;
    try {
        // If creating the writer throws, lines stays null and the next append tries again.
        if (!lines)
            lines = std::make_unique<RotatingLines>(file, maxBytes);
        written = lines->Append(line.dump());
    } catch (const std::runtime_error&) {
        written = false;
    }
    if (!written && !failureLogged) {
        failureLogged = true;
        Log::Error("LocalRecordFile: cannot append to {}; records are not kept", file.string());
    }
}

} // namespace reelbay
