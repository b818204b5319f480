#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/effects/EffectOwner.h"
#include "engine/effects/Tweens.h"
#include "ui/menu/CoinFlight.h"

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
class PlayerCoins;
class UiElement;
class UiLabel;
class WinStarsUIComponent;

// The win and lose panel: the selected character's animation and sound, the reward counting
// up, and the buttons that leave the level. A win throws confetti and flies the reward's
// coins from the panel into a money bar at the top; on both panels the way on (next level,
// or retry) breathes gently, so the screen never stands still.
class ResultPartUIComponent : public Component {
public:
    static constexpr float kCoinsLerpTime = 1.0f;

    // Designer-set.
    std::string containerName;
    std::string backgroundName;
    std::string loseFrameName;
    std::string winFrameName;
    std::string winCoinsLabelName;
    ComponentRef<MainMenuButtonUIComponent> shopButton;
    ComponentRef<MainMenuButtonUIComponent> loseMenuButton;
    ComponentRef<MainMenuButtonUIComponent> loseRetryButton;
    ComponentRef<MainMenuButtonUIComponent> winMenuButton;
    ComponentRef<GameResultButtonUIComponent> winNextLevelButton;
    ComponentRef<GameResultButtonUIComponent> winWatchAdButton;
    std::string showAnimationStyleClass;
    AudioPlaySoundGameEvent* audioPlaySoundGameEvent = nullptr;
    AudioSetVolumeGameEvent* audioSetMusic2VolumeGameEvent = nullptr;
    ComponentRef<CharactersShopItems> charactersShopItems;
    // The bonus button shows only while it has an ad loaded; without one it stays hidden.
    const AdReadiness* adReadiness = nullptr;
    ComponentRef<GameResultBearUIAnimation> gameResultBearUIAnimation;
    // The win's stars filling on the win frame, and the finale; none, and the frame has no stars.
    ComponentRef<WinStarsUIComponent> winStars;
    // The money bar of the result, the coin the reward flies from and the layer it flies in.
    const PlayerCoins* playerCoins = nullptr;
    std::string moneyBarName;
    std::string moneyBarLabelName;
    std::string moneyBarCoinName;
    std::string winCoinsIconName;
    std::string coinsLayerName;
    std::string moneyCoinSpinStyleClass; // toggled on the bar's coin as each coin lands
    std::string confettiEffect = "ui_confetti";
    float coinsFlightDelay = 0.45f; // real seconds after the panel starts to show

    // Run-time.
    UiElement* container = nullptr;
    UiElement* background = nullptr;
    UiElement* loseFrame = nullptr;
    UiElement* winFrame = nullptr;
    UiLabel* winCoinsLabel = nullptr;
    UiElement* moneyBar = nullptr;
    UiLabel* moneyBarLabel = nullptr;
    UiElement* moneyBarCoin = nullptr;
    UiElement* winCoinsIcon = nullptr;
    UiElement* coinsLayer = nullptr;
    bool isPlayerWon = false;
    int32_t rewardAmount = 0;
    bool isMaxLevelReached = false;
    bool isRewardedAdWatched = false; // the bonus of this result is paid

    GameResultButtonUIComponent* WinWatchAdButton() const;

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
    // Coins of the reward still in the air.
    int CoinsInFlight() const { return coinFlight.InFlight(); }

private:
    // Flies `amount` coins from the panel into the money bar, which counts them in.
    void FlyCoins(int32_t amount, float delay);
    void ShowMoneyBar(int32_t shown);
    // The way on grows and shrinks a little, on and on, until the panel goes.
    void Breathe(UiElement* face);
    void StopEffects();

    EffectOwner effects;
    CoinFlight coinFlight;
    UiElement* breathing = nullptr;
    int32_t moneyShown = 0;
    bool coinsFlown = false; // the reward of this result has flown (not again from the shop)
};

} // namespace reelbay
