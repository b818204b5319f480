/*
 * Appends JSON records to a size-limited file on disk and checks what is left there afterwards:
 * the current file, two older ones and the newest record whole. A second test checks that a path
 * that cannot be opened is logged once.
 */
#include "services/sdk/LocalRecordFile.h"

#include "engine/base/Log.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

namespace reelbay {
namespace {

namespace fs = std::filesystem;

TEST(LocalRecordFile, RotatesSoItNeverGrowsPastAFewFilesOfItsSize) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("reelbay-records-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    constexpr std::size_t kMax = 4096;
    {
        LocalRecordFile records(folder / "analytics-events.jsonl", kMax);
        // A record takes at least 25 bytes, so 1000 of them exceed the 12,288 that three files can
        // hold and the oldest must go.
        for (int i = 0; i < 1000; ++i)
            records.Append({{"name", "level_up"}, {"n", i}});
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
        EXPECT_LE(fs::file_size(entry.path()), kMax) << names.back();
    }
    // Directory entries come in no fixed order.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"analytics-events.1.jsonl", "analytics-events.2.jsonl",
                                               "analytics-events.jsonl"}));
    // The newest record is the current file's last line, whole.
    std::ifstream in(folder / "analytics-events.jsonl");
    std::string line, last;
    while (std::getline(in, line))
        last = line;
    EXPECT_EQ(nlohmann::json::parse(last).at("n"), 999);
    fs::remove_all(folder);
}

TEST(LocalRecordFile, AFileThatCannotBeOpenedIsOneLogLine) {
    Log::SetConsoleQuiet(true);
    Log::Capture log;
    // /dev/null is not a directory, so nothing can be opened beneath it.
    LocalRecordFile records("/dev/null/analytics-events.jsonl");
    records.Append({{"name", "a"}});
    records.Append({{"name", "b"}});
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("cannot append"));
    Log::SetConsoleQuiet(false);
}

} // namespace
} // namespace reelbay
