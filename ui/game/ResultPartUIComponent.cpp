#include "ui/game/ResultPartUIComponent.h"

#include "engine/core/Time.h"
#include "game/events/AudioPlaySoundGameEvent.h"
#include "game/events/AudioSetVolumeGameEvent.h"
#include "game/shop/Character.h"
#include "game/shop/CharactersShopItems.h"
#include "services/ads/AdsPlugin.h"
#include "ui/game/GameResultBearUIAnimation.h"
#include "ui/game/GameResultButtonUIComponent.h"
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
    shopButton->SetVisualElements(container);
    loseMenuButton->SetVisualElements(container);
    loseRetryButton->SetVisualElements(container);
    winMenuButton->SetVisualElements(container);
    winNextLevelButton->SetVisualElements(container);
    winWatchAdButton->SetVisualElements(container);
}

void ResultPartUIComponent::UpdateState(bool playerWon, bool maxLevelReached, int32_t reward) {
    isPlayerWon = playerWon;
    isMaxLevelReached = maxLevelReached;
    rewardAmount = reward;
    isRewardedAdWatched = false;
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

    if (isPlayerWon) {
        UiElements::SetDisplayed(winFrame, true);
        UiElements::RemoveClass(winFrame, showAnimationStyleClass);
        UiElements::SetDisplayed(loseFrame, false);
        UpdateWinCoinsLabel(isRewardedAdWatched ? rewardAmount * 3 : rewardAmount);
        if (isMaxLevelReached)
            winNextLevelButton->SetDisplayStyleNone();
        else
            winNextLevelButton->SetDisplayStyleFlex();
        if (!isRewardedAdWatched && AdsPlugin::IsInterstitialAdReady(GetEngine()))
            winWatchAdButton->SetDisplayStyleFlex();
        else
            winWatchAdButton->SetDisplayStyleNone();
    } else {
        UiElements::SetDisplayed(loseFrame, true);
        UiElements::RemoveClass(loseFrame, showAnimationStyleClass);
        UiElements::SetDisplayed(winFrame, false);
    }
}

void ResultPartUIComponent::ResetShowAnimation() {
    gameResultBearUIAnimation->DisableAnimation();
    UiElements::AddClass(background, showAnimationStyleClass);
    shopButton->ResetShowAnimation();
    UiElements::AddClass(isPlayerWon ? winFrame : loseFrame, showAnimationStyleClass);
}

void ResultPartUIComponent::UpdateWinCoinsLabel(int32_t coins) {
    if (coins == 0)
        return;
    StartSequence(
        LabelCountUp::Run(&GetTime(), winCoinsLabel, 0.0f, static_cast<float>(coins), kCoinsLerpTime));
}

void ResultPartUIComponent::UpdateWinCoinsLabelAfterRewardedAdWatched() {
    isRewardedAdWatched = true;
    UpdateWinCoinsLabel(rewardAmount * 3);
}

} // namespace reelbay
