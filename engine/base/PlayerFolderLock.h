#pragma once

#include <filesystem>
#include <string>

namespace reelbay {

// The player's data folder, owned by one game at a time. Two games saving into one folder
// would each write what they hold, and the one that saves last puts the other's progress back.
//
// Claim makes the folder if it is missing and takes an advisory lock (flock) on "reelbay.lock"
// in it, held while the returned object lives. The kernel drops the lock when the process ends,
// however it ends, so a killed game never leaves a stale lock behind; the file itself stays
// and means nothing on its own.
class PlayerFolderLock {
public:
    enum class Outcome {
        Held,           // this game owns the folder
        NotAFolder,     // the path is a file, a device, or cannot be made a folder
        CannotWrite,    // no file can be made in it (read-only, /proc/self, ...)
        LockFailed,     // the file system refused the lock call itself (some network shares)
        TakenByAnother, // another running game holds the lock
    };

    static PlayerFolderLock Claim(const std::filesystem::path& folder);

    PlayerFolderLock(PlayerFolderLock&& other) noexcept;
    PlayerFolderLock& operator=(PlayerFolderLock&& other) noexcept;
    PlayerFolderLock(const PlayerFolderLock&) = delete;
    PlayerFolderLock& operator=(const PlayerFolderLock&) = delete;
    ~PlayerFolderLock();

    Outcome Result() const { return outcome; }
    // Unless Held: one line saying what is wrong. For NotAFolder and CannotWrite it starts with
    // the folder's name in quotes, so "--data-dir " can go in front.
    const std::string& Problem() const { return problem; }

private:
    PlayerFolderLock(Outcome outcome_, std::string problem_, int fd_)
        : outcome(outcome_), problem(std::move(problem_)), fd(fd_) {}

    Outcome outcome;
    std::string problem;
    int fd = -1;
};

} // namespace reelbay
