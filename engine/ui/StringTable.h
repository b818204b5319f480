#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace reelbay {

// The texts of one language, by key: what the layouts' labels name with "textKey" and what
// the code shows. One file a language, named by its code (data/strings/de.json, pt-BR.json):
//
//   { "language": "Deutsch",                      // the name the settings show
//     "texts": {
//       "settings.title": "Einstellungen",
//       "goal.fish": { "one": "Fange {count} Fisch",    // a text with a number: its plural
//                      "other": "Fange {count} Fische" } } }  // forms (see PluralRules)
//
// {name} in a text is filled in by the caller ({count} by Count). A key that this table lacks
// shows the fallback table's text (English), and one log line the first time; a key no table
// has shows the key itself. To add a text: add its key to en.json and to every other table
// (a test checks that every table has exactly English's keys).
//
// Loading throws UiLoadError with one line naming the file and the place.
class StringTable {
public:
    using Args = std::vector<std::pair<std::string_view, std::string>>;

    static StringTable LoadFile(const std::filesystem::path& file);
    static StringTable Parse(std::string_view text, const std::string& sourceName, std::string code);

    // The language's code (the file name without ".json") and its own name for itself.
    const std::string& Code() const { return code; }
    const std::string& Name() const { return name; }

    // Where a missing key is looked up; set on every table but English's.
    void SetFallback(const StringTable* table) { fallback = table; }

    bool Has(std::string_view key) const { return entries.find(key) != entries.end(); }
    // The text of a key with its {placeholders} filled in.
    std::string Text(std::string_view key, const Args& args = {}) const;
    // The text of a key that designer data names (a fish's, a bear's): `otherwise`, the
    // data's own English name, when no table has the key.
    std::string TextOr(std::string_view key, const std::string& otherwise) const;
    // The plural form that `count` takes in this language, with {count} and `args` filled in.
    std::string Count(std::string_view key, int64_t count, const Args& args = {}) const;

    // Every key, sorted, and every form of a key ("" for a text without plural forms).
    std::vector<std::string> Keys() const;
    const std::map<std::string, std::string, std::less<>>& Forms(std::string_view key) const;

    // Replaces every {name} of `args` in `text`.
    static std::string Fill(std::string text, const Args& args);

private:
    using Entry = std::map<std::string, std::string, std::less<>>;
    // The entry for `key`, from this table or its fallback; null (with a log line) when neither has it.
    const Entry* Find(std::string_view key) const;

    std::string code;
    std::string name;
    std::map<std::string, Entry, std::less<>> entries;
    const StringTable* fallback = nullptr;
    mutable std::set<std::string, std::less<>> reported; // missing keys already logged
};

} // namespace reelbay
