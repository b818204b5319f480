/*
 * Claims player folders under a scratch directory and checks who gets them. One test follows a
 * claim through its life: it makes the folder, shuts out later claims while it or the object it
 * was moved into lives, and frees the folder on destruction. The other tries paths that cannot
 * serve and checks the outcome and message for each.
 */
#include "engine/base/PlayerFolderLock.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace reelbay {
namespace {

namespace fs = std::filesystem;
using Outcome = PlayerFolderLock::Outcome;

class PlayerFolderLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("reelbay-lock-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

TEST_F(PlayerFolderLockTest, OneGameOwnsTheFolderUntilItsLockGoes) {
    const fs::path folder = root / "new" / "reelbay"; // made when missing
    {
        PlayerFolderLock first = PlayerFolderLock::Claim(folder);
        ASSERT_EQ(first.Result(), Outcome::Held) << first.Problem();
        EXPECT_TRUE(fs::is_directory(folder));

        // The rival claim comes from the same process, so a lock that only tells processes apart
        // would let it through.
        PlayerFolderLock second = PlayerFolderLock::Claim(folder);
        EXPECT_EQ(second.Result(), Outcome::TakenByAnother);
        EXPECT_NE(second.Problem().find(folder.string()), std::string::npos) << second.Problem();
        EXPECT_NE(second.Problem().find("already running"), std::string::npos) << second.Problem();

        PlayerFolderLock moved = std::move(first); // still held
        EXPECT_EQ(PlayerFolderLock::Claim(folder).Result(), Outcome::TakenByAnother);
    }
    // Gone with its owner; the lock file left behind does not block the next game.
    EXPECT_TRUE(fs::exists(folder / "reelbay.lock"));
    EXPECT_EQ(PlayerFolderLock::Claim(folder).Result(), Outcome::Held);
}

TEST_F(PlayerFolderLockTest, APathThatCanHoldNoSaveIsRefusedWithItsName) {
    std::ofstream(root / "a-file") << "x";
    // /proc/self is a real folder but takes no new files even from root, so that case does not
    // depend on who runs the tests.
    const struct {
        fs::path path;
        Outcome outcome;
        const char* why;
    } cases[] = {
        {root / "a-file", Outcome::NotAFolder, "it is a file"},
        {root / "a-file" / "inside", Outcome::NotAFolder, "not a folder"},
        {"/dev/null", Outcome::NotAFolder, "a device"},
        {"/proc/self", Outcome::CannotWrite, "can hold no save"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        PlayerFolderLock lock = PlayerFolderLock::Claim(c.path);
        EXPECT_EQ(lock.Result(), c.outcome);
        // rfind from position 0 can match only at the start, so the message must open with the
        // quoted path.
        EXPECT_EQ(lock.Problem().rfind("'" + c.path.string() + "'", 0), 0u) << lock.Problem();
        EXPECT_NE(lock.Problem().find(c.why), std::string::npos) << lock.Problem();
    }
    std::ifstream in(root / "a-file");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "x") << "left as it was";
}

} // namespace
} // namespace reelbay
