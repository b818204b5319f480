#pragma once
// Shared pieces of the fuzz targets: a quiet log and a scratch file per process.
#include "engine/base/Log.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace reelbay::fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Logging off: a fuzzer runs millions of inputs and most of them are logged as bad.
inline void QuietLog() {
    static const bool done = [] {
        Log::SetConsoleQuiet(true);
        return true;
    }();
    (void)done;
}

// A folder of this process's own under the temp folder, emptied for each input.
inline std::filesystem::path ScratchFolder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("reelbay-fuzz-" + std::to_string(getpid()));
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    return folder;
}

inline void WriteFile(const std::filesystem::path& file, std::string_view text) {
    std::ofstream out(file, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

} // namespace reelbay::fuzz
