#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace reelbay {

// The player's persistent store: 32-bit integers and strings by key.
//
// Writing a key changes memory only; nothing reaches the disk until Flush. Flush writes the
// whole store to "<file>.tmp", syncs it, renames it over <file> and syncs the folder, so a
// crash at any moment leaves either the old or the new file, never a torn one. A temp file
// found when the store opens is what an interrupted flush left behind: it is removed unread.
//
// The file is one JSON object, each key a member whose value is a JSON integer (a 32-bit
// integer key) or a JSON string (a string key):
//     {"GameDataMaxLevel": 4, "Save": "{\"levelUpUniqueCount\":1}"}
//
// Opening never loses anything. A missing file is an empty store. A file that cannot be read,
// does not parse, or holds anything but 32-bit integers and strings is renamed aside to
// "<file>.corrupt-<UTC time>" (with "-2", "-3", ... if that name is taken, so an earlier kept
// file is never overwritten), the store starts empty, and one log line names the file, what
// is wrong and where it was kept. If it cannot even be renamed aside, the store starts empty
// but refuses to flush over it.
//
// A key holds one kind of value at a time: SetInt on a string key replaces the string, and
// GetInt on a string key returns the default (and the other way round).
//
// Single-threaded, like the rest of the game. The destructor does not flush.
class KeyValueStore {
public:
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
    using Value = std::variant<int32_t, std::string>;

    void Load();
    void KeepAside(const std::string& problem);

    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
    // Set when an unreadable file could not be moved aside: flushing would destroy it.
    bool mustNotOverwrite = false;
};

} // namespace reelbay
