// Reading files from the player's folder: only regular files of a bounded size.
#include "engine/base/Files.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace reelbay {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class ReadPlayerFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder. The
        // remove_all after it clears what an earlier run with the same id may have left.
        folder = fs::temp_directory_path() / ("reelbay-files-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(ReadPlayerFileTest, ReadsRegularFilesAndRefusesEverythingElseWithTheReason) {
    std::ofstream(folder / "store.json") << "{\"PlayerCoins\": 5}";
    std::ofstream(folder / "big.json") << std::string(11, 'x');
    // Opening a FIFO for reading normally waits for a writer, and none comes here, so a reader
    // that simply opened it would hang the test.
    ASSERT_EQ(::mkfifo((folder / "fifo.json").c_str(), 0600), 0);
    // Reading /dev/zero never reaches an end, so it has to be refused by its kind, even behind a
    // link.
    fs::create_symlink("/dev/zero", folder / "zero.json");
    // A link's target need not exist yet, which lets the two links point at each other.
    fs::create_symlink(folder / "loop-b.json", folder / "loop-a.json");
    fs::create_symlink(folder / "loop-a.json", folder / "loop-b.json");
    fs::create_directories(folder / "folder.json");
    fs::create_symlink(folder / "store.json", folder / "link.json");

    auto good = ReadPlayerFile(folder / "store.json", 64);
    EXPECT_EQ(good.status, PlayerFileText::Status::Read);
    EXPECT_EQ(good.text, "{\"PlayerCoins\": 5}");
    EXPECT_EQ(ReadPlayerFile(folder / "link.json", 64).text, good.text) << "a link to a regular file is fine";
    // Missing is a status apart from Refused, so a caller can tell an absent file from a bad one.
    EXPECT_EQ(ReadPlayerFile(folder / "missing.json").status, PlayerFileText::Status::Missing);

    struct Case {
        const char* name;
        const char* problem;
    };
    const Case refused[] = {
        {"fifo.json", "is a FIFO, not a regular file"},
        {"zero.json", "is a character device, not a regular file"},
        {"loop-a.json", "loop of symbolic links"},
        {"folder.json", "is a folder, not a regular file"},
        {"big.json", "is larger than"},
    };
    for (const Case& c : refused) {
        // The limit of 10 is one byte under the 11 in big.json.
        auto read = ReadPlayerFile(folder / c.name, 10);
        EXPECT_EQ(read.status, PlayerFileText::Status::Refused) << c.name;
        EXPECT_THAT(read.problem, HasSubstr(c.problem)) << c.name;
        EXPECT_TRUE(read.text.empty()) << c.name;
    }
}

} // namespace
} // namespace reelbay
