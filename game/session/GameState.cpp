#include "game/session/GameState.h"

#include "engine/animation/SkeletonAnimator.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "game/angler/Bear.h"
#include "game/angler/FRod.h"
#include "game/audio/AudioController.h"
#include "game/events/AudioSetVolumeGameEvent.h"
#include "game/events/GameEvent.h"
#include "game/session/LevelCatalogue.h"
#include "game/session/SessionAnalytics.h"
#include "game/session/SessionMap.h"
#include "game/session/SessionScreens.h"
#include "game/shop/Character.h"
#include "game/shop/CharactersShopItems.h"
#include "game/state/PlayerCoins.h"
#include "game/state/Save.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <utility>

namespace reelbay {

const char* ToString(UIStates state) {
    switch (state) {
    case UIStates::MainMenu:
        return "MainMenu";
    case UIStates::SelectLevel:
        return "SelectLevel";
    case UIStates::Game:
        return "Game";
    case UIStates::Pause:
        return "Pause";
    case UIStates::Lose:
        return "Lose";
    case UIStates::Win:
        return "Win";
    case UIStates::NextLevel:
        return "NextLevel";
    case UIStates::Replay:
        return "Replay";
    case UIStates::Shop:
        return "Shop";
    case UIStates::ShopStar:
        return "ShopStar";
    case UIStates::SelectPerson:
        return "SelectPerson";
    }
    return "?";
}

void GameState::ResetStatics() {
    gameState = nullptr;
    uiState = UIStates::MainMenu;
    currentLevel = 0;
    maxLevel = 0;
    gameTime = 0.0f;
    maxGameTime = 0.0f;
    isRunningTime = false;
    fishesCurrent = 0;
    fishesMax = 0;
    activeFishes = 0;
    isPaused = false;
    isAnyButtonPressed = false;
}

void GameState::Awake() {
    if (!gameState)
        gameState = this;
    else if (gameState != this)
        Object().Destroy();
    // Even a duplicate about to go re-reads the progress.
    setLevelNumber();
}

void GameState::OnDestroy() {
    if (gameState == this)
        gameState = nullptr;
}

void GameState::Start() {
    Vec3 corner = GetCamera().ScreenToWorld({0, 0, 0});
    Vec3 p = backSelectLevel->Position();
    backSelectLevel->SetPosition({corner.x, p.y, p.z});
    LoadNewMainMenu();
}

void GameState::SetScrollerBlocked(bool blocked) {
    levelMap->SetScrollingBlocked(blocked);
}

void GameState::SetWindow() {
    selectLevelObj->SetActive(false);
    GameObj->SetActive(false);
    if (uiState == UIStates::Game) {
        GameObj->SetActive(true);
    } else if (uiState == UIStates::SelectLevel) {
        selectLevelObj->SetActive(true);
        // The map bear runs its set-up for becoming active again.
        selectLevelBear->SetActive(false);
        selectLevelBear->SetActive(true);
    }
}

void GameState::SetBackground() {
    backSelectLevel->SetActive(false);
    backGame->SetActive(false);
    if (uiState == UIStates::Game)
        backGame->SetActive(true);
    else if (uiState == UIStates::SelectLevel)
        backSelectLevel->SetActive(true);
}

void GameState::setUI() {
    switch (uiState) {
    case UIStates::SelectLevel:
        SetScrollerBlocked(false);
        screens->ShowMainMenu();
        break;
    case UIStates::Game:
        isPaused = false;
        isRunningTime = true;
        SetScrollerBlocked(true);
        screens->ShowGameWindow();
        break;
    case UIStates::Lose:
        isPaused = true;
        screens->ShowResult(false, currentLevel >= levels->HighestLevel(), 0);
        isRunningTime = false;
        break;
    case UIStates::Win:
        isPaused = true;
        // currentLevel has already moved on, so whether a next level exists is the win's to say.
        screens->ShowResult(true, isLastLevelWon, currentGoldForLevel);
        isRunningTime = false;
        LogEventLevelUp();
        AddCurrentLevelGold();
        // The win's one flush, after everything the win changes: the levels, the level-up
        // record and the reward land on disk together, so a crash after the panel loses none.
        GetEngine().Store().Flush();
        break;
    default:
        break;
    }
    isAnyButtonPressed = false;
}

void GameState::LoadNewMainMenu() {
    UpdateSelectLevelBear();
    uiState = UIStates::SelectLevel;
    SetScrollerBlocked(false);
    setLevelNumber();
    SetWindow();
    SetBackground();
    setUI();
    playMusic1GameEvent->Raise();
    audioSetMusic1VolumeGameEvent->Raise(1.0f, false, true);
    isAnyButtonPressed = false;
}

void GameState::LoadMainMenu() {
    uiState = UIStates::MainMenu;
    SetWindow();
    SetBackground();
    setUI();
    playMusic1GameEvent->Raise();
    isAnyButtonPressed = false;
    SetScrollerBlocked(false);
}

void GameState::LoadSelectLevel() {
    uiState = UIStates::SelectLevel;
    setLevelNumber();
    levelMap->RefreshStars();
    SetWindow();
    SetBackground();
    setUI();
    playMusic1GameEvent->Raise();
    audioSetMusic1VolumeGameEvent->Raise(1.0f, false, true);
    isAnyButtonPressed = false;
    SetScrollerBlocked(false);
}

void GameState::LoadShopMenu() {
    screens->ShowShop();
    isAnyButtonPressed = false;
}

void GameState::LoadLevel() {
    uiState = UIStates::Game;
    SetWindow();
    SetBackground();
    setUI();
    SetLevelParameters();
    gameTime = 0.0f;
    playMusic2GameEvent->Raise();
    isAnyButtonPressed = false;
}

void GameState::SetSelectLevelUIState() {
    uiState = UIStates::SelectLevel;
    SetScrollerBlocked(false);
}

void GameState::SetSelectShopUIState() {
    uiState = UIStates::Shop;
    SetScrollerBlocked(true);
}

void GameState::SetSelectShopStarUIState() {
    uiState = UIStates::ShopStar;
    SetScrollerBlocked(true);
}

void GameState::PauseGame() {
    uiState = UIStates::Pause;
    isRunningTime = false;
    isPaused = true;
    audioSetVolumeLoopGameEvent->Raise(0.0f);
    StartTimeScaleRamp(SlowlyDecreaseTimeScale());
}

void GameState::ResumeGame() {
    uiState = UIStates::Game;
    isRunningTime = true;
    isPaused = false;
    audioSetVolumeLoopGameEvent->Raise(AudioController::kLoopVolume);
    StartTimeScaleRamp(SlowlyIncreaseTimeScale());
}

void GameState::ReturnToMapWhenCovered() {
    screens->Fade([this] {
        audioStopLoopGameEvent->Raise();
        resetBearAndRod();
        LoadSelectLevel();
    });
}

void GameState::BackToSelectLevelFromGamePause() {
    audioStopLoopGameEvent->Raise();
    audioSetVolumeLoopGameEvent->Raise(AudioController::kLoopVolume);
    isPaused = false;
    // The fade runs on scaled time, so the time scale must come back from 0.
    StartTimeScaleRamp(SlowlyIncreaseTimeScale());
    screens->Fade([this] {
        audioStopLoopGameEvent->Raise();
        uiState = UIStates::SelectLevel;
        resetBearAndRod();
        LoadSelectLevel();
    });
}

void GameState::BackToSelectLevelFromGameResultLose() {
    audioSetMusic2VolumeGameEvent->Raise(1.0f);
    uiState = UIStates::SelectLevel;
    if (currentLevel == maxLevel)
        levelMap->PlaceBearAtMaxLevel();
    ReturnToMapWhenCovered();
}

void GameState::BackToSelectLevelFromGameResultWin() {
    BackToSelectLevelFromGameResultLose();
}

// Retry and next level keep their promise and start a level: straight from the fade, or,
// for a level the win has just opened, after the map bear's sail to its star (the sail
// ends by starting the level).
void GameState::StartLevelWhenCovered(int level) {
    screens->Fade([this, level] {
        audioStopLoopGameEvent->Raise();
        resetBearAndRod();
        currentLevel = level;
        LoadLevel();
        // The level music played on under the result, dimmed; the new level hears it in full.
        audioSetMusic2VolumeGameEvent->Raise(AudioController::kMusic2Volume);
    });
}

void GameState::StartNextLevelFromGameResultWin() {
    audioSetMusic2VolumeGameEvent->Raise(0.25f);
    uiState = UIStates::SelectLevel;
    if (isNewLevelOpened) {
        levelMap->SailBearToNewLevel();
        ReturnToMapWhenCovered();
    } else {
        StartLevelWhenCovered(currentLevel);
    }
}

void GameState::RetryLevelFromGameResultLose() {
    audioSetMusic2VolumeGameEvent->Raise(0.25f);
    // The map would reload the stored level, which a first loss never wrote: keep this one.
    StartLevelWhenCovered(currentLevel);
}

void GameState::WatchRewardedAdFromGameResultWin() {
    AddCurrentLevelGold();
    AddCurrentLevelGold();
    GetEngine().Store().Flush(); // coins earned are kept at once
}

void GameState::SelectCurrentSkinGameBear() {
    gameBear->UpdateBearSkin();
}

void GameState::UpdateSelectLevelBear() {
    selectLevelBear->SetActive(false);
    selectLevelBear->SetActive(true);
}

void GameState::StartTimeScaleRamp(TimedSequence ramp) {
    // An older ramp would go on writing the time scale under the new one.
    StopSequence(timeScaleRamp);
    timeScaleRamp = StartSequence(std::move(ramp));
}

TimedSequence GameState::SlowlyDecreaseTimeScale() {
    return RampTimeScale(false);
}

TimedSequence GameState::SlowlyIncreaseTimeScale() {
    return RampTimeScale(true);
}

TimedSequence GameState::RampTimeScale(bool increase) {
    // One second of real time, so the ramp moves while the time scale is 0.
    const float duration = 1.0f;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        GetTime().SetTimeScale(increase ? t : 1.0f - t);
        elapsed += GetTime().UnscaledDeltaTime();
        co_await Wait::NextFrame();
    }
    GetTime().SetTimeScale(increase ? 1.0f : 0.0f);
}

