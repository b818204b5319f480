#pragma once

#include <filesystem>
#include <string>

namespace reelbay {

class DataAssetRegistry;

// Loads every skeleton file of a folder (data/skeletons/*.json) into SkeletonData assets of a
// registry, each named after its file without the extension ("bear_brown.json" -> "bear_brown").
class SkeletonLibrary {
public:
    // Returns false with the loader's one-line error on the first bad file.
    static bool LoadFolder(const std::filesystem::path& folder, DataAssetRegistry& assets,
                           std::string* error);
};

} // namespace reelbay
