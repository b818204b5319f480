#pragma once

#include <memory>
#include <string>
#include <vector>

namespace reelbay {

// A named, designer-configured data object shared by reference. Assets live as long as the
// registry that owns them (the whole process in the game).
class DataAsset {
public:
    explicit DataAsset(std::string name = {}) : assetName(std::move(name)) {}
    virtual ~DataAsset() = default;
    DataAsset(const DataAsset&) = delete;
    DataAsset& operator=(const DataAsset&) = delete;

    const std::string& AssetName() const { return assetName; }
    void SetAssetName(std::string name) { assetName = std::move(name); }

private:
    std::string assetName;
};

// Owns the shared assets; finds them by name and type.
class DataAssetRegistry {
public:
    template <typename T, typename... Args>
    T& Create(std::string name, Args&&... args) {
        auto asset = std::make_unique<T>(std::forward<Args>(args)...);
        asset->SetAssetName(std::move(name));
        T& ref = *asset;
        assets.push_back(std::move(asset));
        return ref;
    }
    template <typename T>
    T* Find(const std::string& name) const {
        for (const auto& a : assets)
            if (a->AssetName() == name)
                if (auto* t = dynamic_cast<T*>(a.get()))
                    return t;
        return nullptr;
    }
    size_t Count() const { return assets.size(); }

private:
    std::vector<std::unique_ptr<DataAsset>> assets;
};

} // namespace reelbay
