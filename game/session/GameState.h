#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/TimedSequence.h"
#include "game/shared/AnglerHost.h"
#include "game/shared/UIStates.h"

#include <string>

namespace reelbay {

class AudioSetVolumeGameEvent;
class Bear;
class CharactersShopItems;
class GameEvent;
class LevelCatalogue;
class LevelIntro;
class LevelStars;
class PlayerCoins;
class SceneObject;
class SessionAnalytics;
class SessionMap;
class SessionScreens;

// The one long-lived controller of the game: which screen is live, the level being played
// with its fish goal, timer and reward, pause with its time-scale ramps, win and loss, the
// player's progress. Its values (SessionState) are read and written by most of the play screen.
class GameState : public Component, public AnglerHost {
public:
    static constexpr const char* kCurrentLevelKey = "GameDataCurrentLevel";
    static constexpr const char* kMaxLevelKey = "GameDataMaxLevel";

    // Designer references.
    ObjectRef backSelectLevel;
    ObjectRef bgPicture;
    ObjectRef backGame;
    ObjectRef selectLevelObj;
    ObjectRef selectLevelBear;
    ObjectRef GameObj;
    ComponentRef<Bear> gameBear;
    ObjectRef gameRope;
    ObjectRef gameHook;
    // The windows with the fade, and the level map: the screens the session switches.
    SessionScreens* screens = nullptr;
    SessionMap* levelMap = nullptr;
    // Where the level-up events go; none, and they are not sent.
    SessionAnalytics* analytics = nullptr;
    ComponentRef<CharactersShopItems> charactersShopItems;
    PlayerCoins* playerCoins = nullptr;
    GameEvent* playMusic1GameEvent = nullptr;
    GameEvent* playMusic2GameEvent = nullptr;
    AudioSetVolumeGameEvent* audioSetMusic1VolumeGameEvent = nullptr;
    AudioSetVolumeGameEvent* audioSetVolumeLoopGameEvent = nullptr;
    AudioSetVolumeGameEvent* audioSetMusic2VolumeGameEvent = nullptr;
    GameEvent* audioStopLoopGameEvent = nullptr;
    // The level rules: each level's fish goal, time limit and reward, and the highest level.
    const LevelCatalogue* levels = nullptr;
    // Each win's stars, kept per level; none, and no stars are given.
    LevelStars* levelStars = nullptr;
    // How a level opens: the first play's clock waits for the first throw. None, and the
    // clock runs from the start of every level.
    ComponentRef<LevelIntro> levelIntro;

    // Instance values.
    int currentGoldForLevel = 0;
    int selected = 0;
    int selected_count = 0;

    // What the last win left behind, for the result panel and the next-level button.
    bool isLastLevelWon = false;   // it was the final level: there is no next one
    bool isNewLevelOpened = false; // it raised maxLevel: the map bear sails on to the new star

    // Screens.
    void LoadNewMainMenu();
    void LoadMainMenu();
    void LoadSelectLevel();
    void LoadShopMenu();
    void LoadLevel();
    void setUI() override;
    void SetSelectLevelUIState();
    void SetSelectShopUIState();
    void SetSelectShopStarUIState();
    // The fish album over the map.
    void SetAlbumUIState();
    // Back from the shop to a level's result panel: the screen is the win or the loss again.
    void SetGameResultUIState(bool isPlayerWon);
    void PauseGame();
    void ResumeGame();
    void BackToSelectLevelFromGamePause();
    void BackToSelectLevelFromGameResultLose();
    void BackToSelectLevelFromGameResultWin();
    void StartNextLevelFromGameResultWin();
    void RetryLevelFromGameResultLose();
    void WatchRewardedAdFromGameResultWin();
    void SelectCurrentSkinGameBear();
    void UpdateSelectLevelBear();

    // Level play.
    void resetBearAndRod();
    int GetCurrentGold() const;
    void AddCurrentLevelGold();
    void RemoveGold(int goldValue);
    // Takes `seconds` off the level's clock while it runs (never past the limit: the level is
    // then lost as when time runs out).
    void TakeTime(float seconds);
    int CurrentGoldForLevel() const { return currentGoldForLevel; }
    int SelectedBoatIndex() const override { return selected; }

    // Runs one public operation that takes no argument, by name (the runner's "call").
    // Returns false for an unknown name.
    bool CallByName(const std::string& operation);
    static bool HasOperation(const std::string& operation);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetWindow();
    void SetBackground();
    void setLevelNumber();
    void SetLevelParameters();
    void LogEventLevelUp();
    void SetScrollerBlocked(bool blocked);
    void ReturnToMapWhenCovered();
    void StartLevelWhenCovered(int level);
    void StartTimeScaleRamp(TimedSequence ramp);

    // The one time-scale ramp allowed to run; a new ramp replaces it.
    SequenceId timeScaleRamp = 0;

    TimedSequence SlowlyIncreaseTimeScale();
    TimedSequence SlowlyDecreaseTimeScale();
    TimedSequence RampTimeScale(bool increase);
    TimedSequence FinishLevel();
};

} // namespace reelbay
