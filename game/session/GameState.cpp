/*
 * Runs the session: which screen is up, the level clock, winning and losing, pausing, and the
 * stored progress. SessionState::uiState steers it, so a loading operation sets it first and then
 * calls SetWindow, SetBackground and setUI, which read it. A level starts in LoadLevel; Update
 * then watches the catch and the clock and ends the level as a win, stored at once, or as a loss,
 * whose panel waits for FinishLevel. The ways out of a level do their main work inside a screen
 * fade. Callers that hold just a name reach the argument-free operations through CallByName.
 */
#include "game/session/GameState.h"

#include "engine/animation/SkeletonAnimator.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "game/angler/AnglerState.h"
#include "game/angler/Bear.h"
#include "game/angler/FRod.h"
#include "game/audio/AudioController.h"
#include "game/events/AudioSetVolumeGameEvent.h"
#include "game/events/GameEvent.h"
#include "game/session/LevelCatalogue.h"
#include "game/session/LevelIntro.h"
#include "game/session/SessionAnalytics.h"
#include "game/session/SessionMap.h"
#include "game/session/SessionScreens.h"
#include "game/shared/SessionState.h"
#include "game/shop/Character.h"
#include "game/shop/CharactersShopItems.h"
#include "game/state/LevelStars.h"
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
    case UIStates::Album:
        return "Album";
    }
    // Reached only by a value outside the listed states; without a default label a compiler can
    // warn about a state that has no case.
    return "?";
}

void GameState::Awake() {
    SessionState& session = SessionOf(GetEngine());
    // The first instance registers itself and is the one whose references are checked; a later one
    // asks for its own object to be destroyed.
    if (!session.gameState)
        session.gameState = this;
    else if (session.gameState != this)
        Object().Destroy();
    if (session.gameState == this) {
        Require(backSelectLevel, "backSelectLevel");
        Require(bgPicture, "bgPicture");
        Require(backGame, "backGame");
        Require(selectLevelObj, "selectLevelObj");
        Require(selectLevelBear, "selectLevelBear");
        Require(GameObj, "GameObj");
        Require(gameBear, "gameBear");
        Require(gameRope, "gameRope");
        Require(gameHook, "gameHook");
        Require(levels, "levels");
    }
    // Even a duplicate about to go re-reads the progress.
    setLevelNumber();
}

void GameState::OnDestroy() {
    SessionState& session = SessionOf(GetEngine());
    // A duplicate being destroyed must not clear the entry of the instance that stays.
    if (session.gameState == this)
        session.gameState = nullptr;
}

void GameState::Start() {
    Vec3 corner = GetCamera().ScreenToWorld({0, 0, 0});
    Vec3 p = backSelectLevel->Position();
    // Only x comes from the screen corner, so the map backdrop is tied to the left edge and keeps
    // its height and depth.
    backSelectLevel->SetPosition({corner.x, p.y, p.z});
    LoadNewMainMenu();
}

void GameState::SetScrollerBlocked(bool blocked) {
    levelMap->SetScrollingBlocked(blocked);
}

void GameState::SetWindow() {
    SessionState& session = SessionOf(GetEngine());
    // Both go off first, so a state such as MainMenu leaves neither showing, and the one that
    // comes back on is activated anew even if it was already up.
    selectLevelObj->SetActive(false);
    GameObj->SetActive(false);
    if (session.uiState == UIStates::Game) {
        GameObj->SetActive(true);
    } else if (session.uiState == UIStates::SelectLevel) {
        selectLevelObj->SetActive(true);
        // The map bear runs its set-up for becoming active again.
        selectLevelBear->SetActive(false);
        selectLevelBear->SetActive(true);
    }
}

void GameState::SetBackground() {
    SessionState& session = SessionOf(GetEngine());
    backSelectLevel->SetActive(false);
    backGame->SetActive(false);
    if (session.uiState == UIStates::Game)
        backGame->SetActive(true);
    else if (session.uiState == UIStates::SelectLevel)
        backSelectLevel->SetActive(true);
}