// ---- Level play -------------------------------------------------------------------------

void GameState::setLevelNumber() {
    KeyValueStore& store = GetEngine().Store();
    const int storedCurrent = store.GetInt(kCurrentLevelKey, 0);
    const int storedMax = store.GetInt(kMaxLevelKey, 1);
    // A hand-edited or damaged store can hold any number; play only levels that exist. The
    // current level may be 0 (none chosen yet) but never past the highest one unlocked.
    const int highestLevel = levels->HighestLevel();
    maxLevel = std::clamp(storedMax, 1, highestLevel);
    currentLevel = std::clamp(storedCurrent, 0, maxLevel);
    if (maxLevel != storedMax || currentLevel != storedCurrent)
        Log::Warn("GameState: stored levels {} (current) and {} (highest) are outside 0..{}; using {} and {}",
                  storedCurrent, storedMax, highestLevel, currentLevel, maxLevel);
}

void GameState::SetLevelParameters() {
    gameBear->Object().SetActive(true);
    fishesCurrent = 0;
    const LevelCatalogue::Band& band = levels->BandOf(currentLevel);
    fishesMax = band.fishesMax;
    maxGameTime = band.maxGameTime;
    currentGoldForLevel = band.goldForLevel;
    activeFishes = 0;
}

void GameState::Update() {
    if (uiState == UIStates::Game && fishesCurrent >= fishesMax) {
        fishesCurrent = 0;
        uiState = UIStates::Win;
        Bear::bearState = bearStates::Happy;
        isLastLevelWon = currentLevel >= levels->HighestLevel();
        if (!isLastLevelWon)
            ++currentLevel;
        isNewLevelOpened = maxLevel < currentLevel;
        if (isNewLevelOpened)
            maxLevel = currentLevel;
        KeyValueStore& store = GetEngine().Store();
        store.SetInt(kCurrentLevelKey, currentLevel);
        store.SetInt(kMaxLevelKey, maxLevel);
    }
    if (uiState == UIStates::Game && isRunningTime) {
        gameTime += GetTime().DeltaTime();
        if (gameTime >= maxGameTime) {
            uiState = UIStates::Lose;
            isRunningTime = false;
            StartSequence(FinishLevel());
        }
    }
}

