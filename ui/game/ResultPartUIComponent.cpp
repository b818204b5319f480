/*
 * Presents the end of a level: the win or lose frame, the character's animation and sound, and on
 * a win the reward counted up and flown into the money bar. UpdateState stores the result first,
 * StartShowAnimation builds the panel from it, and ResetShowAnimation takes it down. The same
 * result can be shown more than once, after a visit to the shop for instance, so coinsFlown and
 * isRewardedAdWatched remember what has already been played or claimed.
 */
#include "ui/game/ResultPartUIComponent.h"

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/effects/Effects.h"
#include "engine/ui/UiLabel.h"
#include "game/events/AudioPlaySoundGameEvent.h"
#include "game/events/AudioSetVolumeGameEvent.h"
#include "game/session/AdReadiness.h"
#include "game/shop/Character.h"
#include "game/shop/CharactersShopItems.h"
#include "game/state/PlayerCoins.h"
#include "ui/game/GameResultBearUIAnimation.h"
#include "ui/game/GameResultButtonUIComponent.h"
#include "ui/game/WinStarsUIComponent.h"
#include "ui/menu/LabelCountUp.h"
#include "ui/menu/MainMenuButtonUIComponent.h"
#include "ui/menu/UiElements.h"

namespace reelbay {

void ResultPartUIComponent::SetVisualElements(UiElement* parent) {
    container = UiElements::Find(parent, containerName, "ResultPartUIComponent");
    background = UiElements::Find(container, backgroundName, "ResultPartUIComponent");
    loseFrame = UiElements::Find(container, loseFrameName, "ResultPartUIComponent");
    winFrame = UiElements::Find(container, winFrameName, "ResultPartUIComponent");
    winCoinsLabel = UiElements::FindLabel(container, winCoinsLabelName, "ResultPartUIComponent");
    // The money bar is optional. With no name set its pointers stay null, and ShowMoneyBar and
    // FlyCoins return without doing anything.
    if (!moneyBarName.empty()) {
        moneyBar = UiElements::Find(container, moneyBarName, "ResultPartUIComponent");
        moneyBarLabel = UiElements::FindLabel(container, moneyBarLabelName, "ResultPartUIComponent");
        moneyBarCoin = UiElements::Find(container, moneyBarCoinName, "ResultPartUIComponent");
        winCoinsIcon = UiElements::Find(container, winCoinsIconName, "ResultPartUIComponent");
        coinsLayer = UiElements::Find(container, coinsLayerName, "ResultPartUIComponent");
        UiElements::AddClass(moneyBar, showAnimationStyleClass);
    }
    shopButton->SetVisualElements(container);
    loseMenuButton->SetVisualElements(container);
    loseRetryButton->SetVisualElements(container);
    winMenuButton->SetVisualElements(container);
    winNextLevelButton->SetVisualElements(container);
    winWatchAdButton->SetVisualElements(container);
    if (winStars)
        winStars->SetVisualElements(winFrame);
}

// Clears both once-per-result flags, so it must run for each new result and not when an old one is
// shown again.
void ResultPartUIComponent::UpdateState(bool playerWon, bool maxLevelReached, int32_t reward) {
    isPlayerWon = playerWon;
    isMaxLevelReached = maxLevelReached;
    rewardAmount = reward;
    isRewardedAdWatched = false;
    coinsFlown = false;
}

void ResultPartUIComponent::SetDisplayStyleFlex() {
    UiElements::SetDisplayed(container, true);
}

void ResultPartUIComponent::SetDisplayStyleNone() {
    UiElements::SetDisplayed(container, false);
}

void ResultPartUIComponent::StartShowAnimation() {
    const Character* character = charactersShopItems ? charactersShopItems->SelectedCharacter() : nullptr;
    if (character) {
        gameResultBearUIAnimation->PlayAnimation(character->UserInterfaceSkeletonDataAsset(),
                                                 isPlayerWon ? character->UserInterfaceWinAnimationName()
                                                             : character->UserInterfaceLoseAnimationName());
    }
    if (audioSetMusic2VolumeGameEvent)
        audioSetMusic2VolumeGameEvent->Raise(0.0f, false, false);
    if (character && audioPlaySoundGameEvent)
        audioPlaySoundGameEvent->Raise(isPlayerWon ? character->WinAudio() : character->LoseAudio());
    UiElements::RemoveClass(background, showAnimationStyleClass);
    shopButton->StartShowAnimation();

    // Ends what an earlier show left running before new effects start, so a button never gets two
    // breathing tweens.
    StopEffects();
    Effects& fx = Effects::Of(GetEngine());
    if (isPlayerWon) {
        // Confetti belongs to the first show of a win only, so this test has to come before
        // coinsFlown is set below.
        if (winFrame && !coinsFlown) {
            // From both top corners of the panel, up and in.
            const UiRect panel = winFrame->Box();
            const Camera& camera = GetCamera();
            fx.particles.Burst(confettiEffect, Effects::UiToWorld(camera, {panel.x + 40.0f, panel.y}),
                               {.angleOffset = -25.0f});
            fx.particles.Burst(confettiEffect,
                               Effects::UiToWorld(camera, {panel.x + panel.width - 40.0f, panel.y}),
                               {.angleOffset = 25.0f});
        }
        // The ad bonus makes the reward three times as large: 50 becomes 150.
        const int32_t paid = isRewardedAdWatched ? rewardAmount * 3 : rewardAmount;
        const int32_t balance = playerCoins ? playerCoins->Coins() : 0;
        if (!coinsFlown) {
            coinsFlown = true;
            // The balance is taken to hold the reward already, so the bar starts below it and the
            // landing coins make up the difference. A balance of 1050 with 50 paid starts at 1000
            // and ends at 1050. On a later show the bar gives the full balance at once.
            ShowMoneyBar(balance - paid);
            FlyCoins(paid, coinsFlightDelay);
        } else {
            ShowMoneyBar(balance);
        }
        // The button that pulses is the way forward: next level, or home when there is no further
        // level and the next button is hidden below.
        Breathe(isMaxLevelReached ? winMenuButton->Background() : winNextLevelButton->Background());
        UiElements::SetDisplayed(winFrame, true);
        UiElements::RemoveClass(winFrame, showAnimationStyleClass);
        UiElements::SetDisplayed(loseFrame, false);
        UpdateWinCoinsLabel(isRewardedAdWatched ? rewardAmount * 3 : rewardAmount);
        if (winStars)
            winStars->Show();
        if (isMaxLevelReached)
            winNextLevelButton->SetDisplayStyleNone();
        else
            winNextLevelButton->SetDisplayStyleFlex();
        // The bonus is offered only while it is unclaimed and an ad is ready, which is checked
        // anew on each show.
        if (!isRewardedAdWatched && adReadiness && adReadiness->IsAdReady())
            winWatchAdButton->SetDisplayStyleFlex();
        else
            winWatchAdButton->SetDisplayStyleNone();
    } else {
        UiElements::SetDisplayed(loseFrame, true);
        UiElements::RemoveClass(loseFrame, showAnimationStyleClass);
        UiElements::SetDisplayed(winFrame, false);
        Breathe(loseRetryButton->Background());
    }
}

void ResultPartUIComponent::ShowMoneyBar(int32_t shown) {
    if (!moneyBar)
        return;
    // This is the running figure that FlyCoins adds to, so it must be set before any coin lands.
    moneyShown = shown;
    UiElements::SetText(moneyBarLabel, std::to_string(moneyShown));
    UiElements::RemoveClass(moneyBar, showAnimationStyleClass);
}

void ResultPartUIComponent::FlyCoins(int32_t amount, float delay) {
    if (!moneyBarCoin || !winCoinsIcon || !coinsLayer || amount <= 0)
        return;
    // There are never more coins than the amount, so each carries at least 1. If the cap were 10,
    // an amount of 25 would fly as nine coins of 2 and a last one of 7.
    const int coins = std::min<int32_t>(amount, CoinFlight::kMostCoins);
    auto centre = [](const UiRect& r) { return Vec2{r.x + 0.5f * r.width, r.y + 0.5f * r.height}; };
    // Where the bar's coin will be once the bar has slid in: its box, not its moving picture.
    coinFlight.Fly(
        GetEngine(), coinsLayer, centre(winCoinsIcon->Box()), centre(moneyBarCoin->Box()), coins, delay,
        [this, amount, coins](int landed) {
            // The shares add up to the amount: the last coin carries what is left.
            const int32_t share = amount / coins + (landed == coins - 1 ? amount % coins : 0);
            moneyShown += share;
            UiElements::SetText(moneyBarLabel, std::to_string(moneyShown));
            // The class is flipped at each landing rather than added, so every coin causes a style
            // change.
            if (moneyBarCoin && !moneyCoinSpinStyleClass.empty())
                moneyBarCoin->EnableInClassList(moneyCoinSpinStyleClass,
                                                !moneyBarCoin->ClassListContains(moneyCoinSpinStyleClass));
            if (moneyBarLabel)
                Effects::Of(GetEngine())
                    .tweens.UiScale(effects, *moneyBarLabel, {1.0f, 1.0f}, {1.25f, 1.25f},
                                    {.duration = 0.2f, .ease = Ease::Pulse, .clock = EffectClock::Real});
        });
}

void ResultPartUIComponent::Breathe(UiElement* face) {
    if (!face)
        return;
    // Remembered so that StopEffects can clear the scale from this face; the tween itself repeats
    // until it is released.
    breathing = face;
    Effects::Of(GetEngine())
        .tweens.UiScale(effects, *face, {1.0f, 1.0f}, {1.07f, 1.07f},
                        {.duration = 0.6f,
                         .ease = Ease::InOutQuad,
                         .delay = 0.5f,
                         .repeat = -1,
                         .yoyo = true,
                         .clock = EffectClock::Real});
}

void ResultPartUIComponent::StopEffects() {
    // The tweens are released before the inline scales are cleared. A tween stopped midway leaves
    // a face at, say, 1.04, and one still running could write its scale again.
    effects.Release();
    if (breathing)
        breathing->ClearInlineStyle(UiProperty::Scale);
    breathing = nullptr;
    if (moneyBarLabel)
        moneyBarLabel->ClearInlineStyle(UiProperty::Scale);
    coinFlight.Clear();
}

void ResultPartUIComponent::ResetShowAnimation() {
    StopEffects();
    if (winStars)
        winStars->Hide();
    UiElements::AddClass(moneyBar, showAnimationStyleClass);
    gameResultBearUIAnimation->DisableAnimation();
    UiElements::AddClass(background, showAnimationStyleClass);
    shopButton->ResetShowAnimation();
    // Only the frame of the stored result is reset, so isPlayerWon must still describe the panel
    // that was shown.
    UiElements::AddClass(isPlayerWon ? winFrame : loseFrame, showAnimationStyleClass);
}

// Counts up from 0 each time, also after the bonus. With 0 coins the label keeps the text it had.
void ResultPartUIComponent::UpdateWinCoinsLabel(int32_t coins) {
    if (coins == 0)
        return;
    StartSequence(
        LabelCountUp::Run(&GetTime(), winCoinsLabel, 0.0f, static_cast<float>(coins), kCoinsLerpTime));
}

void ResultPartUIComponent::UpdateWinCoinsLabelAfterRewardedAdWatched() {
    // Set so that a later show of this result gives the tripled figure and no longer offers the
    // ad.
    isRewardedAdWatched = true;
    // For a reward of 50 the label counts to 150 while only 100 flies, because the first 50 was
    // sent when the panel opened.
    UpdateWinCoinsLabel(rewardAmount * 3);
    // The bonus's two more rewards fly in at once.
    FlyCoins(rewardAmount * 2, 0.0f);
}

GameResultButtonUIComponent* ResultPartUIComponent::WinWatchAdButton() const {
    return winWatchAdButton.Get();
}

} // namespace reelbay
