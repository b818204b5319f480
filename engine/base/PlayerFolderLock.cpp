/*
 * Claims a folder for one process by locking a file inside it without waiting. Claim turns each
 * failed step into an Outcome with an explanation and a descriptor of -1. The lock lives with the
 * open descriptor, so whichever object holds `fd` owns the folder: a move hands it on and closing
 * it lets go.
 */
#include "engine/base/PlayerFolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace reelbay {

namespace fs = std::filesystem;

PlayerFolderLock PlayerFolderLock::Claim(const fs::path& folder) {
    const std::string name = "'" + folder.string() + "'";
    std::error_code ec;
    // The error is only remembered; the stat below decides, and it follows links, so a link to a
    // folder is accepted.
    fs::create_directories(folder, ec);
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        const int statError = errno;
        // The second stat tells a path that exists as something else from one that does not exist,
        // where the creation error is the better reason.
        const std::string why =
            ::stat(folder.c_str(), &info) == 0
                ? (S_ISREG(info.st_mode) ? "it is a file" : "it is a device or a special file")
                : (ec ? ec : std::error_code(statError, std::generic_category())).message();
        return {Outcome::NotAFolder, name + " is not a folder and cannot be made one (" + why + ")", -1};
    }
    // O_CLOEXEC keeps a program started by the game from inheriting the descriptor and so holding
    // the lock after the game ends. O_NOFOLLOW makes the open fail if the lock file is a symbolic
    // link.
    const fs::path lockFile = folder / "reelbay.lock";
    // Read-only is enough for flock, and opens a lock file another user left read-only.
    const int fd = ::open(lockFile.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        const std::string why = std::error_code(errno, std::generic_category()).message();
        return {Outcome::CannotWrite,
                name + " can hold no save: cannot create reelbay.lock in it (" + why + ")", -1};
    }
    int locked = 0;
    do
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // Saved first because close may overwrite errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return {Outcome::TakenByAnother,
                    "another Reel Bay is already running with the data folder " + name +
                        "; close it first, so your progress is kept in one place",
                    -1};
        return {Outcome::LockFailed,
                "cannot lock '" + lockFile.string() + "' (" +
                    std::error_code(error, std::generic_category()).message() + ")",
                -1};
    }
    return {Outcome::Held, {}, fd};
}

// The source is left with -1, so its destructor closes nothing.
PlayerFolderLock::PlayerFolderLock(PlayerFolderLock&& other) noexcept
    : outcome(other.outcome), problem(std::move(other.problem)), fd(std::exchange(other.fd, -1)) {}

PlayerFolderLock& PlayerFolderLock::operator=(PlayerFolderLock&& other) noexcept {
    // Without this test a self-move would close the descriptor it is meant to keep.
    if (this != &other) {
        if (fd >= 0)
            ::close(fd);
        outcome = other.outcome;
        problem = std::move(other.problem);
        fd = std::exchange(other.fd, -1);
    }
    return *this;
}

PlayerFolderLock::~PlayerFolderLock() {
    if (fd >= 0)
        ::close(fd);
}

} // namespace reelbay
