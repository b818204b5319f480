#include "app/BalanceReport.h"

#include "app/BalanceChart.h"
#include "app/GameScene.h"
#include "engine/base/Log.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

using namespace reelbay;

namespace {

// Plays levels 1 and 2 once each and returns the levels reported up to the end or the failure,
// with the outcome in ok and error. The callback appends without a lock, so it relies on
// RunBalance making these calls one at a time.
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
    // Both lists are indexed below, so a wrong length has to stop the test first.
    ASSERT_EQ(inOrder.size(), 2u);
    ASSERT_EQ(onThreads.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(onThreads[i].level, static_cast<int>(i) + 1);
        EXPECT_EQ(onThreads[i].level, inOrder[i].level);
        EXPECT_EQ(onThreads[i].runs, 1);
        EXPECT_EQ(onThreads[i].wins, inOrder[i].wins);
        EXPECT_EQ(onThreads[i].fishesMax, inOrder[i].fishesMax);
        // Compared exactly, without a tolerance: the same run has to give the same float on
        // whichever thread it is played.
        EXPECT_EQ(onThreads[i].medianSecondsToWin, inOrder[i].medianSecondsToWin);
    }
}

TEST(BalanceReport, DataThatCannotBeReadStopsItWithOneLine) {
    Log::SetConsoleQuiet(true);
    // Starts as true so that the false checked below must come from the call.
    bool ok = true;
    std::string error;
    const auto levels = Report(2, "/nonexistent-reelbay-data", ok, error);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(levels.empty());
    EXPECT_NE(error.find("/nonexistent-reelbay-data"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

// The designed curve's shape on a few levels and seeds: casual wins an early level and a late
// ordinary one, using more of the limit late; on a boss the expert still wins, the novice less
// often, and a player who never aims not at all.
TEST(BalanceReport, TheCurveRisesToBossesThatSkillDecides) {
    Log::SetConsoleQuiet(true);
    auto play = [](int level, int seeds, BotSkill skill) {
        std::string error;
        std::vector<LevelBalance> played;
        EXPECT_TRUE(RunBalance(
            level, level, seeds, 4, GameScene::DefaultDataRoot(),
            [&](const LevelBalance& b) { played.push_back(b); }, error, skill))
            << error;
        return played.empty() ? LevelBalance{} : played[0];
    };
    const LevelBalance early = play(2, 3, BotSkill::Casual);
    const LevelBalance late = play(44, 3, BotSkill::Casual);
    EXPECT_EQ(early.wins, 3);
    EXPECT_GE(late.wins, CasualWinRateTarget(44) * 3);
    EXPECT_LT(early.medianSecondsToWin / early.maxGameTime, late.medianSecondsToWin / late.maxGameTime);

    const LevelBalance expert = play(20, 3, BotSkill::Expert);
    const LevelBalance novice = play(20, 3, BotSkill::Novice);
    const LevelBalance random = play(20, 2, BotSkill::Random);
    EXPECT_EQ(expert.wins, 3);
    EXPECT_LT(novice.wins, expert.wins);
    EXPECT_EQ(random.wins, 0);
    EXPECT_LT(expert.maxGameTime, late.maxGameTime) << "a boss is short for its goal";
}

// The chart of all fifty levels is written as SVG, or drawn into a PNG of its size; a file that
// cannot be written says so in one line naming it.
TEST(BalanceChart, WritesTheSvgOrItsPngAndSaysWhenItCannot) {
    std::vector<SkillBalance> skills;
    for (BotSkill skill : {BotSkill::Novice, BotSkill::Casual, BotSkill::Expert}) {
        SkillBalance& played = skills.emplace_back();
        played.skill = skill;
        for (int level = 1; level <= 50; ++level)
            played.levels.push_back(
                {level, 7 + level / 10, level < 10 ? 140.0f : 160.0f, 20,
                 skill == BotSkill::Novice && level == 12 ? 0 : 20 - level / 5,
                 skill == BotSkill::Novice && level == 12 ? 0.0f : 40.0f + 3.0f * static_cast<float>(level)});
    }
    const auto folder =
        std::filesystem::temp_directory_path() / ("reelbay-chart-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::string error;
    ASSERT_TRUE(WriteBalanceChart(folder / "chart.svg", skills, error)) << error;
    std::ifstream svgFile(folder / "chart.svg");
    const std::string svg{std::istreambuf_iterator<char>(svgFile), {}};
    EXPECT_EQ(svg, BalanceChartSvg(skills));
    for (const char* name : {"novice", "casual", "expert", "Win rate", "Median time to win"})
        EXPECT_NE(svg.find(name), std::string::npos) << name;

    ASSERT_TRUE(WriteBalanceChart(folder / "chart.PNG", skills, error)) << error;
    std::ifstream pngFile(folder / "chart.PNG", std::ios::binary);
    const std::string png{std::istreambuf_iterator<char>(pngFile), {}};
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    auto bigEndian = [&](size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
    };
    EXPECT_EQ(bigEndian(16), 1200u);
    EXPECT_EQ(bigEndian(20), 1040u);

    // A folder that is not there, and a file that takes no bytes, as on a full disk (a link to
    // /dev/full): that failure shows only when the file is closed, and is still reported.
    std::filesystem::create_symlink("/dev/full", folder / "full.svg");
    std::filesystem::create_symlink("/dev/full", folder / "full.png");
    for (const auto& path : {folder / "no-such-folder" / "chart.svg", folder / "no-such-folder" / "chart.png",
                             folder / "full.svg", folder / "full.png"}) {
        EXPECT_FALSE(WriteBalanceChart(path, skills, error)) << path;
        EXPECT_NE(error.find(path.string() + ": cannot be written"), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    std::filesystem::remove_all(folder);
}

} // namespace
