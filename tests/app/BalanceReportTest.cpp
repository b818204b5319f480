#include "app/BalanceReport.h"

#include "app/GameScene.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace reelbay;

namespace {

std::vector<LevelBalance> Report(int threads, const std::filesystem::path& dataRoot, bool& ok,
                                 std::string& error) {
    std::vector<LevelBalance> levels;
    ok = RunBalance(
        1, 2, 1, threads, dataRoot, [&](const LevelBalance& b) { levels.push_back(b); }, error);
    return levels;
}

// Runs on threads report the same levels, in order, as one after the other.
TEST(BalanceReport, ThreadsChangeNothingButTheTime) {
    Log::SetConsoleQuiet(true);
    bool ok = false;
    std::string error;
    const std::vector<LevelBalance> inOrder = Report(1, GameScene::DefaultDataRoot(), ok, error);
    ASSERT_TRUE(ok) << error;
    const std::vector<LevelBalance> onThreads = Report(3, GameScene::DefaultDataRoot(), ok, error);
    ASSERT_TRUE(ok) << error;
    ASSERT_EQ(inOrder.size(), 2u);
    ASSERT_EQ(onThreads.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(onThreads[i].level, static_cast<int>(i) + 1);
        EXPECT_EQ(onThreads[i].level, inOrder[i].level);
        EXPECT_EQ(onThreads[i].runs, 1);
        EXPECT_EQ(onThreads[i].wins, inOrder[i].wins);
        EXPECT_EQ(onThreads[i].fishesMax, inOrder[i].fishesMax);
        EXPECT_EQ(onThreads[i].medianSecondsToWin, inOrder[i].medianSecondsToWin);
    }
}

TEST(BalanceReport, DataThatCannotBeReadStopsItWithOneLine) {
    Log::SetConsoleQuiet(true);
    bool ok = true;
    std::string error;
    const auto levels = Report(2, "/nonexistent-reelbay-data", ok, error);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(levels.empty());
    EXPECT_NE(error.find("/nonexistent-reelbay-data"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

} // namespace
