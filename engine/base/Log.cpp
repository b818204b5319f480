/*
 * Runs one spdlog logger, "reelbay", that writes to stderr and, after InitWithFile, to a rotating
 * file too, and shapes message text into single bounded lines. EnsureLogger creates the logger on
 * first use. The functions that change its sinks call it first and then hold setupMutex for the
 * change. Capture hangs its own sink on the same logger and reads back what arrived.
 */
#include "engine/base/Log.h"

#include "engine/base/RotatingLines.h"

#include <algorithm>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace reelbay::Log {

namespace {
// EnsureLogger locks this itself and it is not recursive, so callers must call EnsureLogger before
// they take the lock; the other order would deadlock.
std::mutex setupMutex;
// Kept apart from the logger so that SetConsoleQuiet can silence the console while the file and
// any Capture still receive messages.
std::shared_ptr<spdlog::sinks::sink> consoleSink;

std::shared_ptr<spdlog::logger> EnsureLogger() {
    std::lock_guard lock(setupMutex);
    auto logger = spdlog::get("reelbay");
    if (logger)
        return logger;
    consoleSink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    logger = std::make_shared<spdlog::logger>("reelbay", consoleSink);
    logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
    logger->set_level(spdlog::level::info);
    // Warnings and errors are flushed at once; info lines may wait in a buffer.
    logger->flush_on(spdlog::level::warn);
    spdlog::register_logger(logger);
    // Info, Warn and Error log through spdlog's free functions, which use the default logger, so
    // this step is what brings them here.
    spdlog::set_default_logger(logger);
    return logger;
}

// Makes sure the logger exists before the first message of the process.
const bool initialised = (EnsureLogger(), true);
} // namespace

namespace {

// Appends `text` with every control character written as an escape.
void AppendEscaped(std::string& out, std::string_view text) {
    static const char* const hex = "0123456789abcdef";
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would pass the `< 0x20` test,
        // so UTF-8 text would be escaped.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
            // ESC, 0x1b, splits into 1 and 11 and is written as \x1b.
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 0xf];
        } else {
            out += c;
        }
    }
}

// How many bytes of `text` fit in `limit` without cutting a UTF-8 character in two.
std::size_t CutAt(std::string_view text, std::size_t limit) {
    if (text.size() <= limit)
        return text.size();
    // text[limit] is the first byte left out. If it continues a character, the cut moves back to
    // that character's first byte: "aé" has 3 bytes, and a limit of 2 becomes 1, keeping just "a".
    while (limit > 0 && (static_cast<unsigned char>(text[limit]) & 0xC0) == 0x80)
        --limit;
    return limit;
}

} // namespace

// The limit applies to the bytes taken from `message`. The result can be longer, since one control
// byte may become four characters.
std::string OneLine(std::string_view message) {
    std::string out;
    const std::size_t kept = CutAt(message, kMaxMessageBytes);
    out.reserve(kept + 32);
    AppendEscaped(out, message.substr(0, kept));
    if (message.size() > kept)
        out += " ... (" + std::to_string(message.size() - kept) + " more bytes)";
    return out;
}

std::string Quote(std::string_view value, std::size_t maxBytes) {
    std::string out = "\"";
    AppendEscaped(out, value.substr(0, CutAt(value, maxBytes)));
    out += '"';
    if (value.size() > maxBytes)
        out += "... (" + std::to_string(value.size()) + " bytes)";
    return out;
}

void InitConsole() {
    EnsureLogger();
}

bool InitWithFile(const std::filesystem::path& folder) {
    auto logger = EnsureLogger();
    try {
        // A folder that cannot be made and a file that cannot be opened both throw before the sink
        // is added, so the logger goes on with the sinks it had.
        std::filesystem::create_directories(folder);
        auto file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>((folder / "reelbay.log").string(),
                                                                           kRotateBytes, kRotatedFilesKept);
        file->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
        std::lock_guard lock(setupMutex);
        logger->sinks().push_back(file);
        return true;
    } catch (const std::exception& e) {
        logger->error("Log: cannot open the log file in '{}': {}", folder.string(), e.what());
        return false;
    }
}

void SetConsoleQuiet(bool quiet) {
    EnsureLogger();
    std::lock_guard lock(setupMutex);
    consoleSink->set_level(quiet ? spdlog::level::off : spdlog::level::trace);
}

// spdlog's base_sink calls sink_it_ with mutex_ held, so the vectors need no lock there. Copy is
// called from outside and takes the same mutex, and its result is made before the lock is
// released.
struct Capture::Sink : spdlog::sinks::base_sink<std::mutex> {
    std::vector<std::string> lines;
    std::vector<std::string> warnings;
    void sink_it_(const spdlog::details::log_msg& msg) override {
        lines.emplace_back(msg.payload.data(), msg.payload.size());
        if (msg.level >= spdlog::level::warn)
            warnings.push_back(lines.back());
    }
    void flush_() override {}
    std::vector<std::string> Copy(const std::vector<std::string>& which) {
        std::lock_guard lock(mutex_);
        return which;
    }
};

Capture::Capture() : sink(std::make_shared<Sink>()) {
    auto logger = EnsureLogger();
    std::lock_guard lock(setupMutex);
    logger->sinks().push_back(sink);
}

Capture::~Capture() {
    auto logger = EnsureLogger();
    std::lock_guard lock(setupMutex);
    auto& sinks = logger->sinks();
    // Sinks are compared by pointer, so only this Capture's own is removed and others alive at the
    // same time keep collecting.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

std::vector<std::string> Capture::Lines() const {
    return sink->Copy(sink->lines);
}

std::vector<std::string> Capture::Warnings() const {
    return sink->Copy(sink->warnings);
}

// Looks within each line separately. Messages sent through Info, Warn or Error were already
// escaped by OneLine, so a newline has to be searched for as a backslash and an n.
bool Capture::Contains(const std::string& text) const {
    auto lines = Lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

} // namespace reelbay::Log
