/*
 * Reads files and folders that may be absent, odd or changing, and reports trouble through return
 * values with a short reason. ReadPlayerFile opens first, then checks kind and size on the open
 * descriptor, then reads in blocks under the same size limit. ListFiles gathers the paths with one
 * extension in a fixed order.
 */
#include "engine/base/Files.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace reelbay {

namespace {

std::string ErrnoText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISCHR(mode))
        return "a character device";
    if (S_ISBLK(mode))
        return "a block device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a plain file";
}

} // namespace

PlayerFileText ReadPlayerFile(const std::filesystem::path& file, std::size_t maxBytes) {
    PlayerFileText result;
    // Drops text read so far, so a refused result carries a problem but no partial content.
    auto refuse = [&](std::string problem) {
        result.status = PlayerFileText::Status::Refused;
        result.problem = std::move(problem);
        result.text.clear();
        return result;
    };
    // Non-blocking, so opening a FIFO with no writer returns at once; the kind is checked next.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        // The status is still Missing here. ENOTDIR means that a parent in the path is not a
        // folder, so the file cannot exist either.
        if (errno == ENOENT || errno == ENOTDIR)
            return result;
        if (errno == ELOOP)
            return refuse("is a loop of symbolic links");
        return refuse("cannot be opened (" + ErrnoText(errno) + ")");
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so the file checked is the one read even if
    // the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0) {
        // Saved first, because close may overwrite errno.
        int error = errno;
        ::close(fd);
        return refuse("cannot be examined (" + ErrnoText(error) + ")");
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return refuse(std::string("is ") + KindOf(info.st_mode) + ", not a regular file");
    }
    // Whole megabytes, rounded down: the default limit of 16777216 bytes shows as 16.
    const std::string tooLarge = "is larger than " + std::to_string(maxBytes / (1024 * 1024)) + " MB";
    if (static_cast<std::size_t>(info.st_size) > maxBytes) {
        ::close(fd);
        return refuse(tooLarge);
    }
    char buffer[16 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal came before any data did; nothing is lost by trying again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            int error = errno;
            ::close(fd);
            return refuse("cannot be read (" + ErrnoText(error) + ")");
        }
        if (n == 0)
            break;
        result.text.append(buffer, static_cast<std::size_t>(n));
        if (result.text.size() > maxBytes) { // grew while we read it
            ::close(fd);
            return refuse(tooLarge);
        }
    }
    ::close(fd);
    result.status = PlayerFileText::Status::Read;
    return result;
}

bool ListFiles(const std::filesystem::path& folder, const std::string& extension,
               std::vector<std::filesystem::path>& out, std::string* error) {
    out.clear();
    std::error_code ec;
    // If the folder cannot be opened, `ec` is set and the iterator equals the end, so the loop
    // body does not run and the check below reports it.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == extension)
            out.push_back(entry.path());
    if (ec) {
        if (error)
            *error = "cannot read the folder '" + folder.string() + "': " + ec.message();
        return false;
    }
    // Directory order is unspecified; sorting gives the same list on each run.
    std::sort(out.begin(), out.end());
    return true;
}

} // namespace reelbay
