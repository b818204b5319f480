// Where the game finds its designer data: the setting, beside the installed program, the
// source tree.
#include "engine/base/DataFolder.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace reelbay {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(DataFolderTest, TheSettingAloneElseBesideTheProgramThenTheSourceTree) {
    // With no setting and no program path the source tree is the only candidate, so back() fetches
    // its path for the cases below.
    const fs::path source = DataFolderCandidates(nullptr, {}).back();
    EXPECT_TRUE(fs::is_regular_file(source / "levels" / "levels.json")) << source;
    struct Case {
        const char* environment;
        fs::path program;
        std::vector<fs::path> folders;
    } cases[] = {
        {"/srv/reelbay-data", "/usr/bin/reelbay", {"/srv/reelbay-data"}},
        {nullptr, "/usr/bin/reelbay", {"/usr/share/reelbay/data", source}},
        {"", "/opt/games/./bin/reelbay", {"/opt/games/share/reelbay/data", source}},
        {nullptr, "", {source}}, // the browser has no program file
    };
    // A set value leaves no fallback, while an empty one counts as unset. The program's bin folder
    // gives way to share/reelbay/data beside it. Paths compare part by part, so the "." in
    // /opt/games/./bin must be gone from the result.
    for (const Case& c : cases)
        EXPECT_EQ(DataFolderCandidates(c.environment, c.program), c.folders) << c.program;
}

class FindDataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folders.
        root = fs::temp_directory_path() / ("reelbay-datafolder-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "empty");
        // Here levels.json is itself a directory, so a check that the name merely exists would
        // wrongly take this folder.
        fs::create_directories(root / "folder-not-file" / "levels" / "levels.json");
        for (const char* name : {"installed", "source"}) {
            fs::create_directories(root / name / "levels");
            std::ofstream(root / name / "levels" / "levels.json") << "{}";
        }
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

TEST_F(FindDataFolderTest, TakesTheFirstFolderThatHoldsTheLevels) {
    std::string error;
    // The first two are passed over, and "installed" wins over "source" by order alone, as both
    // hold the file.
    EXPECT_EQ(FindDataFolder({root / "empty", root / "folder-not-file", root / "installed", root / "source"},
                             error),
              root / "installed");
    EXPECT_EQ(FindDataFolder({root / "missing", root / "source"}, error), root / "source");
    EXPECT_TRUE(error.empty()) << error;
}

TEST_F(FindDataFolderTest, NoneHoldsItOneLineNamesEveryFolderTried) {
    std::string error;
    // The line break is part of a folder's name, so the message cannot copy that name unchanged
    // and stay one line.
    EXPECT_FALSE(FindDataFolder({root / "empty", root / "missing\nline"}, error));
    EXPECT_THAT(error, HasSubstr("levels/levels.json"));
    EXPECT_THAT(error, HasSubstr((root / "empty").string() + ", " + (root / "missing").string()));
    EXPECT_THAT(error, HasSubstr("REELBAY_DATA"));
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

} // namespace
} // namespace reelbay
