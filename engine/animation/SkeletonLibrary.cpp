#include "engine/animation/SkeletonLibrary.h"

#include "engine/animation/SkeletonData.h"
#include "engine/core/DataAsset.h"

#include <algorithm>
#include <vector>

namespace reelbay {

bool SkeletonLibrary::LoadFolder(const std::filesystem::path& folder, DataAssetRegistry& assets,
                                 std::string* error) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    if (ec) {
        if (error)
            *error = "SkeletonLibrary: cannot read the folder '" + folder.string() + "': " + ec.message();
        return false;
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
        if (!assets.Create<SkeletonData>(file.stem().string()).LoadFromFile(file, error))
            return false;
    return true;
}

} // namespace reelbay
