#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace reelbay {

class AudioPlaySoundGameEvent;
class AudioSetVolumeGameEvent;
class BackgroundCatalogue;
class CharactersShopItems;
class Engine;
class Fader;
class GameEvent;
class GameState;
class PlayerCoins;
class SceneObject;
class ShopCatalogue;
class SoundState;

// Assembles the game's one scene from code and the designer data in data/: the shared
// assets, the session, the level map, the play screen, the windows and the services, wired
// with their designer references. Every later part of the game adds itself here.
class GameScene {
public:
    // The data folder that ships with the game: $REELBAY_DATA when set, else the source tree's.
    static std::filesystem::path DefaultDataRoot();

    GameScene(Engine& engine, std::filesystem::path dataRoot);
    ~GameScene();
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    // Loads the data and builds the scene; on bad data returns false with one line in `error`.
    bool Build(std::string& error);

    // Starts a level exactly as the map does: the fade covers the screen, then the bear and
    // rod are reset and the level loads.
    void StartLevel(int level);

    GameState& Session() const { return *session; }
    PlayerCoins& Coins() const { return *coins; }
    SoundState& Sound() const { return *sound; }
    CharactersShopItems& Characters() const { return *characters; }

private:
    struct Channels;
    void CreateAssets();
    void BuildServices(SceneObject& root);
    void BuildMap(SceneObject& root);
    void BuildPlayScreen(SceneObject& root);
    bool BuildWindows(SceneObject& root, std::string& error);

    Engine& engine;
    std::filesystem::path dataRoot;
    std::unique_ptr<ShopCatalogue> shop;
    std::unique_ptr<BackgroundCatalogue> backgrounds;
    std::unique_ptr<Channels> channels;
    GameState* session = nullptr;
    PlayerCoins* coins = nullptr;
    SoundState* sound = nullptr;
    CharactersShopItems* characters = nullptr;
    Fader* fader = nullptr;
};

} // namespace reelbay