// Brings the flags and panels in line with uiState. States without a case, such as MainMenu,
// change no panel; only isAnyButtonPressed is cleared.
void GameState::setUI() {
    SessionState& session = SessionOf(GetEngine());
    switch (session.uiState) {
    case UIStates::SelectLevel:
        SetScrollerBlocked(false);
        screens->ShowMainMenu();
        break;
    case UIStates::Game:
        session.isPaused = false;
        session.isRunningTime = true;
        SetScrollerBlocked(true);
        screens->ShowGameWindow();
        break;
    case UIStates::Lose:
        session.isPaused = true;
        // A loss leaves currentLevel where it was, so it can be compared with the last level
        // directly, unlike the win below.
        screens->ShowResult(false, session.currentLevel >= levels->HighestLevel(), 0);
        session.isRunningTime = false;
        break;
    case UIStates::Win:
        session.isPaused = true;
        // currentLevel has already moved on, so whether a next level exists is the win's to say.
        // The panel only shows the win: its levels, reward and level-up were stored and
        // saved in the frame the goal was reached.
        screens->ShowResult(true, isLastLevelWon, currentGoldForLevel);
        session.isRunningTime = false;
        break;
    default:
        break;
    }
    session.isAnyButtonPressed = false;
}

void GameState::LoadNewMainMenu() {
    SessionState& session = SessionOf(GetEngine());
    UpdateSelectLevelBear();
    // Has to be set before SetWindow, SetBackground and setUI, which choose by it.
    session.uiState = UIStates::SelectLevel;
    SetScrollerBlocked(false);
    setLevelNumber();
    SetWindow();
    SetBackground();
    setUI();
    playMusic1GameEvent->Raise();
    audioSetMusic1VolumeGameEvent->Raise(1.0f, false, true);
    session.isAnyButtonPressed = false;
}

void GameState::LoadMainMenu() {
    SessionState& session = SessionOf(GetEngine());
    session.uiState = UIStates::MainMenu;
    SetWindow();
    SetBackground();
    setUI();
    playMusic1GameEvent->Raise();
    session.isAnyButtonPressed = false;
    SetScrollerBlocked(false);
}

void GameState::LoadSelectLevel() {
    SessionState& session = SessionOf(GetEngine());
    session.uiState = UIStates::SelectLevel;
    // Takes both level numbers from the store again, dropping a current level that was never
    // written there.
    setLevelNumber();
    levelMap->RefreshStars();
    SetWindow();
    SetBackground();
    setUI();
    playMusic1GameEvent->Raise();
    audioSetMusic1VolumeGameEvent->Raise(1.0f, false, true);
    session.isAnyButtonPressed = false;
    SetScrollerBlocked(false);
}

void GameState::LoadShopMenu() {
    SessionState& session = SessionOf(GetEngine());
    // uiState is left alone here; SetSelectShopUIState is what changes it to Shop.
    screens->ShowShop();
    session.isAnyButtonPressed = false;
}

// Starts the level in session.currentLevel, which the caller has to set beforehand. It all happens
// in one call, so Update does not see the Game state together with the fish count or the time of
// the level before.
void GameState::LoadLevel() {
    SessionState& session = SessionOf(GetEngine());
    session.uiState = UIStates::Game;
    SetWindow();
    SetBackground();
    setUI();
    SetLevelParameters();
    session.gameTime = 0.0f;
    if (levelIntro)
        levelIntro->LevelStarted();
    playMusic2GameEvent->Raise();
    session.isAnyButtonPressed = false;
}

// This and the three functions after it change just the state and the map's scrolling; windows and
// backdrops stay as they are until SetWindow and SetBackground run.
void GameState::SetSelectLevelUIState() {
    SessionState& session = SessionOf(GetEngine());
    session.uiState = UIStates::SelectLevel;
    SetScrollerBlocked(false);
}

void GameState::SetSelectShopUIState() {
    SessionState& session = SessionOf(GetEngine());
    session.uiState = UIStates::Shop;
    SetScrollerBlocked(true);
}

void GameState::SetSelectShopStarUIState() {
    SessionState& session = SessionOf(GetEngine());
    session.uiState = UIStates::ShopStar;
    SetScrollerBlocked(true);
}

void GameState::SetAlbumUIState() {
    SessionState& session = SessionOf(GetEngine());
    session.uiState = UIStates::Album;
    SetScrollerBlocked(true);
}

// Sets the state alone; the result panel appears when setUI runs.
void GameState::SetGameResultUIState(bool isPlayerWon) {
    SessionOf(GetEngine()).uiState = isPlayerWon ? UIStates::Win : UIStates::Lose;
}

void GameState::PauseGame() {
    SessionState& session = SessionOf(GetEngine());
    session.uiState = UIStates::Pause;
    // The level clock stops in this frame, while movement slows down over the ramp's one real
    // second.
    session.isRunningTime = false;
    session.isPaused = true;
    audioSetVolumeLoopGameEvent->Raise(0.0f);
    StartTimeScaleRamp(SlowlyDecreaseTimeScale());
}

