/*
 * Loads a folder of effect files into definitions that are found by name, and keeps one library
 * per folder for the whole process. Shared builds a library through Read, which parses each file
 * and passes it to Add; Find then searches linearly.
 */
#include "engine/effects/EffectLibrary.h"

#include "engine/base/JsonField.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <system_error>

namespace reelbay {

bool EffectLibrary::Read(const std::filesystem::path& folder, std::string* error) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // With ec given, a folder that can't be opened yields no entries instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the first bad file reported the same on each
    // run.
    std::sort(files.begin(), files.end());
    try {
        for (const auto& file : files)
            Add(EffectDefinition::Parse(JsonField::ReadFile(file), file.filename().string(),
                                        file.stem().string()));
    } catch (const JsonReadError& e) {
        // Files before the bad one have already been added, so a library whose Read failed is only
        // partly filled.
        if (error)
            *error = e.what();
        return false;
    }
    return true;
}

std::shared_ptr<const EffectLibrary> EffectLibrary::Shared(const std::filesystem::path& folder,
                                                           std::string* error) {
    static std::mutex mutex;
    static std::map<std::filesystem::path, std::shared_ptr<const EffectLibrary>> libraries;
    // Held during the read too, so a second thread asking for the same folder waits and gets the
    // finished library.
    std::lock_guard lock(mutex);
    auto found = libraries.find(folder);
    if (found != libraries.end())
        return found->second;
    auto library = std::make_shared<EffectLibrary>();
    // A failure isn't cached; the next call reads the folder again.
    if (!library->Read(folder, error))
        return nullptr;
    libraries.emplace(folder, library);
    return library;
}

void EffectLibrary::Add(EffectDefinition definition) {
    // Overwrites in place, so pointers handed out by Find stay valid and see the new values.
    for (auto& existing : definitions)
        if (existing->name == definition.name) {
            *existing = std::move(definition);
            return;
        }
    definitions.push_back(std::make_unique<EffectDefinition>(std::move(definition)));
}

const EffectDefinition* EffectLibrary::Find(std::string_view name) const {
    for (const auto& definition : definitions)
        if (definition->name == name)
            return definition.get();
    return nullptr;
}

} // namespace reelbay
