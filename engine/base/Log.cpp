#include "engine/base/Log.h"

#include <algorithm>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace reelbay::Log {

namespace {
std::mutex setupMutex;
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
    logger->flush_on(spdlog::level::warn);
    spdlog::register_logger(logger);
    spdlog::set_default_logger(logger);
    return logger;
}

// Makes sure the logger exists before the first message of the process.
const bool initialised = (EnsureLogger(), true);
} // namespace

void InitConsole() {
    EnsureLogger();
}

bool InitWithFile(const std::filesystem::path& folder) {
    auto logger = EnsureLogger();
    try {
        std::filesystem::create_directories(folder);
        auto file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>((folder / "reelbay.log").string(),
                                                                           1024 * 1024, 3);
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

struct Capture::Sink : spdlog::sinks::base_sink<std::mutex> {
    std::vector<std::string> lines;
    void sink_it_(const spdlog::details::log_msg& msg) override {
        lines.emplace_back(msg.payload.data(), msg.payload.size());
    }
    void flush_() override {}
    std::vector<std::string> Copy() {
        std::lock_guard lock(mutex_);
        return lines;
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
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

std::vector<std::string> Capture::Lines() const {
    return sink->Copy();
}

bool Capture::Contains(const std::string& text) const {
    auto lines = Lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

} // namespace reelbay::Log
