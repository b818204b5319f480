/*
 * Keeps 32-bit integers and strings under text keys in memory and saves them as one JSON file,
 * replaced by a rename so that a reader finds the old state or the new one. Load fills `values`
 * and `synced`, the state last known to be in the file. Flush runs WriteTemp, which merges with
 * the disk and writes a temp file, then Commit, which renames it into place. `fromFile` marks keys
 * whose value came from disk. `copyAsideBeforeSave` asks for a backup before the rename, and
 * `mustNotOverwrite` blocks saving.
 */
#include "engine/store/KeyValueStore.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/store/JsonObjectText.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace reelbay {

namespace fs = std::filesystem;

namespace {

// Takes the code as an argument because callers may have to save errno before a cleanup call
// changes it.
std::string ErrnoText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// Writes all of `text` to `fd`, riding over short writes and interrupts.
bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        // A write may take fewer bytes than asked, so each round continues at `done`: 100 bytes of
        // which 60 went out leaves 40 for the next call.
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// A bare file name has an empty parent path, which cannot be opened or created as a folder; "."
// names the same place.
fs::path FolderOf(const fs::path& path) {
    fs::path parent = path.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

// lstat does not follow links, so a dangling symlink counts as present. Errors other than "not
// there" count as present too, which keeps callers from treating a name they cannot examine as
// free.
bool PathExists(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    ::gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

// The kill test's hook (see KeyValueStore.h): milliseconds to pause at each side of the rename,
// 0 when REELBAY_TEST_SAVE_PAUSE_MS is not set.
int CommitPauseMs() {
    // The static is initialised once, so the variable is read at the first commit and a bad value
    // is warned about a single time.
    static const int ms = [] {
        const char* text = std::getenv("REELBAY_TEST_SAVE_PAUSE_MS");
        if (!text || !*text)
            return 0;
        char* end = nullptr;
        long value = std::strtol(text, &end, 10);
        // `*end` must be the terminator, so "50ms" is refused as a whole instead of being read as
        // 50.
        if (*end != '\0' || value < 1 || value > 1000) {
            Log::Warn(
                "KeyValueStore: REELBAY_TEST_SAVE_PAUSE_MS is not a whole number of milliseconds from 1 "
                "to 1000; saving without pauses");
            return 0;
        }
        return static_cast<int>(value);
    }();
    return ms;
}

// Tells the kill test where Commit is and holds still long enough for its SIGKILL to land there.
void CommitMarker(const char* where) {
    const int ms = CommitPauseMs();
    if (ms == 0)
        return;
    std::fprintf(stderr, "KeyValueStore: %s\n", where);
    std::fflush(stderr);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

using Values = std::map<std::string, KeyValueStore::Value, std::less<>>;

// JSON text of `value`, cut short so a log line stays one readable line. An array or an object
// is named by its type only: printing one nested deep enough would exhaust the stack.
std::string Shown(const nlohmann::json& value) {
    std::string shown = value.is_structured()
                            ? std::string("a JSON ") + value.type_name()
                            : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (shown.size() > 40)
        shown = shown.substr(0, 40) + "...";
    return shown;
}

// What a store file holds. A file that is not an object of keys is unusable as a whole
// (`problem` says why); a key whose value is neither a 32-bit integer nor a string is left out
// and described in `badKeys`, so one bad value does not cost the player the rest.
struct StoreFile {
    enum class Status { Missing, Read, Unusable };
    Status status = Status::Missing;
    Values values;
    std::vector<std::string> badKeys;
    std::string problem;
};

// Reads and sorts the file without touching the store, so both Load and MergeWithDisk can use it
// and decide for themselves what an unusable file means. A missing file is a status of its own,
// with no problem text.
StoreFile ReadStoreFile(const fs::path& path) {
    StoreFile out;
    auto unusable = [&](std::string problem) {
        out.status = StoreFile::Status::Unusable;
        out.problem = std::move(problem);
        return out;
    };
    PlayerFileText read = ReadPlayerFile(path);
    if (read.status == PlayerFileText::Status::Missing)
        return out;
    if (read.status == PlayerFileText::Status::Refused)
        return unusable(read.problem);
    if (read.text.empty())
        return unusable("is empty");
    const JsonObjectText json = JsonObjectText::Read(read.text);
    if (!json.syntaxError.empty())
        return unusable("is not valid JSON: " + json.syntaxError);
    if (!json.otherType.empty())
        return unusable("holds a JSON " + json.otherType + " where an object of keys is expected");

    out.status = StoreFile::Status::Read;
    constexpr int64_t lowest = std::numeric_limits<int32_t>::min();
    constexpr int64_t highest = std::numeric_limits<int32_t>::max();
    // These members never became JSON values, so their message is built from the shown text and
    // nothing is added to `values`.
    for (const JsonObjectText::Unreadable& bad : json.unreadable)
        out.badKeys.push_back("key " + bad.shownKey + " with " + bad.shownValue +
                              ", which cannot be read: " + bad.why);
    for (const auto& [key, value] : json.members) {
        auto unfit = [&, &key = key, &value = value](const std::string& why) {
            out.badKeys.push_back("key " + Shown(key) + " with " + Shown(value) + ", which " + why);
            // Members come in text order and the last one counts: for {"a":1,"a":2.5} the 1 is
            // stored first and then erased, so "a" ends up missing and not as 1.
            out.values.erase(key); // a later duplicate that is bad does not leave the earlier one in
        };
        if (value.is_string()) {
            out.values[key] = value.get<std::string>();
        } else if (value.is_number_unsigned()) {
            // Unsigned has to be tested before the general integer case, which also matches it.
            // 2147483647 is stored, while 2147483648 goes to `badKeys`; a value above the int64_t
            // range would look negative in the branch below.
            if (value.get<uint64_t>() > static_cast<uint64_t>(highest))
                unfit("does not fit a 32-bit integer");
            else
                out.values[key] = static_cast<int32_t>(value.get<uint64_t>());
        } else if (value.is_number_integer()) {
            if (value.get<int64_t>() < lowest || value.get<int64_t>() > highest)
                unfit("does not fit a 32-bit integer");
            else
                out.values[key] = static_cast<int32_t>(value.get<int64_t>());
        } else {
            unfit("is neither a 32-bit integer nor a string");
        }
    }
    return out;
}

// The pointer leads into `values` and is null for an absent key, which lets the merge tell
// "absent" from any stored value. It is valid only while that map keeps the entry.
const KeyValueStore::Value* Find(const Values& values, const std::string& key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

} // namespace

KeyValueStore::KeyValueStore() = default;

// An empty path skips loading and leaves a store without a file.
KeyValueStore::KeyValueStore(fs::path path) : file(std::move(path)) {
    if (!file.empty())
        Load();
}

fs::path KeyValueStore::TempFile() const {
    if (file.empty())
        return {};
    // The suffix is appended, not swapped for the extension, so "save.json" gives "save.json.tmp".
    // Staying in the same folder keeps both names on one file system, which rename needs.
    fs::path temp = file;
    temp += ".tmp";
    return temp;
}

void KeyValueStore::RemoveLeftoverTemp() {
    // A temp file is the remains of a flush that never reached its rename: the file itself
    // still holds the last complete state, so the temp is dropped unread. Something that
    // cannot be removed (a folder with files in it) would fail every save, so it moves aside.
    fs::path temp = TempFile();
    if (!PathExists(temp))
        return;
    std::error_code ec;
    if (fs::remove(temp, ec)) {
        Log::Info("KeyValueStore: removed '{}' left over from an interrupted save", temp.string());
        return;
    }
    // `ec` still holds the reason the removal failed and is used in both messages below.
    fs::path kept = FreeAsideName(temp);
    if (!kept.empty() && ::rename(temp.c_str(), kept.c_str()) == 0) {
        Log::Warn("KeyValueStore: cannot remove '{}' left over from an interrupted save ({}); moved it aside "
                  "as '{}'",
                  temp.string(), ec.message(), kept.string());
        return;
    }
    Log::Error("KeyValueStore: cannot remove '{}' left over from an interrupted save ({}) nor move it aside; "
               "saving will fail until it is gone",
               temp.string(), ec.message());
}

// Fills the store from disk. A missing file leaves everything empty, so each key set later counts
// as a change at the next merge; an unusable file is moved out of the way by KeepAside.
void KeyValueStore::Load() {
    RemoveLeftoverTemp();
    StoreFile read = ReadStoreFile(file);
    if (read.status == StoreFile::Status::Missing)
        return;
    if (read.status == StoreFile::Status::Unusable) {
        KeepAside(read.problem);
        return;
    }
    values = std::move(read.values);
    // Memory and file agree at this point, so this copy is the base from which later changes on
    // either side are told apart.
    synced = values;
    for (const auto& [key, value] : values)
        fromFile.insert(key);
    for (const std::string& bad : read.badKeys)
        Log::Warn("KeyValueStore: '{}' has {}; left out, and the file is copied aside before the next save",
                  file.string(), bad);
    // The left-out keys exist only in the old file, and saving would lose them without a copy.
    copyAsideBeforeSave = !read.badKeys.empty();
}

// Three-way merge of memory, the last synced state and the file as it is now, so a save does not
// undo what another writer stored in between. The result replaces `values`, so getters see the
// other side's changes after a save.
void KeyValueStore::MergeWithDisk() {
    StoreFile disk = ReadStoreFile(file);
    if (disk.status == StoreFile::Status::Unusable) {
        // A file that does not read took the place of the one read: it is kept, not merged.
        // (Anything but a file, the rename cannot replace and Commit says so.)
        struct stat info {};
        if (::lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
            Log::Warn("KeyValueStore: '{}' {} now; it is copied aside before this save", file.string(),
                      disk.problem);
            copyAsideBeforeSave = true;
        }
        return;
    }
    // The file gained values that cannot be carried into the merged text, so it needs a copy
    // before it is replaced.
    if (!disk.badKeys.empty())
        copyAsideBeforeSave = true;
    std::set<std::string, std::less<>> keys;
    // Keys are gathered from all three states, since a key missing from one of them may mean it
    // was added or deleted.
    for (const Values* from : {&values, &synced, &disk.values})
        for (const auto& [key, value] : *from)
            keys.insert(key);
    Values merged;
    for (const std::string& key : keys) {
        const Value* mine = Find(values, key);
        const Value* base = Find(synced, key);
        const Value* theirs = Find(disk.values, key);
        // When one pointer is null, unequal pointers mean the key was added or deleted here; when
        // both are null nothing changed. With base 5, memory 5 and disk 8 the result is 8; with
        // memory 6 it is 6, because the change made here wins.
        const bool changed = mine && base ? *mine != *base : mine != base;
        const Value* chosen = changed ? mine : theirs;
        // A rule is asked whenever both sides hold the key, changed or not. With only one side
        // present that side is kept, so a ruled key deleted here returns if the disk still has it.
        if (auto rule = mergeRules.find(key); rule != mergeRules.end()) {
            if (mine && theirs) {
                merged[key] = rule->second(*theirs, *mine);
                continue;
            }
            chosen = mine ? mine : theirs;
        }
        // Null means the winning side has no such key, so leaving it out of `merged` carries the
        // deletion through.
        if (!chosen)
            continue;
        // The value taken from disk is new to this run, so a wrong kind found in it should again
        // be reported once.
        if (chosen == theirs && (!mine || *mine != *theirs))
            fromFile.insert(key);
        merged[key] = *chosen;
    }
    values = std::move(merged);
}

// Called by the const getters, yet it changes `fromFile` and `copyAsideBeforeSave`. Erasing the
// key is what limits the warning to one, however often the getter runs.
void KeyValueStore::ReportWrongKind(const std::string& key, const char* held, const char* wanted) const {
    // Only a value read from the file is a surprise (once); one the game wrote this run is its own.
    if (fromFile.erase(key) == 0)
        return;
    Log::Warn("KeyValueStore: '{}' holds key {} as {} where the game reads {}; using the default, and the "
              "file is copied aside before the next save",
              file.string(), Shown(key), held, wanted);
    copyAsideBeforeSave = true;
}

// Tries the stamped name, then the same with -2 up to -1000, and returns an empty path when all
// are taken. The numbers matter because the stamp has one-second steps, so two files set aside
// within a second would otherwise share a name.
std::filesystem::path KeyValueStore::FreeAsideName(const fs::path& path) {
    fs::path base = path;
    base += ".corrupt-" + UtcStamp();
    fs::path kept = base;
    for (int n = 2; PathExists(kept); ++n) {
        if (n > 1000)
            return {};
        kept = base;
        // Two appends: GCC 12 warns falsely about "-" + std::to_string(n) in optimised builds.
        kept += "-";
        kept += std::to_string(n);
    }
    return kept;
}

// Moves an unusable file away and starts empty. If it cannot be moved, `mustNotOverwrite` is set,
// because the next rename would destroy the only copy.
void KeyValueStore::KeepAside(const std::string& problem) {
    values.clear();
    fromFile.clear();
    fs::path kept = FreeAsideName(file);
    if (kept.empty()) {
        mustNotOverwrite = true;
        Log::Error("KeyValueStore: '{}' {}; found no free name to keep it aside, so it is left in place and "
                   "will not be overwritten; starting from defaults",
                   file.string(), problem);
        return;
    }
    if (::rename(file.c_str(), kept.c_str()) != 0) {
        mustNotOverwrite = true;
        Log::Error(
            "KeyValueStore: '{}' {}; cannot keep it aside as '{}' ({}), so it is left in place and will "
            "not be overwritten; starting from defaults",
            file.string(), problem, kept.string(), ErrnoText(errno));
        return;
    }
    Log::Warn("KeyValueStore: '{}' {}; kept it as '{}' and started from defaults", file.string(), problem,
              kept.string());
}

// Copies instead of renaming, so the real name stays filled until Commit's rename replaces it. On
// failure the flag stays set and the next save tries again.
bool KeyValueStore::CopyAside() {
    fs::path kept = FreeAsideName(file);
    std::error_code ec;
    // copy_file without options refuses an existing target, so an earlier backup is not
    // overwritten.
    if (kept.empty() || !fs::copy_file(file, kept, ec)) {
        Log::Error("KeyValueStore: not saving to '{}': it holds values the game could not use and cannot be "
                   "copied aside ({})",
                   file.string(), kept.empty() ? "no free name" : ec.message());
        return false;
    }
    Log::Info("KeyValueStore: kept a copy of '{}' as '{}' before saving over it", file.string(),
              kept.string());
    copyAsideBeforeSave = false;
    return true;
}

// Returns the default both for an absent key and for one that holds text; the stored text is left
// as it is.
int32_t KeyValueStore::GetInt(const std::string& key, int32_t defaultValue) const {
    auto it = values.find(key);
    if (it == values.end())
        return defaultValue;
    const auto* number = std::get_if<int32_t>(&it->second);
    if (!number)
        ReportWrongKind(key, "text", "a number");
    return number ? *number : defaultValue;
}

void KeyValueStore::SetInt(const std::string& key, int32_t value) {
    values[key] = value;
    // The value is now the game's own, so a later read as the wrong kind is not blamed on the
    // file.
    fromFile.erase(key);
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values.find(key);
    if (it == values.end())
        return defaultValue;
    const auto* text = std::get_if<std::string>(&it->second);
    if (!text)
        ReportWrongKind(key, "a number", "text");
    return text ? *text : defaultValue;
}

void KeyValueStore::SetString(const std::string& key, std::string value) {
    values[key] = std::move(value);
    fromFile.erase(key);
}

bool KeyValueStore::HasKey(const std::string& key) const {
    return values.find(key) != values.end();
}

void KeyValueStore::DeleteKey(const std::string& key) {
    // The key stays in `synced`, and that difference is how the next merge recognises a deletion.
    if (auto it = values.find(key); it != values.end())
        values.erase(it);
}

void KeyValueStore::DeleteAll() {
    // `synced` is kept, so unruled keys it holds count as deleted at the next merge, while keys
    // another writer has added since are still taken in.
    values.clear();
}

void KeyValueStore::SetMergeRule(const std::string& key, MergeRule rule) {
    mergeRules[key] = std::move(rule);
}

// A merge rule for numbers that should not go down: 7 on disk and 5 in memory gives 7. If either
// side is text there is nothing to compare and memory wins.
KeyValueStore::Value KeyValueStore::KeepLarger(const Value& onDisk, const Value& inMemory) {
    const auto* disk = std::get_if<int32_t>(&onDisk);
    const auto* memory = std::get_if<int32_t>(&inMemory);
    if (disk && memory)
        return std::max(*disk, *memory);
    return inMemory;
}

// For a caller that finds a stored value useless although its kind is right. A value set during
// this run does not ask for a copy, since the file is not its source.
void KeyValueStore::MarkUnusable(const std::string& key) {
    if (fromFile.count(key) > 0)
        copyAsideBeforeSave = true;
}

// Counts runs of failures, not attempts: fail, fail, success, fail adds 2, because only a
// successful Flush ends a run.
void KeyValueStore::ReportSaveFailure() {
    if (!saveFailing)
        ++saveFailures;
    saveFailing = true;
}

bool KeyValueStore::Flush() {
    // Commit must not run after a failed WriteTemp, as there would be no complete temp file to
    // rename. False can also mean that the file was replaced but its folder could not be synced.
    const bool saved = WriteTemp() && Commit();
    if (saved)
        saveFailing = false;
    else
        ReportSaveFailure();
    return saved;
}

bool KeyValueStore::WriteTemp() {
    if (IsInMemory())
        return true;
    if (mustNotOverwrite) {
        Log::Error(
            "KeyValueStore: not saving to '{}': it could not be read or kept aside, so it stays untouched",
            file.string());
        return false;
    }

    // Merging comes before the text is built, so the temp file holds the merged state.
    MergeWithDisk();
    std::string text;
    try {
        nlohmann::json json = nlohmann::json::object();
        for (const auto& [key, value] : values) {
            if (const auto* number = std::get_if<int32_t>(&value))
                json[key] = *number;
            else
                json[key] = std::get<std::string>(value);
        }
        // dump throws on strings that are not valid UTF-8. Nothing has been written by then, so
        // the old file is unaffected.
        text = json.dump(2) + "\n";
    } catch (const nlohmann::json::exception& e) {
        Log::Error("KeyValueStore: cannot save '{}': {}", file.string(), e.what());
        return false;
    }

    fs::path folder = FolderOf(file);
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        Log::Error("KeyValueStore: cannot save '{}': cannot create the folder '{}': {}", file.string(),
                   folder.string(), ec.message());
        return false;
    }

    fs::path temp = TempFile();
    // O_TRUNC empties any earlier temp file, so a shorter text leaves no old bytes at its end.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("KeyValueStore: cannot save '{}': cannot create '{}': {}", file.string(), temp.string(),
                   ErrnoText(errno));
        return false;
    }
    const char* step = nullptr;
    // The data must reach the disk before Commit renames the file; otherwise a power cut could
    // leave the real name pointing at incomplete content.
    if (!WriteAll(fd, text))
        step = "write";
    else if (::fsync(fd) != 0)
        step = "sync";
    // Saved before close, which may overwrite errno.
    int error = errno;
    // close can report a delayed write error, so it counts as a failure, but an earlier failed
    // step keeps its own message.
    if (::close(fd) != 0 && !step) {
        step = "close";
        error = errno;
    }
    if (step) {
        ::unlink(temp.c_str());
        Log::Error("KeyValueStore: cannot save '{}': cannot {} '{}': {}", file.string(), step, temp.string(),
                   ErrnoText(error));
        return false;
    }
    // A snapshot of what the temp file holds. Commit makes it the new `synced`, so values set
    // between the two calls still count as unsaved changes.
    written = values;
    return true;
}

// Puts the temp file from WriteTemp in place of the real one, so it needs a successful WriteTemp
// before it. Failures up to the rename remove the temp file and leave the old file standing.
bool KeyValueStore::Commit() {
    if (IsInMemory())
        return true;
    if (mustNotOverwrite) {
        Log::Error(
            "KeyValueStore: not saving to '{}': it could not be read or kept aside, so it stays untouched",
            file.string());
        return false;
    }
    fs::path temp = TempFile();
    // The backup waits until the new text is complete, so a failed WriteTemp produces no copies.
    // With no file in place there is nothing to keep.
    if (copyAsideBeforeSave && PathExists(file) && !CopyAside()) {
        ::unlink(temp.c_str());
        return false;
    }
    CommitMarker("before rename");
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        // unlink may change errno, so the rename's error is saved for the message.
        int error = errno;
        ::unlink(temp.c_str());
        Log::Error("KeyValueStore: cannot save '{}': cannot rename '{}' over it: {}", file.string(),
                   temp.string(), ErrnoText(error));
        return false;
    }
    CommitMarker("after rename");
    // Done right after the rename because the file holds this state from here on, even if syncing
    // the folder fails below and the save is reported as failed.
    synced = std::move(written);
    written.clear();
    // The rename is only durable once the folder's entry is on disk too.
    fs::path folder = FolderOf(file);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        Log::Error("KeyValueStore: saved '{}' but cannot open its folder to sync it: {}", file.string(),
                   ErrnoText(errno));
        return false;
    }
    // Some file systems cannot sync a folder and say EINVAL; there is nothing more to do there.
    bool folderSynced = ::fsync(fd) == 0 || errno == EINVAL;
    // Kept before close can replace it; the message below needs the error from fsync.
    int error = errno;
    ::close(fd);
    if (!folderSynced) {
        Log::Error("KeyValueStore: saved '{}' but cannot sync its folder: {}", file.string(),
                   ErrnoText(error));
        return false;
    }
    return true;
}

} // namespace reelbay
