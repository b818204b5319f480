#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <spdlog/spdlog.h>
#include <string>
#include <vector>

namespace reelbay {

// The platform log: one line per message, to stderr and (once Init has been given a folder)
// to a rotating file "reelbay.log" in that folder. Messages are plain text naming the class,
// the asset and the value.
namespace Log {

// Console only; safe to call more than once.
void InitConsole();
// Console plus the rotating file in `folder` (created if missing). Returns false, logging
// why, when the file cannot be opened; the console log keeps working.
bool InitWithFile(const std::filesystem::path& folder);
// Stops console output (tests and benchmarks use this to keep their output readable).
void SetConsoleQuiet(bool quiet);

template <typename... Args>
void Info(spdlog::format_string_t<Args...> fmt, Args&&... args) {
    spdlog::info(fmt, std::forward<Args>(args)...);
}
template <typename... Args>
void Warn(spdlog::format_string_t<Args...> fmt, Args&&... args) {
    spdlog::warn(fmt, std::forward<Args>(args)...);
}
template <typename... Args>
void Error(spdlog::format_string_t<Args...> fmt, Args&&... args) {
    spdlog::error(fmt, std::forward<Args>(args)...);
}

// Collects every message logged while it lives, for tests.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<std::string> Lines() const;
    bool Contains(const std::string& text) const;

private:
    struct Sink;
    std::shared_ptr<Sink> sink;
};

} // namespace Log
} // namespace reelbay
