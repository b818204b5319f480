/*
 * Reads a folder's .json skeletons either straight into a registry, or first into objects owned
 * here that CopyInto then copies into registries.
 */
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
    // Each asset is created before its file is loaded, so when a file fails, the assets made up to
    // that point stay in the registry.
    for (const auto& file : files)
        if (!assets.Create<SkeletonData>(file.stem().string()).LoadFromFile(file, error))
            return false;
    return true;
}

SkeletonLibrary::SkeletonLibrary() = default;

// Defined here because destroying the unique_ptrs needs the complete SkeletonData, which the
// header only declares.
SkeletonLibrary::~SkeletonLibrary() = default;

bool SkeletonLibrary::Read(const std::filesystem::path& from, std::string* error) {
    std::vector<std::filesystem::path> files;
    if (!ListFiles(from, ".json", files, error)) {
        if (error)
            *error = "SkeletonLibrary: " + *error;
        return false;
    }
    // Collected in a local and moved into the members after the last file succeeds, so a failed
    // Read keeps the previous folder and skeletons.
    std::vector<std::pair<std::string, std::unique_ptr<SkeletonData>>> read;
    for (const auto& file : files) {
        auto skeleton = std::make_unique<SkeletonData>();
        if (!skeleton->LoadFromFile(file, error))
            return false;
        read.emplace_back(file.stem().string(), std::move(skeleton));
    }
    folder = from;
    skeletons = std::move(read);
    return true;
}

void SkeletonLibrary::CopyInto(DataAssetRegistry& assets) const {
    for (const auto& [name, skeleton] : skeletons)
        assets.Create<SkeletonData>(name).CopyFrom(*skeleton);
}

} // namespace reelbay
