#pragma once

#include "app/SceneContext.h"

#include <filesystem>
#include <memory>
#include <string>

namespace reelbay {

class SkeletonLibrary;

// Assembles the game's one scene from code and the designer data in data/: the shared
// assets, the session, the level map, the play screen, the windows and the services, wired
// with their designer references. The parts live in SceneParts.h; every later part of the
// game adds itself there.
class GameScene {
public:
    // The data folder that ships with the game (see DataFolder).
    static std::filesystem::path DefaultDataRoot();

    GameScene(Engine& engine, std::filesystem::path dataRoot);
    ~GameScene();
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    // Loads the data and builds the scene; on bad data returns false with one line in `error`.
    // The engine's store must be the one the game will use (items bind to it here).
    bool Build(std::string& error);

    // Starts a level exactly as the map does: the fade covers the screen, then the bear and
    // rod are reset and the level loads.
    void StartLevel(int level);

    // Skeletons already read from this data folder's skeletons (many scenes, one reading);
    // set before Build. It must outlive Build.
    void UseSkeletons(const SkeletonLibrary& skeletons) { sharedSkeletons = &skeletons; }

    // The player's folder, for the parts that keep files there; set before Build.
    void SetPlayerDataDir(std::filesystem::path folder) { context.dataDir = std::move(folder); }

    const SceneContext& Context() const { return context; }
    GameState& Session() const { return *context.session; }
    PlayerCoins& Coins() const { return *context.coins; }
    SoundState& Sound() const { return *context.sound; }
    CharactersShopItems& Characters() const { return *context.characters; }

private:
    bool LoadData(std::string& error);
    void CreateAssets();
    // The player state restore, shop items, save, camera bounds, the session and the fade.
    void BuildSession(SceneObject& root);

    std::unique_ptr<ShopCatalogue> shop;
    std::unique_ptr<BackgroundCatalogue> backgrounds;
    std::unique_ptr<SoundBank> sounds;
    const SkeletonLibrary* sharedSkeletons = nullptr;
    SceneContext context;
};

} // namespace reelbay
