#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace reelbay {

class DataAssetRegistry;
class SkeletonData;

// Loads every skeleton file of a folder (data/skeletons/*.json) into SkeletonData assets of a
// registry, each named after its file without the extension ("bear_brown.json" -> "bear_brown").
//
// A library object reads the folder once and copies the skeletons into as many registries as
// wanted (games played side by side read the same files); after Read it is only read, so
// several threads may copy from it at once.
class SkeletonLibrary {
public:
    enum class Reading {
        AllAtStart,   // every file read and checked now
        WhenFirstUsed // each file read the first time its skeleton is used (SkeletonData::ReadWhenFirstUsed)
    };

    // Returns false with the loader's one-line error on the first bad file; read when first
    // used, only a folder that cannot be listed fails here.
    static bool LoadFolder(const std::filesystem::path& folder, DataAssetRegistry& assets, std::string* error,
                           Reading reading = Reading::AllAtStart);

    SkeletonLibrary();
    ~SkeletonLibrary();
    SkeletonLibrary(const SkeletonLibrary&) = delete;
    SkeletonLibrary& operator=(const SkeletonLibrary&) = delete;

    // Reads the folder as LoadFolder does; false with the same error.
    bool Read(const std::filesystem::path& folder, std::string* error);
    // The folder read last.
    const std::filesystem::path& Folder() const { return folder; }
    // A copy of every skeleton read, into `assets`, named and ordered as LoadFolder would.
    void CopyInto(DataAssetRegistry& assets) const;

private:
    std::filesystem::path folder;
    std::vector<std::pair<std::string, std::unique_ptr<SkeletonData>>> skeletons;
};

} // namespace reelbay