TimedSequence GameState::FinishLevel() {
    // A catch in progress is played to its end first.
    co_await Wait::Until(
        [] { return Bear::bearState == bearStates::Waiting && FRod::rodState == FRodStates::Waiting; });
    setUI();
}

void GameState::resetBearAndRod() {
    FRod::isHook = true;
    FRod::fishType = 0;
    Bear::bearState = bearStates::Waiting;
    FRod::rodState = FRodStates::Waiting;
    if (Bear::bearAnimation) {
        Bear::bearAnimation->SetToSetupPose();
        Bear::bearAnimation->AnimationState().SetAnimation(0, "idle", true);
    }
    gameRope->SetLocalScale({1, 0, 0});
    auto rotateAboutZ = [](SceneObject& o, float degrees) {
        o.SetLocalRotation(o.LocalRotation() * Quaternion::AngleAxis(degrees, {0, 0, 1}));
    };
    rotateAboutZ(*gameRope, -FRod::angle);
    rotateAboutZ(*gameHook, -FRod::angle);
    FRod::angle = 0.0f;
    FRod::hasFish = false;
}

int GameState::GetCurrentGold() const {
    return playerCoins->Coins();
}

void GameState::AddCurrentLevelGold() {
    playerCoins->Increase(currentGoldForLevel);
}

