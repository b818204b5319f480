#include "ui/game/GamePartUIComponent.h"

#include "ui/game/GameProgressBarUIComponent.h"
#include "ui/menu/MainMenuButtonUIComponent.h"
#include "ui/menu/UiElements.h"

namespace reelbay {

void GamePartUIComponent::SetVisualElements(UiElement* parent) {
    container = UiElements::Find(parent, containerName, "GamePartUIComponent");
    pauseAndTimeBar = UiElements::Find(container, pauseAndTimeBarName, "GamePartUIComponent");
    seaStarAndProgressBar = UiElements::Find(container, seaStarAndProgressBarName, "GamePartUIComponent");
    timeBar->SetVisualElements(container);
    pauseButton->SetVisualElements(container);
    progressBar->SetVisualElements(container);
}

void GamePartUIComponent::SetTimeBarValue(float normalized) {
    timeBar->SetValue(normalized);
}

void GamePartUIComponent::SetProgressBarValue(float normalized) {
    progressBar->SetValue(normalized);
}

void GamePartUIComponent::SetDisplayStyleFlex() {
    UiElements::SetDisplayed(container, true);
}

void GamePartUIComponent::SetDisplayStyleNone() {
    UiElements::SetDisplayed(container, false);
}

void GamePartUIComponent::StartShowAnimation() {
    UiElements::RemoveClass(pauseAndTimeBar, showAnimationStyleClass);
    UiElements::RemoveClass(seaStarAndProgressBar, showAnimationStyleClass);
}

void GamePartUIComponent::ResetShowAnimation() {
    UiElements::AddClass(pauseAndTimeBar, showAnimationStyleClass);
    UiElements::AddClass(seaStarAndProgressBar, showAnimationStyleClass);
}

} // namespace reelbay