void GameState::ResumeGame() {
    SessionState& session = SessionOf(GetEngine());
    session.uiState = UIStates::Game;
    session.isRunningTime = true;
    session.isPaused = false;
    audioSetVolumeLoopGameEvent->Raise(AudioController::kLoopVolume);
    // The clock runs again at once but on scaled time, so it gains only about half a second during
    // the one-second ramp.
    StartTimeScaleRamp(SlowlyIncreaseTimeScale());
}

void GameState::ReturnToMapWhenCovered() {
    // The fade runs this callback later, so the object has to exist until then.
    screens->Fade([this] {
        audioStopLoopGameEvent->Raise();
        resetBearAndRod();
        LoadSelectLevel();
    });
}

void GameState::BackToSelectLevelFromGamePause() {
    audioStopLoopGameEvent->Raise();
    audioSetVolumeLoopGameEvent->Raise(AudioController::kLoopVolume);
    // uiState stays Pause until the callback below, which keeps Update from counting time or a win
    // while the time scale climbs back.
    SessionOf(GetEngine()).isPaused = false;
    // The fade runs on scaled time, so the time scale must come back from 0.
    StartTimeScaleRamp(SlowlyIncreaseTimeScale());
    screens->Fade([this] {
        audioStopLoopGameEvent->Raise();
        SessionOf(GetEngine()).uiState = UIStates::SelectLevel;
        resetBearAndRod();
        LoadSelectLevel();
    });
}

void GameState::BackToSelectLevelFromGameResultLose() {
    SessionState& session = SessionOf(GetEngine());
    audioSetMusic2VolumeGameEvent->Raise(1.0f);
    session.uiState = UIStates::SelectLevel;
    // After winning level 7 as the highest one, both numbers are 8 and the bear is placed there;
    // after winning 3 again they are 4 and 7 and it is not.
    if (session.currentLevel == session.maxLevel)
        levelMap->PlaceBearAtMaxLevel();
    ReturnToMapWhenCovered();
}

void GameState::BackToSelectLevelFromGameResultWin() {
    // A win needs no path of its own: Update has already stored it and moved currentLevel on.
    BackToSelectLevelFromGameResultLose();
}

// Retry and next level keep their promise and start a level: straight from the fade, or,
// for a level the win has just opened, after the map bear's sail to its star (the sail
// ends by starting the level).
void GameState::StartLevelWhenCovered(int level) {
    // The level is captured by value and written back just before LoadLevel, so a reload of the
    // stored levels during the fade cannot change which one starts.
    screens->Fade([this, level] {
        audioStopLoopGameEvent->Raise();
        resetBearAndRod();
        SessionOf(GetEngine()).currentLevel = level;
        LoadLevel();
        // The level music played on under the result, dimmed; the new level hears it in full.
        audioSetMusic2VolumeGameEvent->Raise(AudioController::kMusic2Volume);
    });
}

void GameState::StartNextLevelFromGameResultWin() {
    SessionState& session = SessionOf(GetEngine());
    audioSetMusic2VolumeGameEvent->Raise(0.25f);
    session.uiState = UIStates::SelectLevel;
    // Update has already raised currentLevel. With 7 unlocked, winning 7 opens 8 and goes by way
    // of the map, while winning 3 starts 4 directly. After the last level currentLevel is
    // unchanged, so that level starts again.
    if (isNewLevelOpened) {
        levelMap->SailBearToNewLevel();
        ReturnToMapWhenCovered();
    } else {
        StartLevelWhenCovered(session.currentLevel);
    }
}

void GameState::RetryLevelFromGameResultLose() {
    SessionState& session = SessionOf(GetEngine());
    // uiState is not touched here, so after a loss the clock stays stopped until LoadLevel.
    audioSetMusic2VolumeGameEvent->Raise(0.25f);
    // The map would reload the stored level, which a first loss never wrote: keep this one.
    StartLevelWhenCovered(session.currentLevel);
}

void GameState::WatchRewardedAdFromGameResultWin() {
    // The win itself has paid the reward once, so this makes it three times: 50 gold becomes 150.
    // currentGoldForLevel still belongs to the level won, since SetLevelParameters does not run
    // again until a level loads.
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
        // The first pass writes t = 0, so an increase starts from a standstill and a decrease from
        // full speed, whatever the scale was before.
        GetTime().SetTimeScale(increase ? t : 1.0f - t);
        elapsed += GetTime().UnscaledDeltaTime();
        co_await Wait::NextFrame();
    }
    // The loop ends without writing the end value: at 60 frames a second its last t is about
    // 59/60. Without this line a pause would leave the game creeping along.
    GetTime().SetTimeScale(increase ? 1.0f : 0.0f);
}

// ---- Level play -------------------------------------------------------------------------

