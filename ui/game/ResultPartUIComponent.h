#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <string>

namespace reelbay {

class AdReadiness;
class AudioPlaySoundGameEvent;
class AudioSetVolumeGameEvent;
class CharactersShopItems;
class GameResultBearUIAnimation;
class GameResultButtonUIComponent;
class MainMenuButtonUIComponent;
class UiElement;
class UiLabel;

// The win and lose panel: the selected character's animation and sound, the reward counting
// up, and the buttons that leave the level.
class ResultPartUIComponent : public Component {
public:
    static constexpr float kCoinsLerpTime = 1.0f;

    // Designer-set.
    std::string containerName;
    std::string backgroundName;
    std::string loseFrameName;
    std::string winFrameName;
    std::string winCoinsLabelName;
    MainMenuButtonUIComponent* shopButton = nullptr;
    MainMenuButtonUIComponent* loseMenuButton = nullptr;
    MainMenuButtonUIComponent* loseRetryButton = nullptr;
    MainMenuButtonUIComponent* winMenuButton = nullptr;
    GameResultButtonUIComponent* winNextLevelButton = nullptr;
    GameResultButtonUIComponent* winWatchAdButton = nullptr;
    std::string showAnimationStyleClass;
    AudioPlaySoundGameEvent* audioPlaySoundGameEvent = nullptr;
    AudioSetVolumeGameEvent* audioSetMusic2VolumeGameEvent = nullptr;
    CharactersShopItems* charactersShopItems = nullptr;
    // The bonus button shows only while it has an ad loaded; without one it stays hidden.
    const AdReadiness* adReadiness = nullptr;
    GameResultBearUIAnimation* gameResultBearUIAnimation = nullptr;

    // Run-time.
    UiElement* container = nullptr;
    UiElement* background = nullptr;
    UiElement* loseFrame = nullptr;
    UiElement* winFrame = nullptr;
    UiLabel* winCoinsLabel = nullptr;
    bool isPlayerWon = false;
    int32_t rewardAmount = 0;
    bool isMaxLevelReached = false;
    bool isRewardedAdWatched = false; // the bonus of this result is paid

    GameResultButtonUIComponent* WinWatchAdButton() const { return winWatchAdButton; }

    void SetVisualElements(UiElement* parent);
    void UpdateState(bool playerWon, bool maxLevelReached, int32_t reward);
    void SetDisplayStyleFlex();
    void SetDisplayStyleNone();
    void StartShowAnimation();
    void ResetShowAnimation();
    // Counts the label from 0 to `coins` over a second; 0 leaves the label as it is. A count
    // already running goes on beside the new one.
    void UpdateWinCoinsLabel(int32_t coins);
    // The bonus is paid once a result: from now on the panel shows the tripled reward and no
    // bonus button, also when it is shown again on the way back from the shop.
    void UpdateWinCoinsLabelAfterRewardedAdWatched();
};

} // namespace reelbay
