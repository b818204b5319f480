/*
 * Reads named clips and their lengths from JSON files and hands them out by name. Loading is all
 * or nothing at both levels: LoadFolder fills a copy of the bank and moves it back once every file
 * has passed, while LoadJson gathers a file's clips in a side map and merges them at the end. Get
 * remembers the unknown names it has warned about, even though it is const.
 */
#include "game/audio/SoundBank.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <vector>

namespace reelbay {

bool SoundBank::LoadFolder(const std::filesystem::path& folder, std::string* error) {
    std::vector<std::filesystem::path> files;
    if (!ListFiles(folder, ".json", files, error)) {
        if (error)
            *error = "SoundBank: " + *error;
        return false;
    }
    SoundBank loaded = *this;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in || !loaded.LoadJson(text.str(), file.string(), error))
            return false;
    }
    *this = std::move(loaded);
    return true;
}

bool SoundBank::LoadJson(std::string_view text, const std::string& source, std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error)
            *error = source + ": " + what;
        return false;
    };
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded())
        return fail("not valid JSON");
    if (!doc.is_object() || !doc.contains("clips") || !doc["clips"].is_array())
        return fail("expected an object with a \"clips\" array");
    std::map<std::string, SoundClipPtr, std::less<>> added;
    const auto& list = doc["clips"];
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& c = list[i];
        std::string place = "clips[" + std::to_string(i) + "]";
        if (!c.is_object() || !c.contains("name") || !c["name"].is_string() ||
            c["name"].get<std::string>().empty())
            return fail(place + ".name: expected a non-empty string");
        std::string name = c["name"];
        if (!c.contains("length") || !c["length"].is_number() || !std::isfinite(c["length"].get<double>()) ||
            c["length"].get<double>() <= 0)
            return fail(place + " \"" + name + "\".length: expected a number of seconds above 0");
        // Checks both the bank and this file's own clips, so a name must be unique across files
        // too; loading the same list twice into one bank fails here.
        if (clips.count(name) || added.count(name))
            return fail(place + ": the clip name \"" + name + "\" is used twice");
        added[name] = std::make_shared<SoundClip>(name, c["length"].get<float>());
    }
    // Nothing can be left behind in `added`, because names already in the bank were refused above.
    clips.merge(added);
    return true;
}

SoundClipPtr SoundBank::Get(std::string_view name) const {
    auto it = clips.find(name);
    if (it != clips.end())
        return it->second;
    if (reportedMissing.insert(std::string(name)).second)
        Log::Warn("SoundBank: no clip named '{}'", name);
    return nullptr;
}

// Adds the clip if its name is new. Name() is still readable for the key, since std::move is only
// a cast and the pointer changes hands in the assignment.
void SoundBank::Replace(SoundClipPtr clip) {
    if (clip)
        clips[clip->Name()] = std::move(clip);
}

} // namespace reelbay