void GameState::setLevelNumber() {
    SessionState& session = SessionOf(GetEngine());
    KeyValueStore& store = GetEngine().Store();
    // Another game on the same folder may have unlocked more: a save never locks levels again.
    store.SetMergeRule(kMaxLevelKey, KeyValueStore::KeepLarger);
    // An empty store reads as no level chosen and level 1 unlocked.
    const int storedCurrent = store.GetInt(kCurrentLevelKey, 0);
    const int storedMax = store.GetInt(kMaxLevelKey, 1);
    // A hand-edited or damaged store can hold any number; play only levels that exist. The
    // current level may be 0 (none chosen yet) but never past the highest one unlocked.
    const int highestLevel = levels->HighestLevel();
    // The highest level is settled first because it bounds the current one: a stored current level
    // of 9 with 5 unlocked becomes 5. highestLevel must be at least 1, or the bounds of the clamp
    // cross.
    session.maxLevel = std::clamp(storedMax, 1, highestLevel);
    session.currentLevel = std::clamp(storedCurrent, 0, session.maxLevel);
    // Only the session gets the corrected numbers; this function writes nothing back to the store.
    if (session.maxLevel != storedMax || session.currentLevel != storedCurrent)
        Log::Warn("GameState: stored levels {} (current) and {} (highest) are outside 0..{}; using {} and {}",
                  storedCurrent, storedMax, highestLevel, session.currentLevel, session.maxLevel);
}

void GameState::SetLevelParameters() {
    SessionState& session = SessionOf(GetEngine());
    gameBear->Object().SetActive(true);
    session.fishesCurrent = 0;
    const LevelCatalogue::Level level = levels->LevelOf(session.currentLevel);
    session.fishesMax = level.fishesMax;
    session.maxGameTime = level.maxGameTime;
    // Needed beyond the end of play: the win panel and the ad bonus read it.
    currentGoldForLevel = level.goldForLevel;
    // The spawners add to this as they put creatures in, and SpawnFishes holds its releases back
    // while it is above 12.
    session.activeFishes = 0;
}

void GameState::Update() {
    SessionState& session = SessionOf(GetEngine());
    // The win is tested before the clock, so a goal reached in the frame in which time would run
    // out still wins. Leaving the Game state makes this block run once per win.
    if (session.uiState == UIStates::Game && session.fishesCurrent >= session.fishesMax) {
        session.fishesCurrent = 0;
        session.uiState = UIStates::Win;
        Bear::RequestCelebrate(GetEngine());
        // Has to come before the level number moves on. The second argument is the share of time
        // left: 15 of 60 seconds used gives 0.75.
        if (levelStars)
            levelStars->RecordWin(session.currentLevel, 1.0f - session.gameTime / session.maxGameTime);
        // Decided before the increment: with 30 levels, winning 29 makes currentLevel 30, which
        // would then look like the last level won.
        isLastLevelWon = session.currentLevel >= levels->HighestLevel();
        if (!isLastLevelWon)
            ++session.currentLevel;
        // With 7 unlocked, winning 3 gives 4 and opens nothing; winning 7 gives 8, which is past
        // maxLevel and so is new.
        isNewLevelOpened = session.maxLevel < session.currentLevel;
        if (isNewLevelOpened)
            session.maxLevel = session.currentLevel;
        KeyValueStore& store = GetEngine().Store();
        store.SetInt(kCurrentLevelKey, session.currentLevel);
        store.SetInt(kMaxLevelKey, session.maxLevel);
        // Runs after the increment, so the events carry the level reached, not the one played; at
        // the last level the two are the same.
        LogEventLevelUp();
        AddCurrentLevelGold();
        // The win's one flush, in the frame of the goal, after everything the win changes:
        // the levels, the level-up record and the reward land on disk together, so a crash
        // or a quit during the bear's celebration loses none of them.
        store.Flush();
    }
    // Without an intro object nothing holds the clock, and it runs from the first frame.
    const bool clockHeld = levelIntro && levelIntro->HoldsClock();
    if (session.uiState == UIStates::Game && session.isRunningTime && !clockHeld) {
        session.gameTime += GetTime().DeltaTime();
        if (session.gameTime >= session.maxGameTime) {
            // The state changes at once, so a fish landed after this moment can no longer win the
            // level; only the panel waits.
            session.uiState = UIStates::Lose;
            session.isRunningTime = false;
            StartSequence(FinishLevel());
        }
    }
}

