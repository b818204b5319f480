/*
 * Fills a name-to-clip map from JSON clip lists and answers lookups by name. A folder load runs
 * each file through the single-text load on a working copy, which replaces the bank only after the
 * last file succeeds. JSON read errors are caught here and become a false return plus optional
 * error text.
 */
#include "game/audio/SoundBank.h"

#include "engine/base/Files.h"
#include "engine/base/JsonField.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

namespace reelbay {

bool SoundBank::LoadFolder(const std::filesystem::path& folder, std::string* error) {
    std::vector<std::filesystem::path> files;
    if (!ListFiles(folder, ".json", files, error)) {
        if (error)
            *error = "SoundBank: " + *error;
        return false;
    }
    // The copy carries the clips already held, so names are checked against those and against
    // earlier files; loading the same clips again fails as duplicates.
    SoundBank loaded = *this;
    for (const auto& file : files) {
        std::string text;
        try {
            text = JsonField::ReadFile(file);
        } catch (const JsonReadError& e) {
            if (error)
                *error = e.what();
            return false;
        }
        if (!loaded.LoadJson(text, file.string(), error))
            return false;
    }
    *this = std::move(loaded);
    return true;
}

bool SoundBank::LoadJson(std::string_view text, const std::string& source, std::string* error) {
    try {
        const nlohmann::json doc = JsonField::Parse(text, source);
        const JsonField root(doc, source);
        std::map<std::string, SoundClipPtr, std::less<>> added;
        for (const JsonField& c : root.Member("clips").Elements()) {
            const JsonField nameField = c.Member("name");
            const std::string name = nameField.Name();
            // Checked as the double it is in the file: a float would turn 1e39 into infinity.
            const JsonField length = c.Member("length");
            const double seconds = length.IsNumber() ? length.Json().get<double>() : 0.0;
            // A non-number was turned into 0.0 and fails here too; the negated comparison also
            // rejects NaN. 300 passes, 300.5 does not.
            if (!(seconds > 0.0) || seconds > double{kLongestClipSeconds})
                length.Expected("a number of seconds above 0 and up to " +
                                std::to_string(static_cast<int>(kLongestClipSeconds)));
            if (clips.count(name) || added.count(name))
                nameField.Fail("the clip name \"" + name + "\" is used twice");
            added[name] = std::make_shared<SoundClip>(name, static_cast<float>(seconds));
        }
        // Reached only once every entry is valid; no name clashes, so merge moves all of them.
        clips.merge(added);
        return true;
    } catch (const JsonReadError& e) {
        if (error)
            *error = e.what();
        return false;
    }
}

SoundClipPtr SoundBank::Get(std::string_view name) const {
    auto it = clips.find(name);
    if (it != clips.end())
        return it->second;
    // insert reports true only for a new name, which limits the warning to the first miss.
    if (reportedMissing.insert(std::string(name)).second)
        Log::Warn("SoundBank: no clip named '{}'", name);
    return nullptr;
}

// Null is ignored; a name not yet in the bank is added.
void SoundBank::Replace(SoundClipPtr clip) {
    if (clip)
        clips[clip->Name()] = std::move(clip);
}

} // namespace reelbay
