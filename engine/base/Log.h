#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <spdlog/spdlog.h>
#include <string>
#include <string_view>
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

// Messages often carry values read from the player's files or the command line, so every
// message is made one bounded line before it is written: control characters become escapes
// (a newline cannot forge a second line, an ESC cannot colour the terminal) and anything past
// kMaxMessageBytes is cut, saying how much was left out.
inline constexpr std::size_t kMaxMessageBytes = 2048;
std::string OneLine(std::string_view message);

// `value` in double quotes with control characters escaped, cut after `maxBytes` bytes with
// the full size said: for quoting a value of unknown size inside a message.
std::string Quote(std::string_view value, std::size_t maxBytes = 80);

template <typename... Args>
void Info(spdlog::format_string_t<Args...> fmt, Args&&... args) {
    spdlog::info("{}", OneLine(fmt::format(fmt, std::forward<Args>(args)...)));
}
template <typename... Args>
void Warn(spdlog::format_string_t<Args...> fmt, Args&&... args) {
    spdlog::warn("{}", OneLine(fmt::format(fmt, std::forward<Args>(args)...)));
}
template <typename... Args>
void Error(spdlog::format_string_t<Args...> fmt, Args&&... args) {
    spdlog::error("{}", OneLine(fmt::format(fmt, std::forward<Args>(args)...)));
}

// Collects every message logged while it lives, for tests.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<std::string> Lines() const;
    // Only the warnings and errors.
    std::vector<std::string> Warnings() const;
    bool Contains(const std::string& text) const;

private:
    struct Sink;
    std::shared_ptr<Sink> sink;
};

} // namespace Log
} // namespace reelbay
