#pragma once

#include "engine/effects/EffectDefinition.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace reelbay {

// Every particle effect of a folder (data/effects/*.json), each named after its file without
// the extension ("ui_confetti.json" -> "ui_confetti"). Read once, then only read, so games
// played side by side on several threads share one library.
class EffectLibrary {
public:
    // Reads every *.json of `folder` (a missing folder is an empty library). False with the
    // first bad file's one-line error, naming the file, the field and the value.
    bool Read(const std::filesystem::path& folder, std::string* error);
    // The library of `folder`, read on first use and shared from then on (thread-safe); null
    // with `error` set when a file is bad.
    static std::shared_ptr<const EffectLibrary> Shared(const std::filesystem::path& folder,
                                                       std::string* error);

    void Add(EffectDefinition definition);
    // The effect of that name, or null.
    const EffectDefinition* Find(std::string_view name) const;
    std::size_t Size() const { return definitions.size(); }

private:
    // unique_ptr: particles point at their definition, so definitions never move.
    std::vector<std::unique_ptr<EffectDefinition>> definitions;
};

} // namespace reelbay
