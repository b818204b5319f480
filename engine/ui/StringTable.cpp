/*
 * Turns one JSON file into texts by key and answers lookups from them, going on to a fallback
 * table for a key it lacks. Parse stores a plain text under the empty form name and a plural text
 * under "one" and "other"; Text and Count get the entry from Find, choose a form and pass it to
 * Fill. The fallback is held by plain pointer, so it must outlive this table, and the chain of
 * fallbacks must not lead back here.
 */
#include "engine/ui/StringTable.h"

#include "engine/base/JsonField.h"
#include "engine/base/Log.h"
#include "engine/ui/PluralRules.h"
#include "engine/ui/UiLoadError.h"

namespace reelbay {

StringTable StringTable::LoadFile(const std::filesystem::path& file) {
    try {
        return Parse(JsonField::ReadFile(file), file.filename().string(), file.stem().string());
    } catch (const JsonReadError& e) {
        throw UiLoadError(e.what());
    }
}

StringTable StringTable::Parse(std::string_view text, const std::string& sourceName, std::string code) {
    try {
        const nlohmann::json doc = JsonField::Parse(text, sourceName);
        const JsonField root(doc, sourceName);
        root.OnlyMembers({"language", "texts"});
        StringTable table;
        table.code = std::move(code);
        table.name = root.Member("language").Name();
        const JsonField texts = root.Member("texts");
        for (const auto& [key, value] : texts.Members()) {
            Entry entry;
            if (value.IsString()) {
                entry[""] = value.String();
            } else {
                value.OnlyMembers({"one", "other"});
                for (const auto& [form, formText] : value.Members())
                    entry[form] = formText.Name();
                // Count reads "other" as its last resort without checking that it is there, so an
                // entry without a plain text must have it.
                value.Member("one");
                value.Member("other");
            }
            table.entries.emplace(key, std::move(entry));
        }
        return table;
    } catch (const JsonReadError& e) {
        throw UiLoadError(e.what());
    }
}

std::string StringTable::Fill(std::string text, const Args& args) {
    for (const auto& [name, value] : args) {
        const std::string placeholder = "{" + std::string(name) + "}";
        // The search goes on after the inserted value, so a value that contains its own
        // placeholder does not loop for ever. A later argument is still filled in inside an
        // earlier one's value.
        for (size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + value.size()))
            text.replace(at, placeholder.size(), value);
    }
    return text;
}

const StringTable::Entry* StringTable::Find(std::string_view key) const {
    if (auto it = entries.find(key); it != entries.end())
        return &it->second;
    // The insert succeeds only the first time, so a text drawn every frame logs one line.
    if (reported.insert(std::string(key)).second) {
        if (fallback)
            Log::Warn("StringTable {}: no text \"{}\"; showing the {} one", code, key, fallback->code);
        else
            Log::Warn("StringTable {}: no text \"{}\"", code, key);
    }
    return fallback ? fallback->Find(key) : nullptr;
}

std::string StringTable::Text(std::string_view key, const Args& args) const {
    const Entry* entry = Find(key);
    if (!entry)
        return std::string(key);
    // A plural entry has no "" form; its last form in sorted order is "other", which is shown with
    // {count} left in unless `args` fills it.
    auto it = entry->find("");
    return Fill(it != entry->end() ? it->second : entry->rbegin()->second, args);
}

std::string StringTable::TextOr(std::string_view key, const std::string& otherwise) const {
    // Has is asked first so that a key neither table has gives `otherwise` without a log line.
    return Has(key) || (fallback && fallback->Has(key)) ? Text(key) : otherwise;
}

std::string StringTable::Count(std::string_view key, int64_t count, const Args& args) const {
    const Entry* entry = Find(key);
    if (!entry)
        return std::string(key);
    // A fallback's entry counts in its own language's forms.
    const bool own = entries.find(key) != entries.end();
    auto it = entry->find(PluralRules::Form(own ? code : fallback->code, count));
    if (it == entry->end())
        it = entry->find("");
    if (it == entry->end())
        it = entry->find("other");
    // The number goes last, so a "count" that the caller put in `args` is filled in first and
    // wins.
    Args all = args;
    all.emplace_back("count", std::to_string(count));
    return Fill(it->second, all);
}

std::vector<std::string> StringTable::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : entries)
        keys.push_back(key);
    return keys;
}

const std::map<std::string, std::string, std::less<>>& StringTable::Forms(std::string_view key) const {
    static const Entry kNone;
    auto it = entries.find(key);
    return it != entries.end() ? it->second : kNone;
}

} // namespace reelbay
