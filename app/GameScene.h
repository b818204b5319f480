#pragma once

#include "app/SceneContext.h"
#include "engine/animation/SkeletonLibrary.h"
#include "engine/base/CalendarDay.h"
#include "engine/core/CallbackList.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace reelbay {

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
    // rod are reset and the level loads. Asked again before that level has loaded, it is
    // ignored with a log line, as the map ignores a second tap (two fades would build two seas).
    void StartLevel(int level);

    // Skeletons already read from this data folder's skeletons (many scenes, one reading);
    // set before Build. It must outlive Build.
    void UseSkeletons(const SkeletonLibrary& skeletons) { sharedSkeletons = &skeletons; }

    // Each skeleton file read when the game first shows it, not all at the start (a browser's
    // first frame waits for the start); the folder is then checked only where it is shipped
    // from. Set before Build.
    void ReadSkeletonsWhenUsed() { skeletonReading = SkeletonLibrary::Reading::WhenFirstUsed; }

    // The player's folder, for the parts that keep files there; set before Build.
    void SetPlayerDataDir(std::filesystem::path folder) { context.dataDir = std::move(folder); }
    // The date the daily gift counts by, instead of the player's clock; set before Build.
    void SetToday(std::optional<CalendarDay> day) { today = day; }
    // The system's locale, which picks the language until the player chooses one; set before Build.
    void SetSystemLocale(std::string locale) { context.systemLocale = std::move(locale); }
    // False where the game cannot close itself (a page in a browser); set before Build.
    void SetCanQuit(bool canQuit) { context.canQuit = canQuit; }

    const SceneContext& Context() const { return context; }
    GameState& Session() const;
    PlayerCoins& Coins() const { return *context.coins; }
    SoundState& Sound() const { return *context.sound; }
    SoundState& Music() const { return *context.music; }
    CharactersShopItems& Characters() const;

private:
    bool LoadData(std::string& error);
    void CreateAssets();
    // The player state restore, shop items, save, camera bounds, the session and the fade.
    void BuildSession(SceneObject& root);

    const SkeletonLibrary* sharedSkeletons = nullptr;
    SkeletonLibrary::Reading skeletonReading = SkeletonLibrary::Reading::AllAtStart;
    std::optional<CalendarDay> today;
    SceneContext context;
    LevelCatalogue* levels = nullptr; // the scene loads it; the components read it
    StarRules* starRules = nullptr;   // likewise
    // Shared with the fade's callback, which holds no pointer to the scene.
    std::shared_ptr<bool> levelStarting = std::make_shared<bool>(false);
    // Callbacks of the engine's lists that reach into this object: they leave with it.
    std::vector<ScopedConnection> connections;
};

} // namespace reelbay