// Charges a penalty by moving the clock forward, never past the limit, and leaves the losing to
// Update. At 57 of 60 seconds a penalty of 5 takes 3, and 3 is what lastTimePenalty records.
void GameState::TakeTime(float seconds) {
    SessionState& session = SessionOf(GetEngine());
    // Outside a running level there is no clock to charge, and a negative amount would hand time
    // back.
    if (session.uiState != UIStates::Game || !session.isRunningTime || seconds <= 0.0f)
        return;
    const float taken = std::min(seconds, session.maxGameTime - session.gameTime);
    if (taken <= 0.0f)
        return;
    session.gameTime += taken;
    session.lastTimePenalty = taken;
    // The count tells two equal penalties in a row apart, which lastTimePenalty alone cannot do.
    ++session.timePenalties;
}

TimedSequence GameState::FinishLevel() {
    const AnglerState& angler = AnglerOf(GetEngine());
    // A catch in progress is played to its end first.
    co_await Wait::Until([&angler] {
        return angler.bearState == bearStates::Waiting && angler.rodState == FRodStates::Waiting;
    });
    // With uiState at Lose this shows the losing panel and marks the session as paused.
    setUI();
}

void GameState::resetBearAndRod() {
    // The rope and the hook turn back by the angle of the last throw.
    const float angle = AnglerOf(GetEngine()).angle;
    // The angle is copied out above, before these two resets can change it.
    Bear::ResetForLevel(GetEngine());
    FRod::ResetForLevel(GetEngine());
    // A y scale of 0 leaves the rope without length.
    gameRope->SetLocalScale({1, 0, 0});
    auto rotateAboutZ = [](SceneObject& o, float degrees) {
        // The turn is added to the current rotation, not set: a tilt of 30 degrees comes back to 0
        // because -30 is applied to it.
        o.SetLocalRotation(o.LocalRotation() * Quaternion::AngleAxis(degrees, {0, 0, 1}));
    };
    rotateAboutZ(*gameRope, -angle);
    rotateAboutZ(*gameHook, -angle);
}

int GameState::GetCurrentGold() const {
    return playerCoins->Coins();
}

void GameState::AddCurrentLevelGold() {
    playerCoins->Increase(currentGoldForLevel);
}

void GameState::RemoveGold(int goldValue) {
    // Spends by adding a negative amount; the balance is not compared with goldValue here.
    playerCoins->Increase(-goldValue);
}

void GameState::LogEventLevelUp() {
    SessionState& session = SessionOf(GetEngine());
    static constexpr std::array<const char*, 15> uniqueNames = {
        "level_up_unique_one",  "level_up_unique_two", "level_up_unique_three", "level_up_unique_four",
        "level_up_unique_five", "level_up_unique_6",   "level_up_unique_7",     "level_up_unique_8",
        "level_up_unique_9",    "level_up_unique_10",  "level_up_unique_11",    "level_up_unique_12",
        "level_up_unique_13",   "level_up_unique_14",  "level_up_unique_15"};
    const std::string character = charactersShopItems->SelectedCharacter()->AnalyticsParameterCharacterName();
    if (analytics)
        analytics->LogLevelUp(session.currentLevel, character);
    // The count is raised before analytics is tested, so it goes on without the service. The event
    // goes out only on the win that brings it to exactly 5.
    if (++selected_count == 5 && analytics)
        analytics->LogLevelEvent("level_up_five", session.currentLevel, character);
    SaveObject& record = Save::Instance(GetEngine())->saveObject;
    // Only the first fifteen wins are unique; a count below 0 never indexes the names.
    if (record.levelUpUniqueCount < 0 || record.levelUpUniqueCount > 14)
        return;
    // Counts 0 to 14 pick the names in order: 0 sends the first and 14 the fifteenth.
    if (analytics)
        analytics->LogLevelEvent(uniqueNames[static_cast<size_t>(record.levelUpUniqueCount)],
                                 session.currentLevel, character);
    // Called whether or not analytics is there, so the record does not depend on the service.
    record.LevelUpUnique(GetEngine());
}

namespace {
using Operation = void (GameState::*)();
// Maps names to operations, built at first use. The strings are written out by hand, so renaming a
// method does not change the name its callers use. Only functions without arguments or a result
// fit the pointer type, which is why RemoveGold could not be listed.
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
        {"SetAlbumUIState", &GameState::SetAlbumUIState},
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

// Lets a caller check a name without running anything.
bool GameState::HasOperation(const std::string& operation) {
    return Operations().count(operation) > 0;
}

// Runs the operation on this object before returning true; an unknown name changes nothing and
// gives false.
bool GameState::CallByName(const std::string& operation) {
    auto it = Operations().find(operation);
    if (it == Operations().end())
        return false;
    (this->*(it->second))();
    return true;
}

} // namespace reelbay