void GameState::RemoveGold(int goldValue) {
    playerCoins->Increase(-goldValue);
}

void GameState::LogEventLevelUp() {
    static constexpr std::array<const char*, 15> uniqueNames = {
        "level_up_unique_one",  "level_up_unique_two", "level_up_unique_three", "level_up_unique_four",
        "level_up_unique_five", "level_up_unique_6",   "level_up_unique_7",     "level_up_unique_8",
        "level_up_unique_9",    "level_up_unique_10",  "level_up_unique_11",    "level_up_unique_12",
        "level_up_unique_13",   "level_up_unique_14",  "level_up_unique_15"};
    const std::string character = charactersShopItems->SelectedCharacter()->AnalyticsParameterCharacterName();
    if (analytics)
        analytics->LogLevelUp(currentLevel, character);
    if (++selected_count == 5 && analytics)
        analytics->LogLevelEvent("level_up_five", currentLevel, character);
    SaveObject& record = Save::Instance()->saveObject;
    // Only the first fifteen wins are unique; a count below 0 never indexes the names.
    if (record.levelUpUniqueCount < 0 || record.levelUpUniqueCount > 14)
        return;
    if (analytics)
        analytics->LogLevelEvent(uniqueNames[static_cast<size_t>(record.levelUpUniqueCount)], currentLevel,
                                 character);
    record.LevelUpUnique();
}

namespace {
using Operation = void (GameState::*)();
const std::map<std::string, Operation>& Operations() {
    static const std::map<std::string, Operation> operations = {
        {"LoadNewMainMenu", &GameState::LoadNewMainMenu},
        {"LoadMainMenu", &GameState::LoadMainMenu},
        {"LoadSelectLevel", &GameState::LoadSelectLevel},
        {"LoadShopMenu", &GameState::LoadShopMenu},
        {"LoadLevel", &GameState::LoadLevel},
        {"setUI", &GameState::setUI},
        {"SetSelectLevelUIState", &GameState::SetSelectLevelUIState},
        {"SetSelectShopUIState", &GameState::SetSelectShopUIState},
        {"SetSelectShopStarUIState", &GameState::SetSelectShopStarUIState},
        {"PauseGame", &GameState::PauseGame},
        {"ResumeGame", &GameState::ResumeGame},
        {"BackToSelectLevelFromGamePause", &GameState::BackToSelectLevelFromGamePause},
        {"BackToSelectLevelFromGameResultLose", &GameState::BackToSelectLevelFromGameResultLose},
        {"BackToSelectLevelFromGameResultWin", &GameState::BackToSelectLevelFromGameResultWin},
        {"StartNextLevelFromGameResultWin", &GameState::StartNextLevelFromGameResultWin},
        {"RetryLevelFromGameResultLose", &GameState::RetryLevelFromGameResultLose},
        {"WatchRewardedAdFromGameResultWin", &GameState::WatchRewardedAdFromGameResultWin},
        {"SelectCurrentSkinGameBear", &GameState::SelectCurrentSkinGameBear},
        {"UpdateSelectLevelBear", &GameState::UpdateSelectLevelBear},
        {"resetBearAndRod", &GameState::resetBearAndRod},
        {"AddCurrentLevelGold", &GameState::AddCurrentLevelGold},
    };
    return operations;
}
} // namespace

bool GameState::HasOperation(const std::string& operation) {
    return Operations().count(operation) > 0;
}

bool GameState::CallByName(const std::string& operation) {
    auto it = Operations().find(operation);
    if (it == Operations().end())
        return false;
    (this->*(it->second))();
    return true;
}

} // namespace reelbay
