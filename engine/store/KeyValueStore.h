#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>

namespace reelbay {

// The player's persistent store: 32-bit integers and strings by key.
//
// Writing a key changes memory only; nothing reaches the disk until Flush. Flush writes the
// whole store to "<file>.tmp", syncs it, renames it over <file> and syncs the folder, so a
// crash at any moment leaves either the old or the new file, never a torn one. A temp file
// found when the store opens is what an interrupted flush left behind: it is removed unread,
// or, when it cannot be removed (a folder with files in it), moved aside to
// "<file>.tmp.corrupt-<UTC time>" so that it does not block every save.
//
// One game should own the file at a time (the app locks the data folder), but a second writer
// must still not roll the player back. So Flush first reads what is on disk now: a key this
// store has not changed since it last read or wrote the file takes the value on disk (what
// another writer saved stands), a key it has changed takes its own value, and a key with a
// merge rule (SetMergeRule) takes what the rule makes of the value on disk and its own, or
// whichever of the two exists. Memory then holds what was written.
//
// The file is one JSON object, each key a member whose value is a JSON integer (a 32-bit
// integer key) or a JSON string (a string key):
//     {"GameDataMaxLevel": 4, "Save": "{\"levelUpUniqueCount\":1}"}
//
// Opening never loses anything. A missing file is an empty store. A file that cannot be read
// (only regular files of at most 16 MB are read), does not parse, or is not an object of keys
// is renamed aside to "<file>.corrupt-<UTC time>" (with "-2", "-3", ... if that name is taken,
// so an earlier kept file is never overwritten), the store starts empty, and one log line names the file,
// what is wrong and where it was kept. If it cannot even be renamed aside, the store starts empty but refuses
// to flush over it.
//
// A key whose value is neither a 32-bit integer nor a string is left out with a log line; the
// other keys load. A key holds one kind of value at a time: SetInt on a string key replaces the
// string, and GetInt on a string key returns the default (and the other way round; for a value
// read from the file that is logged once). Either way the file held something the game could
// not use, so the next flush first copies it to "<file>.corrupt-<UTC time>".
//
// The values read are member by member (JsonObjectText): a number past a double's range, text
// that is not UTF-8 or a lone surrogate escape costs only its own key, like any other value
// the store cannot hold.
//
// Saving that cannot work must be seen, not only logged: SaveFailures() counts the times
// saving started to fail (a failed Flush after a good one, or as the first); failures in a row
// count once, and a good Flush ends the row. The game shows the player a notice when it rises.
//
// Single-threaded, like the rest of the game. The destructor does not flush.
//
// For the kill test only (tools/kill-test.sh): with REELBAY_TEST_SAVE_PAUSE_MS=N (1 to 1000)
// in the environment, Commit prints "KeyValueStore: before rename" and "KeyValueStore: after
// rename" to stderr and pauses N ms after each, so a SIGKILL sent on a line lands on that side
// of the rename. Unset, Commit neither prints nor waits.
class KeyValueStore {
public:
    using Value = std::variant<int32_t, std::string>;
    // What to write for a key found both on disk and in memory at a flush.
    using MergeRule = std::function<Value(const Value& onDisk, const Value& inMemory)>;

    // In-memory store for tests and the headless runner: no file, Flush always succeeds.
    KeyValueStore();
    // Opens the store kept in `file` (for example <data-dir>/store.json) and loads it now.
    explicit KeyValueStore(std::filesystem::path file);

    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;
    KeyValueStore(KeyValueStore&&) noexcept = default;
    KeyValueStore& operator=(KeyValueStore&&) noexcept = default;

    bool IsInMemory() const { return file.empty(); }
    const std::filesystem::path& File() const { return file; }
    // Where Flush writes before the rename ("<file>.tmp"); empty in memory.
    std::filesystem::path TempFile() const;

    int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
    void SetInt(const std::string& key, int32_t value);
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    void SetString(const std::string& key, std::string value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Gives `key` a merge rule for every later flush (see above), e.g. KeepLarger.
    void SetMergeRule(const std::string& key, MergeRule rule);
    // The larger of two integers; the value in memory when either is not an integer.
    static Value KeepLarger(const Value& onDisk, const Value& inMemory);

    // The game found the value of `key` unusable (a record in it that does not read): if it
    // came from the file, the file is copied aside before the next save replaces it, as for a
    // value the store itself cannot hold.
    void MarkUnusable(const std::string& key);

    // See above. ReportSaveFailure counts like a failed Flush: for a frontend whose own step
    // after Flush fails (the browser's sync to its storage), so the same notice shows.
    int SaveFailures() const { return saveFailures; }
    void ReportSaveFailure();

    // Writes the whole store to disk: WriteTemp, then Commit. Returns false, after logging a
    // line that names the file and the OS error, when the new state may not be on disk; the
    // values stay in memory and a later Flush tries again.
    bool Flush();

    // The two halves of Flush, public so tests can stop between them as a crash would.
    // WriteTemp writes and syncs "<file>.tmp"; the old file is untouched.
    bool WriteTemp();
    // Renames "<file>.tmp" over the file and syncs the folder.
    bool Commit();

private:
    using Values = std::map<std::string, Value, std::less<>>;

    void Load();
    void RemoveLeftoverTemp();
    // Takes what another writer saved since this store last read or wrote the file.
    void MergeWithDisk();
    void KeepAside(const std::string& problem);
    // "<path>.corrupt-<UTC time>", with "-2", "-3", ... if taken; empty when no name is free.
    static std::filesystem::path FreeAsideName(const std::filesystem::path& path);
    // Keeps a copy of the file before a save replaces it; false (logged) when it cannot.
    bool CopyAside();
    void ReportWrongKind(const std::string& key, const char* held, const char* wanted) const;

    std::filesystem::path file;
    Values values;
    // The values as this store last read or wrote them in the file, and those WriteTemp wrote
    // (they become the former once Commit has renamed them into place).
    Values synced;
    Values written;
    std::map<std::string, MergeRule, std::less<>> mergeRules;
    int saveFailures = 0;
    bool saveFailing = false;
    // Set when an unreadable file could not be moved aside: flushing would destroy it.
    bool mustNotOverwrite = false;
    // Keys as read from the file and not written since, and whether the file held something the
    // game could not use (a bad value, or a number where it reads text): then the next save
    // first keeps a copy of the file, so what was there is never lost.
    mutable std::set<std::string, std::less<>> fromFile;
    mutable bool copyAsideBeforeSave = false;
};

} // namespace reelbay
