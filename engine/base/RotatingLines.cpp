/*
 * Appends bare text lines to a size-limited file through spdlog's single-threaded rotating sink,
 * so threads sharing one object must take turns.
 */
#include "engine/base/RotatingLines.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <stdexcept>

namespace reelbay {

RotatingLines::RotatingLines(const std::filesystem::path& file, std::size_t maxBytes, std::size_t oldFiles) {
    try {
        // The folder error is ignored: if the folder is missing, opening the file fails and that
        // is what gets reported.
        std::error_code ec;
        if (file.has_parent_path())
            std::filesystem::create_directories(file.parent_path(), ec);
        sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), maxBytes, oldFiles);
        sink->set_pattern("%v");
    } catch (const spdlog::spdlog_ex& e) {
        throw std::runtime_error(e.what());
    }
}

RotatingLines::~RotatingLines() = default;

bool RotatingLines::Append(std::string_view line) {
    try {
        // The pattern prints only the payload, so the empty logger name and the level never reach
        // the file.
        sink->log(spdlog::details::log_msg(spdlog::string_view_t{}, spdlog::level::info,
                                           spdlog::string_view_t(line.data(), line.size())));
        sink->flush();
        return true;
    } catch (const spdlog::spdlog_ex&) {
        return false;
    }
}

} // namespace reelbay
