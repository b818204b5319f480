/*
 * Fills asset registries with skeletons read from the .json files of a folder, refusing a file
 * that parses but shows nothing or has no animation. LoadFolder works straight on a registry,
 * while Read builds a list of its own that CopyInto then copies out, once per registry. Both stop
 * at the first bad file.
 */
#include "engine/animation/SkeletonLibrary.h"

#include "engine/animation/SkeletonData.h"
#include "engine/base/Files.h"
#include "engine/core/DataAsset.h"

#include <algorithm>
#include <vector>

namespace reelbay {

namespace {

// A well-formed file may still show nothing or never move (`{}` is one): in the game's folder
// that is a hole in the scene, so it is refused with the file's name.
bool Usable(const SkeletonData& skeleton, const std::filesystem::path& file, std::string* error) {
    const char* problem = nullptr;
    // none_of is also true for an empty list, so a skeleton without slots is caught here, before
    // the animations are looked at.
    if (std::none_of(skeleton.Slots().begin(), skeleton.Slots().end(),
                     [](const SkeletonData::Slot& slot) { return !slot.attachment.empty(); }))
        problem = "draws nothing: no slot shows an attachment";
    else if (skeleton.Animations().empty())
        problem = "has no animations";
    if (problem && error)
        *error = file.string() + ": " + problem;
    return !problem;
}

} // namespace

bool SkeletonLibrary::LoadFolder(const std::filesystem::path& folder, DataAssetRegistry& assets,
                                 std::string* error, Reading reading) {
    std::vector<std::filesystem::path> files;
    if (!ListFiles(folder, ".json", files, error)) {
        if (error)
            *error = "SkeletonLibrary: " + *error;
        return false;
    }
    for (const auto& file : files) {
        // The asset is created before its file is read, so on failure the skeletons created so far
        // have already been added to the registry.
        SkeletonData& skeleton = assets.Create<SkeletonData>(file.stem().string());
        // Usable is left out here because asking for the slots would read the file at once.
        if (reading == Reading::WhenFirstUsed)
            skeleton.ReadWhenFirstUsed(file);
        else if (!skeleton.LoadFromFile(file, error) || !Usable(skeleton, file, error))
            return false;
    }
    return true;
}

SkeletonLibrary::SkeletonLibrary() = default;

// Defined here, where SkeletonData is complete: the header only declares it, and unique_ptr needs
// the full type to delete it.
SkeletonLibrary::~SkeletonLibrary() = default;

bool SkeletonLibrary::Read(const std::filesystem::path& from, std::string* error) {
    std::vector<std::filesystem::path> files;
    if (!ListFiles(from, ".json", files, error)) {
        if (error)
            *error = "SkeletonLibrary: " + *error;
        return false;
    }
    // Collected in a local list, so a bad file leaves the folder and skeletons of an earlier Read
    // as they were.
    std::vector<std::pair<std::string, std::unique_ptr<SkeletonData>>> read;
    for (const auto& file : files) {
        auto skeleton = std::make_unique<SkeletonData>();
        if (!skeleton->LoadFromFile(file, error) || !Usable(*skeleton, file, error))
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
