#include "engine/animation/SkeletonLibrary.h"

#include "engine/animation/SkeletonData.h"
#include "engine/base/Files.h"
#include "engine/core/DataAsset.h"

#include <vector>

namespace reelbay {

bool SkeletonLibrary::LoadFolder(const std::filesystem::path& folder, DataAssetRegistry& assets,
                                 std::string* error) {
    std::vector<std::filesystem::path> files;
    if (!ListFiles(folder, ".json", files, error)) {
        if (error)
            *error = "SkeletonLibrary: " + *error;
        return false;
    }
    for (const auto& file : files)
        if (!assets.Create<SkeletonData>(file.stem().string()).LoadFromFile(file, error))
            return false;
    return true;
}

} // namespace reelbay
